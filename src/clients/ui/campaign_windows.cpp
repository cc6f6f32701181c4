/*
 * Selects clients for a campaign by period, registration date, services and extra conditions, and
 * hands the result over as phone numbers on the clipboard or as an XLS sheet. CampaignWindow holds
 * the common flow: rebuild checks the dates, runs build_campaign and refreshes the list, the
 * phones and the counters, and both copying and saving go through it first. The derived windows
 * supply the services and their own controls, may add a condition through wanted, and call lay_out
 * from their constructors. The two functions at the end renew phone keys without a campaign.
 */
#include "clients/ui/campaign_windows.h"

#include "clients/campaigns.h"
#include "clients/client.h"
#include "data/row_sheet.h"
#include "platform/paths.h"
#include "widgets/boxes.h"
#include "widgets/controls.h"
#include "widgets/grid.h"
#include "widgets/maly_form.h"
#include "widgets/period_fields.h"
#include "widgets/wait_notice.h"

#include <QClipboard>
#include <QGuiApplication>

namespace hrb {

namespace {

constexpr int days_a_client_is_recent = 60;

struct CampaignTexts {
    QString name;
    QString caption;
    QString period;
    QString recent_note;
};

/// What the two lists share. Each says which clients it wants and puts its own controls above the list.
class CampaignWindow : public MalyForm {
protected:
    CampaignWindow(QWidget* parent, Workstation& ws, CampaignTexts texts, std::vector<Uslugi> services);

    void lay_out(const Item& choice);
    // The first build waits for this call, because during the base constructor wanted and
    // show_services would not yet reach the derived class.
    void on_open() override { rebuild(); }
    void on_activate() override;

    [[nodiscard]] virtual Sql wanted() const { return {}; }
    virtual void show_services(const std::vector<CampaignService>&) {}

private:
    void set_up_list();
    bool rebuild();
    void save_sheet();
    void copy_phones();
    // data_nowi must be valid even while its box is unticked.
    [[nodiscard]] QList<EntryField*> dates() const { return {okres.from, okres.to, data_rej, data_nowi}; }

    Workstation& ws_;
    CampaignTexts texts_;
    std::vector<Uslugi> services_;
    Campaign campaign_;
    // Tells the first activation, when on_open does the building, from later returns to the
    // window.
    bool was_active_ = false;

