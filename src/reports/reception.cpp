/*
 * Credits employees with the orders they closed, the bookings they took, the goods they sold and
 * the prepayments they received. Both passes add to one map keyed by employee number, so a
 * person's figures meet in a single row whatever their source. The names are filled in at the end,
 * and the list follows the employee numbers.
 */
#include "reports/reception.h"

#include "cashdocs/cash_book.h"
#include "common/people.h"
#include "reports/sold_lines.h"

namespace hrb {

namespace {

constexpr int last_desk_of_first_group = 5;

using Settlement = std::map<int, Rpc>;

void add_orders(Database& db, Period period, Settlement& rows, const Tally& tally)
{
    // Starts with the table's name so that it can follow FROM in both the count and the selection;
    // `SoldLines` takes the same text.
    const Sql closed{"ZLECENIA WHERE time_zam BETWEEN ? AND ?", period.first_moment(), period.last_moment()};
    const SoldLines goods = SoldLines::goods(db, closed);
    // Where an order has several bookings, the one with the lowest `recno` decides who booked it.
    const Sql select{"SELECT recno, wartosc, prac_zam, (SELECT s.prac_rej FROM SCHEDUL s "
                     "WHERE s.zlecenie = ZLECENIA.zlecenie ORDER BY s.recno LIMIT 1) FROM"};
    const qint64 count = db.number(Sql{"SELECT COUNT(*) FROM"} + closed);
    qint64 done = 0;
    db.query(select + closed, [&](const Record& record) {
        tally(done++, count);
        const Decimal wartosc = record.decimal(1, &Zlecenia::wartosc);
        // The first use of a number creates its row. One order may credit different people as
        // closer, booker and seller, or the same person in all three roles.
        Rpc& closer = rows[record.integer(2)];
        ++closer.zlec_il;
        closer.zlec_wr += wartosc;

        Rpc& booker = rows[record.integer(3)];
        ++booker.graf_il;
        booker.graf_wr += wartosc;

        for (const SoldLine& line : goods.of(record.number(0))) {
            Rpc& seller = rows[line.prac_zap];
            ++seller.tow_il;
            seller.tow_wr += line.gross().rounded(2);
        }
    });
}

void add_prepayments(Database& db, Period period, Settlement& rows)
{
    // The employee is found through the code of the user who entered the operation, not through
    // the operation itself.
    db.query({"SELECT o.kasa, o.kwota, (SELECT k.nr_prac FROM KODY k WHERE k.kod = o.user) FROM OPER_KAS o "
              "WHERE o.data BETWEEN ? AND ? AND o.numer_bonu <> 0 AND o.strona = ? AND o.kasa <> 0 "
              "AND o.zaliczka = ? AND o.rodz_op IN (?, ?)",
              period.from, period.to, cash_side::in, flag::yes, cash_operation::series, cash_operation::voucher},
             [&](const Record& record) {
                 Rpc& seller = rows[record.integer(2)];
                 // Desk 5 still counts in the first group, desk 6 in the second.
                 const bool first_group = record.integer(0) <= last_desk_of_first_group;
                 ++(first_group ? seller.bon_il1 : seller.bon_il2);
                 (first_group ? seller.bon_wr1 : seller.bon_wr2) += record.decimal(1, &OperKas::kwota);
             });
}

} // namespace

std::vector<Rpc> reception_settlement(Database& db, Period period, const Tally& tally)
{
    Settlement rows;
    add_orders(db, period, rows, tally);
    add_prepayments(db, period, rows);

    const Employees employees(db);
    std::vector<Rpc> list;
    for (auto& [kod, row] : rows) {
        const QString name = employees.surname_first(kod);
        row.prac = kod;
        // Figures whose number has no employee name are kept under this label, so they are not
        // lost from the list.
        row.prac_opis = name.isEmpty() ? u"Bezimienny"_s : name;
        list.push_back(std::move(row));
    }
    return list;
}

} // namespace hrb
