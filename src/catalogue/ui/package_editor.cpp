/*
 * Shows the packages in the upper half of a window and the services of the current one in the
 * lower half. Each half pairs a list with a card, and its CardButtons calls back to show, add,
 * save and remove. Control runs downwards: when DefPaks shows a package it passes the code to
 * PackageLines, which loads its lines by that code. Saving adds a new record, and a refusal comes
 * back as false after a warning.
 */
#include "catalogue/ui/package_editor.h"

#include "catalogue/packages.h"
#include "catalogue/services.h"
#include "widgets/binding.h"
#include "widgets/boxes.h"
#include "widgets/card_buttons.h"
#include "widgets/grid.h"
#include "widgets/layout.h"
#include "widgets/maly_form.h"
#include "widgets/navigator.h"

namespace hrb {

namespace {

// Returns false so that a `save` can warn and fail in one statement.
bool refuse(QWidget* parent, const QString& reason)
{
    warn(parent, reason, u"Nic z tego..."_s, 4);
    return false;
}

bool confirm_removal(QWidget* parent, const QString& question)
{
    // "No" is the default answer, so a hasty Enter deletes nothing.
    return ask(parent, question, u"Czy aby na pewno?!"_s, {.default_no = true});
}

/// Keeps the two halves of the window in line.
Row list_with_card(Grid* grid, const Form& fields, const Row& buttons)
{
    QWidget* card = Column{fields, buttons, stretch}.to_widget();
    card->setFixedWidth(400);
    return Row{Grow{grid}, Gap{4}, card};
}

/// The services of one package, with the card of one of them.
class PackageLines : public QWidget {
public:
    explicit PackageLines(Workstation& ws);

    /// The empty code is no package.
    void show_package(const QString& kod_baz);

private:
    void show_line(const PackageLine& line);
    // An empty code gives an empty list without asking the database.
    void reload() { grid->set_rows(kod_baz_.isEmpty() ? std::vector<PackageLine>() : package_lines(ws_.db, kod_baz_)); }
    void choose_service();
    bool save();
    void remove();
    [[nodiscard]] CardActions card_actions();

    Workstation& ws_;
    QString kod_baz_;

