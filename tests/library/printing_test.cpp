/*
 * Follows printing to the point where it leaves the program: the bytes of raw printer jobs, the
 * arguments and request files given to outside programs, and bar code pictures that a real scanner
 * program reads back. The fixture switches the fiscal printer on and makes the home folder both
 * the user's folder and the place where outside programs are looked for. Tests that need such a
 * program install a small child program there under the expected name and afterwards read what it
 * noted.
 */
#include "library/ean.h"
#include "library/plain_print.h"
#include "library/printer_list.h"
#include "library/ui/bar_code_picture.h"
#include "library/ui/messages.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "support/child_process.h"
#include "support/driver.h"
#include "support/programs.h"
#include "support/salon.h"

#include <QRegularExpression>

namespace hrb::library {
namespace {

using testing::HasSubstr;

// Stand-ins for the outside programs. Each notes the arguments that it was given, one to a line, in the folder that it
// gets first, and then does its part with them.

QStringList noting(const QStringList& arguments)
{
    // The first argument is the folder that install adds; the rest is what the library passed, and
    // it is also returned so that callers can go on with it.
    QString noted;
    for (const QString& argument : arguments.mid(1))
        noted += argument + u'\n';
    replace_file(QDir(arguments.value(0)).filePath(u"arguments"_s), noted.toUtf8());
    return arguments.mid(1);
}

const ChildProgram only_notes("only_notes", noting);

// The non-zero exit code is the only sign of failure that this program gives.
const ChildProgram fails("fails", [](const QStringList& arguments) {
    noting(arguments);
    std::exit(1);
});

/// Keeps the request that it was handed in the file of its fourth argument, and answers that all went well.
const ChildProgram hands_over("hands_over", [](const QStringList& arguments) {
    // One file carries the request in and the answer out, so it has to be copied before GOTOWE
    // overwrites it.
    const QString request = noting(arguments).value(3);
    replace_file(QDir(arguments.value(0)).filePath(u"request"_s), read_file(request));
    replace_file(request, "GOTOWE\n");
});

// Puts its second and third arguments into the answer, so the message shown to the user also
// reveals how the port was passed.
const ChildProgram runs_out_of_paper("runs_out_of_paper", [](const QStringList& arguments) {
    const QStringList given = noting(arguments);
    replace_file(given.value(3), (u"brak papieru "_s + given.value(1) + u' ' + given.value(2)).toUtf8());
});

class LibraryPrinting : public SalonTest {
protected:
    // The tests depend on these values: Anna Nowak appears as A.N in the receipts, and changing
    // the folder makes the hand-over fail.
    LibraryPrinting()
    {
        ws.fiscal.fisk_opc = flag::yes;
        ws.fiscal.fisk_prg = home.path();
        ws.user.set({.has_imie = u"Anna"_s, .has_nazwisko = u"Nowak"_s, .has_prac = 12, .has_folder = home.path()});
    }

    /// Puts a stand-in for an outside program in the home folder.
    void install(const QString& name, const ChildProgram& stand_in)
    {
        install_child(home.filePath(name), stand_in, {home.path()});
    }
    QString noted(const QString& name) { return QString::fromUtf8(read_file(home.filePath(name))); }

