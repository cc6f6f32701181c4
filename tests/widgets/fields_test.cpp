/*
 * Types into the entry fields of one form through a window driver, then compares the text shown,
 * the value held and the signals sent. A binding moves values between most of those fields and a
 * plain record, and the tests show which members it writes back and when. GoogleTest builds a new
 * fixture for each test, so no typed text carries over from one to the next.
 */
#include "support/driver.h"
#include "widgets/binding.h"
#include "widgets/layout.h"
#include "widgets/maly_form.h"

#include <QCalendarWidget>

namespace hrb {
namespace {

// The tests fill it with designated initialisers, which C++ accepts only in declaration order, so
// moving a member can break them.
struct Person {
    QString nazwa;
    QString opis;
    QString zgoda;
    QString plec;
    int kod = 0;
    Decimal rabat;
    QDate data;
};

struct Card : MalyForm {
    Card() : MalyForm(nullptr, "card", u"Karta"_s)
    {
        // The field pointers below are set by their default initialisers before this body runs, so
        // layout and bindings can use them here. Of these fields, saldo, godzina and poczta are
        // laid out but not bound.
        Column{nazwa, kod, rabat, saldo, data, godzina, poczta, opis, zgoda, plec}.attach_to(this);
        binding.bind(nazwa, &Person::nazwa);
        binding.bind(kod, &Person::kod);
        binding.bind(rabat, &Person::rabat);
        binding.bind(data, &Person::data);
        binding.bind(opis, &Person::opis);
        binding.bind(zgoda, &Person::zgoda, u"T"_s, u"N"_s);
        // The texts stand in the order of the radio buttons, so the second button, Mężczyzna,
        // gives M.
        binding.bind(plec, &Person::plec, {u"K"_s, u"M"_s});
    }

