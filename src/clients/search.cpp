#include "clients/search.h"

#include "common/search_keys.h"

namespace hrb {

namespace {

Recno first_client(Database& db, const Tag& tag, const Sql& condition)
{
    return db.number(Sql{"SELECT recno FROM KLIENCI"} + by_tag(tag, condition) + Sql{"LIMIT 1"});
}

Sql key_begins(const Tag& tag, const QString& beginning)
{
    return starts_with(Sql::trusted(tag.key), upper_pl(beginning));
}

} // namespace

SearchHit search_client(Database& db, const QString& typed)
{
    const QString text = typed.trimmed();
    const QString phone = cnv_kom(text);

    std::vector<std::pair<Tag, Sql>> keys;
    if (!text.isEmpty() && text == digits_of(text) && text.size() <= width_of(&Klienci::kod))
        keys.emplace_back(tags::klient1, Sql{"kod = ?", text.toInt()});
    for (const Tag& tag : {tags::klient2, tags::klient3, tags::klient4})
        keys.emplace_back(tag, key_begins(tag, text));
    // Every number begins with no digits at all.
    if (!phone.isEmpty())
        keys.emplace_back(tags::klient5, key_begins(tags::klient5, phone));

    for (const auto& [tag, condition] : keys)
        if (const Recno client = first_client(db, tag, condition))
            return {tag, client};
    return {keys.back().first};
}

Recno first_by_short_name(Database& db, const QString& beginning, const Sql& filter)
{
    return first_client(db, tags::klient2, all_of({key_begins(tags::klient2, beginning), filter}));
}

std::vector<Recno> clients_containing(Database& db, const QString& text, const Tag& order)
{
    const Sql contains{"CONTAINS(PRINTF('%s\n%s\n%s\n%s\n%s\n%s\n%s\n%s\n%s', "
                       "nazwa, imie, nazwisko, kod_poczt, miasto, adres, nazwa_1, nazwa_2, inf_dod), ?)",
                       text.trimmed()};
    // Reading the table straight through and sorting the hits is quicker than walking it in the tag's order.
    std::vector<Recno> clients;
    db.query(Sql{"SELECT recno FROM KLIENCI NOT INDEXED"} + by_tag(order, contains),
             [&](const Record& record) { clients.push_back(record.number(0)); });
    return clients;
}

Sql favouring(int pracownik)
{
    return pracownik == 0 ? Sql{} : Sql{"? IN (prac_1, prac_2, prac_3, prac_4, prac_5)", pracownik};
}

} // namespace hrb
