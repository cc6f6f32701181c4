/*
 * Shows one client's unsettled documents in a window with their total debt. The rows are read once
 * while the window is being built and again at each activation, so they follow changes made
 * elsewhere. The form has no other action than closing.
 */
#include "orders/ui/unsettled_list.h"

#include "clients/client.h"
#include "orders/debts.h"
#include "widgets/fields.h"
#include "widgets/grid.h"
#include "widgets/layout.h"
#include "widgets/maly_form.h"

namespace hrb {

namespace {

// Keeps a reference to the database, which must therefore outlive the window.
class PokRoz : public MalyForm {
public:
    PokRoz(QWidget* parent, Database& db, int klient);

protected:
    void on_activate() override { show_documents(); }

private:
    void show_documents();

    Database& db_;
    const int klient_;

    ListGrid<UnsettledDocument>* grid = new ListGrid<UnsettledDocument>("Grid1");
    DecimalField* pole_dlug = bold(read_only(decimal_field("pole_dlug", 12, 2)));
    QPushButton* bt_end = button("bt_end", u"Rezygnacja"_s);
};

PokRoz::PokRoz(QWidget* parent, Database& db, int klient) : MalyForm(parent, "pok_roz", {}), db_(db), klient_(klient)
{
    // The number stands beside the name, so the title still tells which client was asked for when
    // none is found and the name comes from an empty Klienci.
    const QString kln_opis = u"%1  [%2]"_s.arg(client_name(find_client(db, klient).value_or(Klienci{}))).arg(klient);
    setWindowTitle(kln_opis);
    grid->column(u"Data"_s, &UnsettledDocument::data);
    // The same for each row: the number comes from the constructor's argument, not from the
    // document.
    grid->column(u"Klient"_s, [klient](const UnsettledDocument&) { return klient; });
    grid->column(u"Dokument"_s, &UnsettledDocument::dokument, 13);
    grid->column(u"Wartość"_s, &UnsettledDocument::wartosc);
    grid->column(u"Zadłużenie"_s, &UnsettledDocument::debt);
    grid->column(u"Komentarz"_s, &UnsettledDocument::komentarz, 80).stretch();
    // Asked once a row: the copy stays for the next one.
    // NOLINTNEXTLINE(performance-no-automatic-move)
    const auto description = [kln_opis](const UnsettledDocument&) { return kln_opis; };
    grid->column(u"Opis"_s, description, 32);
    Column{heading("lab_tytul", u"NIEROZLICZONE TRANSAKCJE"_s), grid, Row{u"Zadłużenie"_s, pole_dlug, stretch, bt_end}}
        .attach_to(this);
    resize(1240, 420);

    on_click(bt_end, [this] { reject(); });
    show_documents();
}

void PokRoz::show_documents()
{
    // The total and the rows come from one call, so the sum shown belongs to the documents listed.
    // The rows are moved into the grid, as documents is not needed afterwards.
    UnsettledDocuments documents = unsettled_documents(db_, klient_);
    pole_dlug->set_value(documents.total);
    grid->set_rows(std::move(documents.rozo));
}

} // namespace

void pok_roz(QWidget* parent, Workstation& ws, int klient)
{
    // The form is a temporary that lives until run() returns.
    PokRoz(parent, ws.db, klient).run();
}

} // namespace hrb
