/*
 * Builds two reports and hands them to print_report: a client's visit history and the
 * questionnaire to sign. The history is read from the database, put in order of date and divided
 * by order number. The questionnaire is filled from the client record passed in, without reading
 * that row again, so the caller decides how fresh it is.
 */
#include "clients/ui/client_prints.h"

#include "clients/client.h"
#include "clients/history.h"
#include "common/people.h"
#include "printing/print_report.h"
#include "widgets/boxes.h"

namespace hrb {

namespace {

// Puts a heading wherever the order number differs from that of the line before. Orders 7, 7, 9
// give two headings, above the first and the third line. Lines of one order share a heading only
// while they stand together.
Report hist_dr(Database& db, int klient, const QString& title)
{
    std::vector<HistoryLine> lines = client_history(db, klient);
    // A stable sort leaves lines of the same date in the order in which client_history gave them.
    std::ranges::stable_sort(lines, {}, &HistoryLine::data);
    const Employees employees(db);

    ReportTable table({ReportColumn::code(u"Kod"_s), ReportColumn::text(u"Zabieg, towar lub materiał"_s, 2),
                       ReportColumn::quantity(u"Ilość"_s), ReportColumn::quantity(u"Ilość (2. jedn.)"_s),
                       ReportColumn::amount(u"Cena"_s), ReportColumn::text(u"Pracownik"_s)});
    // Empty at first, so the first line gets a heading whatever its order number is, even 0.
    std::optional<int> order;
    for (const HistoryLine& line : lines) {
        if (std::exchange(order, line.zlecenie) != line.zlecenie)
            table.group(u"%1, zlecenie nr %2"_s.arg(dtoc(line.data)).arg(line.zlecenie));
        // A service fills all six columns, with an empty cell for the second quantity. Other kinds
        // become detail lines of five cells, which name no employee.
        if (line.kind == HistoryLine::Kind::service)
            table.row({line.kod, line.nazwa, line.ilosc, {}, line.cenab, employees.surname_first(line.pracownik)});
        else
            table.detail({line.kod, line.nazwa, line.ilosc, line.ilosc2, line.cenab});
    }
    return Report(u"hist_dr"_s, u"Historia wizyt klienta"_s).subtitle(title).table(std::move(table));
}

// A blank salon name would leave nothing after the colon, so general wording takes its place.
QString an1(const QString& salon)
{
    return u"Szanowni Państwo,\n"
           "naszym celem są usługi kosmetyczne najwyższej jakości oraz zadowolenie i bezpieczeństwo naszych Gości. "
           "Prosimy o uważne i zgodne z prawdą wypełnienie tej ankiety.\n"
           "Do Państwa dyspozycji jest cały zespół: %1."_s.arg(is_blank(salon) ? u"nasz salon"_s : salon);
}

const QString an2 =
    u"Osobom z chorobami serca, niskim lub wysokim ciśnieniem, zaburzeniami rytmu serca albo cukrzycą odradzamy "
    "korzystanie z sauny parowej i siłowni.\n"
    "Oświadczam, że mam pełną zdolność do czynności prawnych, a moja kondycja fizyczna pozwala na korzystanie "
    "z urządzeń SPA. Związane z tym ryzyko biorę na siebie i swoim podpisem zwalniam SPA oraz jego personel "
    "z odpowiedzialności za nie."_s;

const QString an3 = u"Oświadczam, że mam pełną zdolność do czynności prawnych, a moja kondycja fizyczna pozwala na "
                    "zabiegi z użyciem urządzeń i preparatów kosmetycznych. Poddaję się im świadomie, znając "
                    "związane z nimi ryzyko."_s;

// An answer that is neither yes nor no ticks neither box, which leaves the question open on paper.
std::vector<block::Tick> consent_boxes(const QString& answer)
{
    return {{u"TAK"_s, answer == flag::yes}, {u"NIE"_s, answer == flag::no}};
}

Report an1_dr(const Workstation& ws, const Klienci& client)
{
    const QStringList signatures{u"data"_s, u"podpis klienta"_s};
    // Postcode and town are joined first and count as one part, so the comma separates them from
    // the street and not from each other.
    const QString address = join_filled({client.adres, join_filled({client.kod_poczt, client.miasto})}, u", ");
    const Report details = Report().pairs({{u"Klient"_s, client_name(client)},
                                           {u"Kod"_s, QString::number(client.kod)},
                                           {u"Adres"_s, address},
                                           {u"Data urodzenia"_s, dtoc(client.data_ur)},
                                           {u"E-mail"_s, client.email},
                                           {u"Telefon"_s, join_filled({client.komorka, client.telefon}, u", ")}},
                                          2);
    // The order of the calls is the order on paper. The spa statement and the treatment statement
    // each have signature lines of their own, so a client can sign one without the other.
    return Report(u"an1_dr"_s, u"Ankieta klienta"_s)
        .paragraph(an1(ws.installation.line_adr1.trimmed()))
        .frame(details)
        .write_in(u"Choroby i przyjmowane leki:"_s, 2)
        .write_in(u"Uczulenia:"_s)
        .heading(u"Zgody"_s)
        .ticks(u"Przetwarzanie danych osobowych"_s, consent_boxes(client.zgoda_1))
        .ticks(u"Informacje marketingowe"_s, consent_boxes(client.zgoda_2))
        .ticks(u"Kontakt przez SMS"_s, consent_boxes(client.zgoda_sms))
        .ticks(u"Kontakt telefoniczny"_s, consent_boxes(client.zgoda_tel))
        .ticks(u"Kontakt przez e-mail"_s, consent_boxes(client.zgoda_em))
        .heading(u"Korzystanie ze SPA"_s)
        .paragraph(an2)
        .signatures(signatures)
        .heading(u"Zabiegi kosmetyczne"_s)
        .paragraph(an3)
        .signatures(signatures);
}

} // namespace

void print_client_history(QWidget* parent, Workstation& ws, const Klienci& client)
{
    // The name goes in last: arg fills the lowest marker left, so a percent sign with a digit
    // inside a name is not taken for a marker. The same title heads the question and the report.
    const QString title = u"[%1] - %2"_s.arg(client.kod).arg(client_name(client));
    // The history is read only after a yes.
    if (ask(parent, u"Wydrukować historię wizyt klienta?"_s, title))
        print_report(parent, ws, hist_dr(ws.db, client.kod, title));
}

void print_questionnaire(QWidget* parent, Workstation& ws, const Klienci& client)
{
    print_report(parent, ws, an1_dr(ws, client));
}

} // namespace hrb
