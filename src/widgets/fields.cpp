/*
 * Implements the one-line entry fields for text, numbers, hours and dates on top of QLineEdit.
 * Typing sets a flag in `EntryField` and sends `edited`; Enter, leaving the field or choosing a
 * day in the calendar calls `commit`, which clears the flag, lets the subclass tidy the text and
 * sends `committed`. Text set from code goes through `show_text`, which also clears the flag but
 * sends neither signal. Masks and validators limit what can be typed, yet let unfinished input
 * stand, so `value` in each class must cope with it. `is_valid` decides on the red frame and on
 * what `check_fields` refuses.
 */
#include "widgets/fields.h"

#include "base/dates.h"
#include "widgets/boxes.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QWidgetAction>

namespace hrb {
namespace {

constexpr int earliest_year = 1410;
constexpr int longest_fixed_text = 12;
constexpr int field_padding = 14;
// QTime ends at 23:59, so this hour is compared as text.
const QString end_of_day = u"24:00"_s;

/// Accepts what matches a pattern after `convert` has put it into the field's own form.
class ConvertingValidator : public QRegularExpressionValidator {
public:
    using Convert = QString (*)(const QString&);

    ConvertingValidator(const QString& pattern, Convert convert, QObject* parent)
        : QRegularExpressionValidator(QRegularExpression(pattern), parent), convert_(convert)
    {
    }

    State validate(QString& text, int& position) const override
    {
        // QLineEdit takes over the text as the validator leaves it, so the user sees the converted
        // form at once.
        text = convert_(text);
        // A conversion that removes characters may leave the cursor beyond the end.
        position = std::min(position, static_cast<int>(text.size()));
        return QRegularExpressionValidator::validate(text, position);
    }

private:
    Convert convert_;
};

QString number_pattern(int width, int decimals, bool negative)
{
    // Width 6 with 2 decimals leaves 6 - 2 - 1 = 3 whole digits, the 1 being the comma. At least
    // one digit stays, however narrow the field.
    const int whole_digits = std::max(1, decimals > 0 ? width - decimals - 1 : width);
    // Counts start at 0 so that an empty field and a half-typed ",5" pass.
    const QString positive = u"[0-9]{0,%1}"_s.arg(whole_digits);
    // The minus takes the place of one digit: with 3 whole digits, 999 or -99.
    const QString whole = negative ? u"(%1|-[0-9]{0,%2})"_s.arg(positive).arg(whole_digits - 1) : positive;
    return decimals > 0 ? whole + u"(,[0-9]{0,%1})?"_s.arg(decimals) : whole;
}

QIcon calendar_icon()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colours::accent, 2));
    painter.drawRoundedRect(QRectF(3, 5, 26, 24), 3, 3);
    painter.fillRect(QRect(4, 6, 24, 6), colours::accent);
    for (const int x : {8, 14, 20}) {
        for (const int y : {16, 22})
            painter.fillRect(QRect(x, y, 4, 4), colours::accent);
    }
    painter.end();
    return pixmap;
}

} // namespace

EntryField::EntryField(int characters) : characters_(characters)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setTextMargins(2, 0, 2, 0);
    connect(this, &QLineEdit::textEdited, this, [this] {
        changed_ = true;
        emit edited();
    });
}

void EntryField::commit()
{
    // Cleared before anything is sent, so a handler that moves the focus causes no second commit,
    // and leaving after Enter sends nothing more.
    if (!std::exchange(changed_, false))
        return;
    tidy();
    emit committed();
}

void EntryField::set_width_in_characters(int characters)
{
    characters_ = characters;
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The policy may be the same as before, so the layout has to be told that the size hint
    // changed.
    updateGeometry();
}

QSize EntryField::sizeHint() const
{
    return {fontMetrics().horizontalAdvance(QString(characters_, u'0')) + field_padding,
            QLineEdit::sizeHint().height()};
}

