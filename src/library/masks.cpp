/*
 * Compares codes and account numbers with masks, and completes or reformats them, working on text
 * alone. Accounts are read by fixed positions, with dashes at indexes 3 and 8. The account tests
 * add a check of level, or sets of including and excluding masks, to the comparison of a single
 * mask in `hrb::test_zgod`.
 */
#include "library/masks.h"

#include "common/search_keys.h"

#include <QRegularExpression>

namespace hrb::library {
namespace {

// For a mask of 3 characters "123-0000-000000" passes, for one of 8 "123-4567-000000" does, and
// for other lengths the last part must not be all zeros.
bool is_of_level(const QString& account, qsizetype mask_length)
{
    const QString first = account.mid(4, 4);
    const QString second = account.mid(9, 6);
    if (mask_length == 3)
        return account.mid(4, 11) == u"0000-000000";
    if (mask_length == 8) {
        const bool nothing_below = account.mid(9).remove(u'0').remove(u'-').isEmpty();
        return first != u"0000" && nothing_below && (account.size() != 15 || second == u"000000");
    }
    return second != u"000000";
}

QString laid_out(const QString& code, const QString& pattern)
{
    // "ABC123" by "XXX-XXX" gives "ABC-123". Characters beyond the last "X" are dropped, and a
    // code that runs out leaves the remaining separators standing.
    QString text;
    qsizetype next = 0;
    for (const QChar mark : pattern.section(u' ', 0, 0)) {
        if (mark == u'X')
            text += code.mid(next++, 1);
        else if (QStringView(u"-./").contains(mark))
            text += mark;
    }
    return text;
}

} // namespace

bool por_kod(const QString& text, const QString& mask, int length)
{
    const auto fits = [](QChar character, QChar wanted) { return wanted == u'?' || wanted == character; };
    // Padding makes both sides equally long, so a blank at the end of the mask fits only a blank:
    // at length 5, "AB?" takes "AB1" but not "AB12".
    return std::ranges::equal(padr(text, length), padr(mask, length), fits);
}

bool test_zgod(const QString& knt_akt, const QString& knt_wzor, bool testz)
{
    // Without `hrb::` the name would find this function, which hides the common one.
    return (!testz || is_of_level(knt_akt, knt_wzor.size())) && hrb::test_zgod(knt_akt, knt_wzor);
}

bool test_zgod4(const QString& knt_akt, const AccountMasks& masks)
{
    // An absent mask would fit every account, so as an excluding one it must be skipped or nothing
    // would pass.
    const auto is_absent = [](const QString& mask) { return mask == any_account; };
    const auto selects = [&](const QString& mask) { return !is_absent(mask) && hrb::test_zgod(knt_akt, mask); };
    return (std::ranges::all_of(masks.included, is_absent) || std::ranges::any_of(masks.included, selects)) &&
           std::ranges::none_of(masks.excluded, selects);
}

QString fill_knt(const QString& account)
{
    // "123-45" becomes "123-4500-000000". Whatever was typed at the two dash positions is
    // overwritten.
    QString filled = padr(account, any_account.size()).replace(u' ', u'0');
    filled[3] = filled[8] = u'-';
    return filled;
}

QString typ_ozn(const QString& designation)
{
    static const std::array layouts{QRegularExpression(u"^.../..[RTM]"_s),
                                    QRegularExpression(uR"(^..[xX]..\...[RTM])"_s),
                                    QRegularExpression(uR"(^..[xX].\...[RTM])"_s)};
    for (std::size_t kind = 0; kind < layouts.size(); ++kind)
        if (designation.contains(layouts[kind]))
            return QString::number(kind + 1);
    return {};
}

QString ko_qwp(const QString& text)
{
    const QString rest = text.section(u'#', 1);
    // The closing "#" must stand exactly at one of these distances; the longer is tried first.
    for (const int length : {17, 10})
        if (rest.mid(length, 1) == u"#")
            return rest.left(length);
    return {};
}

QString cnv_prod(const QString& kd, const QString& uk, std::span<const CodePattern> patterns)
{
    if (is_blank(uk))
        return padr(kd, 20);

    QString code = kd;
    // Runs on after a match, so the last one wins; each starts from the original code. An unknown
    // key leaves the code as it was.
    for (const CodePattern& pattern : patterns)
        if (pattern.ind_u_t.trimmed().compare(uk.trimmed(), Qt::CaseInsensitive) == 0)
            code = laid_out(kd, pattern.ind_u_u);
    code = code.trimmed();
    // A code shorter than its pattern ends in dashes: "ABC" by "XXX-XXX" gives "ABC-", then "ABC".
    while (code.endsWith(u'-'))
        code.chop(1);
    return code;
}

} // namespace hrb::library
