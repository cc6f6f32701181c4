/*
 * Carries a visit from its opened order to the paid one. `serve` opens the order and puts `finish`
 * on the agenda, which closes the order and has it paid, either at once or a few minutes later at
 * the cash desk. The `Visit` holds working copies of the order and its lines, and changes to them
 * reach the database through separate updates. Closing comes before payment because the discount
 * and the cost are worked out there.
 */
#include "sample/salon.h"

namespace hrb::sample {

namespace {

const QString recommendations[] = {u"Następna wizyta za 4 tygodnie."_s, u"Przez dwa dni unikać słońca."_s,
                                   u"Zalecana pielęgnacja nawilżająca w domu."_s};

// Positions count from 1, which leaves 0 for an item line that belongs to no service. Take the
// position before pushing the new line: with two lines in the list the next one gets 3.
int position_after(const auto& lines)
{
    return static_cast<int>(lines.size()) + 1;
}

void add_item_line(Salon& salon, Visit& visit, Item& item, Decimal in_second_unit, int service_position)
{
    const Zlecenia& order = visit.order;
    // `przelicz` is how much of the second unit makes one of the first: with 500, a dose of 30
    // becomes 0.06.
    const Decimal quantity = (in_second_unit / item.row.przelicz).rounded(3);
    reserve(salon, item, quantity);
    // The visit keeps the record that `app_bl` returns, since `give_discount` later updates the
    // same row through it.
    visit.item_lines.push_back(salon.db.app_bl(ZlcPart{.time_rej = order.time_rej,
                                                       .zlecenie = order.zlecenie,
                                                       .pracownik = order.pracownik,
                                                       .indeks = item.row.indeks,
                                                       .nazwa = item.row.nazwa,
                                                       .cenab = item.row.cenab,
                                                       .vat = item.row.vat,
                                                       .cenaz = item.card.stan_wz / item.card.stan,
                                                       .ilosc1 = quantity,
                                                       .ilosc2 = in_second_unit,
                                                       .magazyn = main_warehouse,
                                                       .czas_op = salon.now(),
                                                       .stat_tm = item.row.stat_tm,
                                                       .pozycja = position_after(visit.item_lines),
                                                       .poz_usl = service_position,
                                                       .user_zap = order.user_rej,
                                                       .prac_zap = order.prac_rej,
                                                       .time_zap = salon.now()}));
}

void add_service_line(Salon& salon, Visit& visit, const Service& service)
{
    const Zlecenia& order = visit.order;
    // Only the first line can be prepaid, and the list is still empty while that line is built.
    // `open_order` leaves the price of such a line out of the order, and `settle_series` finds the
    // series by its `kod_zal`.
    const bool prepaid = visit.prepaid && visit.service_lines.empty();
    const ZlcOper line{.time_rej = order.time_rej,
                       .zlecenie = order.zlecenie,
                       .pracownik = order.pracownik,
                       .kod = service.row.kod,
                       .nazwa = service.row.nazwa,
                       .ilosc = 1,
                       .cenab = service.row.cenab,
                       .zaliczka = prepaid ? flag::yes : QString(),
                       .kod_zal = prepaid ? service.row.kod : QString(),
                       .vat = service.row.vat,
                       .czas_plan = service.row.czas,
                       .pozycja = position_after(visit.service_lines),
                       .user_zap = order.user_rej,
                       .prac_zap = order.prac_rej,
                       .time_zap = salon.now()};
    visit.service_lines.push_back(salon.db.app_bl(line));
    // The position ties the material to its service line. Each service on a visit must have its
    // `material` set, as the pointer is followed here.
    add_item_line(salon, visit, *service.material, service.dose, line.pozycja);
}

// The visit must already have its employee, its client and at least one service. The order number
// is the count of stored orders plus one, so with 41 stored it is 42, and this order must be
// stored before the next header is made. `wartosc` is left for `open_order` to add up.
Zlecenia order_header(Salon& salon, const Visit& visit)
{
    const Kody& user = salon.receptionist();
    const QString time = hh_mm_ss(salon.now().time());
    return {.time_rej = salon.now(),
            .status = order_status::open,
            .rok = salon.today().year(),
            .miesiac = salon.today().month(),
            .zlecenie = static_cast<int>(salon.db.record_count<Zlecenia>()) + 1,
            .pracownik = visit.employee->row.kod,
            .klient = visit.client,
            .kln_opis = surname_first(salon.client(visit.client)),
            .data_rej = salon.today(),
            .godzina = time,
            .data = salon.today(),
            .godz = time,
            .info = visit.services.front()->row.nazwa,
            .prac_first = visit.employee->row.kod,
            .czas_plan = visit.minutes,
            .czas_planf = visit.minutes,
            .user_rej = user.kod,
            .prac_rej = user.nr_prac,
            .user_upd = user.kod,
            .prac_upd = user.nr_prac};
}

// Lowers the order's total and notes the percentage on the lines, whose own prices stay as they
// were: a total of 200 at 10 percent becomes 180. The lines are written here, the order only later
// by `save_status`.
void give_discount(Salon& salon, Visit& visit, Decimal percent)
{
    visit.order.rabat = percent;
    visit.order.wartosc = discounted(visit.order.wartosc, percent).rounded(salon.desk.std_dkl);
    for (ZlcOper& line : visit.service_lines) {
        line.rabat = percent;
        salon.db.update(line);
    }
    for (ZlcPart& line : visit.item_lines) {
        // Materials used up by a service are not charged for in `open_order`, so only lines of
        // goods carry the discount.
        if (line.stat_tm == item_kind::goods) {
            line.rabat = percent;
            salon.db.update(line);
        }
    }
}

// Leaves its changes to the order in memory. The caller has to go on to `save_status`, directly or
// through `mark_paid`, or they are not stored.
void close_order(Salon& salon, Visit& visit)
{
    Zlecenia& order = visit.order;
    if (const Decimal percent = salon.client(visit.client).rabat; percent != 0)
        give_discount(salon, visit, percent);
    for (const ZlcPart& line : visit.item_lines)
        order.wart_z += issue(salon, order, line);
    if (salon.dice.percent(8))
        order.zalecenia = salon.dice.one_of(recommendations);
    order.data_zak = salon.today();
    order.godz_zak = hh_mm_ss(salon.now().time());
}

void save_status(Salon& salon, Visit& visit, const QString& status)
{
    visit.order.status = status;
    salon.db.update(visit.order);
    mark_booking(salon, visit);
}

// Call it once for a visit, after the payment is booked: for a prepaid visit each call uses up one
// treatment of the series.
void mark_paid(Salon& salon, Visit& visit)
{
    visit.order.user_zam = salon.receptionist().kod;
    visit.order.prac_zam = salon.receptionist().nr_prac;
    visit.order.time_zam = salon.now();
    save_status(salon, visit, order_status::paid);
    if (visit.prepaid)
        settle_series(salon, visit);
}

void finish(Salon& salon, const std::shared_ptr<Visit>& visit)
{
    // Read before `close_order` can lower the total, because the payment functions need the value
    // without the discount.
    const Decimal before_discount = visit->order.wartosc;
    // An order worth 0, such as one with a single prepaid service, has nothing to collect and does
    // not go to the cash desk.
    if (before_discount != 0 && salon.dice.percent(30)) {
        hand_over(salon, *visit);
        // The captured `shared_ptr` keeps the visit alive until the payment event has run.
        salon.agenda.in_minutes(salon.dice.between(1, 6), [&salon, visit, before_discount] {
            pay_at_cash_desk(salon, *visit, before_discount);
            mark_paid(salon, *visit);
        });
    } else {
        close_order(salon, *visit);
        pay_at_closing(salon, *visit, before_discount);
        mark_paid(salon, *visit);
    }

    if (visit->employee->trade == Trade::body && salon.dice.percent(25))
        measure_client(salon, visit->client);
    if (visit->services.front()->sold_in_series && !visit->prepaid && salon.dice.percent(7))
        salon.agenda.in_minutes(7, [&salon, visit] { sell_series(salon, visit->client, *visit->services.front()); });
}

} // namespace

void open_order(Salon& salon, Visit& visit)
{
    // The header comes first because the lines copy the order's number, time and employee from it.
    visit.order = order_header(salon, visit);
    for (const Service* service : visit.services) {
        add_service_line(salon, visit, *service);
        if (visit.service_lines.back().zaliczka != flag::yes)
            visit.order.wartosc += service->row.cenab;
    }
    if (salon.dice.percent(12)) {
        Item& bought = *salon.dice.one_of(salon.goods);
        // Passing `przelicz` as the amount in the second unit makes the quantity exactly 1, the
        // one piece whose price is added below.
        add_item_line(salon, visit, bought, bought.row.przelicz, 0);
        visit.order.wartosc += bought.row.cenab;
    }
    // Stored only now that the total is complete. With a prepaid service at 120, another at 80 and
    // goods at 30, it is 110.
    visit.order = salon.db.app_bl(visit.order);
    mark_booking(salon, visit);
}

void hand_over(Salon& salon, Visit& visit)
{
    close_order(salon, visit);
    save_status(salon, visit, order_status::at_cash_desk);
}

void serve(Salon& salon, const std::shared_ptr<Visit>& visit)
{
    open_order(salon, *visit);
    // A visit of 60 minutes is finished after 56, which leaves time for the cash desk.
    salon.agenda.in_minutes(visit->minutes - 4, [&salon, visit] { finish(salon, visit); });
}

} // namespace hrb::sample
