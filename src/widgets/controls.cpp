/*
 * Makes the controls that windows are built from and gives them their colours, fonts and tooltips.
 * The makers build on each other: a primary button is a plain button made bold and coloured, and a
 * heading is a label treated likewise. Colours and tips are also stored as properties on the
 * widget, from which later calls rebuild its look or tooltip. RadioGroup, Memo and Spinner each
 * have a set_value() that changes the control without counting as an edit by the user, which is
 * what on_edit() relies on.
 */
#include "widgets/controls.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QImageReader>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QScopedValueRollback>

namespace hrb {
namespace {

// Keys of dynamic properties: the state lives on the widget, so it works for any widget class and
// goes away with the widget.
constexpr auto tip_property = "hrb_tip";
constexpr auto hints_property = "hrb_hints";
constexpr auto colour_property = "hrb_colour";

// Rebuilds the whole tooltip from the two properties, so the text and the hints can be set in
// either order and as often as needed.
void compose_tip(QWidget* widget)
{
    const QString text = join_filled(QStringList{widget->property(tip_property).toString()} +
                                         widget->property(hints_property).toStringList(),
                                     u"\n");
    // Qt guesses whether a tooltip is markup, so one that could be taken for it is escaped.
    widget->setToolTip(Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : text);
}

/// A panel's colours stop at its labels, so only a button or a field gets the roles of its own kind.
std::pair<QPalette::ColorRole, QPalette::ColorRole> background_and_text_roles(const QWidget* widget)
{
    if (qobject_cast<const QPushButton*>(widget))
        return {QPalette::Button, QPalette::ButtonText};
    if (qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractScrollArea*>(widget) ||
        qobject_cast<const QAbstractSpinBox*>(widget) || qobject_cast<const QComboBox*>(widget))
        return {QPalette::Base, QPalette::Text};
    return {QPalette::Window, QPalette::WindowText};
}

} // namespace

RadioGroup::RadioGroup(const QStringList& captions, Qt::Orientation orientation) : options_(new QButtonGroup(this))
{
    const bool across = orientation == Qt::Horizontal;
    auto* box = new QBoxLayout(across ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, this);
    box->setContentsMargins({});
    box->setSpacing(across ? 10 : 3);
    // The id of an option is its index, so three captions get 0, 1 and 2, and value() can return
    // checkedId(), which is -1 when nothing is chosen.
    for (int index = 0; const QString& caption : captions) {
        auto* option = new QRadioButton(caption);
        options_->addButton(option, index++);
        box->addWidget(option);
    }
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    set_value(0);
    connect(options_, &QButtonGroup::idClicked, this, &RadioGroup::edited);
}

int RadioGroup::value() const
{
    return options_->checkedId();
}

void RadioGroup::set_value(int index)
{
    // An exclusive group refuses to be left with nothing chosen.
    options_->setExclusive(false);
    for (QAbstractButton* option : options_->buttons())
        option->setChecked(false);
    options_->setExclusive(true);
    // An index without an option, such as -1, finds no button and leaves the whole group unchosen.
    if (QAbstractButton* chosen = option(index))
        chosen->setChecked(true);
}

QAbstractButton* RadioGroup::option(int index) const
{
    return options_->button(index);
}

Memo::Memo(int lines, int max_length) : lines_(lines), max_length_(max_length)
{
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, &Memo::take_edit);
}

// A text longer than max_length_ is kept whole, and its length becomes the limit for the edits
// that follow.
void Memo::set_value(const QString& text)
{
    const QScopedValueRollback setting(setting_, true);
    setPlainText(text);
    accepted_length_ = value().size();
}

