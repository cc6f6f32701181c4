#pragma once

// The sample is a salon played day by day: each subject's file puts events on the agenda, and each event writes the
// rows that the program would. The tables get their indexes only at the end, so rows are found by `recno` or in memory.

#include "data/database.h"
#include "data/letters.h"
#include "data/settings.h"
#include "data/vat.h"
#include "sample/agenda.h"
#include "sample/dice.h"
#include "sample/sample_salon.h"

#include <deque>
#include <memory>
#include <set>

namespace hrb::sample {

inline constexpr int days_booked_ahead = 35;

enum class Trade { hair, barber, face, nails, body };

struct Item {
    Katalog row;
    Magazyn card;
    Decimal used_this_week;
};

struct Service {
    Uslugi row;
    Item* material = nullptr; ///< its kit's fixed component
    Decimal dose;             ///< in the material's second unit
    bool sold_in_series = false;
    std::deque<int> series_holders; ///< clients due for a treatment that they have prepaid
};

/// What one trade offers: a visit is one treatment and a few extras.
struct Offer {
    std::vector<Service*> treatments;
    std::vector<Service*> extras;
};

struct Employee {
    Prac row;
    Kody user;
    Trade trade{};
    QDate absent_until;
};

/// A booking and the order that comes of it.
struct Visit {
    const Employee* employee = nullptr;
    std::vector<Service*> services;
    Moment start;
    int minutes = 0;

    int client = 0;
    bool prepaid = false; ///< its first service comes out of the client's series
    Recno booking = 0;
    Zlecenia order;
    std::vector<ZlcOper> service_lines;
    std::vector<ZlcPart> item_lines;
};

struct Salon {
    Salon(Database& db, const SampleSize& size) : db(db), size(size), dice(size.seed) {}

    [[nodiscard]] Moment now() const { return agenda.now(); }
    [[nodiscard]] QDate today() const { return agenda.today(); }
    [[nodiscard]] QDate first_day() const { return size.now.date().addDays(-size.days); }
    [[nodiscard]] const Klienci& client(int kod) const { return clients[kod - 1]; }
    [[nodiscard]] Item& item(int indeks) { return items[indeks - 1]; }
    /// Who is at the reception now.
    [[nodiscard]] const Kody& receptionist() const { return reception[now().time().hour() < 14 ? 0 : 1].user; }

    Database& db;
    const SampleSize size;
    const int vat = VatRates::on(size.now.date(), false).glob_vat_a;
    DeskSettings desk;
    Dice dice;
    Agenda agenda;

    std::deque<Employee> stations;
    std::deque<Employee> reception;
    std::deque<Item> items;
    std::vector<Item*> goods;
    std::deque<Service> services;
    std::map<Trade, Offer> offers;
    std::deque<Klienci> clients;
    std::vector<int> women;
    std::vector<int> men;
    std::map<int, QDate> last_measured;

    Decimal cash_in_desk;
    std::deque<Recno> vouchers_to_spend;
    std::set<qint64> voucher_numbers;
    std::multimap<std::pair<int, QString>, Recno> open_series; ///< by client and service, oldest first
};

template <class Person>
QString full_name(const Person& person)
{
    return person.imie + u' ' + person.nazwisko;
}

template <class Person>
QString surname_first(const Person& person)
{
    return person.nazwisko + u' ' + person.imie;
}

// names.cpp
struct Person {
    QString imie;
    QString nazwisko;
    QString kod_poczt;
    QString miasto;
    QString adres;
    QString komorka;
    QDate data_ur;
};
Person invent_person(Dice& dice, bool man, QDate today);
QString invent_nip(Dice& dice);

// clients.cpp
void register_first_clients(Salon& salon);
/// A client for a visit: mostly one who has been before, else a newly registered one.
int find_client(Salon& salon, Trade trade);
void measure_client(Salon& salon, int client);

// staff.cpp
struct Shift {
    Moment start;
    Moment end;
};
void hire_staff(Salon& salon, const QString& password_hash);
void write_calendar(Salon& salon, QDate last_day);
/// The salon's hours; nothing on a day on which it is closed.
std::optional<Shift> opening_hours(const Salon& salon, QDate day);
/// Gives the employee her hours of an open day, or an absence.
std::optional<Shift> plan_shift(Salon& salon, Employee& employee, Shift opening);

// catalogue.cpp
void write_catalogue(Salon& salon);

// stock.cpp
void take_deliveries(Salon& salon);
void write_off_breakage(Salon& salon);
void reserve(Salon& salon, Item& item, Decimal quantity);
/// Issues a line of an order that is being closed; the result is its cost.
Decimal issue(Salon& salon, const Zlecenia& order, const ZlcPart& line);
void save_stock_cards(Salon& salon);

// bookings.cpp
void fill_shift(Salon& salon, const Employee& employee, Shift shift);
/// A visit that would begin at `start`, as yet without a client.
std::shared_ptr<Visit> plan_visit(Salon& salon, const Employee& employee, Moment start);
void mark_booking(Salon& salon, const Visit& visit);

// orders.cpp
void open_order(Salon& salon, Visit& visit);
void hand_over(Salon& salon, Visit& visit);
/// Opens the visit's order now, and has it closed and paid in due time.
void serve(Salon& salon, const std::shared_ptr<Visit>& visit);

// cash.cpp
enum class Payment : char16_t { cash = u'G', card = u'K', voucher = u'B', credit = u'P' };
/// A cash-book row of money taken from a client, to be completed and given to `book_cash`.
OperKas cash_from(const Klienci& client, Decimal amount, const QString& rodz_op, const QString& text);
void book_cash(Salon& salon, OperKas row, Payment payment);
/// A sales document of this moment, with the basic VAT rate.
Faktury sales_document(const Salon& salon, int client, Decimal value);
void pay_at_closing(Salon& salon, const Visit& visit, Decimal before_discount);
void pay_at_cash_desk(Salon& salon, const Visit& visit, Decimal before_discount);
void write_opening_balance(Salon& salon);
void bank_the_takings(Salon& salon);

// prepayments.cpp
void sell_voucher(Salon& salon);
void sell_series(Salon& salon, int client, Service& service);
struct VoucherUse {
    qint64 number = 0;
    Decimal amount;
};
/// Pays what it can of the order with a voucher; the amount is 0 when no valid voucher is about.
VoucherUse spend_voucher(Salon& salon, const Visit& visit);
void settle_series(Salon& salon, Visit& visit);

} // namespace hrb::sample
