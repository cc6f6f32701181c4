/*
 * Paints widgets flat on top of Fusion, with colours taken from each widget's palette and state.
 * Qt asks `FlatStyle` for sizes and for painting; its overrides pass the elements they handle to
 * the free drawing functions and leave the others to Fusion. The palette and the painting rely on
 * each other: a button or field whose colour equals `colours::paper` counts as having no colour of
 * its own, so those roles in `salon_palette` and the comparisons here must change together. The
 * same goes for the sizes in `pixelMetric` and the fixed offsets in the drawing functions.
 */
#include "widgets/style.h"

#include "base/text.h"
#include "widgets/colours.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QStyleOption>

namespace hrb {
namespace {

using colours::mixed;

// The least height of line edits, combo boxes and spinners; push buttons are at least two pixels
// taller, 26.
constexpr int control_height = 24;

bool is(const QStyleOption* option, QStyle::StateFlag flag)
{
    return option->state.testFlag(flag);
}

// Draws a rounded box whose outline stays inside `rect`. A pen is centred on its path, so the path
// moves in by half the pen's width: 0.5 for an edge of 1, and 1 for an edge of 2. Without that the
// outer half would fall outside the widget and be clipped.
void draw_panel(QPainter* painter, const QRectF& rect, const QBrush& fill, QColor edge, qreal edge_width = 1,
                qreal radius = 4)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(fill);
    painter->setPen(QPen(edge, edge_width));
    const qreal inset = edge_width / 2;
    painter->drawRoundedRect(rect.adjusted(inset, inset, -inset, -inset), radius, radius);
    painter->restore();
}

void draw_stroke(QPainter* painter, QPointF centre, const QPolygonF& points, QColor colour, qreal width)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->drawPolyline(points.translated(centre));
    painter->restore();
}

void draw_arrow(QPainter* painter, const QRectF& rect, Qt::ArrowType way, bool enabled)
{
    // Y grows downwards, so the negative `tip` puts the middle point at -1.75 and the ends at
    // 1.75, an arrow pointing up. Any direction other than `Qt::UpArrow` is drawn pointing down.
    const qreal tip = way == Qt::UpArrow ? -1.75 : 1.75;
    draw_stroke(painter, rect.center(), QPolygonF({{-3.5, -tip}, {0, tip}, {3.5, -tip}}),
                enabled ? colours::muted : colours::outline, 1.5);
}

void draw_button(const QStyleOption* option, QPainter* painter)
{
    const QColor own = option->palette.button().color();
    // A plain button takes its tints from the shared colours, while a coloured one is shaded from
    // its own colour so that it stays recognisable. A fill is dark when `text_on` picks `paper`
    // for the text on it.
    const bool plain = own == colours::paper;
    const bool dark = colours::text_on(own) == colours::paper;
    QColor fill = own;
    QColor edge = plain ? colours::outline : own.darker(125);
    // The first matching state wins: a disabled button shows neither press nor hover, and a
    // pressed or checked one ignores the mouse over it.
    if (!is(option, QStyle::State_Enabled)) {
        fill = plain ? colours::window : mixed(own, colours::window, dark ? 85 : 45);
        edge = colours::rule;
    } else if (is(option, QStyle::State_Sunken) || is(option, QStyle::State_On)) {
        fill = plain ? mixed(own, colours::accent, 24) : own.darker(118);
        edge = colours::accent;
    } else if (is(option, QStyle::State_MouseOver)) {
        fill = plain ? colours::accent_tint : mixed(own, colours::paper, 14);
    }

    const bool focused = is(option, QStyle::State_HasFocus);
    draw_panel(painter, option->rect, fill, focused ? colours::accent : edge, focused ? 2 : 1);
    // On a dark fill the accent edge may hardly stand out, so a light ring goes just inside it.
    // The inset of 2 equals the width of the focus edge.
    if (focused && dark)
        draw_panel(painter, option->rect.adjusted(2, 2, -2, -2), Qt::NoBrush, colours::paper, 1, 2);
}

/// A letter, a number or an arrow makes a small button; a word gets room to breathe.
bool is_sign_button(const QStyleOption* option)
{
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    // Three characters at most, of which one at most is a letter: "A", "10" and ">>" are signs,
    // while "OK" and "Tak" are words. An empty text counts as a sign too, and an option that is
    // not a button's does not.
    return button && button->text.size() <= 3 &&
           std::ranges::count_if(button->text, [](QChar c) { return c.isLetter(); }) <= 1;
}

