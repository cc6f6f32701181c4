/*
 * Fills the menu strip with its three pads and ties their items to methods of `Program`, to the
 * modules and to the tools. Building the menus runs none of these: the actions reach `modules_`,
 * `ws_` and `strip_` when an item is chosen. `start_up` therefore calls `sys_menu` once those
 * objects exist.
 */
#include "shell/ui/program.h"

#include "reports/ui/pastimes.h"
#include "shell/program_title.h"
#include "shell/ui/console.h"

namespace hrb {

// A key that several items share belongs to the first of them. The others have it as their letter in an open popup.

void Program::sys_menu()
{
    add_system_menu();
    add_tools_menu();
    Menu end = strip_->add_pad(u"&Koniec"_s, u"Koniec pracy - powrót do systemu operacyjnego"_s);
    // `koniec_pracy` writes the strip's size and position before it quits; the exit in the system
    // menu calls `quit_` directly.
    end.add({.prompt = u"&Zakończenie pracy programu"_s}, [this] { koniec_pracy(); });
}

void Program::add_system_menu()
{
    // Copied into the actions as a plain pointer, so it holds only while `strip_` is not made
    // anew. The modules use it as the window over which the login is asked.
    QWidget* strip = &*strip_;
    const auto starts = [](const QString& module) { return u"Uruchomienie programu %1 (%2)"_s.arg(ap_title, module); };

    Menu system = strip_->add_pad(u"&System %1 "_s.arg(ap_name), u"Rozpoczęcie pracy z programem "_s + ap_title);
    system.add({.prompt = u"1 - START - &SALON"_s, .message = starts(u"moduł obsługi zleceń"_s)},
               [=, this] { modules_->main_salon(strip); });
    system.add({.prompt = u"2 - START - &KASA"_s, .message = starts(u"moduł sprzedaży i ewidencji zapłat"_s)},
               [=, this] { modules_->main_kasa(strip); });
    system.add({u"4 - REJESTR &OBECNOŚCI"_s, Qt::Key_R, starts(u"moduł rejestracji obecności"_s)},
               [=, this] { modules_->main_rejestr(strip); });
    system.add_separator();
    system.add({u"&Zakończenie pracy"_s, Qt::Key_Z, u"Wyjście z programu  %1 - powrót do Windows"_s.arg(ap_title)},
               quit_);
}

void Program::add_tools_menu()
{
    Menu tools = strip_->add_pad(u"&Narzędzia pomocnicze"_s,
                                 u"Opcje pomocnicze możliwe do wykonania bez uruchomienia systemu"_s);
    tools.add({u"&Informacje o programie"_s, Qt::Key_I}, [this] { SYS_INFO(); });
    tools.add_separator();
    add_structure_menu(tools.add_popup({u"&Weryfikacja struktury programu"_s, Qt::Key_W,
                                        u"Sprawdzenie wewnętrznej struktury przechowywanych informacji"_s}));
    tools.add({.prompt = u"&Kody dostępu"_s, .message = u"Wprowadzanie indywidualnych haseł dostępu do programu"_s},
              [this] { administer_users(); });
}

void Program::add_structure_menu(Menu structure)
{
    // The three upkeep items differ only in the option. `maintain` also passes on whether a module
    // is open, and ends the program if the check asks for it.
    structure.add({u"&Pliki indeksowe"_s, Qt::Key_P}, [this] { maintain(Upkeep::index_files); });
    structure.add({u"&Struktura baz danych"_s}, [this] { maintain(Upkeep::structures); });
    structure.add({u"Porządkowanie  po &awarii"_s, Qt::Key_A}, [this] { maintain(Upkeep::after_crash); });
    structure.add({u"Wiersz  pole&cenia"_s, Qt::Key_C}, [this] { comm_line(*ws_, &*strip_); });

    Menu pastimes = structure.add_popup({u"&Rozrywka"_s});
    // The date is read when the item is chosen, so it is right even if the program has been
    // running since yesterday.
    pastimes.add({u"&Biorytmy"_s, Qt::Key_B}, [this] { game1(&*strip_, ws_->clock.today()); });
    pastimes.add({u"&Powinowactwa"_s}, [this] { game2(&*strip_, ws_->clock.today()); });
}

} // namespace hrb
