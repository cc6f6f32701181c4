#pragma once

class QWidget;

namespace hrb {

class Workstation;

/// The client analyses, for one client or for `all_clients` (clients/ranking.h).
void rank_kli(QWidget* parent, Workstation& ws, int klient);

} // namespace hrb
