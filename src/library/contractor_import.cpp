/*
 * Reads contractors from files in a folder into a map by code. `imp_kov` lists the files of each
 * kind, hands each to its reader and then renames it, so the changed name is the only record that
 * a file was taken. `czyt_kov` cuts one tabbed line into fields through `KovRecord`, while
 * `czyt_kox` picks tagged values with `xml_values`, a search line by line and not an XML parser.
 * Both readers leave the map alone when the code comes out as 0.
 */
#include "library/contractor_import.h"

#include "base/failure.h"
#include "library/files.h"

#include <QFileInfo>

namespace hrb::library {
namespace {

/// A line of a ".KOV" file, field by field.
class KovRecord {
public:
    // The order is that of the columns in a line, and each value is also the index into `widths`,
    // so a field added here needs its width at the same place.
    enum Field {
        kod,
        nazwa,
        kraj,
        kod_poczt,
        miasto,
        adres,
        nip,
        nip_ue,
        regon,
        konto,
        platnik,
        termin,
        status,
        stan_k,
        tel_1,
        tel_2,
        faks_1,
        faks_2,
        strona,
        e_mail
    };

    explicit KovRecord(const QString& line) : fields_(tab_fields(line)) {}

    [[nodiscard]] QString text(Field field) const
    {
        // A line with too few fields is no error: `value` gives an empty text for the missing
        // ones.
        static constexpr std::array widths{6, 80, 2, 6, 50, 50, 15, 15, 15, 40, 6, 5, 1, 1, 20, 20, 20, 20, 50, 50};
        return rtrim(fields_.value(field).left(widths[field]));
    }
    /// 0 for one that is too long for its field: cut short, it would be another contractor's code.
    [[nodiscard]] int number(Field field) const
    {
        // A text that is no number becomes 0 as well.
        const int value = fields_.value(field).toInt();
        return value <= 999'999 ? value : 0;
    }
    [[nodiscard]] QString joined(Field first, QStringView separator, Field second) const
    {
        // The outer `rtrim` drops the separator's blank when the second part is empty.
        return rtrim(text(first).trimmed().append(separator) + text(second).trimmed());
    }

private:
    QStringList fields_;
};

/// By tag. A line gives the first of the tags that it contains, and a later line replaces an earlier one.
QHash<QString, QString> xml_values(const QStringList& lines)
{
    // The order matters for a line that holds several: the tag listed first here wins, wherever it
    // stands in the line.
    static const QStringList tags{u"<TYP>"_s,    u"<AKRONIM>"_s, u"<NAZWA1>"_s, u"<NAZWA2>"_s, u"<KODP>"_s,
                                  u"<MIASTO>"_s, u"<ULICA>"_s,   u"<KRAJ>"_s,   u"<NIPE>"_s,   u"<REGON>"_s};
    QHash<QString, QString> values;
    for (const QString& whole_line : lines) {
        const QString line = whole_line.left(250);
        const auto tag = std::ranges::find_if(tags, [&](const QString& candidate) { return line.contains(candidate); });
        // The value runs from behind the opening tag to the closing one, whose text is derived
        // from the opening one. Without a closing tag it runs to the end of the shortened line.
        if (tag != tags.end())
            values[*tag] = line.section(*tag, 1).section(u"</"_s + tag->sliced(1), 0, 0);
    }
    return values;
}

void mark_as_taken(const QString& path)
{
    // "A.KOV" becomes "A.KO$", which fits neither mask of `imp_kov`. An older file of that name
    // has to go first, because `QFile::rename` does not overwrite.
    const QString taken = path.chopped(1) + u'$';
    QFile::remove(taken);
    if (!QFile::rename(path, taken))
        throw Failure(Failure::Kind::denied, path, u"Nie można zmienić nazwy pliku %1."_s.arg(path));
}

} // namespace

void czyt_kov(const QString& plk, Contractors& odb)
{
    using enum KovRecord::Field;
    // `read_lines` returns at least one line even for an empty file, so `front` is valid; the code
    // is then 0 and nothing is stored.
    const KovRecord kov(read_lines(plk).front());
    if (kov.number(kod) == 0)
        return;

    // Assigns a whole new record, so nothing remains of an earlier one with this code. A name of
    // 80 characters is split into 50 and 30, and `nip_ue` stands in when `nip` is blank.
    odb[kov.number(kod)] = {.nazwa = kov.text(nazwa),
                            .nazwa_1 = kov.text(nazwa).left(50),
                            .nazwa_2 = kov.text(nazwa).mid(50),
                            .nazwa_3 = kov.joined(kod_poczt, u" ", miasto),
                            .nazwa_4 = kov.text(adres),
                            .nip = kov.text(is_blank(kov.text(nip)) ? nip_ue : nip),
                            .regon = kov.text(regon),
                            .platnik = kov.number(platnik),
                            .tel_2 = kov.joined(tel_1, u"; ", tel_2),
                            .fax_2 = kov.joined(faks_1, u"; ", faks_2),
                            .e_mail = kov.text(e_mail),
                            .termin = kov.number(termin)};
}

void czyt_kox(const QString& plk, Contractors& odb)
{
    const QHash<QString, QString> values = xml_values(read_lines(plk));
    const auto plain = [&](const QString& tag) { return values[tag].trimmed(); };
    const auto unescaped = [&](const QString& tag) { return plain(tag).replace(u"&quot;"_s, u"\""_s); };

    const QString type = values[u"<TYP>"_s].left(2);
    // The code is in characters 2 to 6, behind one leading character: "K12345" gives 12345.
    const int kod = val(values[u"<AKRONIM>"_s].mid(1, 5)).to_int();
    if (kod == 0 || (type != u"16" && type != u"24"))
        return;

    // Changes the record in place or makes a new one. Unlike in `czyt_kov`, the `platnik`,
    // `tel_2`, `fax_2`, `e_mail` and `termin` already there are kept.
    Contractor& contractor = odb[kod];
    contractor.nazwa = contractor.nazwa_1 = unescaped(u"<NAZWA1>"_s);
    contractor.nazwa_2 = unescaped(u"<NAZWA2>"_s);
    contractor.nazwa_3 = plain(u"<KODP>"_s) + u' ' + unescaped(u"<MIASTO>"_s);
    contractor.nazwa_4 = unescaped(u"<ULICA>"_s);
    contractor.nip = plain(u"<NIPE>"_s);
    contractor.regon = plain(u"<REGON>"_s);
}

void imp_kov(const QString& frst_pthi, Contractors& odb, const std::function<void(const QString&)>& announce)
{
    // The XML files come second, so their names and addresses replace those that a ".KOV" file
    // gave for the same code.
    for (const auto& [mask, take_in] : {std::pair{u"*.KOV"_s, &czyt_kov}, {u"?????.XML"_s, &czyt_kox}}) {
        for (const QString& path : files_like(frst_pthi, mask)) {
            announce(u"C Z E K A J . . . trwa aktualizacja danych o kontrahentach - "_s + QFileInfo(path).fileName());
            take_in(path, odb);
            // Renamed only after reading: a Failure from the reader ends the run and leaves the
            // file under its old name for the next one. A file passed over for its code or type is
            // renamed too.
            mark_as_taken(path);
        }
    }
}

} // namespace hrb::library
