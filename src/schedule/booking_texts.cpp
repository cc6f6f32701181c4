/*
 * Builds the words for a booking's bar, its tooltip and its one-line summary. Small helpers each
 * make one piece from the booking's row, and the public functions join these pieces differently
 * for each view. Captions that depend on the length of the visit pass through `for_length`, which
 * empties the lines a short booking has no room for. Tooltips pass through `tip_of`, which unifies
 * line ends and limits the length. Nothing is kept between calls; the database is read only for
 * names, in `bar_tip`.
 */
#include "schedule/booking_texts.h"

#include "common/people.h"
#include "staff/employee.h"

namespace hrb {

namespace {

// `for_length` compares with `<`, so each value is the shortest length that still shows its line:
// 45 minutes leaves the first line alone, 46 adds the second, 60 the third and 90 the marks.
constexpr int minutes_for_second_line = 46;
constexpr int minutes_for_third_line = 60;
constexpr int minutes_for_marks = 90;

/// "10:00  ok.45 min.   (17", which each caller closes in its own way.
QString hour_and_client(const Schedul& row, QStringView before_minutes)
{
    return u"%1  %2%3 min.   (%4"_s.arg(row.godzina, before_minutes, QString::number(row.czas),
                                        QString::number(row.klient));
}

QString phones_of(const ShownBooking& booking)
{
    return join_filled({booking.telefon, booking.komorka}, u"; ");
}

QString client_text(const ShownBooking& booking)
{
    // One `arg` call fills all the places in a single pass, so a "%1" typed into a name or a phone
    // field stays plain text.
    return u"%1 %2  (%3) %4"_s.arg(booking.nazwisko, booking.imie, booking.row.kln_opis.trimmed(), phones_of(booking));
}

/// "(Nowak Ewa)" when the card names the client otherwise than the booking does; the phones are on the first line.
QString card_name_if_other(const ShownBooking& booking)
{
    const QString card = join_filled({booking.nazwisko, booking.imie});
    // The whole text is compared, so another word order or spelling already counts as another
    // name. Without a name on the card there is nothing to add.
    return card.isEmpty() || card == booking.row.kln_opis.trimmed() ? QString() : u'(' + card + u')';
}

QString plan_line(const Schedul& row)
{
    return u"%1   %2   Planowany czas: %3 min"_s.arg(row.godzina, row.oznaczenie, QString::number(row.czas));
}

QStringList notes_of(const Schedul& row)
{
    return {row.opis, u"---"_s, row.uwagi};
}

QStringList visit_lines(const ShownBooking& booking)
{
    const Schedul& row = booking.row;
    return QStringList{plan_line(row) + u"  tj.do: "_s + end_hour(row), client_text(booking), {}} + notes_of(row);
}

QString employee_line(Database& db, int pracownik)
{
    const std::optional<Prac> employee = find_employee(db, pracownik);
    // For an archived or unknown employee the label stays and the name after it is left empty.
    const bool known = employee && !is_archived(*employee);
    return u"Pracownik: "_s + (known ? join_filled({employee->imie, employee->nazwisko}, u"  ") : QString());
}

// Trimming comes before the cut, so blank lines at the front use up none of `max_tip`. A text that
// is too long loses its end, so callers put what matters most first.
QString tip_of(const QStringList& lines)
{
    // The history notes in the remarks end their lines with carriage returns.
    return lines.join(u'\n').replace(u'\r', u'\n').trimmed().left(max_tip);
}

/// Leaves out the lines for which the booking is too short.
BarCaption for_length(BarCaption caption, int minutes)
{
    if (minutes < minutes_for_second_line)
        caption.second.clear();
    if (minutes < minutes_for_third_line)
        caption.third.clear();
    if (minutes < minutes_for_marks)
        caption.marks.clear();
    // The lead, the first line and the gist stay whatever the length, so even the shortest booking
    // can be told from its neighbours.
    return caption;
}

} // namespace

BarCaption bar_caption(const ShownBooking& booking, BoardView view)
{
    const Schedul& row = booking.row;
    const QString client = row.kln_opis.trimmed();
    const QString services = row.opis.trimmed();
    if (view == BoardView::month)
        return {.first = row.godzina};
    if (view == BoardView::week) {
        // The week puts its whole text into `third` and bypasses `for_length`; otherwise a visit
        // of under an hour would lose its only full line.
        const QString whole = u"%1-%2) %3"_s.arg(hour_and_client(row, u"ok."), client, services);
        return {.third = join_filled({row.oznaczenie, whole}),
                .gist = join_filled({row.godzina, client, services}, u"  ")};
    }
    // The services stand at both ends of the first line: for 45 minutes at 10:00 and client 17 it
    // reads "services 10:00  =45 min.   (17) services" after the lead. The length tested is
    // `czas`, which includes the break.
    return for_length({.lead = client,
                       .first = u"  %1 %2) %1"_s.arg(services, hour_and_client(row, u"=")),
                       .second = hours_of(row) + u"   "_s + phones_of(booking),
                       .third = u"%1 (%2)"_s.arg(client, services),
                       .gist = services,
                       .marks = row.znak},
                      row.czas);
}

QString bar_tip(Database& db, const ShownBooking& booking, BoardView view)
{
    const Schedul& row = booking.row;
    if (view == BoardView::week)
        return tip_of(QStringList{plan_line(row)} + notes_of(row));
    // The month's tooltip ends with the employee. The stamps, and the look-up of user names they
    // need, are made only for the view that is neither week nor month.
    const QStringList lines = visit_lines(booking) << employee_line(db, row.pracownik);
    if (view == BoardView::month)
        return tip_of(lines);
    const QStringList stamps = stamp_lines(row, [&](const QString& login) { return user_name(db, login); });
    return tip_of(QStringList{row.gabinet, dtoc(row.data)} + lines + QStringList{QString()} + stamps);
}

BarCaption station_day_caption(const ShownBooking& booking)
{
    const Schedul& row = booking.row;
    const QString phones = phones_of(booking);
    // `gist` and `marks` stay empty here. The second line starts with the client's number, as in
    // "17-Nowak Ewa", and adds the card's name only where it differs.
    return for_length(
        {.lead = join_filled({row.oznaczenie, hours_of(row)}),
         .first = phones.isEmpty() ? QString() : u" (%1)"_s.arg(phones),
         .second = join_filled(
             {QString::number(row.klient) + u'-' + row.kln_opis.trimmed(), card_name_if_other(booking)}, u"  "),
         .third = row.opis},
        row.czas);
}

QString station_day_tip(const ShownBooking& booking)
{
    return tip_of(visit_lines(booking));
}

QString booking_summary(const Schedul& booking)
{
    return join_filled(
        {dtoc(booking.data), booking.oznaczenie, hour_and_client(booking, u"ok.") + u')', booking.kln_opis});
}

} // namespace hrb
