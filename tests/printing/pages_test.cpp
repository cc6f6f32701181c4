/*
 * Checks printed reports from the outside: a report is saved as a PDF, pdftotext reads the file
 * back, and the tests search and count its text page by page. One test needs no PDF and compares a
 * table's plain text instead. The expected numbers follow from the rows each test builds, so data
 * and counts have to change together.
 */
#include "printing/pages.h"
#include "support/printers.h"
#include "support/programs.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace hrb {
namespace {

using Column = ReportColumn;

class Pages : public testing::Test {
protected:
    /// The text of each page as an outside reader finds it, with single blanks.
    QStringList pages_of(const Report& report, const PrintOptions& options = {}) const
    {
        // HRB_SHOTS names a folder where the PDFs outlast the run; without it they go with the
        // test's temporary folder. The file is named after the report, so in a shared folder two
        // reports of one name would overwrite each other.
        const QString path = QDir(qEnvironmentVariable("HRB_SHOTS", folder.path())).filePath(report.name + u".pdf"_s);
        const QStringList company{u"Salon Urody Żaneta"_s, u"ul. Świętojańska 5, Łódź"_s, u"NIP 725-000-00-00"_s};
        save_pdf(path, report, {company, Moment({2024, 3, 14}, {9, 30})}, options);

        // A form feed ends each page, so the empty piece after the last one is dropped to make the
        // list as long as the document. With -layout the cells of a row stay side by side, as the
        // searches for neighbouring heads need.
        QStringList pages = output_of(u"pdftotext"_s, {u"-layout"_s, path, u"-"_s}).split(u'\f', Qt::SkipEmptyParts);
        for (QString& page : pages)
            page = page.simplified();
        return pages;
    }

    static Report sales(int days)
    {
        ReportTable table({Column::code(u"Zlecenie"_s), Column::text(u"Klient"_s), Column::text(u"Usługa"_s, 2),
                           Column::quantity(u"Ilość"_s), Column::amount(u"Wartość brutto"_s).summed()});
        // Days have 1 to 7 rows in turn, 28 a week, so groups of changing height meet the page
        // ends. Since n stays below 10, the order numbers are unique: day 3 has 10030 to 10033.
        for (int day = 0; day < days; ++day) {
            table.group(u"Dzień "_s + dtoc(QDate(2024, 1, 1).addDays(day)));
            for (int n = 0; n <= day % 7; ++n)
                table.row({10'000 + day * 10 + n, u"Zofia Żółć"_s, u"Strzyżenie i modelowanie "_s.repeated(1 + n / 2),
                           1.5_d, 100.5_d});
            table.sum_group(u"Razem dzień"_s);
        }
        return Report(u"sales"_s, u"Sprzedaż"_s).period(Period::year_of({2024, 1, 1})).table(table.sum_all());
    }

