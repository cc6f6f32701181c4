#pragma once

#include <QDate>

class QWidget;

namespace hrb {

class Workstation;

enum class ReportOutput { printer, screen };

/// The report of the orders closed on a day.
void rap_day(QWidget* parent, Workstation& ws, QDate dta, ReportOutput tpr);

} // namespace hrb
