/*
 * Builds SQL from pieces that carry their bound values, joining text and values in step so that
 * each `?` meets its own value. Empty pieces vanish, which lets callers pass optional conditions.
 * Polish upper-casing exists twice, for text and as plain SQL, and the two must agree or keys
 * would not match.
 */
#include "data/sql.h"

namespace hrb {

namespace {

constexpr QStringView polish_letters = u"ąćęłńóśźż";

// AND binds tighter than OR, so `a OR b` joined to `c` without brackets would mean `a OR (b AND
// c)`.
Sql bracketed(Sql sql)
{
    sql.text = "(" + sql.text + ")";
    return sql;
}

std::size_t closing_bracket(const std::string& sql, std::size_t after_opening)
{
    std::size_t at = after_opening;
    for (int depth = 1; at < sql.size(); ++at) {
        depth += sql[at] == '(' ? 1 : sql[at] == ')' ? -1 : 0;
        if (depth == 0)
            break;
    }
    return at;
}

} // namespace

SqlValue SqlValue::verbatim(const QString& text)
{
    SqlValue value(0);
    value.stored = text;
    return value;
}

Sql Sql::trusted(std::string_view sql, std::vector<SqlValue> bound)
{
    Sql result;
    result.text = sql;
    result.values = std::move(bound);
    return result;
}

Sql& Sql::operator+=(const Sql& next)
{
    if (!is_empty() && !next.is_empty())
        text += ' ';
    text += next.text;
    values.insert(values.end(), next.values.begin(), next.values.end());
    return *this;
}

Sql all_of(std::initializer_list<Sql> conditions)
{
    Sql joined;
    for (const Sql& condition : conditions) {
        if (condition.is_empty())
            continue;
        if (!joined.is_empty())
            joined += Sql{"AND"};
        joined += bracketed(condition);
    }
    return joined;
}

Sql where(const Sql& condition)
{
    return condition.is_empty() ? Sql{} : Sql{"WHERE"} + condition;
}

Sql starts_with(const Sql& key, const QString& prefix)
{
    // For "KOW" the range ends at "KOW" followed by U+FFFD, so "KOWAL" falls inside. The lower end
    // is verbatim to keep a trailing blank in the prefix.
    const QString beyond = prefix + QChar(0xFFFD);
    return key + Sql{"BETWEEN ? AND ?", SqlValue::verbatim(prefix), beyond};
}

Sql by_tag(const Tag& tag, const Sql& condition)
{
    return where(all_of({Sql::trusted(tag.filter), condition})) + Sql{"ORDER BY"} + Sql::trusted(tag.key) +
           Sql{", recno"};
}

Sql is_one_of(const Sql& key, std::vector<SqlValue> values)
{
    std::string marks;
    for (std::size_t i = 0; i < values.size(); ++i)
        marks += i == 0 ? "?" : ", ?";
    return key + Sql::trusted("IN (" + marks + ")", std::move(values));
}

QString upper_pl(QString text)
{
    for (QChar& c : text)
        if (c.unicode() < 0x80 || polish_letters.contains(c))
            c = c.toUpper();
    return text;
}

std::string expand_upper_pl(std::string sql)
{
    constexpr std::string_view call = "UPPER_PL(";
    // The search resumes at the same place, so a call nested in the argument is expanded next. The
    // wrapping adds no new `UPPER_PL(`, so the loop ends.
    for (std::size_t at = sql.find(call); at != std::string::npos; at = sql.find(call, at)) {
        const std::size_t argument = at + call.size();
        const std::size_t end = closing_bracket(sql, argument);
        QString expression = u"UPPER(%1)"_s.arg(QString::fromStdString(sql.substr(argument, end - argument)));
        // SQLite's built-in UPPER changes only ASCII letters, so each of the nine Polish ones gets
        // a REPLACE around the expression.
        for (const QChar letter : polish_letters)
            expression = u"REPLACE(%1, '%2', '%3')"_s.arg(expression, letter, letter.toUpper());
        sql.replace(at, end + 1 - at, expression.toStdString());
    }
    return sql;
}

} // namespace hrb
