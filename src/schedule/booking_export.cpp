/*
 * Turns the bookings of a period into a workbook. The field list of Schedul drives both the
 * columns and the cells, so a field added to that table reaches the sheet without a change here.
 */
#include "schedule/booking_export.h"

#include "common/calendar_names.h"
#include "data/row_sheet.h"
#include "platform/paths.h"

#include <QDir>

namespace hrb {

namespace {

SheetColumn column_for(const Field& field)
{
    const QString name = name_text(field.name);
    if (field.is_number())
        return SheetColumn::number(name, field.width, field.decimals);
    if (field.kind == Field::Kind::date)
        return SheetColumn::date(name);
    return field.kind == Field::Kind::moment ? SheetColumn::moment(name) : SheetColumn::text(name, field.width);
}

Sheet sheet_of(Database& db, Period period)
{
    const std::vector<Field>& fields = Schedul::table().fields;
    Sheet sheet;
    for (const Field& field : fields)
        sheet.columns.push_back(column_for(field));
    db.each<Schedul>(
        by_tag(tags::schedul1, {"data BETWEEN ? AND ?", period.from, period.to}), [&](const Schedul& booking) {
            SheetRow& row = sheet.rows.emplace_back();
            row.reserve(fields.size());
            // Cells follow the same order as the columns above, or values would land under the
            // wrong heading. visit_type supplies the type with which each field is read from the
            // booking.
            for (const Field& field : fields)
                field.visit_type([&]<class T>(std::type_identity<T>) { row.emplace_back(field.in<T>(&booking)); });
        });
    return sheet;
}

} // namespace

std::optional<QString> export_bookings(Database& db, Period period, const QString& folder)
{
    // mkpath also succeeds for a folder that already exists, so only a blank or uncreatable one
    // ends here.
    if (is_blank(folder) || !QDir().mkpath(native_path(folder.trimmed())))
        return std::nullopt;
    const QString name = u"SC_%1_%2.xls"_s.arg(dat8(period.from), dat8(period.to));
    return export_sheet(db, sheet_of(db, period), path_in(folder.trimmed(), name));
}

} // namespace hrb
