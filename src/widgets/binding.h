#pragma once

#include "widgets/fields.h"

#include <type_traits>
#include <vector>

namespace hrb {

/// Ties a card's controls to the members of a row.
template <class Stored>
class Binding {
public:
    /// A field, memo, spinner or radio group whose `value()` is the member's value.
    template <class Control, class Value>
    void bind(Control* control, Value Stored::*member)
    {
        if constexpr (std::is_base_of_v<EntryField, Control>)
            fields_ << control;
        add<Value>(
            control, member, [control] { return static_cast<Value>(control->value()); },
            [control](const Value& value) { control->set_value(value); });
    }

    /// Ticked is stored as `yes`, unticked as `no`; any other stored value is shown unticked.
    template <class Value>
    void bind(QCheckBox* box, Value Stored::*member, std::type_identity_t<Value> yes, std::type_identity_t<Value> no)
    {
        add<Value>(
            box, member, [=] { return box->isChecked() ? yes : no; },
            [=](const Value& value) { box->setChecked(value == yes); });
    }

    /// Option n is stored as `stored[n]`; any other stored value is shown as option `otherwise`.
    template <class Value>
    void bind(RadioGroup* group, Value Stored::*member, std::type_identity_t<QList<Value>> stored, int otherwise = 0)
    {
        add<Value>(
            group, member, [=] { return stored.value(group->value()); },
            [=](const Value& value) { group->set_value(index_in(stored, value, otherwise)); });
    }

    template <class Value>
    void bind(QComboBox* box, Value Stored::*member, std::type_identity_t<QList<Value>> stored, int otherwise = 0)
    {
        add<Value>(
            box, member, [=] { return stored.value(box->currentIndex()); },
            [=](const Value& value) { box->setCurrentIndex(index_in(stored, value, otherwise)); });
    }

    void show(const Stored& row)
    {
        for (const Tie& tie : ties_)
            tie.show(row);
    }

    void read_into(Stored& row) const
    {
        for (const Tie& tie : ties_)
            tie.read(row);
    }

    /// Only the controls changed since `show`: read into a freshly fetched row, this keeps what another workstation
    /// saved meanwhile.
    void read_changes_into(Stored& row) const
    {
        for (const Tie& tie : ties_) {
            if (tie.is_changed())
                tie.read(row);
        }
    }

    [[nodiscard]] bool is_changed() const
    {
        return std::ranges::any_of(ties_, [](const Tie& tie) { return tie.is_changed(); });
    }

    /// Controls that were read-only when they were bound stay so.
    void set_editable(bool editable) { hrb::set_editable(editable, editable_); }

    /// Call before reading: refuses a half-typed date or hour as `check_fields` does.
    [[nodiscard]] bool check() const { return check_fields(fields_); }

private:
    struct Tie {
        std::function<void(const Stored&)> show;
        std::function<void(Stored&)> read;
        std::function<bool()> is_changed;
    };

    template <class Value>
    static int index_in(const QList<Value>& stored, const Value& value, int otherwise)
    {
        return stored.contains(value) ? static_cast<int>(stored.indexOf(value)) : otherwise;
    }

    template <class Value>
    void add(QWidget* control, Value Stored::*member, std::function<Value()> get, std::function<void(const Value&)> set)
    {
        const auto shown = std::make_shared<Value>(get());
        ties_.push_back({
            .show =
                [=](const Stored& row) {
                    set(row.*member);
                    *shown = get();
                },
            .read = [=](Stored& row) { row.*member = get(); },
            .is_changed = [=] { return get() != *shown; },
        });
        if (!control->property("readOnly").toBool())
            editable_ << control;
    }

    std::vector<Tie> ties_;
    QList<QWidget*> editable_;
    QList<EntryField*> fields_;
};

} // namespace hrb
