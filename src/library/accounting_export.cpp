/*
 * Writes postings as a text of nested tags: a package of documents, each with a header, its
 * postings and its VAT lines. gen_cLDG cuts the postings into runs of the same document and hands
 * each run to Package, which gathers the lines in memory. The file is replaced only once the whole
 * text is finished and encoded. EmptyLines decides whether most of the optional tags appear
 * without a value.
 */
#include "library/accounting_export.h"

#include "base/code_pages.h"
#include "base/text.h"
#include "library/date_texts.h"
#include "platform/files.h"
#include "platform/paths.h"

#include <QFileInfo>

namespace hrb::library {
namespace {

/// A field at its full width.
QString as_stored(const Posting& posting, QString Ldg::*field)
{
    // Pads with blanks only; a value longer than the field is not cut.
    return (posting.*field).leftJustified(width_of(field));
}

bool same_document(const Posting& a, const Posting& b)
{
    return rtrim(a.symbol) == rtrim(b.symbol) && rtrim(a.dokument) == rtrim(b.dokument) && a.z_dnia == b.z_dnia;
}

// The constructor writes the opening marker, add_document may follow any number of times, and
// finish closes the package, so it is called once and last. depth_ is the nesting level that line
// turns into an indent.
class Package {
public:
    Package(const QString& base_name, EmptyLines empty_lines) : write_all_(empty_lines == EmptyLines::written)
    {
        line(u"<#PAKIET-START");
        // "KS240314" becomes "KS", four blanks and "20240314". The depth rises only afterwards, so
        // this line is level with the opening marker.
        line(u"<#oznaczenie=", base_name.left(2) + u"    20"_s + base_name.mid(2, 6));
        ++depth_;
    }

    // `postings` must not be empty: its first row supplies the header, the date of the VAT lines
    // and the nr_dok that picks them.
    void add_document(std::span<const Posting> postings, std::span<const PostingVat> vat_lines)
    {
        const Posting& head = postings.front();
        open(u"<#DOKUMENT-START");
        add_header(head);
        for (const Posting& posting : postings)
            add_posting(posting);
        for (const PostingVat& vat : vat_lines)
            if (vat.nr_dok == head.nr_dok)
                add_vat(vat, head.z_dnia);
        close(u"<#DOKUMENT-STOP");
    }

    QByteArray finish()
    {
        close(u"<#PAKIET-STOP");
        return encode(text_, CodePage::windows_1250);
    }

private:
    void add_header(const Posting& head)
    {
        line(u"<#symbol=", as_stored(head, &Ldg::symbol));
        line(u"<#dokument=", as_stored(head, &Ldg::dokument));
        line(u"<#z_dnia=", dto_(head.z_dnia));
        optional_line(u"<#wskaznik=", head.wskaznik);
        // The payment date decides for both lines: without one, a payment form is left out too,
        // unless empty lines are wanted.
        if (write_all_ || head.data_plat.isValid()) {
            line(u"<#data_plat=", dto_(head.data_plat));
            line(u"<#forma_plat=", head.forma_plat);
        }
        // The rate and dok_id go by their values alone, whatever write_all_ says.
        if (head.kurs != 0)
            line(u"<#kurs=", head.kurs.to_string(6));
        if (!is_blank(head.dok_id))
            line(u"<#dok_id=", head.dok_id);
    }

    void add_posting(const Posting& posting)
    {
        open(u"<#DEKRET-START");
        line(u"<#konto=", as_stored(posting, &Ldg::konto));
        line(u"<#strona=", as_stored(posting, &Ldg::strona));
        line(u"<#kwota=", posting.kwota.to_string(2));
        // The currency goes with the quantity, so a quantity of 0 drops both.
        if (write_all_ || posting.ilosc != 0) {
            line(u"<#ilosc=", posting.ilosc.to_string(2));
            line(u"<#waluta=", as_stored(posting, &Ldg::waluta));
        }
        line(u"<#opis=", posting.opis.trimmed());
        optional_line(u"<#opis_2=", posting.opis_2);
        optional_line(u"<#kat_1=", posting.kat_1);
        optional_line(u"<#kat_2=", posting.kat_2);
        // One filled symbol or number brings in the three lines together, blank ones included.
        if (write_all_ || !is_blank(posting.symbol_k + posting.dokument_k)) {
            line(u"<#symbol_k=", posting.symbol_k.trimmed());
            line(u"<#dokument_k=", posting.dokument_k.trimmed());
            line(u"<#z_dnia_k=", dto_(posting.z_dnia_k));
        }
        // Here too write_all_ has no say: the block needs a name or a first name line. A tax
        // number alone does not bring it in.
        if (!is_blank(posting.nazwa + posting.name_lines[0]))
            add_counterparty(posting);
        close(u"<#DEKRET-STOP");
    }

    void add_counterparty(const Posting& posting)
    {
        open(u"<#KONTRAHENT-START");
        line(u"<#konto=", as_stored(posting, &Ldg::konto));
        line(u"<#nazwa=", posting.nazwa.trimmed());
        // The four lines are written even when blank, as nazwa_1 to nazwa_4.
        for (std::size_t i = 0; i < posting.name_lines.size(); ++i)
            line(u"<#nazwa_%1="_s.arg(i + 1), posting.name_lines[i].trimmed());
        line(u"<#nip=", posting.nip.trimmed());
        close(u"<#KONTRAHENT-STOP");
    }

    void add_vat(const PostingVat& vat, QDate day)
    {
        open(u"<#VAT-START");
        line(u"<#data=", dto_(day));
        line(u"<#stawka=", str(vat.stawka, 2));
        line(u"<#netto=", vat.netto.to_string(2));
        line(u"<#vat=", vat.vat.to_string(2));
        line(u"<#waluta=PLN");
        line(u"<#netto_pln=", vat.netto_pln.to_string(2));
        line(u"<#vat_pln=", vat.vat_pln.to_string(2));
        close(u"<#VAT-STOP");
    }

    void line(QStringView tag, QString value = {})
    {
        // What followed a line break would be read as a tag of its own.
        value.replace(u'\r', u' ').replace(u'\n', u' ');
        // Three blanks for each level: a posting's own lines lie within package, document and
        // posting, so they start after nine.
        text_ += QString(3 * depth_, u' ').append(tag) + value + u"\r\n"_s;
    }

    void optional_line(QStringView tag, const QString& value)
    {
        if (write_all_ || !is_blank(value))
            line(tag, value.trimmed());
    }

    void open(QStringView marker)
    {
        line(marker);
        ++depth_;
    }

    void close(QStringView marker)
    {
        // Lowered before the line is written, so that the closing marker lines up with its opening
        // one.
        --depth_;
        line(marker);
    }

    bool write_all_;
    int depth_ = 0;
    QString text_;
};

} // namespace

void gen_cLDG(std::span<const Posting> src, const QString& plk0, EmptyLines pom, std::span<const PostingVat> vat_lines)
{
    const QFileInfo file(native_path(plk0));
    Package package(file.completeBaseName(), pom);
    for (auto first = src.begin(); first != src.end();) {
        // The row at `first` matches itself, so a run has at least one posting and the loop moves
        // on. Rows of one document that are not adjacent would become separate documents.
        const auto next =
            std::find_if_not(first, src.end(), [&](const Posting& row) { return same_document(*first, row); });
        package.add_document({first, next}, vat_lines);
        first = next;
    }
    // The last extension of plk0, if it has one, gives way to ".cLDG".
    replace_file(path_in(file.path(), file.completeBaseName() + u".cLDG"_s), package.finish());
}

} // namespace hrb::library