    PeriodFields okres{"data_od", "data_do", {Period::year_of(ws_.clock.today()).from, ws_.clock.today()}};
    // The default lies centuries back, so that nobody is left out for having registered too early.
    DateField* data_rej = date_field("data_rej", QDate(1410, 7, 15));
    QCheckBox* ch_nowi = check_box("ch_nowi", u"do listy dołącz klientów zarejestrowanych po dniu:"_s);
    DateField* data_nowi = date_field("data_nowi", ws_.clock.today().addDays(-days_a_client_is_recent));
    QPushButton* bt_odswiez = primary_button("bt_odswiez", u"odśwież listę"_s);
    ListGrid<CampaignClient>* grid_klienci = new ListGrid<CampaignClient>("grid_klienci");
    QLabel* lab_stat = bold(label("lab_stat", u"statystyka"_s));
    Memo* pole_telefony = read_only(memo("pole_telefony"));
    QPushButton* bt_schowek = button("bt_schowek", u"Zapisz do schowka"_s);
    TextField* pole_folder = text_field("pole_folder", 120);
    QPushButton* bt_zapisz = button("bt_zapisz", u"zapisz"_s);
    QPushButton* bt_end = button("bt_end", u"Rezygnacja"_s);
};

// The base class takes its name and caption first; texts is moved from only afterwards, when
// texts_ is initialised.
CampaignWindow::CampaignWindow(QWidget* parent, Workstation& ws, CampaignTexts texts, std::vector<Uslugi> services)
    : MalyForm(parent, texts.name, texts.caption), ws_(ws), texts_(std::move(texts)), services_(std::move(services))
{
    set_up_list();
    pole_folder->set_value(uR"(c:\raporty)"_s);
    pole_telefony->setMaximumWidth(170);
    // Off until rebuild has made a list; it then stays off if there are no services.
    bt_zapisz->setEnabled(false);

    on_click(bt_odswiez, [this] { rebuild(); });
    on_click(bt_schowek, [this] { copy_phones(); });
    on_click(bt_zapisz, [this] { save_sheet(); });
    on_click(bt_end, [this] { reject(); });
}

void CampaignWindow::set_up_list()
{
    using Client = CampaignClient;
    grid_klienci->column(u"Kod"_s, &Client::kod, 5);
    grid_klienci->column(u"Nazwa"_s, &Client::nazwa, 14);
    grid_klienci->column(
        u"Imię i nazwisko"_s,
        [](const Client& c) {
            return join_filled({c.imie, c.nazwisko});
        },
        22);
    // A missing or unknown sex is shown as a woman's, since only sex::man is tested for.
    grid_klienci
        ->column(
            u"Pł."_s, [](const Client& c) { return c.plec == sex::man ? sex::man : sex::woman; }, 1)
        .centred();
    grid_klienci->column(u"Komórka"_s, &Client::komorka, 14);
    grid_klienci->column(u"Komórka"_s, &Client::komorka2, 10);
    grid_klienci->column(u"Zarejstrowano"_s, &Client::time_rej);
    grid_klienci->column(u"User"_s, &Client::user_rej, 5);
    grid_klienci->column(u"Uwagi"_s, &Client::uwagi, 22).stretch();
}

// A derived constructor calls this last, once the controls in choice exist; until then the window
// has no layout.
void CampaignWindow::lay_out(const Item& choice)
{
    Column{
        Row{okres.row(texts_.period, u"do:"_s), Gap{}, u"zarejestrowani po dniu:"_s, data_rej, stretch},
        Row{ch_nowi, data_nowi, hint_label("lab_nowi", texts_.recent_note), stretch},
        choice,
        Row{bt_odswiez, Gap{}, lab_stat, stretch},
        Grow{Row{Grow{grid_klienci}, Column{u"Numery do programu SMS"_s, Grow{pole_telefony}, bt_schowek}}},
        Row{u"Zapisz plik XLS w katalogu:"_s, pole_folder, bt_zapisz, stretch, bt_end},
    }
        .attach_to(this);
    resize(1220, 680);
}

/// A half-typed date is not complained of here: closing that box would bring the window to the front again.
void CampaignWindow::on_activate()
{
    // std::exchange sets the flag and returns its old value, so the first activation builds
    // nothing here, while later ones pick up changes made to clients elsewhere.
    if (std::exchange(was_active_, true) && std::ranges::all_of(dates(), &EntryField::is_valid))
        rebuild();
}

/// Also before the list leaves the program: a box unticked since the last build may stand for a refused consent.
bool CampaignWindow::rebuild()
{
    // With a bad date the previous list stays as it was, and copying or saving stops too.
    if (!check_fields(dates()))
        return false;
    {
        // The notice lives to the end of this block, so it is gone before the widgets are filled.
        const WaitNotice notice(this, u"Czekaj, trwa wybieranie klientów..."_s);
        // recent_since is left empty while the box is unticked, which turns that addition off. The
        // client filter is read anew at each build, so a change to it counts the next time.
        campaign_ = build_campaign(
            ws_.db, {.period = {okres.from->value(), okres.to->value()},
                     .registered_since = data_rej->value(),
                     .recent_since = ch_nowi->isChecked() ? std::optional(data_nowi->value()) : std::nullopt,
                     .services = services_,
                     .wanted = all_of({wanted(), *ws_.client_filter})});
    }
    show_services(campaign_.services);
    grid_klienci->set_rows(campaign_.clients);
    grid_klienci->first();
    pole_telefony->set_value(campaign_.phones.join(u'\n'));
    lab_stat->setText(u"Klientów: %1, Telefonów: %2"_s.arg(campaign_.clients.size()).arg(campaign_.phones.size()));
    bt_zapisz->setEnabled(!services_.empty());
    return true;
}

void CampaignWindow::copy_phones()
{
    if (!rebuild())
        return;
    const QString line_end = u"\r\n"_s;
    const QStringList& phones = campaign_.phones;
    // Each number ends its line, the last one too: 111 and 222 become 111, CR LF, 222, CR LF. An
    // empty list replaces the clipboard with empty text.
    QGuiApplication::clipboard()->setText(phones.isEmpty() ? QString() : phones.join(line_end) + line_end);
    flash_notice(this, u"Numerów w schowku: %1"_s.arg(phones.size()));
}

void CampaignWindow::save_sheet()
{
    if (!rebuild())
        return;
    const QString folder = is_blank(pole_folder->value()) ? ws_.sys_dir : pole_folder->value().trimmed();
    const QString path = export_sheet(ws_.db, campaign_sheet(campaign_), path_in(folder, u"lista_klientow"_s));
    tell(this, u"Plik: %1 został wygenerowany..."_s.arg(path), u"Gotowe..."_s, 4);
}

class ShowUsl : public CampaignWindow {
public:
    ShowUsl(QWidget* parent, Workstation& ws, std::vector<Uslugi> services)
        : CampaignWindow(parent, ws,
                         {u"show_usl"_s, u"Lista usług"_s, u"Klienci wykonujący wskazane usługi w okresie:"_s,
                          u"nawet jeśli nie wykonywali powyższych zabiegów"_s},
                         std::move(services))
    {
        using Service = CampaignService;
        // The columns read the nested service through lambdas, since a member pointer reaches only
        // one level deep.
        grid_uslugi->column(
            u"Kod"_s, [](const Service& s) { return s.service.kod; }, 14);
        grid_uslugi->column(
            u"Oznaczenie"_s, [](const Service& s) { return s.service.oznaczenie; }, 14);
        grid_uslugi->column(
            u"Nazwa"_s, [](const Service& s) { return s.service.nazwa; }, 40);
        grid_uslugi->column(u"Cena det."_s, [](const Service& s) { return s.service.cenab; });
        grid_uslugi->column(u"Klientów"_s, &Service::ilosc);
        grid_uslugi->column(u"Uwagi"_s, &Service::uwagi, 30).stretch();
        grid_uslugi->set_height_in_rows(7);
        lay_out(Column{heading("lab_uslugi", u"Lista usług wg filtra na zakładce 'usługi'"_s), grid_uslugi});
    }

private:
    // Called from each successful rebuild, so the client counts follow the current dates and
    // filter.
    void show_services(const std::vector<CampaignService>& services) override { grid_uslugi->set_rows(services); }

