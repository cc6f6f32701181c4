/*
 * Makes up people and tax numbers by drawing from fixed lists with the caller's Dice. Nothing is
 * stored or checked for repeats, so two people can share a name or even a number. The draws repeat
 * with the same seed, so adding a name to a list or changing the order of the draws alters
 * everything generated afterwards.
 */
#include "sample/salon.h"

namespace hrb::sample {

namespace {

// One string split at its spaces. The space at the end of each line is needed, or the names on
// either side of the break would become one.
const QStringList women_names =
    u"Anna Maria Katarzyna Małgorzata Agnieszka Barbara Ewa Magdalena Elżbieta Joanna Aleksandra Monika Zofia Teresa "
    "Natalia Julia Karolina Marta Beata Dorota Halina Jolanta Iwona Grażyna Paulina Justyna Alicja Renata Sylwia "
    "Urszula Agata Patrycja Izabela Hanna Weronika Emilia Wiktoria Edyta Bożena Łucja Żaneta Kinga Dominika Olga"_s
        .split(u' ');

const QStringList men_names =
    u"Piotr Krzysztof Andrzej Tomasz Paweł Jan Michał Marcin Jakub Adam Marek Łukasz Grzegorz Mateusz Wojciech Mariusz "
    "Dariusz Maciej Rafał Robert Kamil Jacek Bartosz Szymon Przemysław Artur"_s.split(u' ');

// Masculine forms, from which feminine makes those for women.
const QStringList surnames =
    u"Nowak Kowalski Wiśniewski Wójcik Kowalczyk Kamiński Lewandowski Zieliński Szymański Woźniak Dąbrowski Kozłowski "
    "Jankowski Mazur Kwiatkowski Wojciechowski Krawczyk Kaczmarek Piotrowski Grabowski Zając Pawłowski Michalski Król "
    "Wieczorek Jabłoński Wróbel Nowakowski Majewski Olszewski Stępień Malinowski Jaworski Adamczyk Dudek Nowicki Pawlak "
    "Górski Witkowski Walczak Sikora Baran Rutkowski Michalak Szewczyk Ostrowski Tomaszewski Pietrzak Duda Zalewski "
    "Wróblewski Jasiński Marciniak Zawadzki Sadowski Bąk Jakubowski Wilk Chmielewski Borkowski Włodarczyk Sokołowski "
    "Szczepański Sawicki Kucharski Lis Maciejewski Kubiak Kalinowski Mazurek Wysocki Kołodziej Kaźmierczak Czarnecki "
    "Sobczak Konieczny Urbański Głowacki Wasilewski Sikorski Zakrzewski Krajewski Krupa Laskowski Ziółkowski Gajewski "
    "Mróz Brzeziński Szulc Szymczak Makowski Baranowski Przybylski Kaczmarczyk Borowski Błaszczyk Adamski Górecki "
    "Chojnacki Kania Leszczyński Janik Szczepaniak Czerwiński Kozioł Mucha Lipiński Wesołowski Kozak Cieślak Kowalewski "
    "Andrzejewski Mikołajczyk Jarosz Musiał Zięba Kowalik Kołodziejczyk Markowski Brzozowski Kopeć Nowacki Orłowski "
    "Domański Żak Tomczyk Kurek Piątek Pawlik Tkaczyk Markiewicz Stankiewicz Polak Wawrzyniak Kruk Wierzbicki Jóźwiak "
    "Łuczak Łapiński Śliwiński Świątek Żukowski Żurek Ćwikliński Bednarek Urban Stasiak Sowa Domagała Gołębiowski "
    "Ratajczak Olejnik Wrona Kasprzak Milewski Matusiak Bielecki Sosnowski Dobrowolski Kulesza Rogowski Niemiec "
    "Filipiak Florek Hoffmann Hinc Iwański Ignaczak Rybak Romanowski Trzciński Turek Labuda Formela Konkol Bieszke"_s
        .split(u' ');

const QStringList streets =
    u"Świętojańska Morska Starowiejska Abrahama Legionów Wielkopolska Chwaszczyńska Kwiatowa Lipowa Słoneczna Polna "
    "Leśna Ogrodowa Mickiewicza Słowackiego Żeromskiego Kościuszki Szkolna Brzozowa Łąkowa Portowa Kaszubska"_s.split(
        u' ');

// Each # in the postal pattern becomes a random digit, and a pattern without one is a fixed code.
struct Town {
    QString name;
    QString postal_pattern;
};

// Gdynia is listed three times, so half of all people live there.
const Town towns[] = {{u"Gdynia"_s, u"81-3##"_s}, {u"Gdynia"_s, u"81-5##"_s}, {u"Gdynia"_s, u"81-1##"_s},
                      {u"Sopot"_s, u"81-7##"_s},  {u"Gdańsk"_s, u"80-2##"_s}, {u"Rumia"_s, u"84-230"_s}};

const QString mobile_patterns[] = {u"50# ### ###"_s, u"51# ### ###"_s, u"60# ### ###"_s, u"66# ### ###"_s,
                                   u"69# ### ###"_s, u"79# ### ###"_s, u"88# ### ###"_s};

QString feminine(const QString& surname)
{
    // Kowalski becomes Kowalska and Konieczny becomes Konieczna, while Nowak and others with
    // different endings stay as they are.
    return surname.endsWith(u"ki") || surname.endsWith(u"ny") ? surname.chopped(1) + u'a' : surname;
}

} // namespace

Person invent_person(Dice& dice, bool man, QDate today)
{
    const QString& surname = dice.one_of(surnames);
    const Town& town = dice.one_of(towns);
    const QString& street = dice.one_of(streets);
    // The members are initialised in the order written, which fixes the order of the draws. Years
    // are counted as 365 days, so the youngest can be a few days short of 19.
    return {.imie = dice.one_of(man ? men_names : women_names),
            .nazwisko = man ? surname : feminine(surname),
            .kod_poczt = dice.digits(town.postal_pattern),
            .miasto = town.name,
            .adres = u"ul. %1 %2"_s.arg(street).arg(dice.between(1, 120)),
            .komorka = dice.digits(dice.one_of(mobile_patterns)),
            .data_ur = today.addDays(-dice.between(19 * 365, 62 * 365))};
}

QString invent_nip(Dice& dice)
{
    // One weight for each of the nine digits before the check digit, so the pattern below must
    // keep that number of digits.
    constexpr int weights[] = {6, 5, 7, 2, 3, 4, 5, 6, 7};
    for (;;) {
        const QString start = dice.digits(u"58#-###-##-#"_s);
        const QString digits = digits_of(start);
        int sum = 0;
        for (int i = 0; i < digits.size(); ++i)
            sum += weights[i] * digits[i].digitValue();
        // The check digit is the weighted sum modulo 11. For 580-000-00-0 the sum is 30 + 40 = 70,
        // which leaves 4 and gives 580-000-00-04. For 580-000-01-0 it is 76, which leaves 10, and
        // as that is no single digit a new number is drawn.
        if (const int check = sum % 11; check < 10)
            return start + QString::number(check);
    }
}

} // namespace hrb::sample
