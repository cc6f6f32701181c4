/*
 * Selects clients for a campaign by the services they had in a period, and keeps the searchable
 * phone numbers up to date. `build_campaign` loads the visits and the eligible clients first, then
 * walks the requested services and lists a client at the first one that finds her; recently
 * registered clients join afterwards. The filter functions describe groups of tick boxes, which
 * `passing` turns into one condition on clients. The sheet functions lay the results out as
 * tables, while `renew_phone_keys` is the one function here that writes to the database.
 */
#include "clients/campaigns.h"

#include "clients/client.h"
#include "common/search_keys.h"

#include <QHash>

namespace hrb {

namespace {

constexpr int remarks_width = 250;
constexpr int digits_of_mobile = 9;

using ClientsByCode = std::map<int, CampaignClient>;

// The map keeps clients in ascending order of code, which becomes the order of the finished list.
// `komorka2` is worked out from the number as typed, not taken from the stored `komorka_0`, so a
// stale key does not affect a campaign.
ClientsByCode read_clients(Database& db, const Sql& condition)
{
    ClientsByCode clients;
    db.query(
        Sql{"SELECT kod, nazwa, imie, nazwisko, plec, komorka, time_rej, user_rej FROM KLIENCI"} + where(condition),
        [&](const Record& r) {
            clients.try_emplace(r.integer(0), CampaignClient{r.integer(0), r.text(1), r.text(2), r.text(3), r.text(4),
                                                             r.text(5), cnv_kom(r.text(5)), r.moment(6), r.text(7)});
        });
    return clients;
}

struct Visit {
    int klient;
    QDate day;
};

/// By service code, oldest first.
QHash<QString, std::vector<Visit>> visits_of_period(Database& db, Period period)
{
    // There is one entry for each service line of an order, so a client can occur several times
    // under one code, even on one day. `build_campaign` copes with the repeats.
    QHash<QString, std::vector<Visit>> visits;
    db.query({"SELECT o.kod, z.klient, z.time_rej FROM ZLECENIA z CROSS JOIN ZLC_OPER o USING (time_rej, zlecenie) "
              "WHERE z.time_rej BETWEEN ? AND ? ORDER BY z.time_rej",
              period.first_moment(), period.last_moment()},
             [&](const Record& record) {
                 visits[record.text(0)].push_back({record.integer(1), record.date(2)});
             });
    return visits;
}

void append_word(QString& remarks, const QString& word)
{
    // The word that crosses the limit is cut and later ones are dropped: at 245 characters, a
    // space and a ten-character date would make 256, so only the first four characters of the date
    // are kept.
    if (remarks.size() < remarks_width)
        remarks = (remarks.isEmpty() ? word : remarks + u' ' + word).left(remarks_width);
}

/// Registered on that day or later; a client without a registration moment is older than any day.
Sql registered_since(QDate day)
{
    // The first ten characters of the moment are its date, so someone registered on the day itself
    // passes at whatever hour.
    return {"SUBSTR(time_rej, 1, 10) >= ? AND time_rej <> ''", day};
}

CampaignFilter::Box box(const QString& caption, QString Klienci::*field, const QString& value)
{
    return {caption, equals(field, value)};
}

CampaignFilter::Box box_of_others(const QString& caption, QString Klienci::*field, const QStringList& named)
{
    // Negating the named values also catches blanks and unforeseen ones, so such clients still
    // have a box to be found under.
    return {caption, Sql{"NOT"} + is_one_of(column(field), named)};
}

CampaignFilter consent_filter(const QString& caption, Consent consent)
{
    return {caption,
            {box(u"jest"_s, consent.answer, flag::yes), box(u"nie ma"_s, consent.answer, flag::no),
             box_of_others(u"nie wiem"_s, consent.answer, {flag::yes, flag::no})}};
}

} // namespace

Campaign build_campaign(Database& db, const CampaignRequest& request)
{
    const auto visits = visits_of_period(db, request.period);
    // Narrows the reading to clients with some order in the period. That makes them eligible only;
    // they are listed once a requested service turns up among their visits.
    const Sql visited{"kod IN (SELECT klient FROM ZLECENIA WHERE time_rej BETWEEN ? AND ?)",
                      request.period.first_moment(), request.period.last_moment()};
    const ClientsByCode eligible =
        read_clients(db, all_of({visited, registered_since(request.registered_since), request.wanted}));

    Campaign campaign;
    ClientsByCode listed;
    // The order of the requested services matters, because a client counts for the first one that
    // finds her. If she had A on 1 March and B on 5 March and the request is A, B, then A counts 1
    // and B counts 0, yet both days appear in her remarks.
    for (const Uslugi& service : request.services) {
        CampaignService& counted = campaign.services.emplace_back(CampaignService{service});
        // A service that nobody had in the period yields an empty list and stays in the result
        // with a count of 0.
        for (const Visit& visit : visits.value(service.kod)) {
            const auto found = eligible.find(visit.klient);
            if (found == eligible.end())
                continue;
            // `insert` leaves an existing entry alone and returns it, so the remarks below gather
            // on one record across all services.
            const auto [client, is_new] = listed.insert(*found);
            if (is_new) {
                ++counted.ilosc;
                append_word(counted.uwagi, client->second.komorka2);
            }
            // Two services on one day give one date. Dates ascend within a service, but a later
            // service may append an earlier day.
            if (const QString day = dtoc(visit.day); !client->second.uwagi.contains(day))
                append_word(client->second.uwagi, day);
        }
    }

    if (request.recent_since) {
        // These clients need no visit and raise no service's count. `try_emplace` passes over
        // those already listed, who thus keep their visit days instead of this remark.
        for (auto [kod, client] : read_clients(db, all_of({registered_since(*request.recent_since), request.wanted}))) {
            client.uwagi = u"Klient zarejestrowany po dniu: "_s + dtoc(*request.recent_since);
            listed.try_emplace(kod, client);
        }
    }

    for (auto& [kod, client] : listed) {
        // A client with an incomplete number stays in the list and is only left out of `phones`.
        // The number must be read before the client is moved from below.
        if (client.komorka2.size() == digits_of_mobile)
            campaign.phones << client.komorka2;
        campaign.clients.push_back(std::move(client));
    }
    // Clients may share a number, and it should be used once. As all have the same length, sorting
    // them as text also sorts them by value.
    campaign.phones.removeDuplicates();
    campaign.phones.sort();
    return campaign;
}

std::vector<Uslugi> all_services(Database& db)
{
    return db.all<Uslugi>();
}

Sheet campaign_sheet(const Campaign& campaign)
{
    using Column = SheetColumn;
    // The columns and the values of each row below are matched by position alone, so change both
    // together.
    Sheet sheet{{Column::number(u"kod"_s, 6), Column::text(u"nazwa"_s), Column::text(u"imie"_s),
                 Column::text(u"nazwisko"_s), Column::text(u"plec"_s), Column::text(u"komorka"_s),
                 Column::text(u"komorka2"_s), Column::moment(u"time_rej"_s), Column::text(u"user_rej"_s),
                 Column::text(u"uwagi"_s)}};
    for (const CampaignClient& c : campaign.clients)
        sheet.rows.push_back({Decimal(c.kod), c.nazwa, c.imie, c.nazwisko, c.plec, c.komorka, c.komorka2, c.time_rej,
                              c.user_rej, c.uwagi});
    return sheet;
}

std::vector<CampaignFilter> consent_filters()
{
    // Boxes start ticked, and the three of each consent cover yes, no and everything else, so an
    // untouched group excludes nobody on account of her answer.
    return {
        consent_filter(u"przetwarzanie danych"_s, consent::processing),
        consent_filter(u"marketing"_s, consent::marketing),
        consent_filter(u"kontakt SMS-owy"_s, consent::sms),
        consent_filter(u"kontakt telefoniczny"_s, consent::phone),
        consent_filter(u"kontakt mailowy"_s, consent::email),
    };
}

std::vector<CampaignFilter> further_filters()
{
    const QString unknown = u"brak danych"_s;
    const auto form = [](const QString& caption, const QString& value) {
        return box(caption, &Klienci::forma_kon, value);
    };
    const auto temperature = [](const QString& digit) { return box(digit, &Klienci::temper, digit); };
    const auto of_sex = [](const QString& caption, const QString& value) {
        return box(caption, &Klienci::plec, value);
    };
    const auto type = [](const QString& caption, int mark) {
        return CampaignFilter::Box{caption, equals(&Klienci::vip, mark)};
    };
    return {
        {u"Preferowana forma kontaktu"_s,
         {form(u"telefon"_s, contact_form::phone), form(u"SMS"_s, contact_form::sms),
          form(u"e-mail"_s, contact_form::email), form(u"dowolny"_s, contact_form::any), form(unknown, {})}},
        {u"Temperatura klienta"_s,
         {temperature(u"1"_s),
          temperature(u"2"_s),
          temperature(u"3"_s),
          temperature(u"4"_s),
          {unknown, {"temper IN ('', ?)", no_temperature}}}},
        {u"Płeć"_s,
         {of_sex(u"kobieta"_s, sex::woman), of_sex(u"mężczyzna"_s, sex::man), of_sex(u"dziecko"_s, sex::child),
          box_of_others(unknown, &Klienci::plec, {sex::woman, sex::man, sex::child})}},
        {u"Typ"_s,
         {type(u"VIP"_s, vip_mark::vip), type(u"standard"_s, vip_mark::standard), type(u"@"_s, vip_mark::troublesome)}},
    };
}

Sql passing(const std::vector<CampaignFilter>& filters)
{
    // TRUE and FALSE are neutral starting points for the AND and OR chains. Two ticked boxes give
    // "TRUE AND (FALSE OR a OR b)"; no groups at all let everybody pass, while a group without a
    // tick lets nobody pass.
    Sql condition{"TRUE"};
    for (const CampaignFilter& filter : filters) {
        condition += Sql{"AND (FALSE"};
        for (const CampaignFilter::Box& box : filter.boxes)
            if (box.ticked)
                condition += Sql{"OR"} + box.condition;
        condition += Sql{")"};
    }
    return condition;
}

void renew_phone_keys(Database& db, const Sql& filter)
{
    // Opened before the reading, so that the comparison and the corrections belong to one
    // transaction.
    Transaction transaction(db);
    // Written once the reading is over.
    struct PhoneKeys {
        qint64 recno;
        QString telefon_0;
        QString komorka_0;
    };
    std::vector<PhoneKeys> corrections;
    db.query(Sql{"SELECT recno, telefon, telefon_0, komorka, komorka_0 FROM KLIENCI"} + where(filter),
             [&](const Record& r) {
                 QString telefon_0 = cnv_kom(r.text(1));
                 QString komorka_0 = cnv_kom(r.text(3));
                 // Rows whose two keys already match are not written, so a second run over
                 // unchanged clients updates nothing.
                 if (telefon_0 != r.text(2) || komorka_0 != r.text(4))
                     corrections.emplace_back(r.number(0), std::move(telefon_0), std::move(komorka_0));
             });
    for (const PhoneKeys& keys : corrections)
        db.execute({"UPDATE KLIENCI SET telefon_0 = ?, komorka_0 = ? WHERE recno = ?", keys.telefon_0, keys.komorka_0,
                    keys.recno});
    transaction.commit();
}

Sheet phone_sheet(Database& db, const Sql& filter)
{
    using Column = SheetColumn;
    // Typed numbers stand next to their stored keys for comparison. The keys are shown as they are
    // in the table, so run `renew_phone_keys` first to see fresh ones.
    Sheet sheet{{Column::number(u"kod"_s, 6), Column::text(u"nazwa"_s), Column::text(u"nazwisko"_s),
                 Column::text(u"telefon"_s), Column::text(u"telefon_0"_s), Column::text(u"komorka"_s),
                 Column::text(u"komorka_0"_s)}};
    db.query(Sql{"SELECT kod, nazwa, nazwisko, telefon, telefon_0, komorka, komorka_0 FROM KLIENCI"} +
                 by_tag(tags::klient1, filter),
             [&](const Record& r) {
                 sheet.rows.push_back({r.decimal(0), r.text(1), r.text(2), r.text(3), r.text(4), r.text(5), r.text(6)});
             });
    return sheet;
}

} // namespace hrb