    QLabel* lab_pakiet = heading("lab_pakiet");
    ListGrid<PackageLine>* grid = new ListGrid<PackageLine>("Grid2");
    TextField* p_kod = read_only(text_field("p_kod", 14));
    TextField* p_ops = read_only(text_field("p_ops", 60));
    DecimalField* p_cenab = read_only(decimal_field("p_cenab", 10, 2));
    DecimalField* p_ile = decimal_field("p_ile", 5, 1);
    QPushButton* b_seek = button("b_seek", u"szukaj"_s);
    QPushButton* b_new = button("b_new", u"Dodaj usługę"_s);
    QPushButton* b_del = danger_button("b_del", u"Usuń usługę"_s);
    QPushButton* b_save = primary_button("b_save", u"Zapisz"_s);
    // Declared after the controls because its initialiser passes their pointers. card_actions() is
    // called during construction as well, but its lambdas touch the members only when they are
    // called.
    CardButtons buttons_{
        this,
        {.grid = grid, .add = b_new, .remove = b_del, .save = b_save, .fields = {b_seek, p_ile}, .locks_list = false},
        card_actions()};
};

PackageLines::PackageLines(Workstation& ws) : ws_(ws)
{
    const auto name = [](const PackageLine& line) { return line.service.nazwa; };
    const auto symbol = [](const PackageLine& line) { return line.service.oznaczenie; };
    grid->column(u"Lp."_s, &PackageLine::licz_porz, 3);
    grid->column(u"Kod"_s, &PackageLine::kod, 12);
    grid->column(u"Opis"_s, name, 28).stretch();
    grid->column(u"Cena brt."_s, [](const PackageLine& line) { return line.service.cenab; });
    grid->column(u"Ilość"_s, &PackageLine::ilosc, 4).quantity();
    grid->column(u"Oznaczenie"_s, symbol, 14);

    const Form card{
        {u"Kod usługi"_s, Row{p_kod, b_seek}},
        {u"Nazwa"_s, p_ops},
        {u"Cena brutto"_s, Row{p_cenab, u"zł"_s}},
        {u"Ilość sztuk"_s, p_ile},
    };
    Column{lab_pakiet, list_with_card(grid, card, Row{b_new, b_del, stretch, b_save})}.attach_to(this, 0);

    // The list is not locked while a service is being added, so a click on it has to abandon the
    // addition.
    grid->on_click([this] { buttons_.cancel(); });
    on_click(b_seek, [this] { choose_service(); });
    on_key(p_ile, Qt::Key_Return, [this] { buttons_.save(); });
}

CardActions PackageLines::card_actions()
{
    // With no current line the card is filled from a default PackageLine, which clears the old
    // values. A service can be added only while browsing and with a package code set, so the
    // button is off while a new package is being entered above.
    return {.show = [this] { show_line(grid->current().value_or(PackageLine{})); },
            .begin_adding =
                [this] {
                    show_line({});
                    return true;
                },
            .save = [this] { return save(); },
            .remove = [this] { remove(); },
            .mode_shown = [this] { b_new->setEnabled(buttons_.is_browsing() && !kod_baz_.isEmpty()); }};
}

void PackageLines::show_package(const QString& kod_baz)
{
    // Set before the rest, because `reload` and mode_shown both read it. The cancel then drops an
    // addition begun for the previous package, which would otherwise be saved under the new code.
    // The list is loaded and put on its first line before the buttons are refreshed.
    kod_baz_ = kod_baz;
    lab_pakiet->setText(u"Definicja pakietu: "_s + kod_baz);
    buttons_.cancel();
    reload();
    grid->first();
    buttons_.refresh();
}

void PackageLines::show_line(const PackageLine& line)
{
    p_kod->set_value(line.kod);
    p_ops->set_value(line.service.nazwa);
    p_cenab->set_value(line.service.cenab);
    p_ile->set_value(line.ilosc);
}

void PackageLines::choose_service()
{
    ws_.navigator->open(this, go::PickService{[this](const QString& kod) {
                            // Fills the whole card, so a quantity typed before the choice is
                            // replaced by the default one; that is why the focus goes to p_ile. If
                            // the service is not found, the code is shown with an empty name.
                            show_line({{.kod = kod}, find_service(ws_.db, kod).value_or(Uslugi{})});
                            p_ile->setFocus();
                        }});
}

bool PackageLines::save()
{
    // The code comes from a read-only field, so it is one that `choose_service` put there or that
    // of the line shown.
    const PakPart typed{.kod_baz = kod_baz_, .kod = p_kod->value(), .ilosc = p_ile->value()};
    switch (add_package_line(ws_.db, typed)) {
    case PackageLineSave::incomplete:
        return refuse(this, u"Musisz wskazać usługę i określić ilość wchodzącą w skład pakietu..."_s);
    case PackageLineSave::repeated:
        return refuse(this, u"Taka usługa jest już w tym pakiecie..."_s);
    case PackageLineSave::package_gone:
        return refuse(this, u"Ten pakiet usunięto na innym stanowisku..."_s);
    case PackageLineSave::saved:
        break;
    }
    reload();
    // The code is enough to find the new line, since a service already in the package is refused
    // as repeated.
    grid->select_where([&](const PackageLine& line) { return line.kod == typed.kod; });
    return true;
}

void PackageLines::remove()
{
    // Throws when there is no current line, so this may be called only with one selected. It is a
    // copy, taken before the question and the reload.
    const PackageLine line = grid->current().value();
    if (!confirm_removal(this, u"Usunąć usługę %1 z pakietu %2?"_s.arg(line.kod, kod_baz_)))
        return;
    delete_package_line(ws_.db, line);
    reload();
}

class DefPaks : public MalyForm {
public:
    DefPaks(QWidget* parent, Workstation& ws);

private:
    void show_package(const PakList& package);
    bool save();
    void remove();
    [[nodiscard]] CardActions card_actions();

    Workstation& ws_;
    // Ties each field to a member of PakList, for showing a package and for reading it back.
    Binding<PakList> card_;

