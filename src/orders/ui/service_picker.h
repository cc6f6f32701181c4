#pragma once

// The window "Wskaż usługę", for each of its three purposes.

#include "data/workstation.h"

class QWidget;

namespace hrb {

/// Writes the chosen services, and the materials of their kits, into the client's open order. With order 0 it is only
/// a price list.
void get_usl(QWidget* parent, Workstation& ws, int klient, int zlecenie);

/// Looks one service up.
std::optional<Uslugi> pick_service(QWidget* parent, Workstation& ws);

struct SeriesChoice {
    Uslugi service; ///< its price is not 0
    int glob_ilosc = 0;
};

/// One service and a number of treatments, to be sold to the client as a series.
std::optional<SeriesChoice> pick_series_service(QWidget* parent, Workstation& ws, int klient);

} // namespace hrb
