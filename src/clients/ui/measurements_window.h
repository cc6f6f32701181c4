#pragma once

// The window of a client's measurements, photos, treatments and documents. It is modeless and open at most once.

class QWidget;

namespace hrb {

class Workstation;

/// Opens it on a client, or turns the open window to her. With code 0 it asks whom to show.
void dane_kli(QWidget* parent, Workstation& ws, int klient);

/// Brings the window forward as it is; false when it is not open.
bool raise_dane_kli(Workstation& ws);

void close_dane_kli(Workstation& ws);

} // namespace hrb
