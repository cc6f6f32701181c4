#pragma once

#include "clients/ranking.h"

class QWidget;

namespace hrb {

/// A client's turnover by service mark and employee; for `all_clients` it steps from one client to the next.
void rank_kli_sum(QWidget* parent, Database& db, const Ranking& ranking, int klient);

/// The ranking's rows as they are.
void show_ranking_rows(QWidget* parent, std::vector<RobRank> rows);

} // namespace hrb
