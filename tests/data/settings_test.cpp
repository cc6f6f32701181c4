#include "platform/files.h"
#include "support/salon.h"

namespace hrb {
namespace {

using Settings = SalonTest;

TEST_F(Settings, MissingFilesAndVariablesTakeTheDefaults)
{
    replace_file(ws.path(u"STD.MEM"), R"({"std_nip": "586-000-11-22"})");
    replace_file(ws.path(u"RBON.MEM"), R"({"rbon_p2": 12.35})");
    const SettingsLoad loaded = ws.load_settings();
    EXPECT_TRUE(loaded.failures.empty() && loaded.refused.empty());

    EXPECT_EQ(ws.desk.std_nip, u"586-000-11-22"_s);
    EXPECT_EQ(ws.desk.std_ikp, 2);
    EXPECT_EQ(ws.commission.rbon_p[1], 12.35_d);
    EXPECT_THAT(read_file(ws.path(u"GRF.MEM")).toStdString(), testing::HasSubstr(R"("grf_c0": "Wizyta planowana")"));
}

TEST_F(Settings, AGarbledFileIsReportedAndNeverOverwritten)
{
    for (const QByteArray garbled : {R"({"std_nip": "1)", R"({"std_nip": "1", "std_ikp": "dwa"})", ""}) {
        replace_file(ws.path(u"STD.MEM"), garbled);
        const std::vector<Failure> failures = ws.load_settings().failures;
        ASSERT_EQ(failures.size(), 1U);
        EXPECT_EQ(failures[0].subject, ws.path(u"STD.MEM"));
        EXPECT_EQ(ws.desk.std_nip, DeskSettings{}.std_nip);
        EXPECT_EQ(read_file(ws.path(u"STD.MEM")), garbled);
    }
    DeskSettings edited;
    edited.std_ikp = 5;
    EXPECT_THROW(ws.save(ws.desk, edited), Failure);
    EXPECT_EQ(ws.desk.std_ikp, 2);
}

TEST_F(Settings, ASaveKeepsWhatAnotherWorkstationChanged)
{
    const auto other = other_workstation();
    other->save(other->desk, DeskSettings{.std_ikp = 1});
    ws.save(ws.desk, DeskSettings{.std_dkl = 2});

    ws.load(ws.desk);
    EXPECT_EQ(ws.desk.std_ikp, 1);
    EXPECT_EQ(ws.desk.std_dkl, 2);
}

TEST(Vat, RatesFollowTheDayAndTheCountry)
{
    EXPECT_EQ(VatRates::on({2010, 12, 31}, false).glob_vat_lista(), u"22,07,03,00,-1,-2"_s);
    EXPECT_EQ(VatRates::on({2011, 1, 1}, false).glob_vat_lista(), u"23,08,05,00,-1,-2"_s);
    EXPECT_EQ(VatRates::on({2024, 1, 1}, true).glob_vat_lista(), u"19,07,00,-1,-2"_s);
    EXPECT_EQ(net_of(100, vat_exempt), 100);
    EXPECT_EQ(VatRates::on({2012, 12, 31}, false).fk_naz, u"Faktura VAT"_s);
    EXPECT_EQ(VatRates::on({2013, 1, 1}, true).fk_naz, u"Faktura"_s);
}

} // namespace
} // namespace hrb
