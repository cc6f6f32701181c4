#pragma once

#include "common/people.h"
#include "data/workstation.h"
#include "orders/ui/order_messages.h"
#include "widgets/fields.h"
#include "widgets/grid.h"

namespace hrb {

/// A sub-page of the order desk: one kind of the order's lines, above the details of the current one.
/// The employee of a line that the user points at becomes `glob_dysp`.
template <class Line>
class LinesTab : public QWidget {
public:
    /// Stays on the current line while it is among them.
    void show_lines(std::vector<Line> lines)
    {
        // Read once for all the lines, so that a long order takes no longer to show than a short one.
        registrars_ = registrars_of(lines);
        read_for_lines(lines);
        const bool keeps_line = std::ranges::count(lines, detailed_, &Line::recno) > 0;
        grid->set_rows(std::move(lines));
        if (!keeps_line)
            grid->first();
        show_current();
    }

    Action on_add;
    /// A line was timed or deleted.
    Action on_changed;

protected:
    LinesTab(Workstation& ws, QAnyStringView name, QAnyStringView list_name)
        : ws_(ws), grid(new ListGrid<Line>(list_name))
    {
        setObjectName(name.toString());
        grid->set_height_in_rows(4);
        grid->on_current_changed([this] {
            // The list also announces its row when the tab is first shown, which is no choice of the user's.
            if (!grid->is_empty() && grid->current()->recno != detailed_)
                ws_.glob_dysp = grid->current()->pracownik;
            show_current();
        });
        grid->on_click([this](const Line& line) { ws_.glob_dysp = line.pracownik; });
    }

    /// Given a blank line while the list is empty.
    virtual void show_details(const Line& line) = 0;
    /// Reads whatever the columns name for each line, before they are shown.
    virtual void read_for_lines(const std::vector<Line>& /*lines*/) {}

    void add_registration_columns()
    {
        const auto registered = [](const Line& line) { return ttoc(line.time_zap).right(8); };
        const auto registrar = [this](const Line& line) { return registrar_of(line); };
        grid->column(u"Godz.rejestr."_s, registered, 8);
        grid->column(u"Prac.rejestr."_s, registrar, 20);
    }

    /// The button does nothing while the list is empty.
    void act_on_current(QPushButton* button, std::function<void(const Line&)> action)
    {
        on_click(button, [this, action] {
            if (const std::optional<Line> line = grid->current())
                action(*line);
        });
    }

    void change_line(bool (*rule)(Workstation&, Recno), const Line& line)
    {
        if (!rule(ws_, line.recno))
            refuse_changed_line(this);
        on_changed();
    }

    Workstation& ws_;
    ListGrid<Line>* grid;
    TextField* pole_rejestr = read_only(text_field("pole_rejestr", 40));

private:
    void show_current()
    {
        const Line line = grid->current().value_or(Line{});
        detailed_ = line.recno;
        pole_rejestr->set_value(join_filled({ttoc(line.time_zap), registrar_of(line)}, u"   "));
        show_details(line);
    }

    /// The first and last names of the users who wrote the lines, by login.
    std::map<QString, QString> registrars_of(const std::vector<Line>& lines)
    {
        QStringList logins;
        for (const Line& line : lines)
            logins << line.user_zap;
        return user_names(ws_.db, logins);
    }

    [[nodiscard]] QString registrar_of(const Line& line) const
    {
        const auto found = registrars_.find(line.user_zap);
        return found == registrars_.end() ? QString() : found->second;
    }

    Recno detailed_ = 0;
    std::map<QString, QString> registrars_;
};

} // namespace hrb
