/*
 * Tests the records kept for a client: quick registration, merging two clients, dated measurement
 * entries with photos, and the register of filed documents. Client 57 from the fixture is the
 * subject of nearly every test. Modal dialogs are scripted before the call that opens them,
 * whereas the measurements window is opened first and then driven step by step. Answers and file
 * choices must be queued before the click that asks for them. The document tests also compare the
 * register and its files on disk.
 */
#include "clients/documents.h"
#include "clients/measurements.h"
#include "clients/merge.h"
#include "clients/ui/document_panel.h"
#include "clients/ui/measurements_window.h"
#include "clients/ui/merge_dialog.h"
#include "clients/ui/new_client.h"
#include "platform/files.h"
#include "support/driver.h"
#include "support/grid_driver.h"
#include "support/salon.h"

namespace hrb {
namespace {

using testing::ElementsAre;

class ClientRecords : public SalonTest {
protected:
    QString file(const QString& name)
    {
        replace_file(home.filePath(name), "treść");
        return home.filePath(name);
    }

    QString photo(const QString& name)
    {
        // A real image is written, since the windows under test load and show it.
        QImage image(320, 200, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        image.save(home.filePath(name));
        return home.filePath(name);
    }

    // Each call builds a new archive object, so one call sees the entries of another only through
    // the stored register.
    DocumentArchive archive(Workstation& on) { return {on, {}, 57, DocumentArchive::Lines::with_rekord}; }

    Klienci lacka = add(Klienci{
        .kod = 57, .nazwa = u"LACKA"_s, .imie = u"Żaneta"_s, .nazwisko = u"Łącka"_s, .komorka_0 = u"601234567"_s});
    Driver driver;
};

TEST_F(ClientRecords, QuickRegistrationShowsLikelyDuplicatesButRefusesNone)
{
    driver.expect_dialog("new_kl", [](Window form) {
        EXPECT_FALSE(form.is_enabled("Gotowe-zapisz"));
        form.type("pole_nazwisko", "łąck");
        EXPECT_THAT(form.grid("grid").column("Imię"), ElementsAre(u"Żaneta"_s));
        form.screenshot("new_kl");
        // The number typed so far no longer fits the known client's 601234567, so the suggestion
        // disappears. Registration goes ahead either way.
        form.type("pole_telefon", "601 3");
        EXPECT_EQ(form.grid("grid").count(), 0);
        form.press(Qt::Key_Return);
    });
    const Klienci added = new_kl(nullptr, ws).value();
    // The code follows the highest one in use, 57.
    EXPECT_EQ(added.kod, 58);
    EXPECT_EQ((QStringList{added.nazwisko, added.nazwa, added.komorka_0}),
              (QStringList{u"Łąck"_s, u"LACK"_s, u"6013"_s}));
}

TEST_F(ClientRecords, AMergeMovesEverythingOrNothing)
{
    add(Klienci{.kod = 9});
    add(Zlecenia{.klient = 9});
    add(Pomiary{.kod = 9});
    add(Schedul{.klient = 9});
    add(Faktury{.nabywca = 9});
    add(Zaliczki{.klient = 9});
    const Obroty sale = add(Obroty{.kontrahent = 9, .rodzaj = stock_document::sale});
    const Obroty purchase = add(Obroty{.kontrahent = 9, .rodzaj = stock_document::purchase});
    // A client cannot be merged into itself, into code 0 or into a client who does not exist.
    for (const int target : {9, 0, 1234})
        EXPECT_FALSE(merge_clients(ws.db, 9, target));

    expect_all_or_nothing([&] { merge_clients(ws.db, 9, 57); });
    EXPECT_THAT((std::vector{only<Zlecenia>().klient, only<Pomiary>().kod, only<Schedul>().klient,
                             only<Faktury>().nabywca, only<Zaliczki>().klient, reread(sale).kontrahent}),
                testing::Each(57));
    // The purchase carries the same number 9 but keeps it: in a movement only the kind tells
    // whether the contractor is a client.
    EXPECT_EQ(reread(purchase).kontrahent, 9);

    driver.expect_dialog("move_kl", [&](Window form) {
        // Merging back works because client 9 remained on file after the first merge.
        form.fill("pole_na", "9");
        form.screenshot("move_kl");
        driver.answer(Answer::yes);
        form.click("START");
    });
    move_kl(nullptr, ws, 57);
    EXPECT_EQ(only<Zlecenia>().klient, 9);
    EXPECT_EQ(driver.last_message(), u"Gotowe..."_s);
}

TEST_F(ClientRecords, ALongTextKeepsABlankAtAJointAndItsFirstThousandCharacters)
{
    // The blank is the 250th character, where trimming a stored piece would lose it. The text has
    // 1200 characters, of which the first 1000 survive the round trip through the database.
    const QString text = QString(249, u'a') + u' ' + QString(950, u'b');
    Pomiary row;
    set_long_text(row, &Pomiary::info_1, text);
    EXPECT_EQ(long_text(reread(add(row)), &Pomiary::info_1), text.left(1000));
}

TEST_F(ClientRecords, ANewEntryKeepsItsPhotoAndWhatAClosingWroteMeanwhile)
{
    dane_kli(nullptr, ws, 57);
    const Window window = driver.window("dane_kli");
    window.click("Nowy wpis / korekta");
    window.fill("p8", "72,5");
    window.fill("pole_zab", "masaż");
    driver.pick_file(photo(u"przed.jpg"_s));
    window.click("img2");
    // This row for the same day arrives after the entry was begun. Saving must join it, keeping
    // its treatment text ahead of the typed one, and not add a second row or overwrite it.
    add(Pomiary{.kod = 57, .data = today, .zab_1 = u"Henna brwi"_s});
    window.click("Zarejestruj dane...");
    window.screenshot("dane_kli");

    const Pomiary saved = only<Pomiary>();
    EXPECT_EQ(saved.pomiar_8, 72.5_d);
    EXPECT_EQ(saved.zab_1, u"Henna brwi\nmasaż"_s);
    EXPECT_EQ(saved.pic_2, QDir::toNativeSeparators(home.filePath(u"przed.jpg"_s)));
}

TEST_F(ClientRecords, BothEntriesOfOneDateCanBeCorrectedAndACancelledDialogErasesNoPath)
{
    const Pomiary first = add(Pomiary{.kod = 57, .data = today, .pomiar_1 = 31, .pic_1 = u"z:\\stare.jpg"_s});
    const Pomiary second = add(Pomiary{.kod = 57, .data = today, .pomiar_1 = 32});
    dane_kli(nullptr, ws, 57);
    const Window window = driver.window("dane_kli");
    // An empty choice stands for a cancelled file dialog, which must leave the stored path alone.
    driver.pick_file({});
    window.click("img1");
    // Both entries share client and date, so the correction has to follow the selected row and
    // cannot look it up by those two.
    window.grid("Grid2").click(1);
    window.click("bt_new");
    window.fill("p1", "33");
    // The same button starts a correction and, pressed again, saves it.
    window.click("bt_new");

    EXPECT_EQ(reread(first).pic_1, first.pic_1);
    EXPECT_EQ(reread(first).pomiar_1, 31);
    EXPECT_EQ(reread(second).pomiar_1, 33);
}

TEST_F(ClientRecords, EscPutsAnEnlargedPhotoAwayAndKeepsTheEntry)
{
    add(Pomiary{.kod = 57, .data = today, .pic_1 = photo(u"przed.jpg"_s)});
    dane_kli(nullptr, ws, 57);
    const Window window = driver.window("dane_kli");
    window.click("bt_new");
    window.click("img1");
    // Escape is taken by the enlarged photo first; the entry behind it stays open for editing.
    window.press(Qt::Key_Escape);
    EXPECT_FALSE(window.is_visible("img_big"));
    EXPECT_TRUE(window.is_editable("p1"));
}

TEST_F(ClientRecords, TheRegisterKeepsItsFormatAndAnotherWorkstationsEntries)
{
    const QString path = ws.path(u"dokument/O_000057.LST");
    const auto other = other_workstation();
    // add() returns a refusal, so an empty result means the document was filed.
    EXPECT_FALSE(archive(ws).add({file(u"zgoda.pdf"_s), u"Zgoda żony"_s}));
    const DocumentEntry mine = archive(ws).entries().at(0);
    // The register has fixed columns padded with blanks: the second part starts at byte 48, the
    // description at 204 and the format at 307. Polish letters take one byte each, as \xBF for ż,
    // so the padding counts bytes and characters alike.
    EXPECT_EQ(read_file(path), QByteArray("     120240314100000ANNA     1").leftJustified(48) +
                                   QByteArray("     0").leftJustified(156) +
                                   QByteArray("Zgoda \xBFony").leftJustified(103) + "PDF          0\r\n");
    EXPECT_EQ(read_file(ws.path(u"dokument/O_000057_001.PDF")), "treść");

    // With false the file is not copied into the archive, and file_of later gives its original
    // path.
    EXPECT_FALSE(archive(*other).add({file(u"wyniki.txt"_s), u"Wyniki"_s, false}));
    // The entry was read before the other workstation added its own, so removing it must work on
    // the register as it is now.
    archive(ws).remove(mine);
    ASSERT_EQ(archive(ws).entries().size(), 1U);
    EXPECT_EQ(archive(ws).file_of(archive(ws).entries()[0]), home.filePath(u"wyniki.txt"_s));
}

TEST_F(ClientRecords, ADocumentThatCannotBeFiledLeavesNoEntry)
{
    EXPECT_EQ(archive(ws).add({file(u"a.docx"_s), u"opis"_s}), DocumentRefusal::unknown_format);
    EXPECT_EQ(archive(ws).add({file(u"a.doc"_s), u" "_s}), DocumentRefusal::no_description);
    // The file would stay where it is, so its full path must fit the register; this name alone has
    // over 150 characters.
    EXPECT_EQ(archive(ws).add({file(QString(150, u'a') + u".doc"_s), u"opis"_s, false}),
              DocumentRefusal::path_not_storable);
    EXPECT_THROW((void)archive(ws).add({home.filePath(u"nie ma.pdf"_s), u"opis"_s}), Failure);
    EXPECT_TRUE(archive(ws).entries().empty());
    // Slashes and dots in the stored format are left out of the file name, so the path stays
    // within the document folder.
    EXPECT_EQ(archive(ws).file_of({.num_ewid = 1, .rodzaj = u"/.."_s}), ws.path(u"dokument/O_000057_001."));
}

TEST_F(ClientRecords, OnlyItsAuthorOrAnAdministratorDeletesADocument)
{
    driver.expect_dialog("doks_kln", [&](Window window) {
        window.click("Nowy");
        driver.pick_file(photo(u"znamię.jpg"_s));
        window.click("szukaj");
        window.type("Znamię na karku");
        window.screenshot("doks_kln");
        window.press(Qt::Key_Return);
        window.click("Otwórz ten plik");

        // The user changes while the window is open, so the right to delete has to be checked at
        // the click. The document was filed by the earlier user, and only the administrator's
        // letter lets someone else remove it.
        ws.user.set({.has_user = u"EWA"_s, .has_status = u"D"_s});
        window.click("Skasuj plik");
        EXPECT_EQ(window.grid("Grid1").count(), 1);
        set_letters(u"A"_s);
        driver.answer(Answer::yes);
        window.click("Skasuj plik");
        EXPECT_EQ(window.grid("Grid1").count(), 0);
    });
    doks_kln(nullptr, ws, lacka);
    // The program was given the archived copy, not the picked original.
    EXPECT_THAT(desktop().opened, ElementsAre(ws.path(u"dokument/O_000057_001.JPG")));
}

} // namespace
} // namespace hrb
