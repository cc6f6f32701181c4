/*
 * Loads and saves groups of variables as one JSON object, through pointers to the caller's own
 * members. A single conversion to JSON serves for writing, for checking stored types and for
 * finding what has changed. Writing merges into what the file holds at that moment, so names it is
 * not given survive.
 */
#include "data/settings_file.h"

#include "base/failure.h"
#include "platform/files.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace hrb {

namespace {

[[noreturn]] void unreadable(const QString& path)
{
    throw Failure(Failure::Kind::other, path,
                  u"Nie można odczytać pliku ustawień %1. Popraw go albo przywróć z kopii."_s.arg(path));
}

QJsonObject read_object(const QString& path)
{
    if (!QFileInfo::exists(path))
        return {};
    const QJsonDocument document = QJsonDocument::fromJson(read_file(path));
    // Text that cannot be parsed gives a null document, so this catches broken JSON as well as an
    // array at the top.
    if (!document.isObject())
        unreadable(path);
    return document.object();
}

struct ToJson {
    QJsonValue operator()(const QString* text) const { return *text; }
    QJsonValue operator()(const int* number) const { return *number; }
    QJsonValue operator()(const Decimal* number) const { return number->to_string().toDouble(); }
    QJsonValue operator()(const QDate* date) const { return iso_text(*date); }
};

QJsonValue json_of(const Variable& variable)
{
    return std::visit(ToJson{}, variable.value);
}

void assign(const Variable& variable, const QJsonValue& json)
{
    struct FromJson {
        const QJsonValue& json;
        void operator()(QString* text) const { *text = json.toString(); }
        // JSON has one number type, so a stored 2.5 passes the type check; toInt() then keeps the
        // present value.
        void operator()(int* number) const { *number = json.toInt(*number); }
        void operator()(Decimal* number) const { *number = val(QString::number(json.toDouble(), 'f', 6)); }
        void operator()(QDate* date) const { *date = ctod(json.toString()); }
    };
    std::visit(FromJson{json}, variable.value);
}

} // namespace

bool read_settings(const QString& path, const Variables& variables)
{
    if (!QFileInfo::exists(path))
        return false;
    const QJsonObject stored = read_object(path);
    // Types are checked for the whole list before the first assignment, so a mismatch in the last
    // variable leaves the others untouched too.
    for (const Variable& variable : variables)
        if (stored.contains(variable.name) && stored[variable.name].type() != json_of(variable).type())
            unreadable(path);
    for (const Variable& variable : variables)
        if (stored.contains(variable.name))
            assign(variable, stored[variable.name]);
    return true;
}

void write_settings(const QString& path, const Variables& variables)
{
    write_changed_settings(path, {}, variables);
}

void write_changed_settings(const QString& path, const Variables& before, const Variables& after)
{
    QJsonObject stored = read_object(path);
    for (std::size_t i = 0; i < after.size(); ++i) {
        // Pairs are matched by position, so both lists need the same order, and `before` must
        // point into a separate copy. With 5 before and after, a 7 in the file stays; with 6
        // after, it becomes 6.
        const bool unchanged = i < before.size() && json_of(before[i]) == json_of(after[i]);
        if (!unchanged || !stored.contains(after[i].name))
            stored[after[i].name] = json_of(after[i]);
    }
    replace_file(path, QJsonDocument(stored).toJson());
}

} // namespace hrb
