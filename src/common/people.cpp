/*
 * Turns the codes of employees and the logins of users into names. `Employees` reads its table
 * once and answers from memory, so later changes to the table do not show in it.
 */
#include "common/people.h"

namespace hrb {

Employees::Employees(Database& db, Archived archived)
{
    // The chosen tag decides whether archived employees are loaded; those left out are then
    // treated as unknown codes.
    const Tag& tag = archived == Archived::included ? tags::prac6 : tags::prac1;
    db.query(Sql{"SELECT kod, nazwa, imie, nazwisko FROM PRAC"} + by_tag(tag), [&](const Record& record) {
        names_.emplace(record.integer(0), Names{record.text(1), record.text(2), record.text(3)});
    });
}

Employees::Names Employees::names_of(int kod) const
{
    const auto found = names_.find(kod);
    // A blank `Names` lets the callers join or return its parts without a check of their own.
    return found == names_.end() ? Names{} : found->second;
}

QString Employees::short_name(int kod) const
{
    return names_of(kod).nazwa;
}

QString Employees::surname_first(int kod) const
{
    const Names names = names_of(kod);
    return join_filled({names.nazwisko, names.imie});
}

QString Employees::full_name(int kod) const
{
    const Names names = names_of(kod);
    return join_filled({names.imie, names.nazwisko});
}

QString user_name(Database& db, const QString& login)
{
    const Kody user = db.find(&Kody::kod, login).value_or(Kody{});
    return join_filled({user.imie, user.nazwisko});
}

std::map<QString, QString> user_names(Database& db, const QStringList& logins)
{
    std::map<QString, QString> names;
    if (!logins.isEmpty())
        db.each<Kody>(where(is_one_of({"kod"}, logins)) + Sql{"ORDER BY recno"}, [&](const Kody& user) {
            // `emplace` keeps the first entry, so of rows with equal logins the lowest `recno`
            // wins.
            names.emplace(user.kod, join_filled({user.imie, user.nazwisko}));
        });
    return names;
}

} // namespace hrb