    TextField* nazwa = text_field("nazwa", 6, {.upper = true});
    IntegerField* kod = read_only(integer_field("kod", 6, {.blank_zero = true}));
    DecimalField* rabat = decimal_field("rabat", 6, 2);
    DecimalField* saldo = decimal_field("saldo", 6, 2, {.negative = true});
    DateField* data = date_field("data");
    HourField* godzina = hour_field("godzina");
    TextField* poczta = text_field("poczta", 6, {.mask = u"99-999"_s});
    Memo* opis = memo("opis", 3, 5);
    QCheckBox* zgoda = check_box("zgoda", u"Zgoda"_s);
    RadioGroup* plec = radio_group("plec", {u"Kobieta"_s, u"Mężczyzna"_s});
    Binding<Person> binding;
};

struct Fields : testing::Test {
    Driver driver;
    Card card;
    Window window = driver.show(card);
};

// Width 6 with two decimals leaves three digits before the comma: 12345,678 loses the 4, the 5 and
// the third decimal, giving 123,67. In saldo the minus sign takes a place too, so "-123," becomes
// -12,00. The memo's limit of 5 counts the line break along with a, b, c and d.
TEST_F(Fields, TakeOnlyWhatFitsAndTidyIt)
{
    const struct {
        const char* field;
        const char* typed;
        const char* shown;
    } cases[] = {
        {"nazwa", "żółwiątko", "ŻÓŁWIĄ"},
        {"rabat", "12.5", "12,50"},
        {"rabat", "12345,678", "123,67"},
        {"rabat", ",5", "0,50"},
        {"rabat", "-7x", "7,00"},
        {"rabat", "", "0,00"},
        {"saldo", "-123,", "-12,00"},
        {"saldo", "-", "0,00"},
        {"data", "20240229", "2024.02.29"},
        {"data", "1410-7-15", "1410.07.15"},
        {"data", "", ""},
        {"godzina", "9.30", "09:30"},
        {"godzina", "8", "08:00"},
        {"godzina", "1745", "17:45"},
        {"poczta", "00950", "00-950"},
        {"opis", "ab\ncdefg", "ab\ncd"},
    };
    for (const auto& [field, typed, shown] : cases) {
        window.fill(field, typed);
        EXPECT_EQ(window.text(field), QString::fromUtf8(shown)) << field << ": " << typed;
    }
    window.fill("poczta", "");
    EXPECT_EQ(card.poczta->value(), QString());
}

TEST_F(Fields, TellAHalfTypedValueFromAnEmptyOne)
{
    EXPECT_TRUE(check_fields({card.data, card.godzina}));
    // A half-typed date, a day that does not exist, and one before the earliest accepted. Each
    // refused check adds one message, while the empty fields above passed without one.
    for (const char* typed : {"2024.0", "2023.02.29", "1409.12.31"}) {
        window.fill("data", typed);
        EXPECT_FALSE(card.data->value().isValid()) << typed;
        EXPECT_FALSE(card.binding.check()) << typed;
    }
    EXPECT_EQ(driver.messages().size(), 3);
    EXPECT_EQ(window.focused(), u"data"_s);
    // The binding does not cover this field, so the field itself is asked. The cases are a
    // one-digit minute, hour 25 and minute 60.
    for (const char* typed : {"9:3", "2500", "1260"}) {
        window.fill("godzina", typed);
        EXPECT_FALSE(card.godzina->is_valid() || card.godzina->time()) << typed;
    }
}

TEST_F(Fields, SignalOnlyWhatTheUserDoes)
{
    int edits = 0;
    int commits = 0;
    for (EntryField* field : QList<EntryField*>{card.nazwa, card.rabat, card.data, card.godzina}) {
        on_edit(field, [&] { ++edits; });
        on_commit(field, [&] { ++commits; });
    }
    on_edit(card.opis, [&] { ++edits; });
    on_edit(card.plec, [&] { ++edits; });
    // 12345 has more digits than a user could type here, yet a value set by the program is kept
    // whole and signals nothing.
    card.binding.show({.nazwa = u"Ala"_s, .opis = u"x"_s, .plec = u"M"_s, .rabat = 12345, .data = {2024, 3, 1}});
    card.godzina->set_value(u"10:00"_s);
    window.press("nazwa", Qt::Key_Return);
    EXPECT_EQ(edits + commits, 0);
    EXPECT_EQ(card.rabat->value(), 12345);

    // Two keys make two edits, but the commit waits for Return. A day picked in the calendar
    // further down commits at once.
    window.type("rabat", "15");
    EXPECT_EQ(std::pair(edits, commits), std::pair(2, 0));
    window.press(Qt::Key_Return);
    EXPECT_EQ(std::pair(edits, commits), std::pair(2, 1));

    window.press("data", Qt::Key_F4);
    emit card.findChild<QCalendarWidget*>()->clicked({2024, 3, 14});
    EXPECT_EQ(card.data->value(), QDate(2024, 3, 14));
    EXPECT_EQ(commits, 2);

    // Characters that the field converts are edits too.
    edits = 0;
    window.fill("nazwa", "ż");
    window.fill("rabat", ".");
    EXPECT_EQ(std::pair(edits, commits), std::pair(2, 4));
}

TEST_F(Fields, BindingKeepsWhatAnotherWorkstationSaved)
{
    // The box can stand only for T or N, so "?" has no state of its own. That alone must not count
    // as a change.
    card.binding.show({.nazwa = u"ALA"_s, .zgoda = u"?"_s, .kod = 7, .rabat = 5});
    EXPECT_FALSE(card.binding.is_changed());
    window.fill("rabat", "7,5");
    window.choose("plec", "Mężczyzna");

    Person fresh{.nazwa = u"OLA"_s, .zgoda = u"?"_s};
    // Only rabat and plec were touched, so nazwa and zgoda keep what the fresh record brought.
    card.binding.read_changes_into(fresh);
    EXPECT_EQ(std::tie(fresh.nazwa, fresh.zgoda, fresh.plec, fresh.rabat), std::tuple(u"OLA"_s, u"?"_s, u"M"_s, 7.5_d));
    // This call writes the untouched fields too: OLA gives way to ALA, and "?" to the N of an
    // unticked box.
    card.binding.read_into(fresh);
    EXPECT_EQ(std::tie(fresh.nazwa, fresh.zgoda, fresh.kod), std::tuple(u"ALA"_s, u"N"_s, 7));

    card.binding.set_editable(false);
    EXPECT_FALSE(window.is_editable("opis") || window.is_editable("zgoda"));
    card.binding.set_editable(true);
    EXPECT_TRUE(window.is_editable("nazwa"));
    EXPECT_FALSE(window.is_editable("kod"));
}

} // namespace
} // namespace hrb