    TableGrid<PakList>* grid = new TableGrid<PakList>("Grid1", ws_.db, tags::pak_list1);
    TextField* pole_kod = text_field("pole_kod", 14);
    TextField* pole_ops = text_field("pole_ops", 60);
    TextField* pole_ozn = text_field("pole_ozn", 20);
    DecimalField* pole_cenab = decimal_field("pole_cenab", 8, 2);
    DateField* pole_termin = date_field("pole_termin");
    QPushButton* bt_new = button("bt_new", u"Nowy pakiet"_s);
    QPushButton* bt_del = danger_button("bt_del", u"Usuń pakiet"_s);
    QPushButton* bt_save = primary_button("bt_save", u"Zapisz"_s);
    QPushButton* bt_esc = button("bt_esc", u"Rezygnacja"_s);
    // Gets ws_, which must therefore be declared above it.
    PackageLines* lines = new PackageLines(ws_);
    CardButtons buttons_{this,
                         {.grid = grid,
                          .add = bt_new,
                          .remove = bt_del,
                          .save = bt_save,
                          .fields = {pole_kod, pole_ops, pole_ozn, pole_cenab, pole_termin},
                          .locks_list = false},
                         card_actions()};
};

DefPaks::DefPaks(QWidget* parent, Workstation& ws) : MalyForm(parent, "def_paks", u"Lista pakietów"_s), ws_(ws)
{
    grid->column(u"Kod"_s, &PakList::kod_baz, 14);
    grid->column(u"Opis"_s, &PakList::nazwa, 28).stretch();
    grid->column(u"Cena brt."_s, &PakList::cenab);
    grid->column(u"Term.ważn."_s, &PakList::termin);
    grid->column(u"Oznaczenie"_s, &PakList::oznaczenie, 14);
    card_.bind(pole_kod, &PakList::kod_baz);
    card_.bind(pole_ops, &PakList::nazwa);
    card_.bind(pole_ozn, &PakList::oznaczenie);
    card_.bind(pole_cenab, &PakList::cenab);
    card_.bind(pole_termin, &PakList::termin);

    const Form card{
        {u"Kod pakietu"_s, pole_kod},        {u"Nazwa"_s, pole_ops},
        {u"Oznaczenie"_s, pole_ozn},         {u"Cena brutto"_s, Row{pole_cenab, u"zł"_s}},
        {u"Termin ważności"_s, pole_termin},
    };
    Column{
        Grow{list_with_card(grid, card, Row{bt_new, bt_del, stretch, bt_save})},
        separator,
        Grow{lines},
        Row{stretch, bt_esc},
    }
        .attach_to(this);

    grid->on_click([this] { buttons_.back_to_list(); });
    on_click(bt_esc, [this] { reject(); });
    on_key(pole_termin, Qt::Key_Return, [this] { buttons_.save(); });
    // Comes after the binding and the layout, because the callbacks write through card_ and into
    // the lower half.
    buttons_.refresh();
    grid->setFocus();
}

CardActions DefPaks::card_actions()
{
    // An empty list shows a default PakList, which clears the card and empties the lower half.
    // When saving, the card is checked first, and a failed check means that nothing is sent to the
    // database.
    return {.show = [this] { show_package(grid->current().value_or(PakList{})); },
            .begin_adding =
                [this] {
                    show_package({});
                    return true;
                },
            .save = [this] { return card_.check() && save(); },
            .remove = [this] { remove(); }};
}

void DefPaks::show_package(const PakList& package)
{
    card_.show(package);
    // Keeps both halves on the same package. When adding begins the code is empty, so the services
    // of the previous package disappear from view.
    lines->show_package(package.kod_baz);
}

bool DefPaks::save()
{
    // Starts from defaults and not from the current package, so a member without a bound field
    // keeps its default value.
    PakList typed;
    card_.read_into(typed);
    switch (add_package(ws_, typed)) {
    case PackageSave::no_code:
        return refuse(this, u"Podaj kod pakietu..."_s);
    case PackageSave::code_taken:
        return refuse(this, u"Taki kod ma już jakiś pakiet, wprowadź inny..."_s);
    case PackageSave::saved:
        break;
    }
    // Puts the list on the new package; this relies on the grid being ordered by package code.
    grid->seek(typed.kod_baz);
    return true;
}

void DefPaks::remove()
{
    // Needs a current package, as value() throws without one. The copy keeps the question and the
    // deletion on the same record.
    const PakList package = grid->current().value();
    if (confirm_removal(this, u"Usunąć pakiet %1? Sprzedane już serie pozostaną bez zmian."_s.arg(package.kod_baz)))
        delete_package(ws_.db, package);
}

} // namespace

void def_paks(QWidget* parent, Workstation& ws)
{
    DefPaks(parent, ws).run();
}

} // namespace hrb
