/*
 * Turns numbers, states and dates into RGB colours, and stored settings into a colour scheme and
 * font texts. Lookups by number go through `pick`, which counts from 1, clamps the channels and
 * falls back to a colour that its caller names, so a number outside the table never becomes an
 * index. `INIT_KOLOR` and `INIT_FONT` start from built-in defaults that the workstation's stored
 * values may replace. `def_coloz` needs a `ServiceGroups` read beforehand, because a group's place
 * in that list decides its colour.
 */
#include "library/colours.h"

namespace hrb::library {
namespace {

constexpr Rgb white{255, 255, 255};
constexpr Rgb light_grey{240, 240, 240};
constexpr Rgb silver{192, 192, 192};
constexpr Rgb kol_bad{180, 180, 180};
constexpr Rgb red{255, 0, 0};
constexpr Rgb amber{192, 128, 0};
constexpr Rgb yellow{255, 255, 0};
constexpr Rgb green{0, 255, 0};
constexpr Rgb cyan{0, 255, 255};

/// Numbers for `check_kolor`: "n" of the letters, "t" of the background.
struct ColourSettings {
    static constexpr QStringView file = u"COLORS.MEM";
    Variables variables()
    {
        return {HRB_VARIABLE(kol_1n), HRB_VARIABLE(kol_1t), HRB_VARIABLE(kol_2n),
                HRB_VARIABLE(kol_2t), HRB_VARIABLE(kol_3n), HRB_VARIABLE(kol_3t)};
    }

    // Defaults as numbers of `basic_colour`: black (2) on yellow (7) here, black on red (5) in the
    // next pair and white (1) on green (9) in the last.
    int kol_1n = 2, kol_1t = 7;
    int kol_2n = 2, kol_2t = 5;
    int kol_3n = 1, kol_3t = 9;
};

struct FontSettings {
    static constexpr QStringView file = u"FONTY.MEM";
    Variables variables()
    {
        return {HRB_VARIABLE(fon_b), HRB_VARIABLE(fon_sb), HRB_VARIABLE(fon_p), HRB_VARIABLE(fon_sp)};
    }

    QString fon_b = u"Arial"_s;
    int fon_sb = 14;
    QString fon_p = u"Arial"_s;
    int fon_sp = 18;
};

Rgb limited(Rgb colour)
{
    return {std::clamp(colour.red, 0, 255), std::clamp(colour.green, 0, 255), std::clamp(colour.blue, 0, 255)};
}

/// Colours are numbered from 1.
Rgb pick(std::span<const Rgb> colours, int number, Rgb otherwise)
{
    // The range test comes first, since only then is `number - 1` a valid index. The 0 that
    // `toInt` gives for a text that is no number falls to `otherwise`.
    return number >= 1 && number <= std::ssize(colours) ? limited(colours[number - 1]) : otherwise;
}

Rgb basic_colour(int number)
{
    // The position is the number that the settings hold, so another order would change colours
    // already chosen: 1 is white, 5 red, 9 green.
    static constexpr std::array<Rgb, 16> colours{{white,
                                                  {0, 0, 0},
                                                  {64, 64, 64},
                                                  silver,
                                                  red,
                                                  {128, 0, 0},
                                                  yellow,
                                                  {128, 128, 0},
                                                  green,
                                                  {0, 128, 0},
                                                  cyan,
                                                  {0, 128, 128},
                                                  {0, 0, 255},
                                                  {0, 0, 128},
                                                  {255, 0, 255},
                                                  {128, 0, 128}}};
    return pick(colours, number, white);
}

// On the due day the time decides between amber and yellow, on other days between red and green.
// At 10:00, something due at 09:00 today is amber, at 12:00 today yellow, yesterday red and
// tomorrow green.
Rgb urgency_colour(Moment due, Moment now)
{
    if (due.date() == now.date())
        return due < now ? amber : yellow;
    return due < now ? red : green;
}

} // namespace

ServiceGroups ServiceGroups::read(Database& db, int dl_ozn)
{
    ServiceGroups groups{.dl_ozn = dl_ozn};
    db.each<Uslugi>(by_tag(tags::uslugi2),
                    [&](const Uslugi& service) { groups.tb_ozn << padr(service.oznaczenie, dl_ozn); });
    // Several services can share a prefix. The first of equal entries is kept, so the groups stay
    // in the order in which the services were read.
    groups.tb_ozn.removeDuplicates();
    return groups;
}

Rgb def_coloz(const QString& oznaczenie, const ServiceGroups& groups)
{
    // At least 1, so that an empty list does not lead to a division by zero below.
    const int lp_ozn = std::max(1, static_cast<int>(groups.tb_ozn.size()));
    const auto index = static_cast<int>(groups.tb_ozn.indexOf(padr(oznaczenie, groups.dl_ozn)));
    // A mark without a group takes the place after the last one. Places stop at 40, so groups
    // beyond that share a colour.
    const int place = std::min((index < 0 ? lp_ozn : index) + 1, 40);
    // With 4 groups the step is 50: the first gives {200, 125, 90}, the last {50, 200, 240}, and
    // an unknown mark at place 5 gives {0, 225, 290}, whose blue is cut to 255.
    const int shift = place * (200 / lp_ozn);
    return limited({250 - shift, 100 + place * (100 / lp_ozn), 40 + shift});
}

Rgb line_kol(const QString& nr, const std::array<Rgb, 9>& colours)
{
    return pick(colours, nr.toInt(), light_grey);
}

Rgb fun_kol_mies(int msi, const MonthColours& colours)
{
    return pick(colours, msi, kol_bad);
}

Rgb fun_kol_miesR(int msi, QDate dtd, QDate dtv, const MonthColours& colours)
{
    return dtd > dtv ? red : fun_kol_mies(msi, colours);
}

// The two moments count only for "NEW", and `system` only for a state that is none of the three.
Rgb fun_kol_stat(const QString& state, Moment due, const QString& system, Moment now)
{
    if (state == u"NEW")
        return urgency_colour(due, now);
    if (state == u"AKT")
        return cyan;
    if (state == u"DEL")
        return silver;
    return system == u"QWP" || system == u"TNQ" ? white : light_grey;
}

QString check_kolor(int nr)
{
    const Rgb colour = basic_colour(nr);
    return u"%1,%2,%3"_s.arg(colour.red).arg(colour.green).arg(colour.blue);
}

ColourScheme INIT_KOLOR(Workstation& ws)
{
    ColourSettings chosen;
    ws.load(chosen);
    // Of each pair "t" becomes the background and "n" the letters; a stored number outside 1 to 16
    // turns white. The colour of the sort column is fixed here.
    return {.col_back = basic_colour(chosen.kol_1t),
            .col_fore = basic_colour(chosen.kol_1n),
            .col_bczyt = basic_colour(chosen.kol_2t),
            .col_fczyt = basic_colour(chosen.kol_2n),
            .col_sort = {206, 204, 187}};
}

MenuFonts INIT_FONT(Workstation& ws)
{
    FontSettings chosen;
    ws.load(chosen);
    // Both texts go into one `arg` call, so a percent sign in a font's name is not taken for a
    // place marker.
    const auto font = [](const QString& name, int size) { return u"\"%1\",%2"_s.arg(name, str(size, 2)); };
    return {font(chosen.fon_b, chosen.fon_sb), font(chosen.fon_p, chosen.fon_sp)};
}

} // namespace hrb::library
