#pragma once

#include <QDate>

class QWidget;

namespace hrb {

/// "Biorytmy": a person's three curves around a chosen day.
void game1(QWidget* parent, QDate today);

/// "Powinowactwa": how well the cycles of two people agree.
void game2(QWidget* parent, QDate today);

} // namespace hrb