// Cuts input that goes over the limit, then reports the edit. The limit is the larger of
// max_length_ and the length last accepted: with a maximum of 10 and a loaded text of 12, one more
// character is removed again, while deleting one lowers the limit to 11.
void Memo::take_edit()
{
    if (setting_)
        return;
    if (const qsizetype excess = value().size() - std::max<qsizetype>(max_length_, accepted_length_);
        max_length_ > 0 && excess > 0) {
        // Removing text emits textChanged again, which would re-enter this method.
        const QScopedValueRollback setting(setting_, true);
        QTextCursor typed = textCursor();
        // The excess is taken from just before the cursor, where the input went in, so the text
        // after it survives. Pasting 5 characters after 8 with a maximum of 10 gives an excess of
        // 3, and the last 3 pasted characters go.
        typed.setPosition(std::max(0, typed.position() - static_cast<int>(excess)), QTextCursor::KeepAnchor);
        typed.removeSelectedText();
    }
    accepted_length_ = value().size();
    emit edited();
}

QSize Memo::sizeHint() const
{
    return {260, lines_ * fontMetrics().lineSpacing() + 12};
}

QSize Memo::minimumSizeHint() const
{
    // A tall memo may be squeezed to two lines: with a line spacing of 16, four lines ask for 4 *
    // 16 + 12 = 76 pixels but accept 2 * 16 + 12 = 44.
    return {80, std::min(lines_, 2) * fontMetrics().lineSpacing() + 12};
}

void Memo::changeEvent(QEvent* event)
{
    // A background given by set_colour() wins over the read-only shade.
    if (event->type() == QEvent::ReadOnlyChange && !colour_of(this).isValid()) {
        QPalette look = palette();
        look.setColor(QPalette::Base, isReadOnly() ? colours::read_only : colours::paper);
        setPalette(look);
    }
    QPlainTextEdit::changeEvent(event);
}

void Spinner::set_value(int number)
{
    // valueChanged fires for changes from code as well, and on_edit() listens to it.
    const QSignalBlocker quiet(this);
    setValue(number);
}

bool SteadyTabs::event(QEvent* event)
{
    // A request from within has been answered by the layouts below by now; the tabs themselves change only when their
    // bar's or their pages' hints do. A page whose height follows its width is left to the tab widget.
    if (event->type() == QEvent::LayoutRequest && isVisible() && !hasHeightForWidth()) {
        const Hints now = hints();
        // Nothing the layout depends on has changed since the last one, so the request ends here
        // without reaching the tab widget.
        if (now == laid_out_)
            return true;
        laid_out_ = now;
    }
    return QTabWidget::event(event);
}

SteadyTabs::Hints SteadyTabs::hints() const
{
    // Every value that should cause a new layout must be in here; a change in anything else is
    // ignored while the tabs are visible.
    return {size(), sizeHint(), minimumSizeHint(), tabBar()->sizeHint(), tabBar()->isVisibleTo(this)};
}

Picture::Picture(QSize size, QString placeholder) : size_(size), placeholder_(std::move(placeholder))
{
    setFrameShape(StyledPanel);
    // The layout may shrink the picture to half its hint: 140 by 160 goes down to 70 by 80.
    setMinimumSize(size / 2);
}

void Picture::set_path(const QString& path)
{
    // The path is kept even if the file cannot be read, so path() may be filled while
    // has_picture() is false.
    path_ = path;
    // The scaled copy must go too: paintEvent() compares only sizes and would go on drawing the
    // old photo if the new one scaled to the same size.
    photo_ = scaled_ = {};
    if (!path.isEmpty()) {
        QImageReader reader(path);
        // Turns the photo according to the orientation stored in the file.
        reader.setAutoTransform(true);
        // A camera's full size takes long to decode, and no screen shows it.
        constexpr int most = 1600;
        // Only shrinks, keeping the proportions: 4000 by 3000 is read as 1600 by 1200. A format
        // that cannot tell its size beforehand gives an invalid one and is read in full.
        if (const QSize size = reader.size(); size.width() > most || size.height() > most)
            reader.setScaledSize(size.scaled(most, most, Qt::KeepAspectRatio));
        photo_ = QPixmap::fromImage(reader.read());
    }
    update();
}