    ListGrid<CampaignService>* grid_uslugi = new ListGrid<CampaignService>("grid_uslugi");
};

class KliGrup : public CampaignWindow {
public:
    KliGrup(QWidget* parent, Workstation& ws)
        : CampaignWindow(parent, ws,
                         {u"kli_grup"_s, u"Lista klientów"_s, u"Klienci aktywni w okresie:"_s,
                          u"nawet jeśli nie wykonywali żadnych zabiegów"_s},
                         all_services(ws.db))
    {
        // The boxes keep references into consents_ and further_, which are initialised before this
        // body runs.
        lay_out(
            Row{Group{u"Zgoda na:"_s, boxes_of(consents_)}, Grow{Group{u"Filtry dodatkowe"_s, boxes_of(further_)}}});
    }

private:
    static Item boxes_of(std::vector<CampaignFilter>& filters)
    {
        Form form;
        for (CampaignFilter& filter : filters) {
            std::vector<Item> line{filter.caption};
            for (CampaignFilter::Box& box : filter.boxes) {
                QCheckBox* tick = check_box(filter.caption + u'/' + box.caption, box.caption, box.ticked);
                // box refers to an element of the caller's vector, so that vector must not grow or
                // shrink while the window lives. A click only records the tick; the list changes
                // at the next rebuild.
                on_click(tick, [tick, &box] { box.ticked = tick->isChecked(); });
                line.emplace_back(tick);
            }
            form.add(line);
        }
        return form;
    }

    [[nodiscard]] Sql wanted() const override { return all_of({passing(consents_), passing(further_)}); }

    std::vector<CampaignFilter> consents_ = consent_filters();
    std::vector<CampaignFilter> further_ = further_filters();
};

} // namespace

void show_usl(QWidget* parent, Workstation& ws, std::vector<Uslugi> services)
{
    ShowUsl(parent, ws, std::move(services)).run();
}

void kli_grup(QWidget* parent, Workstation& ws)
{
    KliGrup(parent, ws).run();
}

void export_client_phones(QWidget* parent, Workstation& ws)
{
    QString path;
    {
        const WaitNotice notice(parent, u"Czekaj, trwa generowanie..."_s);
        // The keys are renewed first and for the same filter, so the sheet is read after they are
        // up to date.
        renew_phone_keys(ws.db, *ws.client_filter);
        path = export_sheet(ws.db, phone_sheet(ws.db, *ws.client_filter), uR"(c:\temp_zq\klienci.xls)"_s);
    }
    tell(parent, u"Gotowe, plik: "_s + path);
}

// Does the same renewal as the export, but writes no file.
void verify_client_phones(QWidget* parent, Workstation& ws)
{
    {
        const WaitNotice notice(parent, u"Czekaj, trwa weryfikacja..."_s);
        renew_phone_keys(ws.db, *ws.client_filter);
    }
    tell(parent, u"Gotowe..."_s);
}

} // namespace hrb
