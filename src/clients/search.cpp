/*
 * Finds clients by typed text, either through the keys of the register's tags or by a search
 * inside their fields. `search_client` tries one key after another and stops at the first hit,
 * while `namesakes` and `clients_with_mobile` gather whole rows through `candidates`. Callers can
 * narrow most of these searches with a further condition, where an empty one stands for no limit.
 */
#include "clients/search.h"

#include "base/code_pages.h"
#include "common/search_keys.h"

namespace hrb {

namespace {

Recno first_client(Database& db, const Tag& tag, const Sql& condition)
{
    return db.number(Sql{"SELECT recno FROM KLIENCI"} + by_tag(tag, condition) + Sql{"LIMIT 1"});
}

Sql key_begins(const Tag& tag, const QString& beginning)
{
    // The tag's key becomes part of the statement itself, so it must come from a tag and never
    // from typed text. Capitals make the case of the typing irrelevant.
    return starts_with(Sql::trusted(tag.key), upper_pl(beginning));
}

std::vector<Klienci> candidates(Database& db, const Tag& tag, const QString& beginning, const Sql& filter)
{
    constexpr int most_listed = 200;
    // An empty beginning would fit every client.
    if (beginning.isEmpty())
        return {};
    return db.all<Klienci>(by_tag(tag, all_of({key_begins(tag, beginning), filter})) + Sql{"LIMIT ?", most_listed});
}

} // namespace

SearchHit search_client(Database& db, const QString& typed)
{
    const QString text = typed.trimmed();
    const QString phone = cnv_kom(text);

    std::vector<std::pair<Tag, Sql>> keys;
    // Only plain digits that fit the width of a code are tried as one; "0012" looks for client 12.
    if (!text.isEmpty() && text == digits_of(text) && text.size() <= width_of(&Klienci::kod))
        keys.emplace_back(tags::klient1, Sql{"kod = ?", text.toInt()});
    for (const Tag& tag : {tags::klient2, tags::klient3, tags::klient4})
        keys.emplace_back(tag, key_begins(tag, text));
    // Every number begins with no digits at all.
    if (!phone.isEmpty())
        keys.emplace_back(tags::klient5, key_begins(tags::klient5, phone));

    // The order of `keys` is the order of preference: a client with that code wins over one whose
    // name or telephone begins with the same digits.
    for (const auto& [tag, condition] : keys)
        if (const Recno client = first_client(db, tag, condition))
            return {tag, client};
    // On a miss only the tag tried last is returned. The list is never empty, as three keys are
    // added whatever was typed.
    return {keys.back().first};
}

Recno first_by_short_name(Database& db, const QString& beginning, const Sql& filter)
{
    return first_client(db, tags::klient2, all_of({key_begins(tags::klient2, beginning), filter}));
}

std::vector<Recno> clients_containing(Database& db, const QString& text, const Tag& order)
{
    // Joining the fields lets one test cover all nine, and the line breaks keep a match from
    // running from the end of one field into the next.
    const Sql contains{"CONTAINS(PRINTF('%s\n%s\n%s\n%s\n%s\n%s\n%s\n%s\n%s', "
                       "nazwa, imie, nazwisko, kod_poczt, miasto, adres, nazwa_1, nazwa_2, inf_dod), ?)",
                       text.trimmed()};
    // Reading the table straight through and sorting the hits is quicker than walking it in the tag's order.
    std::vector<Recno> clients;
    db.query(Sql{"SELECT recno FROM KLIENCI NOT INDEXED"} + by_tag(order, contains),
             [&](const Record& record) { clients.push_back(record.number(0)); });
    return clients;
}

std::vector<Klienci> namesakes(Database& db, const QString& surname, const Sql& filter)
{
    std::vector<Klienci> clients = candidates(db, tags::klient2, plain_letters(surname.trimmed()), filter);
    // The same client may be found by both keys, so she is added only if her row is not in the
    // list yet.
    for (Klienci& client : candidates(db, tags::klient3, surname.trimmed(), filter))
        if (std::ranges::find(clients, client.recno, &Klienci::recno) == clients.end())
            clients.push_back(std::move(client));
    return clients;
}

std::vector<Klienci> clients_with_mobile(Database& db, const QString& phone, const Sql& filter)
{
    return candidates(db, tags::klient5, cnv_kom(phone), filter);
}

Sql favouring(int pracownik)
{
    // One value is compared with five columns, so it does not matter in which of them the employee
    // stands.
    return pracownik == 0 ? Sql{} : Sql{"? IN (prac_1, prac_2, prac_3, prac_4, prac_5)", pracownik};
}

} // namespace hrb
