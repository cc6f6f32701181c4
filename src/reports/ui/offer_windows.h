#pragma once

class QWidget;

namespace hrb {

class Workstation;

/// "Oferta chodliwa": the services or goods that make up most of the turnover.
void wyr_chod(QWidget* parent, Workstation& ws);

/// "Efektywność sprzedaży": the margin on each of a warehouse's goods.
void wyr_efekt(QWidget* parent, Workstation& ws);

} // namespace hrb
