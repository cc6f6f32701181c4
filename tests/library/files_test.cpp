/*
 * Each test works in its own temporary folder: it writes small input files there, calls one of the
 * library's file routines and then looks at the return value, the folder's contents or the
 * messages that a Driver has collected. The contractor import and the accounting export are
 * followed through whole files, since what they leave out or rename matters as much as what they
 * take over.
 */
#include "base/code_pages.h"
#include "formats/dbase_writer.h"
#include "library/accounting_export.h"
#include "library/checksums.h"
#include "library/files.h"
#include "library/ports.h"
#include "library/table_access.h"
#include "library/ui/messages.h"
#include "platform/files.h"
#include "platform/system.h"
#include "support/driver.h"
#include "support/temporary_home.h"

namespace hrb::library {
namespace {

class LibraryFiles : public testing::Test {
protected:
    // The text goes out as Windows-1250, so a Polish letter is one byte. The full path is returned
    // so that a call can stand directly as an argument of the routine under test.
    QString write(const QString& name, const QString& text)
    {
        replace_file(folder.filePath(name), encode(text, CodePage::windows_1250));
        return folder.filePath(name);
    }
    // QDir sorts by name without regard to case, and the filter leaves subfolders out, so the
    // lists compared below have a fixed order.
    QStringList names() const { return QDir(folder.path()).entryList(QDir::Files); }