QColor field_fill(const QStyleOption* option, bool read_only)
{
    // The Active group is read even for a disabled field, because `salon_palette` gives the
    // Disabled group another base colour, which would pass for a colour set on the widget. A
    // colour that was really set wins over the disabled and read-only fills.
    const QColor own = option->palette.color(QPalette::Active, QPalette::Base);
    if (own != colours::paper)
        return own;
    if (!is(option, QStyle::State_Enabled))
        return colours::window;
    return read_only ? colours::read_only : own;
}

void draw_field(const QStyleOption* option, QPainter* painter, const QBrush& fill, bool read_only)
{
    // A read-only field can have the focus, but it keeps the faint edge because nothing can be
    // typed there.
    const bool active = is(option, QStyle::State_Enabled) && !read_only;
    if (active && is(option, QStyle::State_HasFocus))
        draw_panel(painter, option->rect, fill, colours::accent, 2, 3);
    else
        draw_panel(painter, option->rect, fill, active ? colours::outline : colours::rule, 1, 3);
}

void draw_indicator(const QStyleOption* option, QPainter* painter, bool round)
{
    const bool enabled = is(option, QStyle::State_Enabled);
    const bool on = is(option, QStyle::State_On);
    const QColor strong = enabled ? colours::accent : colours::muted;
    const QColor empty = enabled ? colours::paper : colours::window;
    const QColor edge = on || is(option, QStyle::State_MouseOver) ? strong
                        : enabled                                 ? colours::disabled
                                                                  : colours::rule;
    // In the 15-pixel box set by `pixelMetric`, a radius of 7.5 makes the radio button a circle,
    // and the inset of 3.5 leaves a dot 8 pixels wide. A checked box is instead filled with the
    // strong colour and gets a light tick, so its fill and its mark swap roles.
    const QRectF box = option->rect;
    draw_panel(painter, box, on && !round ? strong : empty, edge, 1, round ? box.width() / 2 : 3);
    if (on && round)
        draw_panel(painter, box.adjusted(3.5, 3.5, -3.5, -3.5), strong, strong, 1, box.width() / 2);
    else if (on)
        draw_stroke(painter, box.center(), QPolygonF({{-3.5, 0}, {-1, 2.8}, {3.5, -2.8}}), colours::paper, 1.8);
}

void draw_tab(const QStyleOption* option, QPainter* painter)
{
    const QRect rect = option->rect;
    // The selected tab gets a bar over its lowest three pixels: at a height of 30 it starts 27
    // down. A tab that is neither selected nor under the mouse paints nothing, and the background
    // shows through.
    if (is(option, QStyle::State_Selected)) {
        painter->fillRect(rect, colours::accent_tint);
        painter->fillRect(rect.adjusted(0, rect.height() - 3, 0, 0), colours::accent);
    } else if (is(option, QStyle::State_MouseOver) && is(option, QStyle::State_Enabled)) {
        painter->fillRect(rect.adjusted(0, 0, 0, -2), colours::read_only);
    }
}

void draw_header(const QStyleOption* option, QPainter* painter)
{
    const QRect rect = option->rect;
    painter->fillRect(rect, colours::read_only);
    // `QRect::right` and `bottom` name the last pixel inside the rectangle, so both lines stay
    // within the section and neighbours do not paint over them.
    painter->fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), colours::rule);
    painter->fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), colours::outline);
}

QIcon sign_icon(QColor colour, const QString& sign)
{
    QPixmap pixmap(96, 96);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // A radius of half the pixmap's side turns the square into a disc. The drawing is larger than
    // the 36-pixel message box icon, so it is scaled down there, not up.
    draw_panel(&painter, pixmap.rect(), colour, colour, 1, 48);
    QFont font = painter.font();
    font.setPixelSize(64);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(colours::paper);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, sign);
    // Painting must end before the pixmap is turned into the returned icon.
    painter.end();
    return pixmap;
}

// Each override handles its own cases and calls `QProxyStyle` for the rest, so a new case must
// either return or be meant to fall through to Fusion.
class FlatStyle : public QProxyStyle {
public:
    FlatStyle() : QProxyStyle(u"Fusion"_s) {}

