/*
 * Lists the documents filed for one client, previews the chosen one, and files or deletes entries
 * through archive_. show_client has to come first: it creates archive_ for the client, and until
 * then the panel is disabled. After that the panel is in one of two states, switched by
 * set_filing: showing a listed entry or taking in a new document. show_entry leads back to the
 * first state, be it after a save, a deletion or a click in the list.
 */
#include "clients/ui/document_panel.h"

#include "clients/ui/client_choices.h"
#include "common/ui/blokada.h"
#include "platform/desktop.h"
#include "platform/files.h"
#include "widgets/boxes.h"
#include "widgets/colours.h"
#include "widgets/layout.h"
#include "widgets/maly_form.h"
#include "widgets/photos.h"

#include <QFileInfo>

namespace hrb {

namespace {

// There is no default, so a new DocumentRefusal needs a case here; without one it would reach
// Q_UNREACHABLE, which is undefined behaviour.
QString refusal_text(DocumentRefusal refusal)
{
    switch (refusal) {
    case DocumentRefusal::no_description:
        return u"Przydałby się jakiś krótki opis tego dokumentu..."_s;
    case DocumentRefusal::unknown_format:
        return u"Archiwum przyjmuje tylko pliki JPG, BMP, TIF, DOC, XLS, TXT i PDF."_s;
    case DocumentRefusal::path_not_storable:
        return u"Ścieżka do tego pliku jest za długa albo ma nietypowe znaki. Skopiuj go do kartoteki centralnej."_s;
    }
    Q_UNREACHABLE();
}

// An empty moment gives an empty text, so an entry without a deletion time shows no stray employee
// number.
QString stamp_text(int employee, Moment moment)
{
    return moment.is_empty() ? QString() : u"%1, %2"_s.arg(employee).arg(ttoc(moment));
}

} // namespace

DocumentPanel::DocumentPanel(Workstation& ws, Place place) : ws_(ws), place_(place)
{
    set_up_list();
    lay_out();
    connect_actions();
    set_filing(false);
    set_visible(false, {lab_info});
    // The handlers use archive_, which is empty until show_client; a disabled panel lets no click
    // through to them.
    setEnabled(false);
}

void DocumentPanel::set_up_list()
{
    grid->column(u"Data zapisu"_s, &DocumentEntry::time_rej);
    grid->column(u"Num.ewid."_s, &DocumentEntry::num_ewid, 4);
    grid->column(u"Typ"_s, &DocumentEntry::rodzaj, 4);
    grid->column(u"Opis dokumentu"_s, &DocumentEntry::opis, 26).stretch();
    grid->column(u"Osoba"_s, &DocumentEntry::prac_rej, 4);
    grid->column(u"Data skasowania"_s, &DocumentEntry::time_del);
    grid->column(u"Osoba"_s, &DocumentEntry::prac_del, 4).blank_zero();
    grid->column(u"Położenie"_s, &DocumentEntry::pic_plk, 20).stretch();
    grid->set_row_colour(
        [](const DocumentEntry& entry) { return entry.pic_plk.isEmpty() ? QColor() : choices::marked_row; });
    grid->set_empty_text(u"Brak dokumentów"_s);
    grid->identify_by(&DocumentEntry::num_ewid);
}

void DocumentPanel::lay_out()
{
    // Made into one widget so that labels and stamps can be hidden together.
    QWidget* stamps = Row{u"Rejestrował:"_s, Grow{lab_rej}, u"Skasował"_s, Grow{lab_del}}.to_widget();
    const Column entry{
        Form{{u"Opis pliku"_s, pole_opis}, {u"Ścieżka do pliku"_s, Row{pole_sciezka, bt_seek}}},
        stamps,
        lab_info,
        lab_opis,
        ch_1,
        ch_2,
    };
    Column{
        Grow{grid},
        Row{Grow{entry}, img_poj},
        Row{bt_new, bt_zap, bt_hyp, bt_del, Gap{}, lab_dane, stretch},
    }
        .attach_to(this, 0);
    // Has to follow attach_to: a widget that has no parent yet would open as a window of its own
    // when shown.
    set_visible(place_ == Place::own_window, {stamps});
    set_text_colour(lab_info, colours::danger);
}

void DocumentPanel::connect_actions()
{
    grid->on_current_changed([this] { show_entry(); });
    // A click on the row that is already current is no change of row, yet it has to lead out of a
    // filing.
    grid->on_click([this] { show_entry(); });
    // During a filing exactly one of the two boxes is ticked: unticking ch_1 ticks ch_2, and the
    // other way round. setChecked is not a click, so they do not set each other off in a circle.
    on_click(ch_1, [this] { ch_2->setChecked(!ch_1->isChecked()); });
    on_click(ch_2, [this] { ch_1->setChecked(!ch_2->isChecked()); });
    on_click(bt_new, [this] { start_filing(); });
    on_click(bt_seek, [this] { choose_document(); });
    on_click(bt_zap, [this] { save(); });
    // Enter goes on to the step that is still due: choosing the file while the path is empty,
    // saving once it is there.
    on_key(pole_opis, Qt::Key_Return, [this] { (pole_sciezka->value().isEmpty() ? bt_seek : bt_zap)->click(); });
    on_click(bt_del, [this] { place_ == Place::own_window ? remove() : blokada(this); });
    on_click(bt_hyp, [this] {
        ws_.db.let_go_for_a_wait();
        ws_.desktop->open_document(pole_sciezka->value());
    });
    on_click(img_poj, [this] {
        if (img_poj->has_picture())
            pok_pic(this, ws_, img_poj->path(), pole_opis->value());
    });
}

void DocumentPanel::show_client(int klient)
{
    // Should the folder be out of reach, the previous client's documents must not pass for this one's.
    setEnabled(false);
    // On the first call archive_ does not exist yet. Emptying the list is possible all the same,
    // because show_entry asks archive_ only about a current row.
    grid->set_rows({});
    // emplace discards the previous client's archive, so later saves and deletions go to this one.
    // Only the window of its own works with the configured document folder.
    if (place_ == Place::own_window)
        archive_.emplace(ws_, ws_.desk.std_pth_dok, klient, DocumentArchive::Lines::with_rekord);
    else
        archive_.emplace(ws_, QString(), klient, DocumentArchive::Lines::without_rekord);
    make_folder(archive_->folder());
    lab_dane->setText(u"Folder danych: "_s + archive_->folder());
    setEnabled(true);
    reload();
}

void DocumentPanel::reload()
{
    grid->set_rows(archive_->entries());
    grid->first();
    // Called outright, since an empty list has no row to move to and the fields still have to be
    // cleared. It also ends a filing after a save.
    show_entry();
}

void DocumentPanel::show_entry()
{
    const auto current = grid->current();
    const DocumentEntry entry = current.value_or(DocumentEntry{});
    // Without a row the path is empty, and isFile is then false, so the preview and bt_hyp are off
    // as well.
    const QString file = current ? archive_->file_of(entry) : QString();
    const bool available = QFileInfo(file).isFile();

    set_filing(false);
    pole_opis->set_value(entry.opis);
    pole_sciezka->set_value(file);
    lab_rej->setText(stamp_text(entry.prac_rej, entry.time_rej));
    lab_del->setText(stamp_text(entry.prac_del, entry.time_del));
    // A file that is missing or is no picture clears the preview, so the last entry's picture does
    // not stay.
    img_poj->set_path(available && is_picture(file) ? file : QString());
    // The notice needs a row whose file is missing; an empty list does not show it.
    set_visible(current && !available, {lab_info});
    bt_hyp->setEnabled(available);
}

// Sets what differs between the two states. A filing starts with ch_2 ticked, so the document is
// copied unless the user chooses otherwise.
void DocumentPanel::set_filing(bool filing)
{
    set_enabled(!filing, {bt_new, bt_del});
    set_editable(filing, {pole_opis, bt_seek, bt_zap});
    set_visible(filing, {ch_1, ch_2, lab_opis});
    ch_1->setChecked(false);
    ch_2->setChecked(filing);
}

void DocumentPanel::start_filing()
{
    // The list keeps its current row during a filing, so that entry's text, path and picture have
    // to be cleared here.
    set_filing(true);
    pole_opis->set_value({});
    pole_sciezka->set_value({});
    img_poj->set_path({});
    set_visible(false, {lab_info});
    bt_hyp->setEnabled(false);
    bt_seek->setFocus();
}

void DocumentPanel::choose_document()
{
    const QString filters = u"Teksty i arkusze (*.doc *.xls *.txt *.pdf);;Pliki graficzne (*.jpg *.bmp *.tif)"_s;
    // A cancelled choice leaves the path and the focus as they were. After a choice the cursor is
    // in the description, where Enter saves.
    if (const auto path =
            choose_file(this, u"Wyszukiwanie pliku do zapisania w archiwum"_s, {}, filters, u"To ten plik"_s)) {
        pole_sciezka->set_value(*path);
        pole_opis->setFocus();
    }
}

void DocumentPanel::save()
{
    // Without a file nothing is said and the filing stays open.
    if (is_blank(pole_sciezka->value()))
        return;
    // The answer is a reason for refusing, or nothing on success. Success reloads the list, which
    // ends the filing; a refusal leaves the path and the description in place to be corrected.
    const auto refusal = archive_->add({pole_sciezka->value(), pole_opis->value(), ch_2->isChecked()});
    if (!refusal)
        return reload();
    warn(this, refusal_text(*refusal), u"Nic z tego..."_s, refusal == DocumentRefusal::no_description ? 4 : 0);
    pole_opis->setFocus();
}

void DocumentPanel::remove()
{
    const auto entry = grid->current();
    if (!entry)
        return;
    // Checked before the question, so nobody confirms a deletion that is then refused.
    if (!archive_->may_remove(*entry)) {
        warn(this, u"Usunąć wpis może jedynie ten, kto go wprowadził lub Administrator..."_s, u"Nic z tego...."_s, 4);
    } else if (ask(this, u"Czy rzeczywiście chcesz usunąć plik z archiwum?"_s, u"Jesteś pewien?!"_s)) {
        archive_->remove(*entry);
        // The list is read again, and its first row becomes the current one.
        reload();
    }
}

void doks_kln(QWidget* parent, Workstation& ws, const Klienci& client)
{
    const QString name = join_filled({client.nazwisko, client.imie});
    MalyForm window(parent, "doks_kln", u"Dokumenty klienta (%1 - %2)"_s.arg(client.kod).arg(name));
    auto* panel = new DocumentPanel(ws, DocumentPanel::Place::own_window);
    QPushButton* bt_end = button("bt_end", u"Rezygnacja"_s);
    Column{heading("lab_pliki", u"Wszystkie pliki kontrahenta"_s), Grow{panel}, Row{stretch, bt_end}}.attach_to(
        &window);
    window.resize(1000, 560);
    // The reference to window holds, because run returns before window is destroyed.
    on_click(bt_end, [&] { window.reject(); });
    // Comes before run, which returns only when the window has closed.
    panel->show_client(client.kod);
    window.run();
}

} // namespace hrb
