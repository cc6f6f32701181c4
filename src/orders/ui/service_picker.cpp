#include "orders/ui/service_picker.h"

#include "catalogue/services.h"
#include "catalogue/stock.h"
#include "orders/service_offer.h"
#include "orders/ui/order_messages.h"
#include "orders/ui/performer_panel.h"
#include "orders/ui/price_panel.h"
#include "orders/ui/service_writing.h"
#include "orders/ui/tile_pad.h"
#include "widgets/boxes.h"
#include "widgets/layout.h"
#include "widgets/maly_form.h"

namespace hrb {

namespace {

constexpr int most_treatments = 20;

enum class Purpose { order, series, lookup };

TileFace group_face(const ServiceGroup& group, bool chosen)
{
    const bool prepaid = group.has_prepayment();
    const QString name = group.name.isEmpty() ? u"(bez oznaczenia)"_s : group.name;
    return {.badge = group.rodzaj,
            .name = name,
            .tip = prepaid ? name + u"\nKlient ma tu przedpłaconą serię"_s : name,
            .colour = prepaid ? colours::blue : QColor(),
            .chosen = chosen};
}

TileFace service_face(const OfferedService& offered, bool chosen)
{
    const Uslugi& service = offered.service;
    TileFace face{.name = service.nazwa,
                  .price = amount_text(service.cenab),
                  .tip = u"%1\n cena: %2 zł \n\n%3"_s.arg(service.nazwa, amount_text(service.cenab), service.info),
                  .colour = offered.has_kit ? colours::green : QColor(),
                  .chosen = chosen};
    if (offered.can_be_prepaid()) {
        face.badge = offered.is_substitute() ? u"X"_s : QString::number(offered.prepaid_left);
        face.tip += u"\nSeria %1, pozostało zabiegów: %2"_s.arg(offered.kod_zal).arg(offered.prepaid_left);
    }
    face.tip = face.tip.trimmed();
    return face;
}

class GetUsl : public MalyForm {
public:
    GetUsl(QWidget* parent, Workstation& ws, Purpose purpose, int klient = 0, int zlecenie = 0);

    /// Nothing unless exactly one is selected.
    [[nodiscard]] std::optional<Uslugi> service() const;
    [[nodiscard]] int treatments() const { return pole_ilosc->value(); }

private:
    void lay_out();
    void connect_controls();

    void choose_group(ServiceGroup* group);
    void toggle_service(size_t index);
    void drop_selection();
    void show_groups();
    void show_services();
    void show_selection();
    void bound_treatments();
    void correct_price(Decimal cenab);

    [[nodiscard]] std::vector<Decimal> selected_prices() const;
    [[nodiscard]] bool needs_warehouse() const;
    bool check_choice();
    bool check_warehouse();
    void add();

    Workstation& ws_;
    Purpose purpose_;
    int zlecenie_;
    std::vector<ServiceGroup> offer_;
    ServiceGroup* group_ = nullptr;
    std::vector<OfferedService*> selected_; ///< of `group_`, in list order

