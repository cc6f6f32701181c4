/*
 * Tests the supplier register, both through its functions and through the dialog that returns a
 * chosen supplier. The fixture enters two suppliers, which get codes 1 and 2 in the order of their
 * declaration, so swapping those members would break the expected codes. Dialog tests hand a
 * script to the driver before the window opens, and the script must close the window for dostawcy
 * to return.
 */
#include "catalogue/suppliers.h"
#include "catalogue/ui/supplier_register.h"
#include "support/driver.h"
#include "support/grid_driver.h"
#include "support/salon.h"

namespace hrb {
namespace {

class Suppliers : public SalonTest {
protected:
    // The short name is derived from the full one on each save, and value() demands that the card
    // was accepted.
    Dostawcy enter(Dostawcy card)
    {
        card.nazwa = supplier_short_name(card.nazwa_1);
        return save_supplier(ws, card).value();
    }

    /// The code handed back; 0 for none.
    int pick(const Driver::Script& script)
    {
        driver.expect_dialog("dostawcy", script);
        return dostawcy(nullptr, ws).value_or(Dostawcy{}).kod;
    }

    Dostawcy uroda = enter({.nazwa_1 = u"Uroda Hurt"_s, .miasto = u"Łódź"_s, .nip = u"725-10-20-304"_s});
    Dostawcy lok = enter({.nazwa_1 = u"Złoty Lok"_s, .miasto = u"Gdynia"_s, .adres = u"Łódzka 4"_s});
    Driver driver;
};

TEST_F(Suppliers, AnArchivedSupplierKeepsItsCodeAndADeletedOneFreesIt)
{
    const Dostawcy nameless = add(Dostawcy{.kod = 3, .nazwa = u"X"_s});
    add(Dostawcy{.kod = 4, .nazwa_1 = u"Czwarty"_s});
    // The same call archives this supplier, deletes the one without a full name and, used again,
    // restores an archived card.
    remove_or_restore_supplier(ws.db, lok.recno);
    expect_all_or_nothing([&] { EXPECT_EQ(enter({.nazwa_1 = u"Piąty"_s}).kod, 5); });
    remove_or_restore_supplier(ws.db, nameless.recno);
    EXPECT_FALSE(save_supplier(ws, nameless));
    // A new card takes the lowest free code: 5 while the archived 2 was still held, 3 once that
    // card was deleted.
    EXPECT_EQ(enter({.nazwa_1 = u"Trzeci"_s}).kod, 3);

    // The copy in lok still says current; saving it must not bring the archived card back.
    EXPECT_EQ(enter(lok).stat_acc, stat_acc::archived);
    remove_or_restore_supplier(ws.db, lok.recno);
    EXPECT_EQ(reread(lok).stat_acc, stat_acc::current);
}

TEST_F(Suppliers, TheSearchesHandOverOnlyWhatTheyFound)
{
    // The search ignores case and Polish accents in names and the separators in tax numbers.
    // Without a match the card is empty and Return picks nothing.
    for (const auto& [typed, kod] : {std::pair{"zlo", 2}, {"725 102", 1}, {"xyz", 0}}) {
        const auto seek = [typed = typed](Window window) {
            window.type("pole_seek", typed);
            EXPECT_EQ(window.is_enabled("Edycja"), !window.text("pole_nazwa").isEmpty());
            window.press(Qt::Key_Return);
        };
        EXPECT_EQ(pick(seek), kod) << typed;
    }
    EXPECT_EQ(pick([](Window window) {
                  window.type("pole_seek", "łód");
                  QStringList found;
                  for (int click = 0; click < 5; ++click) {
                      window.click("szukaj");
                      found << window.text("pole_miasto");
                  }
                  // The first hit matches by town and the second by its street, Łódzka. Two clicks
                  // then show an empty card before the search starts over.
                  EXPECT_EQ(found.join(u','), u"Łódź,Gdynia,,,Łódź"_s);
                  EXPECT_TRUE(window.fits_screen());
                  window.screenshot("dostawcy");
                  window.click("Rezygnacja");
              }),
              0);
}

TEST_F(Suppliers, ASavedCardIsTheChoice)
{
    EXPECT_EQ(pick([this](Window window) {
                  window.click("Nowy");
                  // An empty card is refused with a message and the window stays open for the rest
                  // of the script.
                  window.click("Zapisz");
                  EXPECT_EQ(driver.last_message(), u"Zbyt mało danych..."_s);
                  window.type("Świat Włosów i Paznokci");
                  window.fill("pole_nip", "PL 111-222");
                  window.click("Zapisz");
              }),
              3);
    const Dostawcy saved = find_supplier(ws.db, 3).value();
    EXPECT_EQ(QStringList({saved.nazwa, saved.nip_0, saved.user}).join(u'|'), u"SWIAT WLOSOW I|PL111222|ANNA"_s);
}

} // namespace
} // namespace hrb
