/*
 * Sets the readings of the one-year salon against those of the ten-year salon and prints the
 * result as a Markdown table. Readings are matched by target name and reduced to medians, which
 * are then judged against the target's limit and, where it should stay steady, against growth.
 * Each target of the first salon must have been read on the second too.
 */
#include "speed/comparison.h"

#include <set>

namespace hrb::speed {

namespace {

constexpr double most_growth = 1.5;

// Sorts the target's readings anew for each figure, so the four medians may come from different
// readings. Of three the second is taken, of four the third. With no reading of that name, at()
// throws.
Reading median_of(const Readings& all, const Target& target)
{
    Readings own;
    std::ranges::copy_if(all, std::back_inserter(own), [&](const Reading& r) { return r.target.name == target.name; });
    const auto middle = [&](auto Reading::*figure) {
        std::ranges::sort(own, {}, figure);
        return own.at(own.size() / 2).*figure;
    };
    return {target, middle(&Reading::value), middle(&Reading::statements), middle(&Reading::round_trips),
            middle(&Reading::second_trips)};
}

QString figure_text(double value, const QString& unit)
{
    if (unit.isEmpty())
        return QString::number(value);
    // Two decimals below 1, one below 100, none above: 0.42, 12.3, 250.
    return QString::number(value, 'f', value < 1 ? 2 : value < 100 ? 1 : 0) + u' ' + unit;
}

// A negative count means that nothing was counted, and the cell stays empty.
QString pair_text(int one_year, int ten_years)
{
    return one_year < 0 ? QString() : u"%1 / %2"_s.arg(one_year).arg(ten_years);
}

QStringList cells_of(const Comparison& comparison, bool with_second)
{
    const auto& [one, ten] = comparison;
    const Target& target = ten.target;
    // Left empty for a zero time, which cannot be divided by. Parentheses below mark a ratio that
    // is not judged, as the target may grow.
    const QString ratio = one.value > 0 ? QString::number(ten.value / one.value, 'f', 2) : QString();
    const QStringList misses = comparison.misses();
    return {target.name,
            figure_text(one.value, target.unit),
            figure_text(ten.value, target.unit),
            target.growth == Target::grows && !ratio.isEmpty() ? u"(%1)"_s.arg(ratio) : ratio,
            join_filled({QString::number(target.limit), target.unit}),
            pair_text(one.statements, ten.statements),
            pair_text(one.round_trips, ten.round_trips),
            with_second ? pair_text(one.round_trips < 0 ? -1 : one.second_trips, ten.second_trips) : QString(),
            misses.join(u", ")};
}

} // namespace

// The limit binds every target, in the slower of the two salons; the other checks bind steady ones
// only. From 20 ms a rise to 30 still passes and 31 misses the ratio, while a single extra
// statement or round trip is already a miss.
QStringList Comparison::misses() const
{
    const Target& target = ten_years.target;
    QStringList missed;
    if (std::max(one_year.value, ten_years.value) > target.limit)
        missed << u"limit"_s;
    if (target.growth == Target::steady && ten_years.value > most_growth * one_year.value)
        missed << u"ratio"_s;
    if (target.growth == Target::steady && ten_years.statements > one_year.statements)
        missed << u"statements"_s;
    if (target.growth == Target::steady && ten_years.round_trips > one_year.round_trips)
        missed << u"round trips"_s;
    return missed;
}

std::vector<Comparison> compare(const Readings& one_year, const Readings& ten_years)
{
    std::vector<Comparison> comparisons;
    std::set<QString> seen;
    // The insertion succeeds only at a name's first reading, so repeats are skipped and the order
    // is kept. Both medians carry the target of the one-year reading, whose limit therefore
    // counts.
    for (const Reading& reading : one_year)
        if (seen.insert(reading.target.name).second)
            comparisons.push_back({median_of(one_year, reading.target), median_of(ten_years, reading.target)});
    return comparisons;
}

QString table_of(const std::vector<Comparison>& comparisons)
{
    const bool with_second =
        std::ranges::any_of(comparisons, [](const Comparison& c) { return c.one_year.second_trips > 0; });
    std::vector<QStringList> rows{{u"Action"_s, u"1 year"_s, u"10 years"_s, u"Ratio"_s, u"Limit"_s, u"Statements"_s,
                                   u"Round trips"_s, u"Second folder"_s, u"Missed"_s}};
    for (const Comparison& comparison : comparisons)
        rows.push_back(cells_of(comparison, with_second));
    // Index 7 is the "Second folder" column; it has to follow any change to the order of the
    // header or of cells_of.
    if (!with_second)
        for (QStringList& row : rows)
            row.removeAt(7);

    QStringList lines(std::ssize(rows), u"|"_s);
    QString rule = u"|"_s;
    for (qsizetype column = 0; column < rows.front().size(); ++column) {
        const auto width_in = [column](const QStringList& row) { return row[column].size(); };
        const qsizetype width = width_in(std::ranges::max(rows, {}, width_in));
        const bool is_name = column == 0;
        for (qsizetype line = 0; const QStringList& row : rows)
            lines[line++] += u" %1 |"_s.arg(row[column], is_name ? -width : width);
        // Width plus two characters before the bar, to match the spaces around a cell. The closing
        // colon makes Markdown align the column to the right.
        rule += QString(width + 1, u'-') + (is_name ? u"-|"_s : u":|"_s);
    }
    // Inserted only after the loop, which relies on each line having the same index as its row.
    lines.insert(1, rule);
    return lines.join(u'\n') + u'\n';
}

} // namespace hrb::speed
