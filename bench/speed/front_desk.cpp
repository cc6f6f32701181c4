#include "cashdocs/ui/voucher_picker.h"
#include "cashdocs/vouchers.h"
#include "orders/adding_services.h"
#include "orders/order.h"
#include "sample/sample_salon.h"
#include "schedule/ui/board_surface.h"
#include "speed/actions.h"
#include "support/grid_driver.h"

namespace hrb::speed {

namespace {

void time_typing(Session& session, const Target& target, const Window& finder, const QStringList& texts)
{
    for (const QString& text : texts) {
        finder.click("bt_clear");
        for (const QChar character : text)
            session.time(target, type(finder, "pole_seek", character));
        // A regular client's visits of all the years.
        session.time({u"Finder: the history, once the keys pause"_s, at_once_ms, Target::grows},
                     [&] { finder.fire_timers(300ms); });
    }
}

/// The same order in both salons: one service with its kit.
int open_order(Workstation& ws)
{
    const int employee = ws.db.first<ZlcOper>({"ORDER BY recno DESC"}).value().pracownik;
    const Uslugi service = ws.db.first<Uslugi>({"ORDER BY recno"}).value();
    const int zlecenie = create_order(ws, {.pracownik = employee, .klient = 1}).zlecenie;
    const ChosenService chosen{.service = service.recno,
                               .materials = kit_components(ws.db, service.kod, main_warehouse, 1)};
    if (add_service_lines(
            ws, {.zlecenie = zlecenie, .pracownik = employee, .magazyn = main_warehouse, .services = {chosen}}))
        throw std::runtime_error("The service was refused");
    return zlecenie;
}

void time_closing(Session& session, const Window& desk)
{
    Workstation& ws = session.ws();
    qint64 version = 0;
    int others = 0;
    session.time_dialog({u"Orders: closing form opens"_s, at_once_ms}, click(desk, "bt_zamknij"), "kon_obsl",
                        [&](const Window& form) {
                            session.driver.expect_dialog("a question", [&](const Window& question) {
                                const Action confirm = click(question, "Tak");
                                session.driver.take_messages();
                                version = ws.db.version();
                                others = session.commits_of_others();
                                session.start();
                                confirm();
                            });
                            click(form, "bt_gotowka")();
                        });
    session.stop({u"Orders: closing with payment in cash"_s, at_once_ms});
    session.note({u"Orders: commits of that closing"_s, 1, Target::grows, {}},
                 static_cast<double>(ws.db.version() - version - (session.commits_of_others() - others)));
}

void time_archive(Session& session)
{
    const Window archive = session.page(SalonPage::order_archive);
    session.time({u"Archive: move in the list"_s, frame_ms}, press(archive, "Grid1", Qt::Key_Down), moves);
    for (const QString& column : {u"z dnia"_s, u"Klient"_s, u"Status"_s, u"Zlecenie"_s}) {
        session.page(SalonPage::order_archive).grid("Grid1").click_header(column);
        for (int i = 0; i < openings; ++i) {
            session.page(SalonPage::order_desk);
            session.time({u"Archive: opens in the order of \"%1\""_s.arg(column), at_once_ms},
                         turn_to(session.salon(), "pages", static_cast<int>(SalonPage::order_archive)));
        }
    }
}

void time_station_views(Session& session, const Window& board)
{
    const auto* surface = board.find<BoardSurface>("baza");
    for (size_t lane = 0; lane < openings; ++lane) {
        const LaneLayout place = surface->scene().layout.lanes.at(lane);
        session.time({u"Board: a station's week"_s, 50}, right_click(board, "baza", place.header.center()));
        board.press(Qt::Key_Escape);
        // Nobody is booked at the very top of a column, before the salon opens.
        const QPoint free_spot(place.column.center().x(), place.column.top() + 1);
        session.time({u"Board: a station's 29 days"_s, 50}, right_click(board, "baza", free_spot));
        if (surface->scene().board.view != BoardView::month)
            throw std::runtime_error("The 29 days did not open");
        board.press(Qt::Key_Escape);
    }
}

} // namespace

void time_clients(Session& session)
{
    const Window page = session.page(SalonPage::clients);
    // The page shows the client of the order on the desk, who may be the last in the list, where a move goes nowhere:
    // the moves start from the first client, which is the same in every sample salon.
    page.press("grid", Qt::Key_Home);
    session.time({u"Clients: move in the list"_s, frame_ms}, press(page, "grid", Qt::Key_Down), moves);

    for (int i = 0; i < openings; ++i) {
        session.time({u"Finder: opens"_s, at_once_ms}, click(page, "bt_szukaj"));
        session.driver.window("get_kli").close();
    }
    page.click("bt_szukaj");
    const Window finder = session.driver.window("get_kli");
    // Its history follows once the keys pause, as it does after a typed name, timed below.
    session.time({u"Finder: move in the list"_s, frame_ms}, press(finder, "pole_seek", Qt::Key_Down), moves);
    time_typing(session, {u"Finder: keystroke of a name"_s, frame_ms}, finder,
                {u"KOWALS"_s, u"NOWAK"_s, u"ZIELI"_s, u"MAZUR"_s});
    const Klienci client = session.ws().db.first<Klienci>({"WHERE komorka_0 <> '' ORDER BY recno DESC"}).value();
    time_typing(session, {u"Finder: keystroke of a code or a phone"_s, frame_ms}, finder,
                {u"1234"_s, client.komorka_0});
    for (const char* text : {"owsk", "Morska", "nie ma"}) {
        finder.type("pole_seek", text);
        session.time({u"Finder: substring search"_s, 200, Target::grows}, click(finder, "bt_find"));
    }
    finder.close();
}

void time_orders(Session& session)
{
    const Window desk = session.page(SalonPage::order_desk);
    for (int i = 0; i < moves; ++i)
        session.time({u"Orders: showing an order"_s, frame_ms},
                     press(session.salon(), "Grid1", i % 8 < 4 ? Qt::Key_Down : Qt::Key_Up));

    for (int i = 0; i < openings; ++i) {
        session.ws().navigator->open(nullptr, go::OrderOnDesk{open_order(session.ws())});
        desk.find<QTabWidget>("pf_dod")->setCurrentIndex(1);
        session.time_dialog({u"Orders: service picker opens"_s, at_once_ms}, click(desk, "bt_nowa_czynnosc"),
                            "get_usl");
        time_closing(session, desk);
    }
    time_archive(session);
}

void time_schedule(Session& session)
{
    const Window calendar = session.page(SalonPage::calendar);
    session.time({u"Calendar: change of month"_s, 50}, press(calendar, "Spinner2", Qt::Key_Down), 9);

    // The board opens only on a day when somebody works, so it opens on the month's first day with bookings: the same
    // day a month ago may be a Sunday.
    const Period month = Period::month_of(session.ws().clock.today().addMonths(-1));
    std::vector<QDate> booked_days;
    for (QDate day = month.from; day <= month.to; day = day.addDays(1))
        if (session.ws().db.exists<Schedul>({"WHERE data = ?", day}))
            booked_days.push_back(day);
    session.ws().navigator->open(nullptr, go::DayBoard{booked_days.at(0)});
    const Window board = session.driver.window("rob_rezerw");
    // A day's first showing reads its bookings and their clients from the container. Warm, as on a share where nobody
    // else has written since, is a day shown before, whose pages SQLite still holds.
    for (const QDate day : booked_days)
        session.time({u"Board: change of day, first shown"_s, frame_ms}, click(board, u"bt%1"_s.arg(day.day())));
    for (const QDate day : booked_days)
        session.time({u"Board: change of day"_s, frame_ms}, click(board, u"bt%1"_s.arg(day.day())));
    time_station_views(session, board);
    board.close();
}

void time_vouchers(Session& session)
{
    Workstation& ws = session.ws();
    const Window salon = session.salon();
    // The newest buyers of each, who are sure to have something to show.
    const int voucher_buyer = ws.db.first<Zaliczki>(where(only_vouchers()) + Sql{"ORDER BY recno DESC"}).value().klient;
    const int series_buyer =
        ws.db.first<Zaliczki>({"WHERE SUBSTR(kod, 1, 3) <> ? ORDER BY recno DESC", voucher_code}).value().klient;
    const auto open = [&](const Destination& destination) -> Action {
        return [&, destination] { ws.navigator->open(salon.widget(), destination); };
    };
    for (int i = 0; i < openings; ++i) {
        session.time({u"Vouchers: the check opens"_s, at_once_ms}, click(salon, "bt_bon"));
        session.driver.window("test_bon").close();
        session.time_dialog(
            {u"Vouchers: list of the unsettled opens"_s, at_once_ms},
            [&] { pok_bon(salon.widget(), ws, 0, VoucherMode::list); }, "pok_bon");
        session.time_dialog({u"Vouchers: a client's list opens"_s, at_once_ms}, open(go::ClientVouchers{voucher_buyer}),
                            "pok_bon");
        session.time_dialog({u"Series: a client's list opens"_s, at_once_ms}, open(go::ClientSeries{series_buyer}),
                            "old_ser");
    }
}

} // namespace hrb::speed