    TilePad* groups = new TilePad(u"bg"_s, 170);
    TilePad* services = new TilePad(u"bu"_s, 350);
    TextField* akt_ozn = read_only(text_field("akt_ozn", 20));
    TextField* pole_kod = read_only(text_field("pole_kod", 14));
    TextField* pole_nazwa = bold(read_only(text_field("pole_nazwa", 60)));
    IntegerField* pole_czas = read_only(integer_field("pole_czas", 4));
    PricePanel* prices;
    Spinner* pole_ilosc = spinner("pole_ilosc", 1, most_treatments, 1);
    QCheckBox* ch_zal = check_box("ch_zal", u"rozlicz przedpłatę"_s);
    PerformerPanel* performer;
    QPushButton* bt_dop = primary_button("bt_dop", u"&Dopisz"_s);
    QPushButton* bt_esc = button("bt_esc", u"&Rezygnacja"_s);
};

GetUsl::GetUsl(QWidget* parent, Workstation& ws, Purpose purpose, int klient, int zlecenie)
    : MalyForm(parent, "get_usl", u"Wskaż usługę"_s), ws_(ws), purpose_(purpose), zlecenie_(zlecenie),
      offer_(service_offer(ws, klient)), prices(new PricePanel(ws, klient, PricePanel::Of::services)),
      performer(new PerformerPanel(ws))
{
    set_visible(purpose != Purpose::lookup, {bt_dop});
    performer->setEnabled(purpose == Purpose::order);
    if (purpose == Purpose::lookup) {
        bt_esc->setText(u"&Gotowe"_s);
        set_colour(bt_esc, colours::green);
    }
    lay_out();
    connect_controls();
    choose_group(nullptr);
    groups->focus_first();
}

void GetUsl::lay_out()
{
    groups->set_title(u"Grupy usług"_s);
    Column{
        Grow{Row{Grow{groups, 1}, Gap{4}, separator, Gap{4}, Grow{services, 2}}},
        separator,
        Row{u"Usługa"_s, Grow{akt_ozn}, Grow{pole_kod}, Grow{pole_nazwa, 4}, pole_czas, u"min"_s},
        Row{prices, stretch, ch_zal, Gap{}, u"Ilość zabiegów"_s, pole_ilosc},
        Row{performer, stretch, bt_dop, bt_esc},
    }
        .attach_to(this);
}

void GetUsl::connect_controls()
{
    groups->on_choice = [this](size_t index) { choose_group(&offer_.at(index)); };
    groups->on_page_turned = [this] { choose_group(nullptr); };
    services->on_choice = [this](size_t index) { toggle_service(index); };
    services->on_page_turned = [this] { drop_selection(); };
    prices->store_base_price = [this](Decimal cenab) { correct_price(cenab); };
    on_click(ch_zal, [this] { bound_treatments(); });

    on_click(bt_dop, [this] { add(); });
    on_click(bt_esc, [this] { purpose_ == Purpose::lookup ? accept() : reject(); });
    QPushButton* bt_finish = purpose_ == Purpose::lookup ? bt_esc : bt_dop;
    set_default_button(bt_finish);
    on_key(pole_ilosc, Qt::Key_Return, [=, this] {
        pole_ilosc->interpretText();
        bt_finish->click();
    });
}

std::optional<Uslugi> GetUsl::service() const
{
    return selected_.size() == 1 ? std::optional(selected_.front()->service) : std::nullopt;
}

void GetUsl::choose_group(ServiceGroup* group)
{
    group_ = group;
    akt_ozn->set_value(group ? group->name : QString());
    services->set_title(group ? u"Zabiegi (%1)"_s.arg(group->services.size()) : u"Zabiegi"_s);
    services->turn_to_first_page();
    if (group && purpose_ != Purpose::series) {
        performer->follow_category(group->rodzaj);
        performer->setEnabled(true);
    }
    show_groups();
    drop_selection();
    if (group)
        services->focus_first();
}

void GetUsl::drop_selection()
{
    selected_.clear();
    prices->show_new_prices({});
    show_selection();
}

void GetUsl::toggle_service(size_t index)
{
    OfferedService* clicked = &group_->services.at(index);
    const bool selects = std::erase(selected_, clicked) == 0;
    if (selects) {
        if (purpose_ != Purpose::order)
            selected_.clear();
        selected_.insert(std::ranges::lower_bound(selected_, clicked), clicked);
        if (clicked->can_be_prepaid())
            ch_zal->setChecked(true);
    }

    if (selects && selected_.size() == 1)
        prices->show_new_prices(selected_prices());
    else
        prices->show_prices(selected_prices());
    show_selection();

    // From either of the two, Enter finishes.
    if (selected_.size() == 1) {
        pole_ilosc->setFocus();
        pole_ilosc->selectAll();
    } else if (!selected_.empty()) {
        bt_dop->setFocus();
    }
}

void GetUsl::show_groups()
{
    std::vector<TileFace> faces;
    faces.reserve(offer_.size());
    for (const ServiceGroup& group : offer_)
        faces.push_back(group_face(group, &group == group_));
    groups->show_faces(std::move(faces));
}

void GetUsl::show_services()
{
    std::vector<TileFace> faces;
    if (group_)
        for (const OfferedService& offered : group_->services)
            faces.push_back(service_face(offered, std::ranges::count(selected_, &offered) > 0));
    services->show_faces(std::move(faces));
}

void GetUsl::show_selection()
{
    QString names;
    int minutes = 0;
    for (const OfferedService* offered : selected_) {
        names += offered->service.nazwa.trimmed() + u"; "_s;
        minutes += offered->service.czas;
    }
    const auto single = service();
    pole_kod->set_value(single ? single->kod : selected_.empty() ? u"###"_s : u"kilka usług"_s);
    pole_nazwa->set_value(single ? single->nazwa : names);
    pole_czas->set_value(minutes);

    const bool prepaid = purpose_ == Purpose::order && std::ranges::any_of(selected_, &OfferedService::can_be_prepaid);
    ch_zal->setEnabled(prepaid);
    ch_zal->setChecked(prepaid && ch_zal->isChecked());
    performer->enable_warehouses(needs_warehouse());
    bound_treatments();
    show_services();
}

/// Lowers a number that is above the new bound.
void GetUsl::bound_treatments()
{
    const bool several = selected_.size() > 1;
    pole_ilosc->setEnabled(!several);
    pole_ilosc->setMaximum(several ? 1 : ch_zal->isChecked() ? selected_.front()->prepaid_left : most_treatments);
}

void GetUsl::correct_price(Decimal cenab)
{
    Uslugi& service = selected_.front()->service;
    set_service_price(ws_.db, service.recno, cenab);
    service = ws_.db.at<Uslugi>(service.recno).value_or(service);
    show_services();
}

std::vector<Decimal> GetUsl::selected_prices() const
{
    std::vector<Decimal> base_prices;
    base_prices.reserve(selected_.size());
    for (const OfferedService* offered : selected_)
        base_prices.push_back(offered->service.cenab);
    return base_prices;
}

bool GetUsl::needs_warehouse() const
{
    return std::ranges::any_of(selected_, &OfferedService::has_kit);
}

bool GetUsl::check_choice()
{
    if (purpose_ == Purpose::order && performer->performer() == 0) {
        refuse_in_title(this, u"Podaj kod pracownika (zawsze możesz go potem zmienić)"_s);
        performer->setFocus();
    } else if (selected_.empty()) {
        refuse_in_title(this, u"Wybierz łaskawie jakąś usługę"_s);
    } else if (prices->agreed().base() == 0) {
        refuse_in_title(this, u"Usługa nie ma ceny - nie da się jej sprzedać"_s);
    } else {
        return true;
    }
    return false;
}

bool GetUsl::check_warehouse()
{
    const auto magazyn = performer->warehouse();
    if (!magazyn)
        warn(this, u"Wskaż magazyn do pobrania materiałów związanych z tą usługą..."_s,
             u"Wskazana usługa ma zdefiniowany zestaw materiałów"_s);
    else if (!is_working_warehouse(*magazyn))
        warn(this, u"Zdefiniuj listę dostępnych magazynów na karcie pracownika pobierającego materiał..."_s,
             u"Brak magazynu do pobrania materiałów"_s);
    return magazyn && is_working_warehouse(*magazyn);
}

void GetUsl::add()
{
    if (!check_choice())
        return;
    if (purpose_ == Purpose::series)
        return accept();
    if (needs_warehouse() && !check_warehouse())
        return;

    const Pricing& pricing = prices->agreed();
    ServiceEntry entry{.zlecenie = zlecenie_,
                       .pracownik = performer->performer(),
                       .treatments = treatments(),
                       .rabat = pricing.discount(),
                       .rabat_2 = pricing.rabat_2,
                       .magazyn = needs_warehouse() ? *performer->warehouse() : QString()};
    for (const OfferedService* offered : selected_)
        entry.services.push_back({offered->service.recno, ch_zal->isChecked() ? offered->kod_zal : QString()});
    if (write_services(this, ws_, std::move(entry)))
        accept();
}

} // namespace

void get_usl(QWidget* parent, Workstation& ws, int klient, int zlecenie)
{
    GetUsl(parent, ws, zlecenie == 0 ? Purpose::lookup : Purpose::order, klient, zlecenie).run();
}

std::optional<Uslugi> pick_service(QWidget* parent, Workstation& ws)
{
    GetUsl picker(parent, ws, Purpose::lookup);
    return picker.run() ? picker.service() : std::nullopt;
}

std::optional<SeriesChoice> pick_series_service(QWidget* parent, Workstation& ws, int klient)
{
    GetUsl picker(parent, ws, Purpose::series, klient);
    if (!picker.run())
        return std::nullopt;
    return SeriesChoice{picker.service().value(), picker.treatments()};
}

} // namespace hrb