void Picture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), colours::read_only);
    if (has_picture()) {
        // The largest size that fits with the proportions kept: a photo of 1600 by 1200 in an area
        // of 140 by 160 becomes 140 by 105, centred.
        QRect place({}, photo_.size().scaled(contentsRect().size(), Qt::KeepAspectRatio));
        place.moveCenter(contentsRect().center());
        // Smooth scaling is slow, so the result is kept until the size in device pixels changes.
        // At a pixel ratio of 2, a place of 140 by 105 needs 280 by 210 to stay sharp.
        if (const QSize pixels = place.size() * devicePixelRatio(); scaled_.size() != pixels)
            scaled_ = photo_.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        painter.drawPixmap(place, scaled_);
    } else {
        painter.setPen(colours::disabled);
        painter.drawText(contentsRect(), Qt::AlignCenter | Qt::TextWordWrap, placeholder_);
    }
    // Drawn last, as the fill above covers the whole widget, frame included.
    drawFrame(&painter);
}

QPushButton* button(QAnyStringView name, const QString& caption)
{
    auto* made = named(name, new QPushButton(caption));
    // In a dialog, Qt makes push buttons auto-default, and Enter could then press one that was not
    // meant.
    made->setAutoDefault(false);
    return made;
}

QPushButton* primary_button(QAnyStringView name, const QString& caption)
{
    QPushButton* made = bold(button(name, caption));
    // The text colour follows from the background: the accent has a brightness of 71, below the
    // 130 that text_on() asks for dark text, so the caption is white.
    set_colour(made, colours::accent);
    return made;
}

QPushButton* danger_button(QAnyStringView name, const QString& caption)
{
    QPushButton* made = button(name, caption);
    set_text_colour(made, colours::danger);
    return made;
}

QString literal_caption(QString text)
{
    // Qt shows a doubled '&' as a single one and takes a lone one as a hot key mark, so "A & B"
    // becomes "A && B".
    return text.replace(u'&', u"&&"_s);
}

QLabel* label(QAnyStringView name, const QString& text)
{
    auto* made = named(name, new QLabel);
    made->setTextFormat(Qt::PlainText);
    made->setText(text);
    return made;
}

QLabel* paragraph(QAnyStringView name, const QString& text)
{
    QLabel* made = label(name, text);
    made->setWordWrap(true);
    // Changes a copy of the present policy, because word wrap has set its height-for-width flag
    // and a newly built policy would lose it.
    QSizePolicy policy = made->sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Expanding);
    made->setSizePolicy(policy);
    return made;
}

QLabel* hint_label(QAnyStringView name, const QString& text)
{
    QLabel* made = label(name, text);
    set_font(made, 12, false);
    set_text_colour(made, colours::muted);
    return made;
}

QLabel* heading(QAnyStringView name, const QString& text)
{
    QLabel* made = bold(label(name, text), 16);
    set_text_colour(made, colours::accent);
    return made;
}

QLabel* big_label(QAnyStringView name, const QString& text)
{
    QLabel* made = bold(label(name, text), 24);
    made->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return made;
}

QCheckBox* check_box(QAnyStringView name, const QString& caption, bool checked)
{
    auto* made = named(name, new QCheckBox(caption));
    made->setChecked(checked);
    return made;
}

RadioGroup* radio_group(QAnyStringView name, const QStringList& captions, Qt::Orientation orientation)
{
    return named(name, new RadioGroup(captions, orientation));
}

QComboBox* combo(QAnyStringView name, const QStringList& items)
{
    auto* made = named(name, new QComboBox);
    made->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    made->setMaxVisibleItems(20);
    made->addItems(items);
    return made;
}

Spinner* spinner(QAnyStringView name, int least, int most, int value)
{
    auto* made = named(name, new Spinner);
    // The range comes before the value: a new spin box ends at 99 and would cut a larger value
    // down to that.
    made->setRange(least, most);
    made->setValue(value);
    made->setAlignment(Qt::AlignRight);
    made->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return made;
}

Memo* memo(QAnyStringView name, int lines, int max_length)
{
    return named(name, new Memo(lines, max_length));
}

QListWidget* list_box(QAnyStringView name, const QStringList& items)
{
    auto* made = named(name, new QListWidget);
    made->addItems(items);
    return made;
}

QTabWidget* tabs(QAnyStringView name)
{
    return named(name, new SteadyTabs);
}

