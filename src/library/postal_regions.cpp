/*
 * Finds the voivodeship of a Polish postal code in a constant table of patterns. `fill_kod`
 * flattens the table into one pattern per entry, and `ask_kod` tries those entries in table order
 * until one fits.
 */
#include "library/postal_regions.h"

#include "base/code_pages.h"
#include "library/masks.h"

namespace hrb::library {
namespace {

// `patterns` holds its entries one blank apart; a second blank would make `split` yield an empty
// pattern.
struct Region {
    QStringView name;
    QStringView patterns;
};

// Where regions share a two-digit area, the patterns go deeper: 38-245 is małopolskie but 38-241
// is podkarpackie. A list that runs over two literals needs the blank at the end of the first, or
// two patterns would merge.
constexpr Region regions[] = {
    {u"dolnośląskie", u"5*-*** 67-2**"},
    {u"kujawsko-pomorskie", u"85-*** 86-*** 87-*** 88-*** 89-1** 89-2** 89-4** 89-5**"},
    {u"lubelskie", u"08-5** 20-*** 21-*** 22-*** 23-*** 24-***"},
    {u"lubuskie", u"65-*** 66-*** 67-1** 67-3** 67-4** 68-*** 69-***"},
    {u"łódzkie", u"26-3** 90-*** 91-*** 92-*** 93-*** 94-*** 95-*** 96-1** 96-2** 97-*** 98-*** 99-***"},
    {u"mazowieckie", u"00-*** 01-*** 02-*** 03-*** 04-*** 05-*** 06-*** 07-*** 08-1** 08-2** 08-3** 08-4** "
                     u"09-*** 26-4** 26-5** 26-6** 26-7** 26-8** 26-9** 27-1** 27-3** 96-3** 96-5**"},
    {u"małopolskie", u"30-*** 31-*** 32-*** 33-*** 34-1** 34-2** 34-4** 34-5** 34-6** 34-7** 38-245 38-246 "
                     u"38-247 38-3**"},
    {u"opolskie", u"45-*** 46-*** 47-1** 47-2** 47-3** 48-*** 49-***"},
    {u"podkarpackie", u"35-*** 36-*** 37-*** 38-1** 38-20* 38-21* 38-22* 38-23* 38-241 38-242 38-243 38-244 "
                      u"38-4** 38-5** 38-6** 38-7** 39-***"},
    {u"podlaskie", u"15-*** 16-*** 17-*** 18-*** 19-1** 19-2**"},
    {u"pomorskie", u"76-2** 77-1** 77-2** 77-3** 80-*** 81-*** 82-1** 82-2** 82-4** 82-5** 83-*** 84-*** "
                   u"89-6**"},
    {u"śląskie", u"34-3** 40-*** 41-*** 42-*** 43-*** 44-*** 47-4**"},
    {u"świętokrzyskie", u"25-*** 26-0** 26-1** 26-2** 27-2** 27-4** 27-5** 27-6** 28-*** 29-***"},
    {u"warmińsko-mazurskie", u"10-*** 11-*** 12-*** 13-*** 14-*** 19-3** 19-4** 19-5** 82-3**"},
    {u"wielkopolskie", u"60-*** 61-*** 62-*** 63-*** 64-*** 77-4** 89-3**"},
    {u"zachodniopomorskie", u"70-*** 71-*** 72-*** 73-*** 74-*** 75-*** 76-0** 76-1** 78-***"},
};

} // namespace

std::vector<PostalRange> fill_kod()
{
    std::vector<PostalRange> ko_po;
    for (const Region& region : regions)
        for (const QStringView pattern : region.patterns.split(u' '))
            ko_po.push_back({pattern.toString(), region.name.toString()});
    return ko_po;
}

QString ask_kod(const QString& kd)
{
    // Refuses a code with a blank anywhere, one padded with blanks included.
    if (kd.contains(u' '))
        return {};
    for (auto& [pattern, region] : fill_kod())
        if (por_kod(kd, pattern.replace(u'*', u'?'), 6))
            return plain_letters(region);
    return {};
}

} // namespace hrb::library