    /// Each receipt line that the job sends, as its squeezed text, its tax letter and its amount.
    QStringList lines_of(const ItemisedReceipt& receipt)
    {
        // Latin-1 turns each byte into one character, so the pattern can count the 40 characters
        // of name and quantity. A line for Zel comes out as "Zel 2.00 A/24.60". The job itself
        // must succeed even where no line is expected.
        QByteArray frames;
        EXPECT_TRUE(fisk_fak(ws, receipt, &frames));
        QStringList lines;
        for (const auto& line :
             QRegularExpression(uR"(\$l(.{40})\rx1\.0 {12}\r(./[\d.]+)/)"_s).globalMatch(QString::fromLatin1(frames)))
            lines << line.captured(1).simplified() + u' ' + line.captured(2);
        return lines;
    }
};

TEST_F(LibraryPrinting, AnItemisedReceiptIsOneJobOfFrames)
{
    EXPECT_TRUE(fisk_fak(ws, ItemisedReceipt{u"FV 1"_s, {{u"Żel"_s, 2, 10, 23}, {u"Trwała"_s, 1, 50, 8}}}));
    // Amounts are gross: 2 * 10 * 1.23 = 24.60 and 50 * 1.08 = 54.00, together 78.60. The two
    // hexadecimal digits that end a frame are the exclusive or of 255 and the bytes after ESC P:
    // for "0$e" that is FF ^ 30 ^ 24 ^ 65 = 8E. Any change to a frame's text therefore changes
    // them too.
    const std::string frames =
        "\022\033P0$e8E\033\\\r\n"
        "\033P0;3$h \rFV 1                                    \r \r87\033\\\r\n"
        "\033P01$lZel                                 2.00\rx1.0            \rA/24.60/24.60/E0\033\\\r\n"
        "\033P02$lTrwala                              1.00\rx1.0            \rB/54.00/54.00/AD\033\\\r\n"
        "\033P1;0;3$eA.N\rFV 1                                    \r"
        "                                        \r"
        "                                        \r0/78.60/BB\033\\\r\n"
        "\022\033P3$d8C\033\\\r\n";
    EXPECT_EQ(raw_printer().jobs.at(0).bytes.toStdString(), frames);
}

TEST_F(LibraryPrinting, AnItemisedReceiptPricesEachLineAndFindsItsLetter)
{
    ws.fiscal.fisk_ksm23 = u"D"_s;
    ws.fiscal.fisk_ksm0 = u"E"_s;
    ws.fiscal.fisk_kszw = u"G"_s;
    // The ESC in the first name must not reach the printer, where it would begin a command; it
    // becomes an underscore. In the second line the net value is rounded before tax is added: 1.5
    // * 0.33 = 0.495 gives 0.50, and 0.50 * 1.08 = 0.54, whereas unrounded it would be 0.53.
    ItemisedReceipt receipt{u"FV 1"_s,
                            {{u"Żel\033"_s, 2, 10, 23}, {u"B"_s, 1.5_d, 0.33_d, 8}, {u"C"_s, 1, 5, vat_exempt}}};

    EXPECT_EQ(lines_of(receipt), (QStringList{u"Zel_ 2.00 A/24.60"_s, u"B 1.50 B/0.54"_s, u"C 1.00 G/5.00"_s}));
    // The same prices now take their letters from fisk_ksm23 and, for the exempt line, from
    // fisk_ksm0. Rate 8 keeps its B.
    receipt.tpb = Prices::net_other_letters;
    EXPECT_EQ(lines_of(receipt), (QStringList{u"Zel_ 2.00 D/24.60"_s, u"B 1.50 B/0.54"_s, u"C 1.00 E/5.00"_s}));
    // Gross prices get no tax added, so 2 * 10 stays 20.00.
    receipt.tpb = Prices::gross;
    EXPECT_EQ(lines_of(receipt).front(), u"Zel_ 2.00 A/20.00"_s);
}

TEST_F(LibraryPrinting, ALongOrPrepaidReceiptHasOneLineForEachRate)
{
    ItemisedReceipt receipt{u"FV"_s, std::vector<SoldLine>(14, {u"x"_s, 1, 10, 23})};
    receipt.tb_fisk.push_back({u"x"_s, 1, 1, vat_exempt});
    receipt.tb_fisk.push_back({u"x"_s, 1, 2, 0});
    // Sixteen lines are still printed one by one; the seventeenth makes the receipt collapse into
    // one line for each rate. Rate 23 then has (14 * 10 + 2 * 5) * 1.23 = 184.50.
    EXPECT_EQ(lines_of(receipt).size(), 16);
    receipt.tb_fisk.push_back({u"x"_s, 2, 5, 23});
    EXPECT_EQ(lines_of(receipt),
              (QStringList{u"0-FV.... 1.00 X/2.00"_s, u"FV.... 1.00 X/1.00"_s, u"FV.... 1.00 A/184.50"_s}));

    // The prepaid amount is taken off the gross value: 123 - 110 = 13. When nothing is left, or
    // the sum is below zero, no line is sent and the call still succeeds.
    EXPECT_EQ(lines_of({u"FV"_s, {{{}, 1, 100, 23}}, Prices::net, 110}), QStringList{u"FV.... -zalicz. A/13.00"_s});
    EXPECT_EQ(lines_of({u"FV"_s, {{{}, 1, 100, 23}}, Prices::net, 123}), QStringList{});
    EXPECT_EQ(lines_of({u"FV"_s, {{{}, 1, 5, 23}, {{}, 1, -6, 23}}}), QStringList{});
}

TEST_F(LibraryPrinting, FiscalReportsGoToThePrinterUnlessSwitchedOff)
{
    EXPECT_TRUE(fisk_fak(ws, DailyReport{}));
    EXPECT_TRUE(fisk_fak(ws, Period{QDate(2024, 1, 2), QDate(2024, 3, 31)}));
    // With fisk_opc off the report is refused and no third job appears.
    ws.fiscal.fisk_opc = flag::no;
    EXPECT_FALSE(fisk_fak(ws, DailyReport{}));

    ASSERT_EQ(raw_printer().jobs.size(), 2U);
    EXPECT_EQ(raw_printer().jobs[0].bytes, "\022\033P0#r9E\033\\\r\n");
    EXPECT_EQ(raw_printer().jobs[1].bytes, "\022\033P24;01;02;24;03;31#o8A\033\\\r\n");
}

TEST_F(LibraryPrinting, TheCommunicationProgramGetsATaggedFileThatNoTextCanExtend)
{
    // The child program answers that all went well, so the request file must be gone afterwards;
    // only the copy that it made can be examined.
    install(u"fiskalizacja.exe"_s, hands_over);
    ws.fiscal.fisk_ip = u"10.0.0.1; rm x"_s;
    const QString request = home.filePath(u"PAR_00126000.FSK"_s);

    // Texts lose the @ that begins a tag, along with brackets and quotes, so neither the number
    // nor the name can add tags of its own. The amount is in hundredths: 1.5 * 10 * 1.08 = 16.20
    // becomes 1620.
    EXPECT_TRUE(fisk_hd(ws, nullptr, {u"FV@END@BEG"_s, {{uR"( "Żel"@BRT1)"_s, 1.5_d, 10, 8}}}));

    EXPECT_EQ(noted(u"request"_s),
              u"@BEG@OPSx1.5 ZelBRT1@BRT1620@VAT1@END@BEG@FRM6@END@BEG@UW1FVENDBEG@END@BEG@UW2A.N@END"_s);
    // Blanks and the semicolon stay inside one argument, which shows that no shell takes the line
    // apart.
    EXPECT_EQ(noted(u"arguments"_s), u"P\n10.0.0.1; rm x\n6666\n%1\n"_s.arg(QDir::toNativeSeparators(request)));
    EXPECT_FALSE(QFile::exists(request));
}

TEST_F(LibraryPrinting, AReceiptThatWasNotHandedOverSaysWhy)
{
    Driver driver;
    const auto refusal = [&](int rate) {
        EXPECT_FALSE(fisk_hd(ws, nullptr, {u"FV"_s, {{u"A"_s, 1, 10, rate}}}));
        return driver.last_message().toStdString();
    };
    // The rate is checked before the program is looked for, since none is installed yet and the
    // message is still about the rate.
    EXPECT_EQ(refusal(5), "Niedopuszczalny kod stawki: (X)");
    EXPECT_THAT(refusal(23), HasSubstr("Brak programu"));

    install(u"fiskalizacja.exe"_s, runs_out_of_paper);
    ws.fiscal.fisk_com = 3;
    EXPECT_EQ(refusal(23), "Fiskalizacja nie powiodła się...\nbrak papieru COM 3");
    ws.user.set({.has_folder = home.filePath(u"nie_ma"_s)});
    EXPECT_THAT(refusal(23), HasSubstr("Brak dostępu do foldera: "));
}

TEST_F(LibraryPrinting, LabelDataAreDeletedOnlyOncePrinted)
{
    const QString labels = home.filePath(u"my labels.txt"_s);
    // Blanks in the path and quotes in the name have to arrive unchanged, each within a single
    // argument.
    const LabelSettings settings{home.path(), u"Etykiety \"1\""_s};
    replace_file(labels, "x");

    // Neither a missing program nor one that exits with an error may cost the user the label data.
    EXPECT_FALSE(dymo_lab_dr(ws, settings, u"2"_s, labels));
    install(u"etykiety.exe"_s, fails);
    EXPECT_FALSE(dymo_lab_dr(ws, settings, u"2"_s, labels));
    EXPECT_TRUE(QFile::exists(labels));

    install(u"etykiety.exe"_s, only_notes);
    EXPECT_TRUE(dymo_lab_dr(ws, settings, u"2"_s, labels));
    EXPECT_EQ(noted(u"arguments"_s), u"2\n%1\nEtykiety \"1\"\n"_s.arg(labels));
    EXPECT_FALSE(QFile::exists(labels));
}

TEST_F(LibraryPrinting, APlainPrintCarriesItsCodesToThePrinter)
{
    ws.installation = {.line_adr1 = u"Łąka"_s};
    PlainPrint print(ws, {.pri_prt = u"E"_s});
    // Giving no printer name counts as cancelling, and the same print can then be asked again.
    EXPECT_FALSE(print.sprawdz_druk([] { return std::nullopt; }));
    ASSERT_TRUE(print.sprawdz_druk([] { return u"Igłowa"_s; }));
    print.firm_nagl();
    print.stop_druk();

    // The heading ends three lines. The line end that stop_druk sends with the closing codes is
    // not counted.
    EXPECT_EQ(print.ll, 3);
    // 9D and A5 are Ł and ą in code page 852. The codes at the end switch off what those at the
    // start switched on.
    EXPECT_EQ(
        raw_printer().jobs.at(0).bytes,
        "\033x1\033E\022\033P\033W1\x9D\xA5ka\022\033P\033W0\r\n\r\n\r\n\033x0\033F\033F\033H\022\033P\033W0\r\n");
    EXPECT_EQ(PrinterCodes::of(u"H"_s, u"17U"_s).p15, u"\033&k5W\033(17U\033(s0p16.67h12v0b3T"_s);
    EXPECT_FALSE(PlainPrint(ws, {.pri_prn = u"9999"_s}).sprawdz_druk({}));
}

TEST_F(LibraryPrinting, APlainPrintToAFileLinesUpItsNumbers)
{
    ws.installation = {.line_adr1 = u"Biuro "_s, .line_adr3 = u"Ełk"_s, .line_biuro = u"1"_s};
    PlainPrint print(ws, {.pri_prn = u"0"_s, .pd_tppl = CodePage::plain, .adf{u"a"_s, u"b"_s, u"c"_s}});
    ASSERT_TRUE(print.sprawdz_druk({}));
    print.firm_nagl();
    print.ldr(u"Suma"_s);
    // The last argument is the column where the number ends: 1 234.50 ends in column 20 and 7 in
    // column 8. They may be placed in any order, as the line is put together before it is written.
    print.dr_liczba(1234.5_d, u"99 999.99"_s, 20);
    print.dr_liczba(7, u"999"_s, 8);
    print.stop_druk();

    EXPECT_EQ(print.ll, 6);
    EXPECT_EQ(read_file(desktop().opened.at(0)),
              "\r\na\r\nb\r\nc\r\n\r\nSporzadzono w biurze rachunkowym:\r\nBiuro Elk\r\n\r\nSuma   7    1 234.50");
}

TEST_F(LibraryPrinting, BarCodesAreReadBackByAScanner)
{
    QStringList pictures, codes;
    const auto draw = [&](const BarCode& code) {
        EXPECT_TRUE(check_ean(code.glob_bar));
        pictures << home.filePath(code.glob_bar + u".jpg"_s);
        codes << code.glob_bar;
        replace_file(pictures.last(), draw_ean(code.bars, 2, 0));
    };
    // The first digit of an EAN-13 has no bars of its own; it shows only in the choice of patterns
    // for the left half. That is why all ten values are drawn.
    for (int first = 0; first <= 9; ++first)
        draw(gen_ean13(QString::number(first) + u"90123456789"_s));
    EXPECT_EQ(QImage(pictures.last()).size(), QSize(232, 48));
    draw(gen_ean8(u"9638507"_s));

    // Three pieces of kit 1 need 3 * 0.5 = 1.5 of component 42; the second row belongs to another
    // kit and gives no label. The code is 9999, the component in eight digits and a check digit:
    // 10 * 9 - (72 + 4 + 3 * 2) = 8.
    const KitRow kits[] = {{1, 42, 0.5_d}, {2, 43, 1}};
    std::vector<ComponentLabel> labels = component_labels(1, 3, kits, {});
    def_k_tch(labels, ws.sys_dir);
    ASSERT_EQ(labels.size(), 1U);
    EXPECT_EQ(labels[0].ilosc, 1.5_d);
    pictures << labels[0].picture;
    codes << u"9999000000428"_s;

    EXPECT_EQ(output_of(u"zbarimg"_s, QStringList{u"--raw"_s, u"-q"_s} + pictures).trimmed().split(u'\n'), codes);
    EXPECT_FALSE(check_ean(u"9999000000427"_s) || check_ean(u"123456789!"_s));
    // A letter among the digits or too few of them gives no bars at all.
    EXPECT_EQ(gen_ean8(u"12345x7"_s).bars + gen_ean13(u"123"_s).bars, QString());
}

} // namespace

} // namespace hrb::library