    TemporaryHome folder;
};

TEST_F(LibraryFiles, OnlyThoseThatFitTheMaskAreDeleted)
{
    for (const QString& name : {u"a.TMP"_s, u"b.tmp"_s, u"c.dbf"_s})
        write(name, u"x"_s);
    // An empty mask must delete nothing; if it stood for every file, c.dbf would be missing from
    // the list below.
    del_files(folder.path(), {});
    EXPECT_TRUE(del_files(folder.path(), u"*.tmp"_s));
    EXPECT_EQ(names(), QStringList{u"c.dbf"_s});

    Driver driver;
    // The name has no suffix and is in the other case, yet c.dbf is found. Opening it fails
    // without a message, as a lone x is no table; the one message expected belongs to the name
    // that does not exist.
    EXPECT_TRUE(jest_plik(nullptr, folder.filePath(u"C"_s)));
    EXPECT_FALSE(open_dbf(folder.filePath(u"C"_s)));
    EXPECT_FALSE(jest_plik(nullptr, u"nie_ma"_s));
    EXPECT_EQ(driver.messages(), QStringList{u"Brak tabeli: nie_ma"_s});
}

TEST_F(LibraryFiles, AFreeTableIsOpenedByItsNameInAnyCase)
{
    const Sheet sheet{{SheetColumn::text(u"nazwa"_s)}, {{u"Żel"_s}}};
    replace_file(folder.filePath(u"robocza.dbf"_s), dbase_table(sheet, CodePage::windows_1250, {2024, 3, 14}));
    // The upper case, the trailing blank and the absent suffix all have to be bridged to reach
    // robocza.dbf.
    const std::unique_ptr<DbaseReader> table = open_dbf(folder.filePath(u"ROBOCZA "_s));
    ASSERT_TRUE(table);
    EXPECT_EQ(table->record_count(), 1);
}

TEST_F(LibraryFiles, TheCheckLineMustTellTheDataLinesCountAndSum)
{
    const QString lines = u"     1 ą  \r\nremark\r\n\r\n"_s; // six blanks, "1" and byte 185
    // The check line states one data line and the sum of its bytes: 6 * 32 + 49 + 185 = 426. The
    // blanks that end the data line are not counted, nor are the remark and the empty line.
    EXPECT_TRUE(check_c_sum(write(u"a"_s, lines + u"     1 C_SUM=         426\r\n"_s)));
    // Here the remark counts as a data line too, so the same file no longer agrees with its check
    // line.
    EXPECT_FALSE(check_c_sum(folder.filePath(u"a"_s), DataLines::not_blank));
    EXPECT_FALSE(check_c_sum(write(u"a"_s, lines + u"     1 C_SUM=         427"_s)));
    // A missing check line is an error once there is a data line; a file with just a remark needs
    // none.
    EXPECT_FALSE(check_c_sum(write(u"a"_s, lines)));
    EXPECT_TRUE(check_c_sum(write(u"a"_s, u"remark"_s)));
}

TEST_F(LibraryFiles, APortThatCannotBeOpenedGivesTheSystemsReason)
{
#ifdef Q_OS_WIN
    const QString always_there = u"NUL"_s;
#else
    const QString always_there = u"/dev/null"_s;
#endif
    EXPECT_EQ(TestPort(always_there), u"Ok"_s);
    // A file that does not exist is error number 2 on Windows and Unix alike, so one expectation
    // serves both.
    EXPECT_EQ(TestPort(u"COM9999"_s), u"Error 2. "_s + QString::fromStdString(os::error_text(2)).trimmed());
    EXPECT_EQ(GetErrorMessage(99999), u"[]"_s);
}

TEST_F(LibraryFiles, ContractorsAreImportedOnceFromBothKindsOfFile)
{
    // Fifty letters x fill the first part of the name, so Łąka must come out as nazwa_2. The
    // postal code and town are joined into nazwa_3, the last two fields into tel_2. Row 9 has only
    // two fields and must not be imported.
    write(u"a.kov"_s, u"7\t\"%1Łąka\"\tPL\t00-950\tŁódź\tDługa 1\t\tPL123\t\t\t8\t14\t\t\t11\t22\r\n9\tDruga\r\n"_s.arg(
                          QString(50, u'x')));
    // An imported file gets $ as the last letter of its suffix, and that must work although a file
    // of the new name is already there.
    write(u"a.ko$"_s, u"an earlier one"_s);
    // NAZWA1 occurs twice and the later one counts, with its quote entities decoded but the
    // ampersand entity left alone. MIASTO has no closing tag, so its value ends with the line.
    const QString xml =
        u"<TYP>%1</TYP>\n <AKRONIM>K00012</AKRONIM>\n<NAZWA1>old</NAZWA1>\n<NAZWA1> &quot;Lok&quot; &amp; </NAZWA1>\n<KODP>11-111</KODP>\n<MIASTO>Ełk\n"_s;
    write(u"12345.XML"_s, xml.arg(16));
    // A file with TYP 17 is not taken into the list, yet it is renamed like the one before. The
    // next one, with four digits in its name, is not touched at all.
    write(u"23456.XML"_s, xml.arg(17).replace(u"12"_s, u"13"_s));
    write(u"1234.XML"_s, xml.arg(16).replace(u"12"_s, u"14"_s));

    Driver driver;
    // Contractor 12 is known beforehand. The import must fill in what the XML holds and keep the
    // e-mail address, which the XML lacks.
    Contractors odb{{12, {.e_mail = u"kept"_s}}};
    imp_kov(nullptr, folder.path(), odb);

    ASSERT_EQ(odb.size(), 2U);
    EXPECT_EQ((QStringList{odb[7].nazwa_2, odb[7].nazwa_3, odb[7].nip, odb[7].tel_2}),
              (QStringList{u"Łąka"_s, u"00-950 Łódź"_s, u"PL123"_s, u"11; 22"_s}));
    EXPECT_EQ(odb[7].termin, 14);
    EXPECT_EQ((QStringList{odb[12].nazwa, odb[12].nazwa_3, odb[12].e_mail}),
              (QStringList{uR"("Lok" &amp;)"_s, u"11-111 Ełk"_s, u"kept"_s}));
    EXPECT_EQ(names(), (QStringList{u"1234.XML"_s, u"12345.XM$"_s, u"23456.XM$"_s, u"a.ko$"_s}));
    EXPECT_TRUE(driver.notices().value(0).endsWith(u"kontrahentach - a.kov"));
}

TEST_F(LibraryFiles, TheAccountingPackageNestsDocumentsPostingsAndVat)
{
    // The line break in opis has to become a blank in the package; otherwise the rest of the text
    // would begin a line with the signs that open a tag.
    const Ldg row{.symbol = u"FV"_s,
                  .dokument = u"1/24"_s,
                  .z_dnia = QDate(2024, 3, 14),
                  .kwota = 123,
                  .konto = u"201"_s,
                  .strona = u"WN"_s,
                  .opis = u"Usługa\n<#x"_s};
    // Both postings share symbol, document number and date, so they go into one document although
    // nr_dok differs.
    Posting first{row}, second{row};
    first.nr_dok = 1;
    first.kurs = 4.3_d;
    first.kat_1 = u"A "_s;
    first.name_lines[0] = u"Lok"_s;
    second.nr_dok = 2;
    second.ilosc = 2;
    second.symbol_k = u"FK"_s;
    const PostingVat vat[] = {{1, 8, 100, 8, 430, 34.4_d}, {2, 23}};
    const auto exported = [&](std::vector<Posting> postings, EmptyLines pom) {
        // The package is written beside the given path with the suffix cLDG. Its oznaczenie comes
        // from the file name: KS is filled up to six characters and 240314 becomes 20240314.
        gen_cLDG(postings, folder.filePath(u"KS240314.dbf"_s), pom, vat);
        return read_file(folder.filePath(u"KS240314.cLDG"_s));
    };

    // With empty lines omitted, optional values appear only where a posting has them: kurs and the
    // contractor block come from the first, ilosc and the symbol_k group from the second. Once
    // such a group is written, its empty members are written too, for instance nazwa and z_dnia_k.
    EXPECT_EQ(exported({first, second}, EmptyLines::omitted).toStdString(), "<#PAKIET-START\r\n"
                                                                            "<#oznaczenie=KS    20240314\r\n"
                                                                            "   <#DOKUMENT-START\r\n"
                                                                            "      <#symbol=FV\r\n"
                                                                            "      <#dokument=1/24        \r\n"
                                                                            "      <#z_dnia=2024-03-14\r\n"
                                                                            "      <#kurs=4.300000\r\n"
                                                                            "      <#DEKRET-START\r\n"
                                                                            "         <#konto=201            \r\n"
                                                                            "         <#strona=WN\r\n"
                                                                            "         <#kwota=123.00\r\n"
                                                                            "         <#opis=Us\xB3uga <#x\r\n"
                                                                            "         <#kat_1=A\r\n"
                                                                            "         <#KONTRAHENT-START\r\n"
                                                                            "            <#konto=201            \r\n"
                                                                            "            <#nazwa=\r\n"
                                                                            "            <#nazwa_1=Lok\r\n"
                                                                            "            <#nazwa_2=\r\n"
                                                                            "            <#nazwa_3=\r\n"
                                                                            "            <#nazwa_4=\r\n"
                                                                            "            <#nip=\r\n"
                                                                            "         <#KONTRAHENT-STOP\r\n"
                                                                            "      <#DEKRET-STOP\r\n"
                                                                            "      <#DEKRET-START\r\n"
                                                                            "         <#konto=201            \r\n"
                                                                            "         <#strona=WN\r\n"
                                                                            "         <#kwota=123.00\r\n"
                                                                            "         <#ilosc=2.00\r\n"
                                                                            "         <#waluta=   \r\n"
                                                                            "         <#opis=Us\xB3uga <#x\r\n"
                                                                            "         <#symbol_k=FK\r\n"
                                                                            "         <#dokument_k=\r\n"
                                                                            "         <#z_dnia_k=0000-00-00\r\n"
                                                                            "      <#DEKRET-STOP\r\n"
                                                                            "      <#VAT-START\r\n"
                                                                            "         <#data=2024-03-14\r\n"
                                                                            "         <#stawka= 8\r\n"
                                                                            "         <#netto=100.00\r\n"
                                                                            "         <#vat=8.00\r\n"
                                                                            "         <#waluta=PLN\r\n"
                                                                            "         <#netto_pln=430.00\r\n"
                                                                            "         <#vat_pln=34.40\r\n"
                                                                            "      <#VAT-STOP\r\n"
                                                                            "   <#DOKUMENT-STOP\r\n"
                                                                            "<#PAKIET-STOP\r\n");
    // Without postings the package is still opened, marked and closed, which makes three lines.
    EXPECT_EQ(exported({}, EmptyLines::omitted).count('\n'), 3);

    second.dokument = u"2/24"_s;
    const QByteArray in_full = exported({first, second}, EmptyLines::written);
    // Even when empty lines are written, a missing kurs, dok_id and contractor block stay out, so
    // nip is counted once for two postings.
    for (const auto& [tag, count] : {std::pair{"<#DOKUMENT-START", 2},
                                     {"<#data_plat=0000", 2},
                                     {"<#kat_2=", 2},
                                     {"<#kurs", 1},
                                     {"<#dok_id", 0},
                                     {"<#nip", 1}})
        EXPECT_EQ(in_full.count(tag), count) << tag;
}

} // namespace

} // namespace hrb::library
