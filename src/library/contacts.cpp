/*
 * Translates the numeric codes of contacts into Polish labels, matches a text against a dictionary
 * of names and adds contacts to a common list. The label tables are indexed by code minus 1, so
 * their order is part of what a stored code means, and a code outside them gives a text that says
 * so.
 */
#include "library/contacts.h"

#include "base/text.h"

namespace hrb::library {

QString def_kat(int code)
{
    static const QStringList names{u"follow-up po sprzedaży"_s,
                                   u"kontakt"_s,
                                   u"oferta"_s,
                                   u"umowa"_s,
                                   u"reklamacja"_s,
                                   u"jazda testowa"_s,
                                   u"wizyta w serwisie"_s,
                                   u"sprzedaż"_s,
                                   u"wydanie pojazdu"_s,
                                   u"stracona sprzedaż"_s,
                                   u"inne"_s,
                                   u"wpłata zaliczki"_s};
    // `value` returns its second argument for an index outside the list, negative ones included,
    // so codes 0 and 13 both give the notice with their number.
    return names.value(code - 1, u"brak definicji - "_s + str(code, 6));
}

QString def_skat(int code)
{
    static const QStringList names{u"rozmowa handlowa"_s,
                                   u"wizyta u klienta"_s,
                                   u"wizyta u nas"_s,
                                   u"kont.po jeździe próbn."_s,
                                   u"kontakt po ofercie"_s,
                                   u"kontakt po zdarzeniu"_s,
                                   u"akcja serwis.info."_s,
                                   u"mailing"_s,
                                   u"korespondencja"_s,
                                   u"ankieta"_s,
                                   u"impreza (zaproszenie)"_s,
                                   u"dni otwarte"_s,
                                   u"monit"_s,
                                   u"podzięk.za zamów."_s,
                                   u"podzięk.za zakup"_s};
    return names.value(code - 1, u"niezdefiniowany - %1"_s.arg(code));
}

QString fun_crmk(int number)
{
    static const QStringList op_kat{u"follow-up (po sprzed.)"_s,
                                    u"kontakt"_s,
                                    u"oferta"_s,
                                    u"umowa"_s,
                                    u"REKLAMACJA"_s,
                                    u"jazda testowa"_s,
                                    u"wizyta w serwisie"_s,
                                    u"sprzedaż "_s,
                                    u"wydanie pojazdu"_s,
                                    u"stracona sprzedaż"_s};
    // Without a default, `value` gives an empty text for a number outside 1 to 10, which the next
    // line tests. Categories 11 and 12 of `def_kat` have no row here.
    const QString name = op_kat.value(number - 1);
    return name.isEmpty() ? u"niezdefiniowana"_s : u" [%1]  %2"_s.arg(str(number, 2), name);
}

QString cnv_kls(const QString& text, const QStringList& dictionary)
{
    // The first of two names with the same beginning wins. Padding gives short texts a full key,
    // so "AB" does not fit "ABC". Blank names are passed over, or a blank `text` would match them.
    for (const QString& name : dictionary)
        if (!is_blank(name) && padr(name, 3) == padr(text, 3))
            return name;
    return {};
}

void czyt_crm(const Contact& source, Recno recno, const QString& glob_tcrm, std::vector<ListedContact>& target)
{
    // The braces fill the `Contact` base first and then `rekord` and `typ_crm`, in the order of
    // their declaration.
    target.push_back({source, recno, glob_tcrm});
}

} // namespace hrb::library
