#include "fiscal/order_receipt.h"

#include "support/salon.h"

namespace hrb {
namespace {

class OrderReceipt : public SalonTest {
protected:
    OrderReceipt()
    {
        ws.desk.std_fisk = 1;
        ws.desk.std_dr_fisk = u"Fiskalna"_s;
    }
};

TEST_F(OrderReceipt, IsOneJobOfCheckedFramesInPlainLetters)
{
    ws.user.set({.has_imie = u"Łucja"_s, .has_nazwisko = u"Żak"_s});

    const FiscalResult result = par_fisk(ws, 1207, 1234.565_d);

    EXPECT_TRUE(result.sent && result.problem.isEmpty());
    ASSERT_EQ(raw_printer().jobs.size(), 1U);
    EXPECT_EQ(raw_printer().jobs[0].printer_name, u"Fiskalna"_s);
    EXPECT_EQ(raw_printer().jobs[0].bytes.toStdString(),
              "\022\033P0$e8E\033\\\r\n"
              "\033P0;3$h \rZlecenie: 1207                          \r \rAF\033\\\r\n"
              "\033P01$lZlecenie: 1207                      1.00\rx1.0            \rA/1234.57/1234.57/B9\033\\\r\n"
              "\033P1;0;3$eL.Z\rZlecenie: 1207                          \r"
              "                                        \r"
              "                                        \r0/1234.57/85\033\\\r\n"
              "\022\033P3$d8C\033\\\r\n");
}

TEST_F(OrderReceipt, NothingIsSentWithoutAnAmountOrAPrinter)
{
    EXPECT_TRUE(par_fisk(ws, 7, 0.004_d).problem.isEmpty());
    EXPECT_TRUE(par_fisk(ws, 7, -5).problem.isEmpty());
    ws.desk.std_fisk = 0;
    EXPECT_TRUE(par_fisk(ws, 7, 50).problem.isEmpty());
    EXPECT_TRUE(raw_printer().jobs.empty());
}

TEST_F(OrderReceipt, APrinterThatCannotBeReachedIsAProblemToShow)
{
    raw_printer().broken = true;
    const FiscalResult refused = par_fisk(ws, 7, 50);
    EXPECT_FALSE(refused.sent);
    EXPECT_TRUE(refused.problem.contains(u"zlecenia 7 na kwotę 50,00") && refused.problem.contains(u"nie przyjęła"));

    raw_printer().broken = false;
    ws.desk.std_dr_fisk = u"  "_s;
    EXPECT_FALSE(par_fisk(ws, 7, 50).problem.isEmpty());
    EXPECT_TRUE(raw_printer().jobs.empty());
}

TEST_F(OrderReceipt, TheDeskChoosesWhichPaymentsGetOne)
{
    for (const auto& [option, receipt, invoice] :
         {std::tuple{u"A"_s, true, true}, {u"P"_s, true, false}, {u"V"_s, false, true}, {u"N"_s, false, false}}) {
        ws.desk.std_co_fisk = option;
        EXPECT_EQ(gets_fiscal_receipt(ws.desk, SaleDocument::receipt, 7, 50), receipt);
        EXPECT_EQ(gets_fiscal_receipt(ws.desk, SaleDocument::invoice, 7, 50), invoice);
        EXPECT_FALSE(gets_fiscal_receipt(ws.desk, SaleDocument::receipt, 0, 50));
    }
}

} // namespace
} // namespace hrb
