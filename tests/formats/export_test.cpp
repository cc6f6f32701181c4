#include "formats/export.h"
#include "support/printers.h"
#include "support/programs.h"
#include "support/temporary_home.h"

namespace hrb {
namespace {

using Column = SheetColumn;

class Export : public testing::Test {
protected:
    TemporaryHome home;
    Sheet clients{
        {Column::text(u"nazwisko"_s, 12), Column::text(u"telefon"_s, 4), Column::number(u"obrot_netto"_s, 6, 2),
         Column::date(u"data"_s), Column::moment(u"obrot_netto_z"_s)},
        {{u"Żółć-Świątek"_s, u"0048601"_s, -12345.675_d, QDate(2024, 2, 29), Moment({2024, 3, 1}, {9, 30, 59})},
         {u"=1+1"_s, QString(), 0, QDate(1410, 7, 15), Moment()},
         {QString(), u"7"_s, 0.1_d, QDate(), Moment()}},
    };
};

TEST_F(Export, WorkbookKeepsTypesInBothCodePages)
{
    const QString script = uR"(
import xlrd
book = xlrd.open_workbook(sys.argv[1], formatting_info=True)
print(book.biff_version, book.codepage)
for row in book.sheet_by_index(0).get_rows():
    print([str(xlrd.xldate_as_datetime(c.value, 0)) if c.ctype == xlrd.XL_CELL_DATE else c.value for c in row])
)"_s;
    for (const auto& [page, number] : {std::pair{CodePage::windows_1250, 1250}, {CodePage::latin_852, 852}}) {
        const QString path = export_sheet(clients, u"c:\\raporty\\lista"_s, SheetFormat::xls, page);
        EXPECT_EQ(path, home.on_drive_c(u"raporty/lista.xls"_s));
        EXPECT_EQ(python(script, {path}), uR"(50 %1
['nazwisko', 'telefon', 'obrot_netto', 'data', 'obrot_netto_z']
['Żółć-Świątek', '0048601', -12345.68, '2024-02-29 00:00:00', '2024-03-01 09:30:59']
['=1+1', '', 0.0, '1410.07.15', '']
['', '7', 0.1, '', ''])"_s.arg(number));
    }
}

TEST_F(Export, LongListGoesOnInFurtherSheets)
{
    const QString script = uR"(
import xlrd
for sheet in xlrd.open_workbook(sys.argv[1]).sheets():
    print(sheet.nrows, sheet.cell_value(0, 0), sheet.cell_value(-1, 0), len(sheet.cell_value(-1, 1)), end=';')
)"_s;
    Sheet sheet{{Column::number(u"kod"_s, 6), Column::text(u"opis"_s)}};
    EXPECT_EQ(python(script, {export_sheet(sheet, u"c:\\pusty"_s)}), u"1 kod kod 4;"_s);

    // Over 7 MB, where the container's header can no longer list its allocation table.
    for (int kod = 1; kod <= 2 * 16'383 + 1; ++kod)
        sheet.rows.push_back({kod, QString(300, u'x')});
    EXPECT_EQ(python(script, {export_sheet(sheet, u"c:\\duzy"_s)}),
              u"16384 kod 16383.0 255;16384 kod 32766.0 255;2 kod 32767.0 255;"_s);
}

TEST_F(Export, DbaseTableWidensColumnsAndNamesItsCodePage)
{
    const QString script = uR"(
import dbfread
table = dbfread.DBF(sys.argv[1])
print(table.encoding, *(f'{f.name}:{f.type}{f.length}.{f.decimal_count}' for f in table.fields))
for record in table:
    print(*record.values(), sep='|')
)"_s;
    for (const auto& [page, number] : {std::pair{CodePage::windows_1250, 1250}, {CodePage::latin_852, 852}}) {
        const QString path = export_sheet(clients, u"c:\\v1.0\\lista.txt"_s, SheetFormat::dbf, page);
        EXPECT_TRUE(path.endsWith(u"lista.txt"));
        EXPECT_EQ(python(script, {path}),
                  uR"(cp%1 NAZWISKO:C12.0 TELEFON:C7.0 OBROT_NETT:N9.2 DATA:D8.0 OBROT_NET2:C19.0
Żółć-Świątek|0048601|-12345.68|2024-02-29|2024.03.01 09:30:59
=1+1||0.0|1410-07-15|
|7|0.1|None|)"_s.arg(number));
    }
}

} // namespace
} // namespace hrb
