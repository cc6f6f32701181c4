#pragma once

// Makers for member initialisers: `QPushButton* bt_end = button("bt_end", u"&Koniec"_s);`. The first argument is the
// objectName. A control gets its owner from the layout, so every one that is made must be laid out.

#include "base/text.h"
#include "widgets/colours.h"
#include "widgets/events.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

class QButtonGroup;

namespace hrb {

/// One choice out of a few, by its index from 0; -1 is none. The first is chosen at the start.
class RadioGroup : public QWidget {
    Q_OBJECT
public:
    RadioGroup(const QStringList& captions, Qt::Orientation orientation);

    [[nodiscard]] int value() const;
    void set_value(int index);
    [[nodiscard]] QAbstractButton* option(int index) const;

signals:
    /// The user clicked an option, even the chosen one.
    void edited();

private:
    QButtonGroup* options_;
};

/// Plain text of several lines. Enter starts a new line and Tab leaves.
class Memo : public QPlainTextEdit {
    Q_OBJECT
public:
    Memo(int lines, int max_length);

    [[nodiscard]] QString value() const { return toPlainText(); }
    void set_value(const QString& text);

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

signals:
    /// By the user, not by `set_value`.
    void edited();

protected:
    void changeEvent(QEvent* event) override;

private:
    void take_edit();

    int lines_;
    int max_length_;
    qsizetype accepted_length_ = 0;
    bool setting_ = false;
};

class Spinner : public QSpinBox {
public:
    /// Unlike `setValue`, this does not count as an edit.
    void set_value(int number);
};

/// A photo scaled to fit, or a placeholder text when there is none or it cannot be read.
class Picture : public QFrame {
public:
    Picture(QSize size, QString placeholder);

    /// `path` is a real path of this computer; an empty one clears the picture.
    void set_path(const QString& path);
    [[nodiscard]] QString path() const { return path_; }
    [[nodiscard]] bool has_picture() const { return !photo_.isNull(); }

    [[nodiscard]] QSize sizeHint() const override { return size_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSize size_;
    QString placeholder_;
    QString path_;
    QPixmap photo_;
    QPixmap scaled_;
};

/// Tabs that lay themselves out again only when a size hint that their layout depends on has changed. A plain tab
/// widget answers every layout request from within its pages, such as a label that got a new text, by placing its
/// bar and pages again and repainting itself whole, and so the whole window with it.
class SteadyTabs : public QTabWidget {
protected:
    bool event(QEvent* event) override;

private:
    struct Hints {
        QSize size;
        QSize hint;
        QSize least;
        QSize bar;
        bool bar_shown = false;
        bool operator==(const Hints&) const = default;
    };
    [[nodiscard]] Hints hints() const;

    /// What the last layout was done for.
    Hints laid_out_;
};

template <class Widget>
Widget* named(QAnyStringView name, Widget* widget)
{
    widget->setObjectName(name.toString());
    return widget;
}

/// '&' marks the hot key; pass a caption that comes from the tables through `literal_caption`.
QPushButton* button(QAnyStringView name, const QString& caption);
/// The window's main action.
QPushButton* primary_button(QAnyStringView name, const QString& caption);
/// An action that deletes or cancels something for good.
QPushButton* danger_button(QAnyStringView name, const QString& caption);
QString literal_caption(QString text);

/// Labels show plain text, never markup.
QLabel* label(QAnyStringView name, const QString& text = {});
/// A label that wraps its lines.
QLabel* paragraph(QAnyStringView name, const QString& text = {});
/// A quiet remark.
QLabel* hint_label(QAnyStringView name, const QString& text = {});
QLabel* heading(QAnyStringView name, const QString& text = {});
/// A total or a clock, to be read from a step away; right-aligned.
QLabel* big_label(QAnyStringView name, const QString& text = {});

QCheckBox* check_box(QAnyStringView name, const QString& caption, bool checked = false);
RadioGroup* radio_group(QAnyStringView name, const QStringList& captions, Qt::Orientation orientation = Qt::Horizontal);
QComboBox* combo(QAnyStringView name, const QStringList& items = {});
Spinner* spinner(QAnyStringView name, int least, int most, int value = 0);
/// `lines` is its natural height; a `max_length` of 0 is no limit.
Memo* memo(QAnyStringView name, int lines = 4, int max_length = 0);
QListWidget* list_box(QAnyStringView name, const QStringList& items = {});
/// Filled by `Tabs` in a layout. A `SteadyTabs`.
QTabWidget* tabs(QAnyStringView name);
Picture* picture(QAnyStringView name, QSize size = {140, 160}, const QString& placeholder = u"brak zdjęcia"_s);

/// The user changed the control; a value set from code does not count. For a check box use `on_click`.
void on_edit(RadioGroup* group, Action action);
void on_edit(Memo* memo, Action action);
void on_edit(Spinner* spinner, Action action);
void on_edit(QComboBox* combo, Action action);

/// Colours a button, label, field or panel. Without `text` it takes one that reads well; `{}` as the background
/// brings back the normal look.
void set_colour(QWidget* widget, QColor background, QColor text = {});
/// `{}` brings back the normal colour.
void set_text_colour(QWidget* widget, QColor text);
/// The background given by `set_colour`; invalid for the normal look.
QColor colour_of(const QWidget* widget);
/// `pixels` of 0 keeps the size; the normal size is 13.
void set_font(QWidget* widget, int pixels, bool bold);

/// A plain-text tooltip. The hints of a right-click or a double-click stay below it.
void set_tip(QWidget* widget, const QString& text);
void add_tip_hint(QWidget* widget, const QString& hint);

void set_enabled(bool enabled, const QList<QWidget*>& widgets);
/// Unlike `setVisible`, this is safe before the controls are laid out.
void set_visible(bool visible, const QList<QWidget*>& widgets);
/// Fields and memos turn read-only, stay readable and drop out of the tab order; other controls are disabled.
void set_editable(bool editable, const QList<QWidget*>& widgets);

// These wrap a maker: `TextField* pole_kod = read_only(text_field("pole_kod", 6));`

template <class Widget>
Widget* read_only(Widget* widget)
{
    set_editable(false, {widget});
    return widget;
}

template <class Widget>
Widget* bold(Widget* widget, int pixels = 0)
{
    set_font(widget, pixels, true);
    return widget;
}

template <class Widget>
Widget* with_tip(Widget* widget, const QString& text)
{
    set_tip(widget, text);
    return widget;
}

} // namespace hrb
