/*
 * Runs the transfer program, then merges the two tables it fills into the local ones. Bookings and
 * contractors are merged in separate transactions, bookings first. Each merge looks for the local
 * row that a received one stands for, and `store` then updates that row or adds a new one.
 */
#include "reports/head_office_import.h"

#include "common/search_keys.h"
#include "reports/transfer.h"

#include <set>

namespace hrb {

namespace {

using BookingKeys = std::set<std::pair<Moment, int>>;

template <class Row>
std::optional<std::vector<Row>> read_received(Database& db)
{
    try {
        // An empty table gives an empty list and still counts as read; only a failure gives no
        // value.
        return db.all<Row>();
    } catch (const Failure&) {
        return std::nullopt;
    }
}

template <class Row>
void store(Database& db, const Row& row)
{
    // A `recno` of 0 marks a row that has no local counterpart yet.
    if (row.recno == 0)
        db.app_bl(row);
    else
        db.update(row);
}

std::optional<Schedul> local_row_for(Database& db, const Schedul& booking, const BookingKeys& received)
{
    // The employee's own row comes first, then one at the same moment that no received booking
    // claims. Say employees 3 and 5 are booked locally and 5 and 7 are received: 5 keeps its row
    // and 7 takes over that of 3. Once stored, the row carries a received key, so no later booking
    // can take it again.
    const std::vector<Schedul> visit = db.find_all(&Schedul::time_rej, booking.time_rej);
    auto row = std::ranges::find(visit, booking.pracownik, &Schedul::pracownik);
    if (row == visit.end())
        row = std::ranges::find_if(visit, [&](const Schedul& local) {
            return !received.contains({local.time_rej, local.pracownik});
        });
    return row == visit.end() ? std::nullopt : std::optional(*row);
}

template <class Row>
Row with_common_fields(Database& db, const KtrRead& source)
{
    // Starting from the local row keeps the fields that the import does not set; an unknown code
    // starts a row with nothing but the code.
    Row row = db.find(&Row::kod, source.kod).value_or(Row{.kod = source.kod});
    row.nazwa = source.nazwa;
    row.kod_poczt = source.kod_poczt;
    row.miasto = source.miasto;
    row.adres = source.adres;
    row.nip = source.nip;
    row.status = source.status;
    return row;
}

template <class Row>
Row with_personal_fields(Database& db, const KtrRead& source)
{
    Row person = with_common_fields<Row>(db, source);
    person.imie = source.imie;
    person.nazwisko = source.nazwisko;
    person.kod_cent = source.kod_cent;
    person.time_rej = source.time_rej;
    person.telefon = source.telefon;
    person.komorka = source.komorka;
    person.email = source.email;
    return person;
}

void merge_client(Database& db, const KtrRead& source)
{
    Klienci client = with_personal_fields<Klienci>(db, source);
    client.inf_dod = source.inf_dod;
    client.nip_0 = cnv_nip(source.nip);
    client.telefon_0 = source.telefon_0;
    client.komorka_0 = source.komorka_0;
    client.time_upd = source.time_upd;
    client.prac_rej = source.prac_rej;
    client.prac_upd = source.prac_upd;
    client.vip = source.vip;
    store(db, client);
}

void merge_supplier(Database& db, const KtrRead& source)
{
    Dostawcy supplier = with_common_fields<Dostawcy>(db, source);
    // For suppliers, `imie` and `nazwisko` carry the second and third parts of the name.
    supplier.nazwa_1 = source.imie;
    supplier.nazwa_2 = source.nazwisko;
    supplier.kart_cent = source.kod_cent;
    supplier.inf_dod = source.inf_dod;
    supplier.data_rej = source.time_rej.date();
    store(db, supplier);
}

void merge_employee(Database& db, const KtrRead& source)
{
    Prac employee = with_personal_fields<Prac>(db, source);
    // For employees, the group is read from the first two characters of `nip`, and the plan flag
    // from `vip`.
    employee.grupa = source.nip.left(2);
    employee.plan = flag_of(source.vip == 1);
    store(db, employee);
}

} // namespace

// The keys of all received bookings are gathered before the first is stored, so that a row is not
// given away when its own booking comes later in the list.
void merge_bookings(Database& db, const std::vector<SchRead>& received, const Tally& tally)
{
    BookingKeys keys;
    for (const SchRead& booking : received)
        keys.emplace(booking.time_rej, booking.pracownik);

    Transaction transaction(db);
    // Of several local rows with the same moment and employee only the oldest `recno` stays, which
    // leaves one row for each key to match.
    db.remove_all<Schedul>({"WHERE recno NOT IN (SELECT MIN(recno) FROM SCHEDUL GROUP BY time_rej, pracownik)"});
    for (qint64 done = 0; Schedul booking : received) {
        tally(done++, std::ssize(received));
        const std::optional<Schedul> local = local_row_for(db, booking, keys);
        // The received `recno` belongs to the other table and must not reach the local one.
        booking.recno = local ? local->recno : 0;
        // `user_rej` of an existing row survives the update.
        if (local)
            booking.user_rej = local->user_rej;
        store(db, booking);
    }
    transaction.commit();
}

void merge_contractors(Database& db, std::vector<KtrRead> received, const Tally& tally)
{
    Transaction transaction(db);
    // Taken by reference, because the normalised numbers are written back to the received table
    // and then read by `merge_client`. A contractor of any other kind gets no further than that
    // update.
    for (qint64 done = 0; KtrRead & contractor : received) {
        tally(done++, std::ssize(received));
        contractor.telefon_0 = cnv_kom(contractor.telefon);
        contractor.komorka_0 = cnv_kom(contractor.komorka);
        db.update(contractor);

        if (contractor.typ_ktr == party_kind::client)
            merge_client(db, contractor);
        else if (contractor.typ_ktr == party_kind::supplier)
            merge_supplier(db, contractor);
        else if (contractor.typ_ktr == party_kind::employee)
            merge_employee(db, contractor);
    }
    transaction.commit();
}

ImportResult import_branch_data(Workstation& ws, const Tally& tally)
{
    // After a failed run the two tables still hold an earlier import, which would undo later changes.
    if (!run_transfer_program(ws, u"ALL"_s, ws.clock.now()))
        return ImportResult::no_bookings;

    const auto bookings = read_received<SchRead>(ws.db);
    if (!bookings)
        return ImportResult::no_bookings;
    merge_bookings(ws.db, *bookings, tally);

    const auto contractors = read_received<KtrRead>(ws.db);
    if (!contractors)
        return ImportResult::no_contractors;
    merge_contractors(ws.db, *contractors, tally);
    return ImportResult::imported;
}

} // namespace hrb
