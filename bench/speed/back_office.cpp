#include "printing/print_report.h"
#include "speed/actions.h"
#include "support/grid_driver.h"
#include "warehouse/ui/item_history.h"
#include "warehouse/ui/special_functions.h"
#include "widgets/fields.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QScopedValueRollback>
#include <QTemporaryDir>

namespace hrb::speed {

namespace {

constexpr double report_ms = 1000;

/// A report as it is asked for on the reports page.
struct YearReport {
    QString name;
    const char* launcher;
    const char* window;
    const char* button;
    const char* option = nullptr; ///< clicked first
    /// A report of each client who came in the year grows with their number: the ten-year salon's year brings more
    /// than twice as many different clients, old ones coming back beside the new.
    Target::Growth growth = Target::steady;
};

const YearReport year_reports[] = {
    {u"client ranking"_s, "bt_klienci", "rank_kli", "bt_przelicz", nullptr, Target::grows},
    {u"frequency of visits"_s, "bt_klienci", "rank_kli", "bt_struktura", nullptr, Target::grows},
    {u"turnover by booking"_s, "bt_klienci", "rank_kli", "bt_obrot", nullptr, Target::grows},
    {u"campaign list by services"_s, "bt_grupa_uslug", "show_usl", "bt_odswiez", nullptr, Target::grows},
    {u"campaign list by traits"_s, "bt_grupa_klientow", "kli_grup", "bt_odswiez", nullptr, Target::grows},
    {u"best-selling services"_s, "bt_chodliwa", "wyr_chod", "Command2"},
    {u"best-selling goods"_s, "bt_chodliwa", "wyr_chod", "Command2", "Towary"},
    {u"margins on goods"_s, "bt_efekt", "wyr_efekt", "Command2"},
    {u"commission of all staff, every line"_s, "bt_pracownicy", "obr_prac", "bt_drukuj", "czy_all"},
    {u"reception's settlement"_s, "bt_recepcja", "obr_rec", "bt_przelicz"},
    {u"sales and their cost"_s, "bt_ksiegowosc", "wyniki", "bt_sprzedaz"},
    {u"stock movements"_s, "bt_ksiegowosc", "wyniki", "bt_ruchy"},
};

/// Each of these windows has its period in its first two date fields.
void set_period(const Window& window, Period period)
{
    std::vector<DateField*> dates;
    for (QWidget* each : window.widget()->findChildren<QWidget*>())
        if (auto* date = dynamic_cast<DateField*>(each))
            dates.push_back(date);
    dates.at(0)->set_value(period.from);
    dates.at(1)->set_value(period.to);
}

void time_year_report(Session& session, const YearReport& report, const QString& suffix = {})
{
    const auto run = [&](const Window& window) {
        set_period(window, session.last_year());
        if (report.option)
            window.click(report.option);
        session.time({u"A year's "_s + report.name + suffix, report_ms, report.growth}, click(window, report.button));
        window.widget()->close();
    };
    const Window page = session.page(SalonPage::reports);
    if (report.window == std::string_view("obr_rec")) { // the one that is not modal
        page.click(report.launcher);
        run(session.driver.window(report.window));
    } else {
        session.driver.expect_dialog(report.window, run);
        page.click(report.launcher);
    }
}

Report long_report(Database& db)
{
    using Column = ReportColumn;
    ReportTable table({Column::code(u"Zlecenie"_s), Column::code(u"Data"_s), Column::text(u"Klient"_s),
                       Column::code(u"Zamknięto"_s), Column::code(u"Kto"_s), Column::amount(u"Wartość"_s).summed()});
    db.each<Zlecenia>({"ORDER BY recno DESC LIMIT 10000"}, [&](const Zlecenia& order) {
        table.row({order.zlecenie, order.data, order.kln_opis, order.time_zam, order.user_zam, order.wartosc});
    });
    return Report(u"zlecenia"_s, u"Zlecenia"_s).table(table.sum_all());
}

void time_pdf(Session& session)
{
    const QTemporaryDir folder;
    const Report report = long_report(session.ws().db);
    const QScopedValueRollback through_the_dialog(session.ws().divert_reports, {});
    session.driver.expect_dialog("QPrintDialog", [&](const Window& window) {
        auto* dialog = static_cast<QPrintDialog*>(window.widget());
        dialog->printer()->setOutputFileName(folder.filePath(u"report.pdf"_s));
        session.start();
        dialog->QDialog::done(QDialog::Accepted);
    });
    print_report(session.salon().widget(), session.ws(), report);
    session.stop({u"10,000 rows to PDF"_s, 5000});
}

/// With every card wrong, so that each is written.
void time_rebuild(Session& session, const QString& suffix = {})
{
    Driver& driver = session.driver;
    session.ws().db.execute({"UPDATE MAGAZYN SET stan = stan + 1"});
    driver.expect_dialog("rest_mag", [&](const Window& functions) {
        const auto confirm = [&](const Window& changes) {
            driver.answer(Answer::yes);
            const Action rebuild = click(changes, "bt_ok");
            session.start();
            rebuild();
        };
        session.time_dialog({u"Stock: rebuild, the comparison"_s + suffix, 3000, Target::grows},
                            click(functions, "bt_odbuduj"), "rest_mag_zmiany", confirm);
        driver.take_messages();
        session.stop({u"Stock: rebuild, writing 5,000 cards"_s + suffix, 3000, Target::grows});
    });
    rest_mag(session.salon().widget(), session.ws());
}

} // namespace

void time_catalogue(Session& session)
{
    const Window services = session.page(SalonPage::services);
    session.time({u"Services: move in the list"_s, frame_ms}, press(services, "Grid1", Qt::Key_Down), moves);
    const Window goods = session.page(SalonPage::warehouse);
    session.time({u"Goods: move in the list"_s, frame_ms}, press(goods, "grid_kat", Qt::Key_Down), moves);

    // The first item is the material that the salon uses most.
    const Katalog item = session.ws().db.first<Katalog>({"ORDER BY recno"}).value();
    for (int i = 0; i < openings; ++i)
        session.time_dialog(
            {u"Goods: history of the busiest item"_s, at_once_ms},
            [&] { pok_obroty(goods.widget(), session.ws(), item); }, "obroty");
    // Once more, as when the rebuild is done again: warm, the movements' pages are still in the cache.
    time_rebuild(session);
    time_rebuild(session, u", again"_s);
}

void time_staff(Session& session)
{
    const Window staff = session.page(SalonPage::staff);
    staff.grid("grid").click(5); // past the reception, who serve nobody
    staff.select_tab("Statystyka");
    // They cover two years, of which the smaller salon has one.
    session.time({u"Staff: an employee's statistics"_s, 500, Target::grows}, press(staff, "grid", Qt::Key_Down), 5);

    session.page(SalonPage::calendar).click("Karty pracy");
    const Window cards = session.driver.window("karty_pracy");
    for (int user = 1; user <= openings; ++user) {
        cards.grid("grid_kody").click(user);
        session.time({u"Staff: a yearly work-time card"_s, at_once_ms}, click(cards, "bt_licz"));
    }
    cards.close();
}

void time_reports(Session& session)
{
    const Window desk = session.page(SalonPage::order_desk);
    for (int days_ago = 1; days_ago <= 7; ++days_ago) {
        desk.find<DateField>("pole_data_rap")->set_value(session.ws().clock.today().addDays(-days_ago));
        session.time({u"Daily report: for the printer"_s, 50}, click(desk, "bt_raport"));
        session.time_dialog({u"Daily report: on the screen"_s, 50}, right_click(desk, "bt_raport"), "rap_day");
    }
    // Each report once more, as when it is asked for again: warm, its year's pages are still in the cache.
    for (const YearReport& report : year_reports) {
        time_year_report(session, report);
        time_year_report(session, report, u", again"_s);
    }
    time_pdf(session);
}

} // namespace hrb::speed
