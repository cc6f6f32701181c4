/*
 * Drives the employees page and the employee picker as a user would, and checks the stored rows
 * after each action. The tests cover editing cards, rights, photos, the calendar, history and
 * absences. Modal dialogs are handled by callbacks registered before the click that opens them,
 * and callbacks can be nested when one dialog opens another. A second workstation and forced write
 * failures stand for what can happen while a card is open.
 */
#include "staff/ui/employee_picker.h"
#include "staff/ui/employees_page.h"
#include "staff/working_hours.h"
#include "support/grid_driver.h"
#include "support/print_spy.h"
#include "support/salon.h"

#include <QDir>

namespace hrb {
namespace {

// Ewa has nearly every field filled, so a new card made from hers shows which values are carried
// over and which are dropped. Ola has just a code and names, which makes her the one without a
// photo.
class EmployeeWindows : public SalonTest {
protected:
    const Prac ewa = add(Prac{.kod = 1,
                              .nazwa = u"ZIELINSKA"_s,
                              .imie = u"Ewa"_s,
                              .nazwisko = u"Zielińska"_s,
                              .kod_poczt = u"90-101"_s,
                              .miasto = u"Łódź"_s,
                              .adres = u"ul. Piotrkowska 120 m. 4"_s,
                              .grupa = u"F"_s,
                              .stanowisko = u"Fryzjer"_s,
                              .stat_acc = u"1"_s,
                              .plan = flag::yes,
                              .pr_u2 = 35.5_d,
                              .email = u"ewa@example.pl"_s,
                              .pic_plk = u"c:\\ewa.jpg"_s,
                              .kod_cent = 77});
    const Prac ola = add(Prac{.kod = 2, .nazwa = u"BAK"_s, .imie = u"Ola"_s, .nazwisko = u"Bąk"_s});
    Driver driver;
};

class EmployeesPageTest : public EmployeeWindows {
protected:
    // The order matters: the base class has already added the employees when the page is built,
    // and the page must exist before the driver shows it.
    EmployeesPage widget{ws};
    Window page = driver.show(widget);
};

TEST_F(EmployeesPageTest, ANewCardTakesOverTheTermsButNothingPersonal)
{
    page.click("Nowy");
    page.type("Żaneta");
    page.fill("m2", "5");
    page.click("Zapisz");

    const Prac added = find_employee(ws.db, 3).value();
    EXPECT_EQ(added.imie, u"Żaneta"_s);
    EXPECT_EQ(added.data_zat, today);
    // Joined strings are equal to an empty one only if every part is empty, so one comparison
    // covers all three fields.
    EXPECT_EQ(added.email + added.pic_plk + added.miasto, QString());
    EXPECT_EQ(added.kod_cent, 0);
    // Reads as group F, plan T, status 1, then warehouses 00 and 05; the typed 5 was padded to two
    // digits.
    EXPECT_EQ(added.grupa + added.plan + added.stat_acc + added.mag_1 + added.mag_2, u"FT10005"_s);
    EXPECT_EQ(added.pr_u2, 35.5_d);
    EXPECT_FALSE(page.is_enabled("Zapisz"));
}

TEST_F(EmployeesPageTest, ACardOutlivesAFailedWriteAndIsSavedToItsOwnEmployee)
{
    page.click("Edycja");
    page.type("pole_nazwisko", "Nowak");
    // Ewa is archived from elsewhere and the list is refreshed while her card is being edited. The
    // save must still go to her and not to Ola, the one left in the list, and must not undo the
    // archiving.
    archive_or_restore_employee(other_workstation()->db, ewa.recno);
    widget.refresh();
    fail_writes();
    page.click("Zapisz");
    // The failed write gives one error and leaves the typed surname on the card, so the second
    // click can save it without retyping.
    EXPECT_EQ(driver.take_errors().size(), 1);

    fail_writes(false);
    page.click("Zapisz");
    EXPECT_EQ(reread(ewa).nazwisko, u"Nowak"_s);
    EXPECT_TRUE(is_archived(reread(ewa)) && !is_on_board(reread(ewa)));
    EXPECT_EQ(reread(ola).nazwisko, u"Bąk"_s);
}

TEST_F(EmployeesPageTest, RightsFollowTheUser)
{
    page.click("Edycja");
    set_letters(u"D"_s);
    widget.refresh();
    // Without the right to see it, the rate is shown as 0,0. Saving the card must not write that
    // zero over the stored 35.5, which is checked after the save.
    EXPECT_EQ(page.text("p_u2"), u"0,0"_s);
    page.click("Edycja");
    EXPECT_FALSE(page.is_editable("p_u2") || page.is_editable("m1"));
    page.click("Zapisz");
    EXPECT_EQ(reread(ewa).pr_u2, 35.5_d);

    page.select_tab("Statystyka");
    EXPECT_EQ(page.grid("grid_stat").cell(0, "Okres"), u"2024-03"_s);
    set_letters(u"S"_s);
    widget.refresh();
    EXPECT_FALSE(page.is_visible("grid_stat"));
    EXPECT_FALSE(page.is_enabled("Nowy") || page.is_enabled("Edycja") || page.is_enabled("Usuń"));
    // This box works even with the card buttons disabled, and it writes at once, without Zapisz.
    page.check("chk_prac", false);
    EXPECT_EQ(reread(ewa).plan, flag::no);
}

TEST_F(EmployeesPageTest, AnArchivedEmployeeLeavesTheListAndCanBeRestored)
{
    page.click("Usuń");
    EXPECT_EQ(page.grid("grid").column("Imię"), QStringList{u"Ola"_s});
    // After the click on this header, archived Ewa can be found in the list again, which restoring
    // her depends on.
    page.grid("grid").click_header("Imię");
    page.grid("grid").click("Ewa");
    EXPECT_EQ(page.text("lab_status"), u"archiwalny"_s);
    page.click("Przywróć");
    EXPECT_EQ(reread(ewa).stat_acc, employee_status::active);
}

TEST_F(EmployeesPageTest, AClickSetsOnlyAMissingPhoto)
{
    page.select_tab("Ważne daty");
    page.click("pic_prac"); // Ewa has one, so nothing is asked
    page.press(Qt::Key_Down);
    const QString photo = home.filePath(u"ola.jpg"_s);
    QImage(8, 8, QImage::Format_RGB32).save(photo);
    // The file is chosen in advance for Ola's click. Ewa's click came before it, so a file dialog
    // there would have had no answer.
    driver.pick_file(photo);
    page.click("pic_prac");
    EXPECT_EQ(reread(ola).pic_plk, QDir::toNativeSeparators(photo));
}

TEST_F(EmployeesPageTest, WithoutEmployeesNothingIsPlanned)
{
    ws.db.remove(ewa);
    ws.db.remove(ola);
    widget.refresh();
    EXPECT_EQ(page.text("lab_status"), u"...."_s);
    // The calendar opens even with no employee, and the right click is what brings the first
    // message.
    driver.expect_dialog("kalend", [](Window calendar) { calendar.right_click("2024.05.08"); });
    page.click("Maj");
    driver.expect_dialog("plan_urlop");
    page.click("Plan urlopów");
    EXPECT_EQ(driver.messages(),
              (QStringList{u"Wskaż pracownika..."_s, u"Musisz wprowadzić do kartoteki chociaż jednego pracownika"_s}));
}

TEST_F(EmployeesPageTest, WorkingHoursArePlannedFromTheCalendar)
{
    // The hours dialog opens from inside the calendar, so its handler is registered within the
    // calendar's handler. Saving the hours closes both, and the database is read once the outer
    // click has returned.
    driver.expect_dialog("kalend", [&](Window calendar) {
        EXPECT_EQ(calendar.title(), u"Kalendarz - pracownik: (1)  Ewa Zielińska  -  Fryzjer"_s);
        driver.expect_dialog("graf_dnia", [&](Window dialog) {
            EXPECT_EQ(dialog.text("pole_godzina2"), u"16:00"_s);
            dialog.fill("pole_godzina1", "17:00");
            dialog.click("Zapisz");
            // A start of 17:00 after the end of 16:00 is refused with one message, and the dialog
            // stays open for a correction.
            EXPECT_EQ(driver.take_messages().size(), 1);
            dialog.fill("pole_godzina1", "09:30");
            // 8 May 2024 is a Wednesday. Ticking Fridays adds the 10th, while Thursday the 9th
            // gets no shift, so two Grafik rows are expected.
            dialog.check("piątki");
            dialog.click("Zapisz");
        });
        calendar.right_click("2024.05.08");
        EXPECT_FALSE(calendar.is_open());
    });
    page.click("Maj");
    EXPECT_EQ(ws.db.count<Grafik>(), 2);
    // 09:30 to 16:00 is 6.5 hours, or 390 minutes.
    EXPECT_EQ(find_shift(ws.db, 1, {2024, 5, 10}).value().czas, 390);
    driver.expect_dialog("kalend", [](Window calendar) {
        EXPECT_EQ(calendar.find("2024.05.10")->accessibleDescription(), u"dyżur 09:30-16:00"_s);
        EXPECT_EQ(calendar.find("2024.05.09")->accessibleDescription(), QString());
    });
    page.click("Maj");

    // Opened for the whole salon, the calendar passes the double-clicked day on through the
    // workstation's glob_data.
    driver.expect_dialog("kalend", [](Window calendar) { calendar.double_click("2024.05.02"); });
    page.click("Kalendarz ogólny");
    EXPECT_EQ(*ws.glob_data, QDate(2024, 5, 2));
}

TEST_F(EmployeesPageTest, AHistoryLineMovesOnlyToAKnownEmployee)
{
    AnalObr line = add(AnalObr{.time_rej = Moment(today), .pracownik = 1, .uslugi = 200});
    // This line and the material below belong to the same employee and day but must stay off the
    // history list, which shows one row later on.
    add(AnalObr{.time_rej = Moment(today), .pracownik = 1, .typ_rek = u"Z"_s});
    add(AnalObr{.time_rej = Moment(today), .pracownik = 1, .stat_tm = item_kind::material});
    page.select_tab("Historia");
    page.click("Popraw");
    page.screenshot("staff_history");
    page.fill("pole_procent", "99,5");
    // Code 9 belongs to nobody, so the whole correction is refused: the percentage typed with it
    // must not reach the row either.
    page.fill("pole_prac", "9");
    page.click("bt_zap");
    EXPECT_EQ(driver.last_message(), u"Nie ma pracownika o takim kodzie."_s);
    EXPECT_EQ(reread(line).prowizja, 0);

    page.fill("pole_prac", "2");
    page.click("bt_zap");
    line = reread(line);
    EXPECT_EQ(line.prac_opis, u"Ola Bąk"_s);
    // 99,5 % of 200 is 199.
    EXPECT_EQ(line.prowizja, 199);
    EXPECT_EQ(page.grid("grid_hist").column("Pracownik"), QStringList{u"2"_s});

    page.fill("pole_od", dtoc(today.addDays(1)));
    page.click("odśwież listę");
    EXPECT_EQ(driver.last_message(), u"Koniec okresu nie może być wcześniejszy niż jego początek."_s);
    // The period now starts after it ends, so it is refused and the old list stays in place.
    EXPECT_EQ(page.grid("grid_hist").count(), 1);
}

TEST_F(EmployeesPageTest, AnAbsenceIsAlwaysOfTheEmployeeOnTheCard)
{
    // Ola's absence is in the register although the card is Ewa's. Clicking that row must not make
    // the next new entry Ola's.
    add(DniNob{.pracownik = 2, .prac_opis = u"Bąk Ola  [2]"_s, .data_od = today, .data_do = today, .rodzaj = 5});
    driver.expect_dialog("rej_wol", [&](Window dialog) {
        EXPECT_TRUE(dialog.is_enabled("zapisz"));
        dialog.grid("grid").click(0);
        // A stored entry cannot be saved again; Nowy wpis is what makes saving possible.
        EXPECT_FALSE(dialog.is_enabled("zapisz"));
        dialog.click("Nowy wpis");
        dialog.click("zapisz");
        EXPECT_TRUE(dialog.is_enabled("zapisz"));
        dialog.grid("grid").click("Bąk");
        // The answer is queued before the click because deleting asks for confirmation. Once Ola's
        // entry is gone, the new one is the single row left to check.
        driver.answer(Answer::yes);
        dialog.click("Usuń wpis");
    });
    page.click("Ewidencja przerw");

    const DniNob absence = only<DniNob>();
    EXPECT_EQ(absence.pracownik, 1);
    EXPECT_EQ(absence.prac_opis, u"Zielińska Ewa  [1]"_s);
    EXPECT_EQ(absence.rodzaj, 5);
}

TEST_F(EmployeeWindows, ThePickerRefusesATakenCodeAndReturnsTheNewEmployee)
{
    driver.expect_dialog("get_prac", [&](Window picker) {
        picker.click("Nowy");
        picker.type("Łoś");
        // Ola has code 2. The refusal leaves the card open with what was typed, so changing the
        // code is enough to save it.
        picker.fill("pole_kod", "2");
        picker.click("Zapisz");
        EXPECT_EQ(driver.last_message(), u"Ten kod ma już inny pracownik. Wpisz inny kod."_s);
        picker.fill("pole_kod", "40");
        picker.click("Zapisz");
        picker.click("OK");
    });
    const Prac chosen = get_prac(nullptr, ws).value();
    EXPECT_EQ(chosen.kod, 40);
    // Łoś becomes LOS without Polish letters, followed by group F carried over from the current
    // card. Unlike on the employees page, the plan flag is not carried over.
    EXPECT_EQ(chosen.nazwa + chosen.grupa, u"LOSF"_s);
    EXPECT_EQ(chosen.email + chosen.plan, QString());
    EXPECT_EQ(chosen.data_zat, today);
    EXPECT_EQ(reread(ola).nazwisko, u"Bąk"_s);
}

TEST_F(EmployeeWindows, ThePickersCardFollowsTheSearch)
{
    PrintSpy printer(ws);
    driver.expect_dialog("get_prac", [](Window picker) {
        // Typing ba finds Bąk, whose nazwa is stored as BAK, and the card changes to her without a
        // click in the list.
        picker.type("ba");
        EXPECT_EQ(picker.text("pole_imie"), u"Ola"_s);
        picker.screenshot("get_prac");
        picker.click("Usuń");
        EXPECT_EQ(picker.text("comm_usun"), u"Przywróć"_s);
        picker.click("drukuj listę");
    });
    // The picker is left without OK, so it returns no employee, yet the archiving done inside it
    // stands.
    EXPECT_FALSE(get_prac(nullptr, ws));
    EXPECT_TRUE(is_archived(reread(ola)));
    EXPECT_TRUE(printer.text().contains(u"2 | Bąk Ola | archiwalny"));
}

TEST_F(EmployeeWindows, ThePickerEndsAnEditAtEscAndLetsOnlyManagersChangeCards)
{
    driver.expect_dialog("get_prac", [](Window picker) {
        picker.click("Edycja");
        picker.type("pole_nazwisko", "Nowak");
        // Esc gives up the edit and not the picker: the window stays usable and OK still returns
        // an employee. The typed surname is dropped.
        picker.press(Qt::Key_Escape);
        EXPECT_FALSE(picker.is_editable("pole_nazwisko"));
        EXPECT_TRUE(picker.is_enabled("Nowy") && picker.is_enabled("Edycja"));
        picker.click("OK");
    });
    EXPECT_TRUE(get_prac(nullptr, ws));
    EXPECT_EQ(reread(ewa).nazwisko + reread(ola).nazwisko, u"ZielińskaBąk"_s);

    // With these rights the three card buttons are disabled, and leaving by Koniec returns nobody.
    set_letters(u"S"_s);
    driver.expect_dialog("get_prac", [](Window picker) {
        for (const char* button : {"Nowy", "Edycja", "Usuń"})
            EXPECT_FALSE(picker.is_enabled(button)) << button;
        picker.click("Koniec");
    });
    EXPECT_FALSE(get_prac(nullptr, ws));
}

} // namespace
} // namespace hrb