    QPalette standardPalette() const override { return salon_palette(); }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        switch (element) {
        case PE_PanelButtonCommand:
            return draw_button(option, painter);
        case PE_PanelLineEdit:
            // The editor inside a combo box or a spinner has no frame, and its owner paints the background.
            if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option); frame && !frame->lineWidth)
                break;
            return draw_field(option, painter, field_fill(option, is(option, State_ReadOnly)),
                              is(option, State_ReadOnly));
        case PE_Frame: {
            const auto* memo = qobject_cast<const QPlainTextEdit*>(widget);
            // A read-only memo does not light up on focus, in line with `draw_field`; other framed
            // widgets do, and `memo` is null for them.
            const bool typed_in = is(option, State_HasFocus) && !(memo && memo->isReadOnly());
            return draw_panel(painter, option->rect, Qt::NoBrush, typed_in ? colours::accent : colours::outline, 1, 0);
        }
        case PE_IndicatorCheckBox:
        case PE_IndicatorRadioButton:
            return draw_indicator(option, painter, element == PE_IndicatorRadioButton);
        case PE_FrameGroupBox:
            return draw_panel(painter, option->rect, mixed(colours::window, colours::paper, 55), colours::rule, 1, 5);
        case PE_FrameTabWidget:
            // Only the top edge of the tab pages is drawn, as one line under the tabs; the base of
            // the tab bar below therefore draws nothing.
            return painter->fillRect(QRect(option->rect.topLeft(), QSize(option->rect.width(), 1)), colours::outline);
        case PE_FrameTabBarBase:
            return;
        case PE_FrameFocusRect:
            // `draw_button` already shows the focus with its thicker edge, so Fusion's focus
            // rectangle would be a second mark.
            if (widget && widget->inherits("QPushButton"))
                return;
            break;
        default:
            break;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (element == CE_TabBarTabShape)
            return draw_tab(option, painter);
        if (element == CE_HeaderSection || element == CE_HeaderEmptyArea)
            return draw_header(option, painter);
        if ((element == CE_RadioButtonLabel || element == CE_CheckBoxLabel) && is(option, State_On)) {
            // On a closed card the chosen option is the information, so it must not fade with the others.
            QStyleOptionButton chosen = *static_cast<const QStyleOptionButton*>(option);
            // The option is const, so a copy is changed. Only the Disabled group is touched, which
            // leaves an enabled label as it was. The cast relies on Qt passing a
            // `QStyleOptionButton` with these two elements.
            chosen.palette.setColor(QPalette::Disabled, QPalette::WindowText, colours::text);
            return QProxyStyle::drawControl(element, &chosen, painter, widget);
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        const auto part = [&](SubControl which) { return subControlRect(control, option, which, widget); };
        const bool enabled = is(option, State_Enabled);
        if (control == CC_ComboBox) {
            draw_field(option, painter, field_fill(option, false), false);
            draw_arrow(painter, part(SC_ComboBoxArrow), Qt::DownArrow, enabled);
        } else if (control == CC_SpinBox) {
            draw_field(option, painter, field_fill(option, false), false);
            // The arrows move one pixel inwards, away from the field's edge.
            draw_arrow(painter, part(SC_SpinBoxUp).translated(-1, 1), Qt::UpArrow, enabled);
            draw_arrow(painter, part(SC_SpinBoxDown).translated(-1, -1), Qt::DownArrow, enabled);
        } else if (const auto* group = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
                   group && !(group->subControls & SC_GroupBoxCheckBox)) {
            // Only group boxes without a check box come here; `draw_group` paints no indicator, so
            // checkable ones are left to Fusion.
            draw_group(group, painter, widget);
        } else {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
        }
    }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override
    {
        // Keeps the contents inside the one-pixel frame and, when there is a title, below it: a
        // font 15 pixels high puts them 20 down. An empty title takes no room.
        if (const auto* group = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
            group && part == SC_GroupBoxContents)
            return option->rect.adjusted(1, group->text.isEmpty() ? 1 : option->fontMetrics.height() + 5, -1, -1);
        return QProxyStyle::subControlRect(control, option, part, widget);
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override
    {
        const QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
        switch (type) {
        case CT_PushButton:
            // Worked out from the bare contents, not from Fusion's size. Contents 20 wide give a
            // sign button 32 and a word button the minimum of 72; a word 60 wide gives 82.
            return {is_sign_button(option) ? std::max(contents.width() + 12, 28) : std::max(contents.width() + 22, 72),
                    std::max(contents.height() + 10, control_height + 2)};
        case CT_LineEdit:
        case CT_ComboBox:
            return size.expandedTo({0, control_height});
        case CT_SpinBox:
            // The height follows the font, so large text is not cut: a font 20 pixels high gives
            // 28, and one of 14 gives the minimum of 24.
            return {size.width() + 4, std::max(option->fontMetrics.height() + 8, control_height)};
        case CT_ItemViewItem:
            return size.expandedTo({0, 20});
        case CT_TabBarTab:
            return {size.width() + 2, std::max(size.height(), 30)};
        case CT_GroupBox:
            // `draw_group` sets the title in bold, which runs wider than the usual font, so the
            // width gets a tenth more and 20 pixels: 200 becomes 240.
            return {contents.width() * 11 / 10 + 20, contents.height()};
        default:
            return size;
        }
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
            // The offsets of the tick and the dot in `draw_indicator` are fixed for this size and
            // do not scale with it.
            return 15;
        case PM_TabBarTabHSpace:
            return 18;
        case PM_TabBarTabShiftVertical:
            // The tabs that are not selected stay level with the selected one, which stands out by
            // colour alone.
            return 0;
        case PM_MessageBoxIconSize:
            return 36;
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override
    {
        // Zero switches each of these off: among other things, a combo box drops a list below
        // itself instead of covering itself with a menu, and a single click on an item does not
        // activate it.
        switch (hint) {
        case SH_ComboBox_Popup:
        case SH_DialogButtonBox_ButtonsHaveIcons:
        case SH_EtchDisabledText:
        case SH_ItemView_ActivateItemOnSingleClick:
        case SH_DialogButtonLayout: // "Tak" before "Nie" on every desktop
            return 0;
        default:
            return QProxyStyle::styleHint(hint, option, widget, data);
        }
    }

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override
    {
        switch (icon) {
        case SP_ArrowLeft:
            return sign_icon(colours::accent, u"<"_s);
        case SP_ArrowRight:
            return sign_icon(colours::accent, u">"_s);
        case SP_MessageBoxInformation:
            return sign_icon(colours::accent, u"i"_s);
        case SP_MessageBoxQuestion:
            return sign_icon(colours::accent, u"?"_s);
        case SP_MessageBoxWarning:
            // A warning and a critical error share the sign and differ only in colour.
            return sign_icon(colours::caution, u"!"_s);
        case SP_MessageBoxCritical:
            return sign_icon(colours::danger, u"!"_s);
        default:
            return QProxyStyle::standardIcon(icon, option, widget);
        }
    }

private:
    void draw_group(const QStyleOptionGroupBox* group, QPainter* painter, const QWidget* widget) const
    {
        // The frame goes first because its fill covers the whole rectangle and would hide the
        // title.
        drawPrimitive(PE_FrameGroupBox, group, painter, widget);
        painter->save();
        QFont font = painter->font();
        font.setBold(true);
        painter->setFont(font);
        painter->setPen(is(group, State_Enabled) ? colours::accent : colours::disabled);
        // An ampersand in the title underlines the next letter instead of being printed.
        painter->drawText(group->rect.adjusted(9, 6, -4, 0), Qt::AlignTop | Qt::TextShowMnemonic, group->text);
        painter->restore();
    }
};

} // namespace

