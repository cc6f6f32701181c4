/*
 * Invents the salon's clients and picks one for each booking. register_client stores a client and
 * adds the number to salon.men or salon.women, and find_client draws from those lists or registers
 * somebody new. The lists grow in order of registration, so a place near the front means an old
 * client. register_first_clients has to run before the first booking, as an empty list cannot be
 * drawn from.
 */
#include "base/code_pages.h"
#include "sample/salon.h"

namespace hrb::sample {

namespace {

const QString sources[] = {u"REKLAMA W PRASIE"_s, u"INTERNET"_s, u"Z POLECENIA"_s, u"ULOTKA"_s, u"Z ULICY"_s};
// A payer's number is its place plus one, and 0 on a client means no payer.
const QString payers[] = {u"Hotel Nad Klifem"_s, u"Biuro Podróży Mewa"_s, u"Kancelaria Lex Maris"_s};
const QString skins[] = {u"normalna"_s, u"sucha"_s, u"mieszana"_s, u"tłusta"_s, u"naczynkowa"_s, u"wrażliwa"_s};
const QString notes[] = {u"Uczulenie na amoniak."_s, u"Woli terminy poranne."_s, u"Kawa z mlekiem, bez cukru."_s,
                         u"Prosi o przypomnienie dzień wcześniej."_s};

void ask_for_consents(Salon& salon, Klienci& client)
{
    // A refusal is recorded with its moment too, not just a consent.
    const auto ask = [&](QString& answer, Moment& moment, int chance) {
        answer = flag_of(salon.dice.percent(chance));
        moment = salon.now();
    };
    ask(client.zgoda_1, client.zgoda_t1, 97);
    ask(client.zgoda_2, client.zgoda_t2, 70);
    ask(client.zgoda_sms, client.zgoda_sms2, 80);
    ask(client.zgoda_tel, client.zgoda_tel2, 55);
    // Depends on the address set by add_particulars, which must therefore run earlier.
    if (!client.email.isEmpty())
        ask(client.zgoda_em, client.zgoda_em2, 60);
    if (client.zgoda_sms == flag::yes)
        client.forma_kon = u"SMS"_s;
}

void add_particulars(Dice& dice, Klienci& client)
{
    if (dice.percent(50)) {
        const QString mailbox = plain_letters(client.imie + u'.' + client.nazwisko).toLower();
        client.email = mailbox + dice.digits(u"##@example.com"_s);
    }
    if (dice.percent(15))
        client.telefon = dice.digits(u"58 6## ## ##"_s);
    if (dice.percent(30))
        client.skora = dice.one_of(skins);
    if (dice.percent(10))
        client.inf_dod = dice.one_of(notes);
    // The discount is 5 or 10 percent.
    if (dice.percent(12))
        client.rabat = 5 * dice.between(1, 2);
    if (dice.percent(4))
        client.vip = dice.percent(80) ? 1 : -1;
    // Such a client's visits at the cash desk are always sold on credit.
    if (dice.percent(2))
        client.platnik = dice.index_in(payers) + 1;
    client.zrodlo = dice.one_of(sources);
}

int register_client(Salon& salon, bool man)
{
    const Person person = invent_person(salon.dice, man, salon.today());
    const Kody& user = salon.receptionist();
    // The number is one more than the client's place in salon.clients, so every stored client has
    // to be added there too.
    Klienci client{.kod = static_cast<int>(salon.clients.size()) + 1,
                   .nazwa = plain_letters(person.nazwisko).toUpper(),
                   .imie = person.imie,
                   .nazwisko = person.nazwisko,
                   .kod_poczt = person.kod_poczt,
                   .miasto = person.miasto,
                   .adres = person.adres,
                   .stat_acc = stat_acc::current,
                   .data_rej = salon.today(),
                   .plec = man ? u"M"_s : u"K"_s,
                   .komorka = person.komorka,
                   .data_ur = salon.dice.percent(75) ? person.data_ur : QDate(),
                   .user = user.kod,
                   .time_rej = salon.now(),
                   .user_rej = user.kod,
                   .prac_rej = user.nr_prac};
    add_particulars(salon.dice, client);
    // Worked out only now, because add_particulars may have set the phone number.
    client.telefon_0 = digits_of(client.telefon);
    client.komorka_0 = digits_of(client.komorka);
    // The rest were never asked, so their consent fields keep their defaults.
    if (salon.dice.percent(85))
        ask_for_consents(salon, client);

    salon.clients.push_back(salon.db.app_bl(client));
    (man ? salon.men : salon.women).push_back(client.kod);
    return client.kod;
}

void register_payer(Salon& salon, int kod, const QString& name)
{
    const Person seat = invent_person(salon.dice, true, salon.today());
    const QString nip = invent_nip(salon.dice);
    salon.db.app_bl(Platnicy{.kod = kod,
                             .nazwa = name.toUpper(),
                             .nazwa_1 = name + u" sp. z o.o."_s,
                             .nazwa_2 = seat.adres,
                             .nazwa_3 = seat.kod_poczt + u' ' + seat.miasto,
                             .nip = nip,
                             .nip_0 = digits_of(nip)});
}

} // namespace

void register_first_clients(Salon& salon)
{
    for (const QString& source : sources)
        salon.db.app_bl(Zrodla{.zrodlo = source});
    for (int kod = 0; const QString& name : payers)
        register_payer(salon, ++kod, name);
    // Every sixth client is a man. Even a single employee gives 20 clients with 3 men among them,
    // so neither list is empty.
    for (int i = 0; i < 20 * salon.size.employees; ++i)
        register_client(salon, i % 6 == 5);
}

int find_client(Salon& salon, Trade trade)
{
    const bool man = trade == Trade::barber;
    if (salon.dice.percent(12))
        return register_client(salon, man);

    // The first clients stay for ever, so theirs are the long histories; most of the others drift away in a year.
    const std::vector<int>& known = man ? salon.men : salon.women;
    const int count = static_cast<int>(known.size());
    // Regulars are counted from the front of the list and recent clients from its end. With 4
    // employees and 1000 women, the regulars are places 0 to 59 and the recent ones 120 to 999. In
    // a short list the two groups overlap.
    const int regulars = std::min(count, (man ? 3 : 15) * salon.size.employees);
    const int recent = std::min(count, (man ? 40 : 220) * salon.size.employees);
    if (salon.dice.percent(10))
        return known[salon.dice.between(0, regulars - 1)];
    return salon.dice.percent(85) ? known[count - salon.dice.between(1, recent)] : salon.dice.one_of(known);
}

void measure_client(Salon& salon, int client)
{
    // From the neck down to the ankle in centimetres, and last the weight.
    constexpr int typical[] = {33, 102, 88, 94, 79, 82, 76, 74, 99, 56, 39, 36, 22, 65};
    // Notes today's date and looks at the previous one in a single step, so a client is measured
    // at most once a day.
    if (std::exchange(salon.last_measured[client], salon.today()) == salon.today())
        return;

    Pomiary row{.kod = client, .data = salon.today(), .time_rej = salon.now(), .user_rej = salon.receptionist().kod};
    // Depends only on the client's number, so the build stays the same from one visit to the next:
    // client 25 always has 97 percent of the typical sizes. Each measurement then varies by up to
    // 0.8.
    const int build = 92 + client % 20;
    // Fills pomiar_1 onwards in turn, so the order of the sizes decides which column each one goes
    // to.
    for (int number = 0; const int size : typical)
        numbered(row, &Pomiary::pomiar_1, ++number) =
            percent_of(size, build) + Decimal::from_scaled(salon.dice.between(-8, 8), 1);
    salon.db.app_bl(row);
}

} // namespace hrb::sample
