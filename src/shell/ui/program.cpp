#include "shell/ui/program.h"

#include "data/container.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "shell/program_title.h"
#include "shell/strip_place.h"
#include "shell/ui/data_folder_dialog.h"
#include "shell/ui/program_info.h"
#include "users/ui/user_list.h"
#include "widgets/application.h"
#include "widgets/boxes.h"
#include "widgets/wait_notice.h"

#include <QDir>
#include <QFileInfo>

namespace hrb {

namespace {

QString starting_caption(const InstallationSettings& company)
{
    const QString office = company.line_biuro == u"1" ? u" biuro rachunkowe"_s : QString();
    const QString lines = join_filled({company.line_adr1, company.line_adr2, company.line_adr3});
    return u"(%1%2) (%3)"_s.arg(ap_title, office, lines);
}

QString working_caption(const InstallationSettings& company)
{
    return rtrim(u"%1    %2     %3 %4"_s.arg(ap_title, company.line_adr1.trimmed(), company.line_adr2.trimmed(),
                                             company.line_adr3.trimmed()));
}

} // namespace

Program::Program(const QString& cur_dir, Action quit)
    : start_folder_(cur_dir), quit_(std::move(quit)), outer_error_handler_(application().error_handler),
      outer_storage_(application().storage)
{
}

Program::~Program()
{
    QUIT_FUN();
    application().storage = outer_storage_;
    application().error_handler = outer_error_handler_;
}

bool Program::start()
{
    bool started = false;
    guarded(nullptr, [&] { started = start_up(); });
    return started && !ending_;
}

bool Program::start_up()
{
    if (!find_data_folder())
        return false;

    starter_.emplace();
    starter_->show();
    strip_.emplace(ws_->clock, quit_);
    if (!load_settings())
        return false;
    show_strip();
    check_container();

    modules_.emplace(*ws_);
    ws_->navigator = &router_.emplace(*ws_, *modules_, quit_);
    sys_menu();
    strip_->setWindowTitle(working_caption(ws_->installation));
    return true;
}

bool Program::find_data_folder()
{
    QString typed = start_folder_.sys_dir();
    if (typed.isEmpty())
        typed = get_sys_dir(nullptr, start_folder_).value_or(QString());

    while (!typed.isEmpty()) {
        switch (arrive_at(start_folder_.locate(typed))) {
        case Arrival::settled:
            return true;
        case Arrival::during_a_break:
            return false;
        case Arrival::unusable:
            // The menu's way to change the folder is out of reach until there is one that works.
            typed = get_sys_dir(nullptr, start_folder_).value_or(QString());
        }
    }
    warn(nullptr, u"Wcisnij ENTER..."_s, u"Niezdefiniowany folder systemu WIN_HRB"_s);
    return false;
}

Program::Arrival Program::arrive_at(const QString& sys_dir)
{
    ws_.emplace(sys_dir);
    show_waits(ws_->db);
    application().storage = &ws_->db;
    application().error_handler = [this](const std::exception& error, QWidget* parent) {
        follow(P_ErrHandle(*ws_, error, parent));
    };

    // Before any file is touched: the break may be for work on those very files.
    stop_sys_.emplace(*ws_, quit_);
    if (!stop_sys_->admits_start())
        return Arrival::during_a_break;

    const bool usable = guarded(nullptr, [&] {
        // Another program's folder is left as it was: without our settings, without a folder for documents.
        refuse_foreign_container(sys_dir);
        make_folder(ws_->path(u"dokument"));
    });
    if (!usable) {
        stop_sys_.reset(); // the program does not work here, and the next folder brings another workstation
        return Arrival::unusable;
    }
    // Relative paths in the settings count from the data folder.
    QDir::setCurrent(sys_dir);
    return Arrival::settled;
}

bool Program::load_settings()
{
    SettingsLoad loaded = ws_->load_settings();
    // One cause, one box: a folder that takes no writes refuses each file that it lacks.
    while (!loaded.refused.empty() && ask_for_the_right_to_write(loaded.refused))
        loaded = ws_->load_settings();
    goes_on_unwritten_ = !loaded.refused.empty();
    for (const Failure& failure : loaded.failures)
        report_failure(failure, nullptr);
    // This one names the second folder: on its defaults the salon would work on another set of clients and goods.
    // A desk file that is missing names none, whether or not the folder lets it be written.
    const QString desk_file = ws_->path(DeskSettings::file);
    return std::ranges::find(loaded.failures, desk_file, &Failure::subject) == loaded.failures.end();
}

/// True for "Ponów".
bool Program::ask_for_the_right_to_write(const std::vector<Failure>& refused) const
{
    QStringList files;
    for (const Failure& failure : refused)
        files.append(QFileInfo(failure.subject).fileName());
    const QString folder = QDir::toNativeSeparators(ws_->sys_dir);
    const QString text = join_filled(
        {
            u"Program nie może zapisywać w folderze danych:\n%1\n%2"_s.arg(folder, reason_of(refused.front().kind)),
            u"Daj temu stanowisku prawo zapisu w tym folderze i wybierz 'Ponów'.\n"
            "Po 'Anuluj' program ruszy, ale żadnej zmiany nie zapisze."_s,
            u"Brakujące pliki ustawień: "_s + files.join(u", "),
        },
        u"\n\n");
    return ask_retry(nullptr, text, u"Brak prawa zapisu..."_s);
}

void Program::show_strip()
{
    strip_->setWindowTitle(starting_caption(ws_->installation));
    StripPlace place;
    guarded(nullptr, [&] { ws_->load(place); });
    strip_->show_at(place.opening());
}

void Program::check_container()
{
    strip_->setWindowTitle(u"Testowanie systemu - C Z E K A J ..."_s);
    // After a failure the menu is still needed: the tools that mend the tables are in it.
    guarded(&*strip_, [&] {
        std::optional<WaitNotice> notice;
        try {
            prepare_container(*ws_, [&](const QString& text) {
                if (notice)
                    notice->set_text(text);
                else
                    notice.emplace(&*strip_, text);
            });
        } catch (const Failure& failure) {
            if (!was_refused_already(failure))
                throw;
        }
    });
}

/// The check writes now and then (a container's mark, a missing index), into a folder that the user has just been
/// told takes no writes.
bool Program::was_refused_already(const Failure& failure) const
{
    return goes_on_unwritten_ && failure.kind == Failure::Kind::read_only &&
           QFileInfo(QFileInfo(failure.subject).path()) == QFileInfo(ws_->sys_dir);
}

void Program::SYS_INFO()
{
    InfoPrg info(&*strip_, *ws_, u"SALON FRYZJERSKO-KOSMETYCZNY"_s);
    if (!info.run())
        return;
    get_sys_dir(&*strip_, start_folder_);
    quit_();
}

void Program::administer_users()
{
    SYS_KODY(&*strip_, *ws_);
    strip_->setWindowTitle(working_caption(ws_->installation));
}

void Program::maintain(Upkeep option)
{
    follow(CHECK_SYS(*ws_, &*strip_, option, modules_->is_working()));
}

void Program::follow(Afterwards afterwards)
{
    if (afterwards == Afterwards::end_program) {
        ending_ = true; // during the start-up there is no event loop to quit yet
        quit_();
    }
}

void Program::koniec_pracy()
{
    StripPlace place{.scr_h = strip_->height(), .scr_w = strip_->width(), .scr_t = strip_->y(), .scr_l = strip_->x()};
    guarded(&*strip_, [&] { write_settings(ws_->path(StripPlace::file), place.variables()); });
    quit_();
}

void Program::QUIT_FUN()
{
    if (modules_)
        modules_->close_all();
}

} // namespace hrb
