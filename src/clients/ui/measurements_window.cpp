/*
 * Runs the dialog for one client's measurements, photos and documents, and the functions that
 * open, raise and close its single instance. load_client fills the heading and the list, and from
 * there a list row or a committed date leads to show_entry, which fills the controls and both
 * copies of the entry. start_entry turns editing on; saving or choosing a list row turns it off
 * again. Saving passes on the entry as it was read together with the changed one.
 */
#include "clients/ui/measurements_window.h"

#include "clients/client.h"
#include "clients/measurements.h"
#include "clients/ui/client_finder.h"
#include "clients/ui/document_panel.h"
#include "clients/ui/measurement_fields.h"
#include "clients/ui/measurement_photos.h"
#include "widgets/boxes.h"
#include "widgets/layout.h"
#include "widgets/maly_form.h"

namespace hrb {

namespace {

/// The last of a text's four fields is room for what the closing of an order adds.
constexpr int text_length_warned_of = 750;

class DaneKli : public MalyForm {
public:
    DaneKli(QWidget* parent, Workstation& ws);

    void load_client(int klient);
    void focus_end() { bt_end->setFocus(); }

protected:
    void on_open() override;

private:
    void set_up_list();
    void lay_out();
    void connect_actions();
    void watch_length(Memo* text);

    void pick_client();
    void reload_dates();
    void show_listed_entry();
    void show_date(QDate day);
    void show_entry(const Pomiary& entry);
    void show_photos();
    void set_editing(bool editing);
    void start_entry();
    void save();
    void store_photo(int slot, const QString& path);

    // Must stay ahead of photos and documents, whose initialisers already use it.
    Workstation& ws_;
    int klient_ = 0;
    bool editing_ = false;
    Pomiary opened_; ///< the entry shown, as it was read
    // Typed measurements and texts stay in their controls until save; only photos gather here.
    Pomiary edited_; ///< the same with the photos chosen since

