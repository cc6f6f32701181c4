#pragma once

class QWidget;

namespace hrb {

class Workstation;

/// Puts one item on the client's open order. With order 0 it can only show the catalogue and the stock.
void get_mat(QWidget* parent, Workstation& ws, int klient, int zlecenie);

} // namespace hrb
