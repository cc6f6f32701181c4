#pragma once

// One-line fields. Each has `value()` and `set_value()`; `value()` follows the typing at once, and `set_value()`
// sends no signal. Make them as the other controls: `DecimalField* pole_kwota = decimal_field("pole_kwota", 10, 2);`

#include "base/decimal.h"
#include "widgets/controls.h"

#include <QDate>
#include <QLineEdit>

#include <optional>

namespace hrb {

class EntryField : public QLineEdit {
    Q_OBJECT
public:
    /// False for a half-typed or impossible date or hour. An empty field is valid.
    [[nodiscard]] virtual bool is_valid() const { return true; }
    /// Ends the user's edit, if there is one, as Enter or leaving the field does.
    void commit();
    /// Changes its natural width.
    void set_width_in_characters(int characters);

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

signals:
    /// At each change by the user.
    void edited();
    /// The user changed the field and then pressed Enter or left it.
    void committed();

protected:
    explicit EntryField(int characters);

    void show_text(const QString& text);
    /// Rewrites what was typed in its proper form.
    virtual void tidy() {}
    /// Lets any of `.,-/:` stand for the field's own separator, as a numeric keypad has only one of them.
    void accept_any_separator(QChar separator) { separator_ = separator; }

    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int characters_;
    QChar separator_;
    bool changed_ = false;
    bool entered_by_mouse_ = false;
};

struct TextOptions {
    bool upper = false;
    bool digits = false;
    bool password = false;
    QString mask;             ///< as QLineEdit's: "99-999"
    bool capitalised = false; ///< the first letter only, as in a name
};

/// Up to 12 characters it keeps its width; a longer one grows with the window.
class TextField : public EntryField {
public:
    explicit TextField(int max_length, const TextOptions& options = {});

    /// Without trailing blanks, except in a password. A mask with nothing typed into it gives the empty text.
    [[nodiscard]] QString value() const;
    /// Shows the whole text, even one longer than can be typed.
    void set_value(const QString& text);

private:
    int max_length_;
};

struct NumberOptions {
    bool negative = false;
    bool blank_zero = false; ///< 0 is shown as an empty field
};

/// `width` counts the point, the decimals and the sign, as a table's field does: 6 and 2 take up to 999,99.
class DecimalField : public EntryField {
public:
    DecimalField(int width, int decimals, NumberOptions options = {});

    /// 0 when empty.
    [[nodiscard]] Decimal value() const;
    void set_value(Decimal number);

protected:
    void tidy() override { set_value(value()); }
    void keyPressEvent(QKeyEvent* event) override;

private:
    int decimals_;
    bool blank_zero_;
};

class IntegerField : public DecimalField {
public:
    explicit IntegerField(int width, NumberOptions options = {}) : DecimalField(width, 0, options) {}

    [[nodiscard]] qint64 value() const { return DecimalField::value().scaled(0); }
    /// For fields of up to 9 digits.
    [[nodiscard]] int int_value() const { return DecimalField::value().to_int(); }
};

/// "hh:mm". A typed "9" is 09:00, and "24:00" is valid as the end of a day.
class HourField : public EntryField {
public:
    HourField();

    /// "09:30"; empty for an empty field, and the characters as they stand when they are no hour.
    [[nodiscard]] QString value() const;
    void set_value(const QString& hour);
    /// Nothing when the field is empty, is not valid or holds "24:00".
    [[nodiscard]] std::optional<QTime> time() const;
    [[nodiscard]] bool is_valid() const override;

protected:
    void tidy() override { set_value(value()); }
};

/// "yyyy.mm.dd", from the year 1410 on. Its icon and F4 open a calendar.
class DateField : public EntryField {
public:
    DateField();

    /// The empty date both for an empty field and for one that is not valid.
    [[nodiscard]] QDate value() const;
    void set_value(QDate date);
    [[nodiscard]] bool is_empty() const;
    [[nodiscard]] bool is_valid() const override { return is_empty() || value().isValid(); }

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void tidy() override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void open_calendar();

    QAction* calendar_action_;
};

TextField* text_field(QAnyStringView name, int max_length, const TextOptions& options = {});
DecimalField* decimal_field(QAnyStringView name, int width, int decimals, NumberOptions options = {});
IntegerField* integer_field(QAnyStringView name, int width, NumberOptions options = {});
HourField* hour_field(QAnyStringView name);
DateField* date_field(QAnyStringView name, QDate date = {});

void on_edit(EntryField* field, Action action);
void on_commit(EntryField* field, Action action);

/// True when every editable field is valid. Otherwise tells the user and puts the cursor into the first that is not.
bool check_fields(const QList<EntryField*>& fields);

} // namespace hrb
