#include "warehouse/ui/document_archive.h"

#include "warehouse/movements.h"
#include "warehouse/ui/invoice_form.h"
#include "warehouse/ui/stock_fields.h"
#include "widgets/grid.h"
#include "widgets/layout.h"
#include "widgets/maly_form.h"

namespace hrb {

namespace {

ListGrid<DocumentLine>* lines_grid(std::vector<DocumentLine> lines)
{
    auto* grid = new ListGrid<DocumentLine>("grid_poz");
    grid->column(u"Dnia"_s, &DocumentLine::data);
    grid->column(u"Indeks"_s, &DocumentLine::indeks);
    grid->column(u"Nazwa"_s, of_item(&Katalog::nazwa), 28).stretch(2);
    grid->column(u"Oznaczenie"_s, of_item(&Katalog::oznaczenie), 12);
    grid->column(u"Ilość"_s, &DocumentLine::ilosc).quantity();
    grid->column(u"Jm."_s, of_item(&Katalog::jedn_m1), 5);
    grid->column(u"Cena netto"_s, &DocumentLine::cenaz);
    grid->column(u"Wartość"_s, &DocumentLine::value);
    grid->column(u"Uwaga"_s, &DocumentLine::uwaga, 12).stretch();
    grid->set_empty_text(u"W historii obrotów nie ma już pozycji tego dokumentu"_s);
    grid->set_rows(std::move(lines));
    return grid;
}

void pok_dok(QWidget* parent, Workstation& ws, const Rejestr& header)
{
    MalyForm form(parent, "pok_dok", u"Dokument %1 nr %2"_s.arg(header.rodzaj).arg(header.dok_mag));
    const auto shown = [](const QString& text) { return bold(label("lab_naglowek", text)); };
    const QString source = u"%1 z dnia %2"_s.arg(header.dokument, dtoc(header.z_dnia));
    const QString total = u"Razem netto: %1 zł"_s.arg(amount_text(header.wart_z));
    const QString contractor = op_ktr(ws.db, header.kontrahent, header.rodzaj);
    ListGrid<DocumentLine>* grid = lines_grid(document_lines(ws.db, header));

    QPushButton* bt_end = button("bt_end", u"Koniec"_s);
    Column{
        Form{
            {u"Dokument:"_s, shown(source), Gap{30}, u"Magazyn:"_s, shown(warehouse_title(ws, header.magazyn))},
            {u"Kontrahent:"_s, shown(contractor), {}, u"Data:"_s, shown(dtoc(header.data))},
        },
        Grow{grid},
        Row{bold(label("lab_razem", total), 15), stretch, bt_end},
    }
        .attach_to(&form);
    form.resize(960, 520);
    on_click(bt_end, [&] { form.reject(); });
    grid->setFocus();
    form.run();
}

TableGrid<Rejestr>* documents_grid(Database& db)
{
    const auto contractor = [&db](const Rejestr& r) { return op_ktr(db, r.kontrahent, r.rodzaj); };
    auto* grid = new TableGrid<Rejestr>("grid_rej", db, tags::rejestr1, {}, true);
    grid->column(u"Data"_s, &Rejestr::data).order(tags::rejestr1);
    grid->column(u"Mag."_s, &Rejestr::magazyn, 3).centred();
    grid->column(u"Rodzaj"_s, &Rejestr::rodzaj, 4).centred();
    grid->column(u"Numer"_s, &Rejestr::dok_mag);
    grid->column(u"Dokument"_s, &Rejestr::dokument, 18);
    grid->column(u"Z dnia"_s, &Rejestr::z_dnia);
    grid->column(u"Kontrahent"_s, contractor, 24).stretch();
    grid->column(u"Netto"_s, &Rejestr::wart_z);
    grid->column(u"Brutto"_s, &Rejestr::wart_zb);
    grid->set_empty_text(u"Nie ma jeszcze żadnych dokumentów"_s);
    return grid;
}

} // namespace

void pok_arch(QWidget* parent, Workstation& ws)
{
    MalyForm form(parent, "pok_arch", u"Archiwum dokumentów"_s);
    TableGrid<Rejestr>* grid = documents_grid(ws.db);
    QPushButton* bt_faktura = primary_button("bt_faktura", u"Przyjmij &fakturę dostawcy (PZ)"_s);
    QPushButton* bt_pokaz = button("bt_pokaz", u"Pokaż dokument"_s);
    QPushButton* bt_end = button("bt_end", u"Koniec"_s);
    Column{Grow{grid}, Row{bt_faktura, bt_pokaz, stretch, bt_end}}.attach_to(&form);
    form.resize(1060, 620);

    const auto show_document = [&] {
        grid->reload();
        if (const auto header = grid->current())
            pok_dok(&form, ws, *header);
    };
    grid->on_current_changed([&] { bt_pokaz->setEnabled(!grid->is_empty()); });
    grid->on_activate(u"pozycje dokumentu"_s, show_document);
    on_click(bt_pokaz, show_document);
    on_click(bt_faktura, [&] {
        if (!receive_invoice(&form, ws))
            return;
        grid->set_order(tags::rejestr1, true);
        grid->first();
    });
    on_click(bt_end, [&] { form.reject(); });
    grid->setFocus();
    form.run();
}

} // namespace hrb