QStyle* make_style()
{
    // Each call makes a new style, which the caller must own or hand over, as
    // `QApplication::setStyle` does.
    return new FlatStyle;
}

QPalette salon_palette()
{
    // The constructor derives all roles from a button and a window colour; the lines below replace
    // those that must be exact. The button colour given here is the one `draw_button` takes for
    // plain.
    QPalette palette(colours::paper, colours::window);
    palette.setColor(QPalette::Base, colours::paper);
    palette.setColor(QPalette::AlternateBase, mixed(colours::window, colours::paper, 30));
    palette.setColor(QPalette::Highlight, colours::accent);
    palette.setColor(QPalette::HighlightedText, colours::paper);
    palette.setColor(QPalette::Link, colours::accent);
    palette.setColor(QPalette::Mid, colours::outline);
    palette.setColor(QPalette::PlaceholderText, colours::disabled);
    palette.setColor(QPalette::ToolTipBase, colours::paper);
    palette.setColor(QPalette::ToolTipText, colours::text);
    // `setColor` without a group writes to all groups, so each Disabled colour has to be set after
    // it or would be overwritten.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, colours::text);
        palette.setColor(QPalette::Disabled, role, colours::disabled);
    }
    // What a disabled field holds must still be easy to read.
    palette.setColor(QPalette::Disabled, QPalette::Text, colours::muted);
    palette.setColor(QPalette::Disabled, QPalette::Base, colours::window);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, colours::disabled);
    return palette;
}

} // namespace hrb