QSize EntryField::minimumSizeHint() const
{
    const QSize natural = sizeHint();
    // Matters for a field that can shrink, as a long `TextField`: it may go down to 80 pixels.
    // Under the fixed policy a layout keeps to `sizeHint`.
    return {std::min(natural.width(), 80), natural.height()};
}

void EntryField::show_text(const QString& text)
{
    // Cleared even when the text stays the same: a value from code ends the user's edit, and
    // leaving the field then commits nothing.
    changed_ = false;
    // A refresh that brings nothing new leaves the cursor where the user has it.
    if (text == this->text())
        return;
    // Asked before `setText`, which drops the selection. An empty field with the cursor counts as
    // all selected, so typing replaces the new text.
    const bool all_selected = hasFocus() && selectionLength() == displayText().size();
    setText(text);
    if (all_selected)
        selectAll();
    else if (!hasFocus())
        setCursorPosition(0);
}

void EntryField::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Does not wait for QLineEdit's own signal for Enter, which is not sent while the mask or
        // validator finds the text unfinished.
        commit();
        QLineEdit::keyPressEvent(event);
        event->ignore(); // the window moves on
    } else if (!separator_.isNull() && event->text().size() == 1 && u".,-/:"_s.contains(event->text())) {
        // Typing "9" and "," in an hour field thus acts as "9" and ":". The size test above keeps
        // out arrows and other keys without text, as `contains` is true for an empty string.
        QKeyEvent separator(QEvent::KeyPress, Qt::Key_Period, Qt::NoModifier, QString(separator_));
        QLineEdit::keyPressEvent(&separator);
    } else {
        QLineEdit::keyPressEvent(event);
    }
}

void EntryField::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // The press that brought the focus arrives after this event and would undo the selection
    // below, so `mousePressEvent` selects again.
    entered_by_mouse_ = event->reason() == Qt::MouseFocusReason;
    // A field with an unfinished edit is left unselected, or the next key after a return from
    // another window would wipe it.
    if (!isReadOnly() && !changed_ && event->reason() != Qt::PopupFocusReason)
        selectAll();
}

void EntryField::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (is_cursor_move(this, *event))
        commit();
}

void EntryField::mousePressEvent(QMouseEvent* event)
{
    QLineEdit::mousePressEvent(event);
    // Holds for the entering click alone; a further click places the cursor as usual.
    if (std::exchange(entered_by_mouse_, false) && !isReadOnly())
        selectAll();
}

void EntryField::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    if (hasFocus() || isReadOnly() || is_valid())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colours::danger, 2));
    // A pen 2 pixels wide reaches 1 pixel to either side of its line, so the inset keeps the frame
    // inside the field.
    painter.drawRoundedRect(rect().adjusted(1, 1, -1, -1), 3, 3);
}

// Letters are wider than the digits by which a field is measured.
TextField::TextField(int max_length, const TextOptions& options)
    : EntryField(options.digits || !options.mask.isEmpty() ? max_length : std::min(max_length * 5 / 4 + 1, 32)),
      max_length_(max_length)
{
    setMaxLength(max_length);
    if (!options.mask.isEmpty())
        setInputMask(options.mask);
    else if (max_length > longest_fixed_text)
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    if (options.password)
        setEchoMode(Password);
    // One validator at most: `digits` goes before `upper`, and `upper` before `capitalised`.
    if (options.digits)
        setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), this));
    else if (options.upper)
        setValidator(new ConvertingValidator(
            u".*"_s, [](const QString& text) { return text.toUpper(); }, this));
    else if (options.capitalised)
        setValidator(new ConvertingValidator(
            u".*"_s, [](const QString& text) { return text.left(1).toUpper() + text.mid(1); }, this));
}

QString TextField::value() const
{
    if (echoMode() == Password)
        return text();
    if (inputMask().isEmpty())
        return rtrim(text());
    // An untouched mask still yields its separators, so letters or digits decide whether it is
    // empty. `displayText` keeps inner blanks, so with "99-999" the characters stay in their
    // places.
    return std::ranges::any_of(text(), [](QChar c) { return c.isLetterOrNumber(); }) ? rtrim(displayText()) : QString();
}

