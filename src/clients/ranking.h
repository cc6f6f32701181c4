#pragma once

// The clients of a period ranked by what they spent, and one client's turnover by service and employee.

#include "data/database.h"

namespace hrb {

/// In place of a client's code.
inline constexpr int all_clients = 999999;

/// `RobRank::typ_rek`
namespace ranking_row {
inline const QString client = u"K"_s; ///< the client's totals
inline const QString services = u"U"_s;
inline const QString goods = u"T"_s;
inline const QString materials = u"M"_s;
} // namespace ranking_row

enum class RankBy { turnover, margin, visits };

struct RankingRequest {
    int klient = all_clients;
    Period period; ///< in which the orders were opened
    RankBy criterion = RankBy::turnover;
    int pracownik = 0; ///< 0 for all
};

/// By client, service mark, employee and kind of row. Paid and deleted orders count.
using Ranking = std::vector<RobRank>;

Ranking rank_kli2(Database& db, const RankingRequest& request);

/// The clients' totals alone, by code.
std::vector<RobRank> client_totals(const Ranking& ranking);

/// The `count` clients with the highest shares, the highest last.
std::vector<RobRank> best_clients(const Ranking& ranking, int count);

/// The net turnover less the cost of goods and materials.
Decimal margin_of(const RobRank& totals);

/// The net amounts behind a client's totals.
struct NetAmounts {
    explicit NetAmounts(const RobRank& totals);

    Decimal services;
    Decimal service_discounts;
    Decimal service_margin; ///< after the materials used
    Decimal goods;
    Decimal goods_margin;
};

/// One client's turnover: a line for each service mark, for materials and for goods; a cell for each employee.
struct Breakdown {
    struct Cell {
        int visits = 0;
        int deleted_visits = 0;
        Decimal gross;
        Decimal net; ///< services after the discount; goods and materials at cost
    };
    struct Line {
        QString oznaczenie;
        std::vector<Cell> cells;
    };

    QStringList employees;
    std::vector<Line> lines;
};

Breakdown breakdown_of(const Ranking& ranking, int klient);

} // namespace hrb
