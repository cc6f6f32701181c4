/*
 * Lets users with the right to it edit the desk's options and the document counters, and import
 * new dates for orders. show_stored fills the fields from `ws_.desk`; edited builds a changed
 * copy, which is_changed compares, accepts checks and save writes. The fiscal kind, the printer's
 * name and the counters are not bound in `options_`, so each of these steps deals with them
 * separately. The right is tested on refresh and again before anything is written.
 */
#include "cashdesk/ui/options_page.h"

#include "cashdesk/redating.h"
#include "cashdesk/ui/counter_fields.h"
#include "platform/paths.h"
#include "platform/raw_printer.h"
#include "users/installation.h"
#include "widgets/boxes.h"
#include "widgets/layout.h"
#include "widgets/navigator.h"
#include "widgets/wait_notice.h"

namespace hrb {

namespace {

const QString refusal_title = u"Nic z tego..."_s;
const QString done_title = u"Gotowe..."_s;

QString summary_of(const Redating& result)
{
    QString text = u"Zlecenia ze zmienioną datą: %1"_s.arg(result.moved);
    if (result.unknown > 0)
        text += u"\nPominięte wiersze z nieznanym zleceniem: %1"_s.arg(result.unknown);
    if (result.outcome == Redating::Outcome::done_but_file_stays)
        text += u"\nNie udało się usunąć pliku "_s + redating_file();
    return text;
}

} // namespace

OptionsPage::OptionsPage(Workstation& ws) : Page("parametry"), ws_(ws), counters(new CounterFields)
{
    std_magbe->setSpecialValueText(u"brak"_s);
    // The box is editable so that it can show a stored printer name that this workstation does not
    // list; NoInsert keeps typed names from joining the list.
    std_dr_fisk->setEditable(true);
    std_dr_fisk->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    std_dr_fisk->setInsertPolicy(QComboBox::NoInsert);
    std_dr_fisk->addItems(ws.raw_printer->printer_names());
    bt_folder->setFixedWidth(32);
    // The fields must be bound before show_stored, which fills them through `options_`.
    bind_options();
    lay_out();
    show_stored();

    on_edit(opc_fisk, [this] { show_fiscal_kind(); });
    on_click(bt_folder, [this] { pick_second_folder(); });
    on_click(bt_import, [this] { import_dates(); });
    on_click(bt_trn, [this] { ws_.navigator->open(this, go::TransferOptions{}); });
    on_click(bt_zapisz, [this] { save(); });
    on_click(bt_rezygnacja, [this] { show_stored(); });
}

void OptionsPage::bind_options()
{
    options_.bind(std_opis, &DeskSettings::std_opis);
    options_.bind(std_ikp, &DeskSettings::std_ikp);
    options_.bind(std_dkl, &DeskSettings::std_dkl);
    // The two flags stand in the opposite order to the other bindings, `no` before `yes`; keep
    // that when copying a line.
    options_.bind(std_vat, &DeskSettings::std_vat, flag::no, flag::yes);
    options_.bind(std_ks22, &DeskSettings::std_ks22);
    options_.bind(std_towmat, &DeskSettings::std_towmat, flag::yes, flag::no);
    options_.bind(std_towzes, &DeskSettings::std_towzes, flag::yes, flag::no);
    options_.bind(std_celeb, &DeskSettings::std_celeb, flag::yes, flag::no);
    options_.bind(std_nomat, &DeskSettings::std_nomat, flag::yes, flag::no);
    options_.bind(std_magbe, &DeskSettings::std_magbe);
    options_.bind(std_polz, &DeskSettings::std_polz, flag::yes, flag::no);
    options_.bind(std_lok, &DeskSettings::std_lok);
    options_.bind(std_pth_ktr, &DeskSettings::std_pth_ktr);
}

void OptionsPage::lay_out()
{
    const Column selling{
        Group{u"Dokumenty sprzedaży"_s, Column{Form{{u"Dopisek po numerze faktury:"_s, std_opis},
                                                    {u"Ilość kopii KP (KW)"_s, std_ikp},
                                                    {u"Miejsca po przecinku po rabacie"_s, std_dkl}},
                                               std_vat}},
        Group{u"Rodzaj drukarki fiskalnej"_s,
              Column{opc_fisk, Row{u"podstawowa"_s, Grow{std_dr_fisk}}, u"Kody stawek drukarki fiskalnej:"_s,
                     Row{u"stawka podstawowa"_s, std_ks22, stretch}}},
        stretch,
    };
    const Column registers{
        Group{u"Materiały i zestawy"_s, Column{std_towmat, std_towzes, std_celeb, std_nomat,
                                               Row{u"magazyn do zdejmowania braków"_s, std_magbe, stretch}}},
        Group{u"Klienci i wspólne kartoteki"_s,
              Column{std_polz,
                     Form{{u"Kod lokalizacji"_s, std_lok}, {u"kontrahenci"_s, Row{Grow{std_pth_ktr}, bt_folder}}},
                     hint_label("lab_folder", u"Folder wspólny dla kilku salonów; puste pole to folder roboczy."_s)}},
        stretch,
    };
    const Column numbers{
        Group{u"Ostatnio nadane numery"_s, counters},
        Group{u"Import dat zleceń"_s,
              Column{paragraph("lab_import",
                               u"Plik: %1\nWiersz: kasa;numer KP;zlecenie;data;pracownik"_s.arg(redating_file())),
                     Row{bt_import, stretch}}},
        stretch,
    };
    // The three columns form one widget so that refresh can disable them in one go. The transfer
    // button and the note on rights stay outside and do not depend on it.
    for_managers_ = Row{Grow{selling}, Grow{registers}, Grow{numbers}}.spacing(10).to_widget();
    Column{Grow{for_managers_}, Row{bt_trn, lab_prawa, stretch, bt_zapisz, bt_rezygnacja}}.attach_to(this);
}

void OptionsPage::refresh()
{
    const bool may_edit = may_set_up_desk(*ws_.user);
    set_enabled(may_edit, {for_managers_, bt_zapisz, bt_rezygnacja});
    set_visible(!may_edit, {lab_prawa});
    // Transfer has a right of its own, so its button may show for a user who cannot edit the
    // options.
    set_visible(may_set_up_transfer(ws_), {bt_trn});
    // Unsaved edits survive a refresh. Going on would reload `ws_.desk`, against which they are
    // measured, and overwrite the fields. A user without the right has no edits to keep, so her
    // page is always reloaded.
    if (may_edit && is_changed())
        return;
    ws_.load(ws_.desk);
    show_stored();
}

void OptionsPage::show_stored()
{
    options_.show(ws_.desk);
    opc_fisk->set_value(static_cast<int>(fiscal_kind(ws_.desk)));
    std_dr_fisk->setEditText(ws_.desk.std_dr_fisk.trimmed());
    // Comes after the fields above are set, because it reads the kind back from them through
    // edited().
    show_fiscal_kind();
    counters->show_stored(ws_.db);
}

void OptionsPage::show_fiscal_kind()
{
    // Goes by the kind now chosen on the page, not the stored one, so the two fields react before
    // anything is saved.
    set_enabled(fiscal_kind(edited()) == FiscalKind::printer, {std_dr_fisk, std_ks22});
}

DeskSettings OptionsPage::edited() const
{
    // Starting from a copy of the stored settings leaves options that have no field here as they
    // were.
    DeskSettings options = ws_.desk;
    options_.read_changes_into(options);
    // The field holds the enumerator's number, as show_stored put it there: 0 for none, 1 for
    // printer, 2 for independent_register. The choices in the field must therefore keep the order
    // of FiscalKind.
    set_fiscal_kind(options, static_cast<FiscalKind>(opc_fisk->value()));
    options.std_dr_fisk = std_dr_fisk->currentText().trimmed();
    return options;
}

bool OptionsPage::is_changed() const
{
    const DeskSettings options = edited();
    // Printer names are compared trimmed on both sides, or a stored name with trailing spaces
    // would look like an edit and hold up every reload.
    return options_.is_changed() || !counters->changes().empty() || fiscal_kind(options) != fiscal_kind(ws_.desk) ||
           options.std_dr_fisk != ws_.desk.std_dr_fisk.trimmed();
}

bool OptionsPage::accepts(const DeskSettings& options)
{
    // Returns false so that a case can warn, lead the user to the field at fault and refuse in one
    // statement.
    const auto refuse = [this](QWidget* field, const QString& text) {
        warn(this, text, refusal_title);
        field->setFocus();
        return false;
    };
    switch (check_options(ws_, options)) {
    case OptionsFault::no_fiscal_printer:
        return refuse(std_dr_fisk, u"Wybierz drukarkę fiskalną."_s);
    case OptionsFault::no_tax_letter:
        return refuse(std_ks22, u"Podaj literę, którą drukarka fiskalna oznacza stawkę podstawową."_s);
    case OptionsFault::no_second_container:
        return refuse(std_pth_ktr, u"W folderze %1 nie ma bazy danych programu albo nie można jej odczytać."_s.arg(
                                       native_path(options.std_pth_ktr.trimmed())));
    case OptionsFault::none:
        break;
    }
    // Reached only when the options are in order. The question comes up only if numbers would
    // repeat, and its default answer is no.
    return !repeats_numbers(ws_.db, counters->changes()) ||
           ask(this, u"Po cofnięciu licznika nowe dokumenty mogą dostać numery, które już nadano. Zapisać mimo to?"_s,
               u"Ostatnio nadane numery"_s, {.default_no = true});
}

void OptionsPage::save()
{
    // The options are gathered once, so those that accepts has checked are the ones saved.
    const DeskSettings options = edited();
    if (!may_set_up_desk(*ws_.user) || !accepts(options))
        return;

    QString text = u"Parametry zapisano. Inne stanowiska wczytają je przy następnym uruchomieniu programu."_s;
    // Compared before save_options runs, while `ws_.desk` still holds the folder in use until now.
    if (options.std_pth_ktr != ws_.desk.std_pth_ktr)
        text += u"\nZmiana folderu kontrahentów zadziała od następnego otwarcia modułu."_s;
    save_options(ws_, options, counters->changes());
    // Showing the stored values again gives is_changed and the counters a fresh starting point.
    show_stored();
    tell(this, text, done_title, 10);
}

void OptionsPage::pick_second_folder()
{
    // Without a chosen folder the field stays as it is; a chosen one is only put in the field and
    // waits for save.
    if (const auto folder = choose_folder(this, u"Folder kontrahentów"_s, native_path(std_pth_ktr->value())))
        std_pth_ktr->set_value(*folder);
}

void OptionsPage::import_dates()
{
    // The right is tested first, so a user without it is not even asked. The default answer is no
    // because the import also erases the file.
    if (!may_set_up_desk(*ws_.user) ||
        !ask(this,
             u"Zmienić daty zleceń i dowodów KP według pliku %1? Plik zostanie potem usunięty."_s.arg(redating_file()),
             u"Import dat zleceń"_s, {.default_no = true}))
        return;

    // The notice lives only inside the lambda, so it is gone before any of the message boxes below
    // opens.
    const Redating result = [this] {
        const WaitNotice notice(this, u"Czekaj, zmieniam daty zleceń..."_s);
        return redate_orders(ws_);
    }();
    if (result.outcome == Redating::Outcome::no_file)
        warn(this, u"Nie ma pliku "_s + redating_file(), refusal_title);
    else if (result.outcome == Redating::Outcome::bad_date)
        warn(this, u"W wierszu %1 nie ma poprawnej daty (rrrr.mm.dd). Niczego nie zmieniono."_s.arg(result.line),
             refusal_title);
    else
        tell(this, summary_of(result), done_title);
}

} // namespace hrb