void TextField::set_value(const QString& text)
{
    if (inputMask().isEmpty()) {
        // A text of 15 in a field for 10 raises the limit to 15; the next text of 10 or less
        // brings it back.
        if (const int room = std::max(max_length_, static_cast<int>(text.size())); room != maxLength()) {
            // Changing the limit can cut the old text, which is about to be replaced anyway.
            const QSignalBlocker quiet(this);
            setMaxLength(room);
        }
    }
    show_text(text);
}

DecimalField::DecimalField(int width, int decimals, NumberOptions options)
    : EntryField(width), decimals_(decimals), blank_zero_(options.blank_zero)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValidator(new ConvertingValidator(
        number_pattern(width, decimals, options.negative),
        [](const QString& text) { return QString(text).replace(u'.', u',').remove(u' '); }, this));
    set_value(0);
}

Decimal DecimalField::value() const
{
    // Zeros complete what is half typed: ",5", "12,", "-".
    QString number = text();
    // The zero goes behind a minus: "-" becomes "-0", ",5" becomes "0,5", and "12," becomes "012,"
    // and then "012,0".
    number.insert(number.startsWith(u'-') ? 1 : 0, u'0');
    if (number.endsWith(u','))
        number += u'0';
    return Decimal::parse(number).value_or(0);
}

void DecimalField::set_value(Decimal number)
{
    show_text(blank_zero_ && number == 0 ? QString() : number.to_string(decimals_).replace(u'.', u','));
}

void DecimalField::keyPressEvent(QKeyEvent* event)
{
    // With the comma already there, typing it goes on to the decimals.
    const bool comma_typed = event->text() == u"," || event->text() == u".";
    const auto comma = static_cast<int>(text().indexOf(u','));
    // In "12,50" this selects "50", so the next digit replaces it. If the selection holds the
    // comma, the typed one replaces the selection instead.
    if (comma_typed && comma >= 0 && !selectedText().contains(u','))
        setSelection(comma + 1, decimals_);
    else
        EntryField::keyPressEvent(event);
}

HourField::HourField() : EntryField(5)
{
    setInputMask(u"99:99"_s);
    accept_any_separator(u':');
}

QString HourField::value() const
{
    // `text` leaves out the mask's blanks, so a typed "9" reads "9:" and comes out as "09:00".
    const QString hours = text().section(u':', 0, 0);
    const QString minutes = text().section(u':', 1);
    if (hours.isEmpty() && minutes.isEmpty())
        return {};
    // One digit of minutes could be tens or units, so "12:3" is not completed.
    if (hours.isEmpty() || minutes.size() == 1)
        return displayText();
    return hours.rightJustified(2, u'0') + u':' + minutes.rightJustified(2, u'0');
}

void HourField::set_value(const QString& hour)
{
    show_text(hour);
}

std::optional<QTime> HourField::time() const
{
    const QString hour = value();
    const QTime read(hour.left(2).toInt(), hour.right(2).toInt());
    // Without the count of digits an empty field would read as 0 and 0, a valid midnight.
    return digits_of(hour).size() == 4 && read.isValid() ? std::optional(read) : std::nullopt;
}

bool HourField::is_valid() const
{
    return value().isEmpty() || time() || value() == end_of_day;
}

DateField::DateField() : EntryField(9), calendar_action_(addAction(calendar_icon(), TrailingPosition))
{
    setInputMask(u"9999.99.99"_s);
    accept_any_separator(u'.');
    calendar_action_->setToolTip(u"Kalendarz (F4)"_s);
    connect(calendar_action_, &QAction::triggered, this, &DateField::open_calendar);
}

QDate DateField::value() const
{
    const auto part = [this](int index) { return text().section(u'.', index, index).toInt(); };
    // A missing part counts as 0, which makes no valid date, while "2024.5.7" is read as
    // 2024.05.07. The limit turns away a year typed with two digits.
    return part(0) >= earliest_year ? QDate(part(0), part(1), part(2)) : QDate();
}

