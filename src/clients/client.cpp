/*
 * Creates and changes client records. A new client gets her search keys, stamps and code before
 * she is stored; a saved card is merged into the row as it stands now, and its measurement and
 * source are written in the same transaction. The one-click changes each modify a few fields of a
 * single row and leave the search keys alone, since they touch no name or phone.
 */
#include "clients/client.h"

#include "base/code_pages.h"
#include "clients/measurements.h"
#include "common/search_keys.h"

namespace hrb {

std::optional<Klienci> find_client(Database& db, int kod)
{
    // Code 0 stands for no client and is answered without a query.
    return kod == 0 ? std::nullopt : db.find(&Klienci::kod, kod);
}

QString client_name(const Klienci& client)
{
    return join_filled({client.imie, client.nazwisko});
}

QString short_name_for(const Workstation& ws, const QString& surname)
{
    return (ws.desk.std_polz == flag::yes ? surname : plain_letters(surname)).trimmed().toUpper();
}

void update_search_keys(Klienci& client)
{
    client.imie = client.imie.trimmed();
    client.nazwisko = client.nazwisko.trimmed();
    client.nazwa = client.nazwa.trimmed().toUpper();
    client.kod_old = client.kod_old.trimmed().toUpper();
    client.telefon_0 = cnv_kom(client.telefon);
    client.komorka_0 = cnv_kom(client.komorka);
}

Klienci register_client(Workstation& ws, Klienci client)
{
    update_search_keys(client);
    client.time_rej = ws.clock.now();
    client.data_rej = client.time_rej.date();
    client.user = client.user_rej = ws.user->has_user;
    client.prac_rej = ws.user->has_prac;

    // Taking the next code and storing the row share a transaction, so that another workstation
    // cannot be given the same code in between.
    Transaction transaction(ws.db);
    client.kod = ws.db.next_key(&Klienci::kod);
    client = ws.db.app_bl(client);
    transaction.commit();
    return client;
}

bool save_card(Workstation& ws, const CardEdit& edit)
{
    Transaction transaction(ws.db);
    auto client = ws.db.at<Klienci>(edit.opened.recno);
    // Leaves before anything is written; the measurement and the source are not recorded either.
    if (!client)
        return false;

    // While the card was open, another workstation may have recorded a consent or a new phone number.
    copy_changes(edit.opened, edit.edited, *client);
    // Must follow the merge: the row may hold a phone number from another workstation, and the
    // keys have to match what is really written.
    update_search_keys(*client);
    client->time_upd = ws.clock.now();
    client->user_upd = ws.user->has_user;
    client->prac_upd = ws.user->has_prac;
    ws.db.update(*client);

    record_card_measurement(ws, client->kod, edit.measurement);
    // `remember_source` opens a transaction of its own inside this one, so `Transaction` has to
    // allow nesting.
    remember_source(ws.db, client->zrodlo);
    transaction.commit();
    return true;
}

void archive_or_restore(Workstation& ws, Recno recno)
{
    Transaction transaction(ws.db);
    auto client = ws.db.at<Klienci>(recno);
    if (!client)
        return;

    // Only `imie` and `nazwisko` decide: a row with just a short name or a phone number is
    // deleted, not archived.
    if (client_name(*client).isEmpty()) {
        ws.db.remove(*client);
    } else {
        client->stat_acc = stat_acc::toggled(client->stat_acc, stat_acc::current);
        ws.db.update(*client);
    }
    transaction.commit();
}

void toggle_status(Workstation& ws, Recno client)
{
    ws.db.modify<Klienci>(client, [](Klienci& row) {
        // Whatever is neither archived nor current becomes current; a current client becomes
        // undetermined.
        if (row.stat_acc != stat_acc::archived)
            row.stat_acc = row.stat_acc == stat_acc::current ? QString() : stat_acc::current;
    });
}

void record_consent(Workstation& ws, Recno client, Consent consent, const QString& answer)
{
    ws.db.modify<Klienci>(client, [&](Klienci& row) {
        // Answer and moment are set together, so the moment belongs to the latest answer, even
        // when that repeats the earlier one.
        row.*consent.answer = answer;
        row.*consent.moment = ws.clock.now();
    });
}

void set_contact_form(Workstation& ws, Recno client, const QString& form)
{
    ws.db.modify<Klienci>(client, [&](Klienci& row) { row.forma_kon = form; });
}

void set_temperature(Workstation& ws, Recno client, const QString& digit)
{
    ws.db.modify<Klienci>(client, [&](Klienci& row) { row.temper = digit; });
}

void set_photo(Workstation& ws, Recno client, const QString& path)
{
    ws.db.modify<Klienci>(client, [&](Klienci& row) {
        row.pic_plk = path;
        row.pic_dat = ws.clock.today();
    });
}

QStringList client_sources(Database& db)
{
    QStringList sources;
    db.each<Zrodla>({"ORDER BY zrodlo COLLATE POLISH"}, [&](const Zrodla& row) { sources << row.zrodlo; });
    return sources;
}

void remember_source(Database& db, const QString& source)
{
    if (is_blank(source))
        return;
    // Looking up and adding form one transaction, so that two workstations saving the same new
    // source do not both add it.
    Transaction transaction(db);
    if (!db.find(&Zrodla::zrodlo, source))
        db.app_bl(Zrodla{.zrodlo = source});
    transaction.commit();
}

} // namespace hrb
