/*
 * Marks an order as paid and produces its receipt. The order's row is stamped and stored first,
 * then net sums are worked out from the lines in the database, and these go into the receipt. The
 * voucher and the client's series are settled last, all within the caller's transaction.
 */
#include "orders/payment.h"

#include "cashdocs/series.h"
#include "cashdocs/voucher_payment.h"
#include "orders/order.h"
#include "orders/treatment_history.h"

namespace hrb {

namespace {

Decimal net_value(Decimal gross, Decimal rabat, int rate)
{
    // Each line is rounded by itself: gross 108 less 10 percent is 97.20, which at rate 8 nets to
    // 90.00.
    return net_of(discounted(gross, rabat), rate).rounded(2);
}

/// A medical treatment is netted at its own rate, all else at the basic one.
SaleSums sale_sums(Workstation& ws, const Zlecenia& order, Decimal wartosc_b)
{
    const int basic_rate = ws.vat().glob_vat_a;
    const std::vector<ZlcOper> services = service_lines(ws.db, order);
    const MedicalTreatments medical = medical_treatments(ws.db, services);

    SaleSums sums{.wartosc_b = wartosc_b};
    for (const ZlcOper& line : services) {
        const auto treatment = medical.find(line.kod);
        // A service missing from the map is no medical treatment, so it falls back to the basic
        // rate.
        const int rate = treatment == medical.end() ? basic_rate : treatment->second.vat;
        sums.netto_usl += net_value(line.ilosc * line.cenab, line.rabat, rate);
    }
    for (const ZlcPart& line : material_lines(ws.db, order))
        if (is_goods(line))
            sums.netto_tow += net_value(line.ilosc1 * line.cenab, line.rabat, basic_rate);
    return sums;
}

} // namespace

Receipt pay_order(Workstation& ws, Zlecenia order, Decimal wartosc_b, const Tender& tender)
{
    Q_ASSERT(ws.db.in_transaction());
    // `order` is a copy, so the caller's own record keeps its old status.
    order.status = order_status::paid;
    order.prac_zam = ws.user->has_prac;
    order.user_zam = ws.user->has_user;
    order.time_zam = ws.clock.now();
    ws.db.update(order);

    // The sums come first: settling a series reprices its lines.
    Receipt receipt = write_receipt(ws, order, sale_sums(ws, order, wartosc_b), tender);
    settle_voucher(ws, order, {tender.numer_bonu, tender.share(PaymentKind::voucher), tender.platnik});
    settle_series(ws, order);
    return receipt;
}

} // namespace hrb