    QLabel* lab_kod = heading("lab_kod");
    TextField* pole_imie = read_only(text_field("pole_imie", 40));
    TextField* pole_nazwisko = read_only(text_field("pole_nazwisko", 40));
    TextField* pole_nazwa = read_only(text_field("pole_nazwa", 15));
    QPushButton* bts_o = button("bts_o", u"Szukaj"_s);
    QPushButton* bt_end = button("bt_end", u"Rezygnacja"_s);
    ListGrid<Pomiary>* grid = new ListGrid<Pomiary>("Grid2");
    DateField* pole_data = date_field("pole_data");
    MeasurementFields* values = new MeasurementFields(3);
    Memo* pole_info = memo("pole_info", 6);
    Memo* pole_zab = memo("pole_zab", 6);
    MeasurementPhotos* photos =
        new MeasurementPhotos(ws_, [this](int slot, const QString& path) { store_photo(slot, path); });
    QPushButton* bt_new = primary_button("bt_new", {});
    DocumentPanel* documents = new DocumentPanel(ws_, DocumentPanel::Place::measurements_window);
};

DaneKli::DaneKli(QWidget* parent, Workstation& ws)
    : MalyForm(parent, "dane_kli", u"Dokumenty klienta, dane indywidualne i przypadki medyczne"_s), ws_(ws)
{
    set_up_list();
    lay_out();
    connect_actions();
    // Also gives bt_new its first caption, since the button is created without one.
    set_editing(false);
    bt_new->setEnabled(false);
}

void DaneKli::set_up_list()
{
    grid->column(u"Data"_s, &Pomiary::data);
    grid->column(u"Data rej."_s, &Pomiary::time_rej);
    grid->column(u"Użytk."_s, &Pomiary::user_rej, 5);
    grid->column(u"Data kor."_s, &Pomiary::time_upd);
    grid->column(u"Użytk."_s, &Pomiary::user_upd, 5);
    grid->set_empty_text(u"Brak wpisów"_s);
    grid->set_height_in_rows(6);
}

void DaneKli::lay_out()
{
    const Column measurements{
        Row{Grow{grid}, Group{{}, Column{Row{u"Data pomiaru:"_s, pole_data, stretch, bt_new}, values}}},
        Grow{Row{Column{u"Informacje dodatkowe"_s, pole_info}, Column{u"Wykonane zabiegi"_s, pole_zab}}},
        photos,
    };
    Column{
        Row{lab_kod, u"Imię"_s, pole_imie, u"Nazwisko"_s, pole_nazwisko, u"Skrót"_s, pole_nazwa, bts_o},
        Tabs{tabs("strony"), {{u"Pomiary, zabiegi i zdjęcia"_s, measurements}, {u"Dokumenty"_s, documents}}},
        Row{stretch, bt_end},
    }
        .attach_to(this);
    // Keeps the Tab key from stopping here, while focus_end can still set the focus from code.
    bt_end->setFocusPolicy(Qt::ClickFocus);
    resize(1180, 620);
}

void DaneKli::connect_actions()
{
    grid->on_current_changed([this] { show_listed_entry(); });
    // A click on the row that is already current changes no row, yet it must bring that entry back
    // after another date was shown.
    grid->on_click([this] { show_listed_entry(); });
    // A new date loads that day's entry over whatever was typed, without leaving the editing
    // state. The date already open is ignored, so confirming it loses nothing.
    on_commit(pole_data, [this] {
        if (pole_data->value().isValid() && pole_data->value() != opened_.data)
            show_date(pole_data->value());
    });
    watch_length(pole_info);
    watch_length(pole_zab);
    on_click(bt_new, [this] { editing_ ? save() : start_entry(); });
    on_click(bts_o, [this] { pick_client(); });
    on_click(bt_end, [this] { reject(); });
}

// Only warns, at each edit beyond 750 characters, and leaves the text as typed. Outer spaces do
// not count, as save trims them too.
void DaneKli::watch_length(Memo* text)
{
    on_edit(text, [this, text] {
        if (text->value().trimmed().size() > text_length_warned_of)
            warn(this, u"Programowo ograniczona możliwa do wpisania ilość znaków..."_s, u"Więcej nie zapiszę..."_s, 4);
    });
}

void DaneKli::on_open()
{
    if (klient_ == 0)
        pick_client();
}

// Choosing nobody closes the window, even when a client was already shown in it.
void DaneKli::pick_client()
{
    if (const auto client = get_kli(this, ws_, klient_))
        load_client(client->kod);
    else
        reject();
}

void DaneKli::load_client(int klient)
{
    if (klient == 0)
        return;
    // If no such client is found the names stay blank, but klient_ is set all the same.
    const Klienci client = find_client(ws_.db, klient).value_or(Klienci{});
    klient_ = klient;
    lab_kod->setText(QString::number(klient));
    // The names must be in place before reload_dates, because the photo caption is put together
    // from these fields.
    pole_imie->set_value(client.imie);
    pole_nazwisko->set_value(client.nazwisko);
    pole_nazwa->set_value(client.nazwa);
    bt_new->setEnabled(true);
    reload_dates();
    documents->show_client(klient);
}

void DaneKli::reload_dates()
{
    grid->set_rows(measurement_entries(ws_.db, klient_));
    grid->first();
    // Called outright because an empty list has no row to select, and the previous client's entry
    // would otherwise stay on screen.
    show_listed_entry();
}

void DaneKli::show_listed_entry()
{
    // Leaves editing first, so whatever was typed and not saved is dropped.
    set_editing(false);
    // The list gives only the record number and the entry is read afresh. With no row, a blank
    // entry for this client is shown.
    show_entry(ws_.db.at<Pomiary>(grid->current().value_or(Pomiary{}).recno).value_or(Pomiary{.kod = klient_}));
}

/// Where a date has two entries, the one chosen in the list is meant.
void DaneKli::show_date(QDate day)
{
    const auto listed = ws_.db.at<Pomiary>(grid->current().value_or(Pomiary{}).recno);
    show_entry(listed && listed->data == day ? *listed : measurement_on(ws_.db, klient_, day));
}

void DaneKli::show_entry(const Pomiary& entry)
{
    // Set before the controls, since show_photos reads edited_ and the date handler compares with
    // opened_.data.
    opened_ = edited_ = entry;
    pole_data->set_value(entry.data);
    values->show_values(entry);
    pole_info->set_value(long_text(entry, &Pomiary::info_1));
    pole_zab->set_value(long_text(entry, &Pomiary::zab_1));
    show_photos();
}

void DaneKli::show_photos()
{
    photos->show_entry(edited_, join_filled({pole_imie->value(), pole_nazwisko->value(), dtoc(edited_.data)}));
}

void DaneKli::set_editing(bool editing)
{
    editing_ = editing;
    set_editable(editing, {pole_data, pole_info, pole_zab});
    values->set_editable(editing);
    bt_new->setText(editing ? u"Zarejestruj dane..."_s : u"Nowy wpis / korekta"_s);
}

void DaneKli::start_entry()
{
    // Begins with today's entry, whichever row is selected. To correct another day, its date is
    // entered once editing is on.
    show_date(ws_.clock.today());
    set_editing(true);
    values->focus_first();
}

void DaneKli::save()
{
    if (!pole_data->value().isValid()) {
        warn(this, u"Podaj datę pomiaru..."_s, u"Nic z tego..."_s, 4);
        pole_data->setFocus();
        return;
    }
    // Starting from edited_ keeps the chosen photos and the columns that have no control here. The
    // date also comes from there, not from pole_data.
    Pomiary entry = edited_;
    values->read_into(entry);
    // A text nobody touched is not written back, so its stored form stays exactly as it was.
    if (pole_info->document()->isModified())
        set_long_text(entry, &Pomiary::info_1, pole_info->value().trimmed());
    if (pole_zab->document()->isModified())
        set_long_text(entry, &Pomiary::zab_1, pole_zab->value().trimmed());
    save_measurement(ws_, opened_, entry);
    // Ends editing as well, and selects the first row of the list, which need not be the entry
    // just saved.
    reload_dates();
}

/// A stored entry takes the photo at once; a new one keeps it until it is saved.
void DaneKli::store_photo(int slot, const QString& path)
{
    if (opened_.recno != 0) {
        set_measurement_photo(ws_.db, opened_.recno, slot, path);
        // Keeps opened_ equal to the stored row, which now has the photo.
        numbered(opened_, &Pomiary::pic_1, slot) = path;
    } else if (!editing_) {
        // Must come before the path is put into edited_, because start_entry loads an entry and
        // overwrites both copies.
        start_entry();
    }
    numbered(edited_, &Pomiary::pic_1, slot) = path;
    show_photos();
}

SingleWindow<DaneKli>& dane_obj(Workstation& ws)
{
    return ws.remembered<SingleWindow<DaneKli>>();
}

} // namespace

// With klient 0 the window opens but load_client changes nothing in it.
void dane_kli(QWidget* parent, Workstation& ws, int klient)
{
    DaneKli* window = dane_obj(ws).open(parent, ws);
    window->load_client(klient);
    window->focus_end();
}

// Opens nothing: without a window it returns false, and the caller can tell that there was none to
// raise.
bool raise_dane_kli(Workstation& ws)
{
    DaneKli* window = dane_obj(ws).get();
    if (window) {
        window->bring_forward();
        window->focus_end();
    }
    return window != nullptr;
}

void close_dane_kli(Workstation& ws)
{
    dane_obj(ws).close();
}

} // namespace hrb