Picture* picture(QAnyStringView name, QSize size, const QString& placeholder)
{
    return named(name, new Picture(size, placeholder));
}

void on_edit(RadioGroup* group, Action action)
{
    on(group, &RadioGroup::edited, group, std::move(action));
}

void on_edit(Memo* memo, Action action)
{
    on(memo, &Memo::edited, memo, std::move(action));
}

void on_edit(Spinner* spinner, Action action)
{
    on(spinner, &QSpinBox::valueChanged, spinner, std::move(action));
}

void on_edit(QComboBox* combo, Action action)
{
    // `activated` comes only from the user, even when the same item is picked again.
    on(combo, &QComboBox::activated, combo, std::move(action));
}

void set_colour(QWidget* widget, QColor background, QColor text)
{
    const auto [background_role, text_role] = background_and_text_roles(widget);
    // Starts from an empty palette, so colours from an earlier call are dropped and whatever is
    // not set here is inherited again.
    QPalette look;
    if (background.isValid())
        look.setColor(background_role, background);
    if (background.isValid() || text.isValid()) {
        // The disabled group is left out, so a disabled control keeps its usual greyed text.
        for (const auto group : {QPalette::Active, QPalette::Inactive})
            look.setColor(group, text_role, text.isValid() ? text : colours::text_on(background));
    }
    widget->setPalette(look);
    // Buttons and fields paint their own background; a label or a panel shows its colour only when
    // it is filled automatically.
    widget->setAutoFillBackground(background.isValid() && background_role == QPalette::Window);
    widget->setProperty(colour_property, background);
    if (auto* caption = qobject_cast<QLabel*>(widget); caption && background.isValid())
        caption->setContentsMargins(6, 2, 6, 2);
}

void set_text_colour(QWidget* widget, QColor text)
{
    // set_colour() builds the palette anew, so the stored background has to be passed back in or
    // it would be lost.
    set_colour(widget, colour_of(widget), text);
}

QColor colour_of(const QWidget* widget)
{
    // A widget that was never coloured lacks the property, which yields an invalid colour.
    return widget->property(colour_property).value<QColor>();
}

void set_font(QWidget* widget, int pixels, bool bold)
{
    QFont font = widget->font();
    // The pixel size must be positive, so 0 leaves the size alone; the weight is set either way.
    if (pixels > 0)
        font.setPixelSize(pixels);
    font.setBold(bold);
    widget->setFont(font);
}

void set_tip(QWidget* widget, const QString& text)
{
    widget->setProperty(tip_property, text);
    compose_tip(widget);
}

void add_tip_hint(QWidget* widget, const QString& hint)
{
    // Hints add up, and a repeated one is listed twice; set_tip() replaces only its own text.
    widget->setProperty(hints_property, widget->property(hints_property).toStringList() << hint);
    compose_tip(widget);
}

void set_enabled(bool enabled, const QList<QWidget*>& widgets)
{
    for (QWidget* widget : widgets)
        widget->setEnabled(enabled);
}

void set_visible(bool visible, const QList<QWidget*>& widgets)
{
    // Hiding works at once, owner or not. For a control without an owner, showing only forgets an
    // earlier hide, so that it appears along with the owner it gets from the layout.
    for (QWidget* widget : widgets) {
        // Showing a control that has no owner yet would open it as a window.
        if (visible && !widget->parentWidget())
            widget->setAttribute(Qt::WA_WState_ExplicitShowHide, false);
        else
            widget->setVisible(visible);
    }
}

void set_editable(bool editable, const QList<QWidget*>& widgets)
{
    for (QWidget* widget : widgets) {
        if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QPlainTextEdit*>(widget)) {
            // Both classes have a property of this name, so one call serves them; in a Memo it
            // also brings on the read-only shade through changeEvent().
            widget->setProperty("readOnly", !editable);
            // Click focus takes the field out of the tab order but still lets the mouse select
            // text for copying.
            widget->setFocusPolicy(editable ? Qt::StrongFocus : Qt::ClickFocus);
        } else {
            widget->setEnabled(editable);
        }
    }
}

} // namespace hrb