    QTemporaryDir folder;
};

#define EXPECT_HAS(text, part) EXPECT_THAT((text).toStdString(), testing::HasSubstr(QString(part).toStdString()))

// Amounts are rounded before they are added: 0,005 prints as 0,01, and two of them make 0,02, not
// 0,01. The detail's 9,00 stays out of every sum, and a group sum starts again after the one
// before it, even without a heading.
TEST(ReportTable, SumsWhatIsPrinted)
{
    ReportTable table({Column::code(u"Nr"_s), Column::quantity(u"Ilość"_s), Column::amount(u"Kwota"_s).summed()});
    table.group(u"A"_s).row({12345, 1.50_d, 0.005_d}).detail({{}, {}, 9}).row({2, {}, 0.005_d}).sum_group(u"Suma A"_s);
    table.row({QDate(2024, 3, 14), 2, 7}).sum_group(u"Suma B"_s).sum_all();

    EXPECT_EQ(Report(u"sums"_s, u"Sumy"_s).table(table).plain_text(), uR"(Sumy
Nr | Ilość | Kwota
A
12345 | 1,5 | 0,01
9,00
2 | 0,01
Suma A | 0,02
2024.03.14 | 2 | 7,00
Suma B | 7,00
Razem | 7,02
)"_s);
}

TEST_F(Pages, LongListRepeatsItsHeadsAndLosesNoRow)
{
    const QStringList pages = pages_of(sales(140));
    ASSERT_GT(pages.size(), 10);
    EXPECT_TRUE(pages[0].startsWith(u"Salon Urody Żaneta ul. Świętojańska 5, Łódź")) << pages[0];
    for (int number = 1; const QString& page : pages) {
        EXPECT_HAS(page, u"Zlecenie Klient Usługa Ilość"_s);
        EXPECT_HAS(page, u"Wydruk: 2024.03.14 09:30 Sprzedaż"_s);
        EXPECT_HAS(page, u"Strona %1 z %2"_s.arg(number++).arg(pages.size()));
        // No total starts a page, and no heading ends one.
        EXPECT_FALSE(page.contains(QRegularExpression(u"brutto Razem|Dzień \\S+ Wydruk"_s))) << page;
    }
    // 140 days are 20 weeks of 28 rows.
    EXPECT_EQ(pages.join(u' ').count(u"Zofia Żółć"), 560);
    // 560 rows of 100,50.
    EXPECT_HAS(pages.last(), u"Razem 56 280,00"_s);
}

// Two breaks in a row make one new page and a break at the end adds none, hence three pages. The
// chosen page keeps its number within the whole report, and the company lines stand on the first
// page only.
TEST_F(Pages, OnlyTheChosenPagesArePrinted)
{
    Report report(u"chosen"_s, u"Strony"_s);
    report.page_break().page_break().paragraph(u"druga"_s).page_break().paragraph(u"trzecia"_s).page_break();
    const QStringList pages = pages_of(report, {.pages = QPageRanges::fromString(u"2"_s)});
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(pages[0], u"druga Wydruk: 2024.03.14 09:30 Strony Strona 2 z 3"_s);
}

TEST_F(Pages, WideTableShrinksAndClipsNoNumber)
{
    std::vector<Column> columns{Column::text(u"Miesiąc"_s)};
    ReportTable::Cells cells{u"październik"_s};
    for (int day = 1; day <= 31; ++day) {
        columns.push_back(Column::amount(QString::number(day)).summed());
        cells.push_back(ReportCell(10.25_d).shaded(day % 7 == 0));
    }
    ReportTable table(columns);
    for (int month = 0; month < 12; ++month)
        table.row(cells);

    const QStringList pages = pages_of(Report(u"wide"_s, u"Karta"_s).landscape().table(table.ruled().sum_all()));
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(pages[0].count(u"październik"), 12);
    // A clipped or missing number would lower this count; the shaded cells of every seventh day
    // count too.
    EXPECT_EQ(pages[0].count(u"10,25"), 12 * 31);
    // Each day's column adds up to 12 x 10,25.
    EXPECT_EQ(pages[0].count(u"123,00"), 31);
}

// The cell has 150 lines and then 500 letters without a blank, which have to be broken inside the
// word. Tags must come out as typed, not as formatting. No other text on these pages contains an
// x, so counting single letters works wherever the run is broken.
TEST_F(Pages, CellTallerThanAPageRunsOn)
{
    ReportTable table({Column::code(u"Nr"_s), Column::text(u"Uwagi"_s)});
    table.row({1, u"<b>notatka</b>\r\n"_s.repeated(150) + QString(500, u'x')});
    const QString text = pages_of(Report(u"tall"_s, u"Historia"_s).table(table)).join(u' ');
    EXPECT_EQ(text.count(u"<b>notatka</b>"), 150);
    EXPECT_EQ(text.count(u'x'), 500);
}

// Two copies fit on the first page and the third moves whole to the second. A split copy would
// leave some of the texts, taken from its top to its bottom, with other counts than 2 and 1.
TEST_F(Pages, CopiesShareAPageButAreNeverSplit)
{
    Report report(u"copies"_s, u"KP nr 12"_s);
    report.pairs({{u"Od kogo"_s, u"Zofia Żółć"_s}, {u"Data"_s, u"2024.03.14"_s}, {u"Za co"_s, u"Usługi"_s}}, 2)
        .frame(Report().paragraph(u"120,00 zł"_s, TextStyle::banner, ReportAlign::centre))
        .heading(u"Płatność"_s)
        .ticks(u"Sposób:"_s, {{u"gotówka"_s, true}, {u"karta"_s}})
        .write_in(u"Uwagi"_s, 2)
        .signatures({u"Wpłacił"_s, u"Przyjął"_s})
        .copies(3);

    const QStringList pages = pages_of(report);
    ASSERT_EQ(pages.size(), 2);
    for (const auto* text : {u"Salon Urody", u"Od kogo Zofia Żółć", u"120,00 zł", u"gotówka karta", u"Przyjął"}) {
        EXPECT_EQ(pages[0].count(QStringView(text)), 2) << pages[0];
        EXPECT_EQ(pages[1].count(QStringView(text)), 1) << pages[1];
    }
}

} // namespace
} // namespace hrb