void DateField::set_value(QDate date)
{
    show_text(dtoc(date));
}

bool DateField::is_empty() const
{
    return digits_of(text()).isEmpty();
}

QSize DateField::sizeHint() const
{
    constexpr int icon_width = 28;
    return EntryField::sizeHint() + QSize(icon_width, 0);
}

void DateField::tidy()
{
    // An invalid date is left alone, as rewriting it would put the empty date over what the user
    // typed.
    if (is_valid())
        set_value(value());
}

void DateField::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F4 && event->modifiers() == Qt::NoModifier && !isReadOnly())
        open_calendar();
    else
        EntryField::keyPressEvent(event);
}

void DateField::changeEvent(QEvent* event)
{
    // Hides the icon of a read-only field, for which `keyPressEvent` refuses F4 as well.
    if (event->type() == QEvent::ReadOnlyChange)
        calendar_action_->setVisible(!isReadOnly());
    EntryField::changeEvent(event);
}

void DateField::open_calendar()
{
    auto* calendar = named("calendar", new QCalendarWidget);
    calendar->setMinimumDate({earliest_year, 1, 1});
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    if (value().isValid())
        calendar->setSelectedDate(value());

    auto* popup = new QMenu(this);
    popup->setAttribute(Qt::WA_DeleteOnClose);
    auto* content = new QWidgetAction(popup);
    content->setDefaultWidget(calendar);
    popup->addAction(content);

    const auto choose = [this, popup](QDate date) {
        // Closing deletes the popup later and not at once, so the calendar that sent the signal
        // outlives this call.
        popup->close();
        selectAll();
        // Unlike `setText`, `insert` counts as an edit by the user; it sets the flag without which
        // `commit` would do nothing.
        insert(dtoc(date));
        commit();
    };
    connect(calendar, &QCalendarWidget::clicked, this, choose);
    // Enter on a day sends this signal, and a mouse click the one above.
    connect(calendar, &QCalendarWidget::activated, this, choose);
    popup->popup(mapToGlobal(rect().bottomLeft()));
    calendar->setFocus();
}

TextField* text_field(QAnyStringView name, int max_length, const TextOptions& options)
{
    return named(name, new TextField(max_length, options));
}

DecimalField* decimal_field(QAnyStringView name, int width, int decimals, NumberOptions options)
{
    return named(name, new DecimalField(width, decimals, options));
}

IntegerField* integer_field(QAnyStringView name, int width, NumberOptions options)
{
    return named(name, new IntegerField(width, options));
}

HourField* hour_field(QAnyStringView name)
{
    return named(name, new HourField);
}

DateField* date_field(QAnyStringView name, QDate date)
{
    auto* made = named(name, new DateField);
    made->set_value(date);
    return made;
}

void on_edit(EntryField* field, Action action)
{
    on(field, &EntryField::edited, field, std::move(action));
}

void on_commit(EntryField* field, Action action)
{
    // The action runs inside `commit`, after `tidy`, so it reads the text in its final form.
    on(field, &EntryField::committed, field, std::move(action));
}

bool check_fields(const QList<EntryField*>& fields)
{
    for (EntryField* field : fields) {
        if (field->is_valid() || field->isReadOnly() || !field->isEnabled())
            continue;
        // Dates and hours are the types here that can be invalid; another type with its own
        // `is_valid` would get the message about hours.
        const bool is_date = dynamic_cast<DateField*>(field) != nullptr;
        warn(field->window(), is_date ? u"Nieprawidłowa data. Wpisz ją jako rrrr.mm.dd."_s
                                      : u"Nieprawidłowa godzina. Wpisz ją jako gg:mm."_s);
        field->setFocus();
        // `setFocus` does nothing when the cursor is already there, so the text is selected here
        // too.
        field->selectAll();
        return false;
    }
    return true;
}

} // namespace hrb
