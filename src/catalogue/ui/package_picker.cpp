/*
 * Runs a dialog with the packages on the left and the services of the current one on the right,
 * and returns the package that was accepted. Each move in the left list refills the right one from
 * the database. The result is read from the left list after the dialog closes, so a rejected
 * dialog gives an empty optional.
 */
#include "catalogue/ui/package_picker.h"

#include "catalogue/packages.h"
#include "widgets/controls.h"
#include "widgets/grid.h"
#include "widgets/layout.h"
#include "widgets/maly_form.h"

namespace hrb {

std::optional<PakList> get_pak(QWidget* parent, Workstation& ws)
{
    MalyForm form(parent, "get_pak", u"Wybór pakietu"_s);
    auto* packages = new TableGrid<PakList>("Grid1", ws.db, tags::pak_list1);
    packages->column(u"Kod"_s, &PakList::kod_baz, 14);
    packages->column(u"Cena brt."_s, &PakList::cenab);
    packages->column(u"Termin"_s, &PakList::termin);
    packages->column(u"Nazwa"_s, &PakList::nazwa, 30).stretch();
    packages->set_empty_text(u"Nie zdefiniowano żadnego pakietu"_s);
    packages->set_height_in_rows(12);

    const auto name = [](const PackageLine& line) { return line.service.nazwa; };
    auto* services = new ListGrid<PackageLine>("Grid2");
    services->column(u"Kod usługi"_s, &PackageLine::kod, 12);
    services->column(u"Ilość"_s, &PackageLine::ilosc, 4).decimals(0);
    services->column(u"Usługa"_s, name, 30).stretch();
    services->setFocusPolicy(Qt::NoFocus);

    QPushButton* bt_ok = primary_button("bt_ok", u"OK"_s);
    QPushButton* bt_esc = button("bt_esc", u"Rezygnacja"_s);
    Column{Row{Grow{packages, 4}, Grow{services, 3}}, Row{stretch, bt_ok, bt_esc}}.attach_to(&form);

    // Without a current package the services are cleared and OK is disabled, so the button cannot
    // confirm an empty choice. The handlers hold references to locals and must not outlive this
    // call.
    packages->on_current_changed([&] {
        const auto package = packages->current();
        services->set_rows(package ? package_lines(ws.db, package->kod_baz) : std::vector<PackageLine>());
        services->first();
        bt_ok->setEnabled(package.has_value());
    });
    packages->on_activate(u"wybór pakietu"_s, [&] { form.accept(); });
    on_click(bt_ok, [&] { form.accept(); });
    on_click(bt_esc, [&] { form.reject(); });
    packages->setFocus();
    return form.run() ? packages->current() : std::nullopt;
}

} // namespace hrb
