/*
 * Gets the database ready for the modules: it attaches the second folder, throws if a needed table
 * is absent and then goes through a fixed list of data repairs. The tables are checked before any
 * repair touches the data. Each repair pairs a test with a fix, and the test is made once outside
 * the transaction and again inside it, so that sound data cost no transaction.
 */
#include "shell/open_all.h"

#include "common/search_keys.h"
#include "data/container.h"
#include "data/schema.h"
#include "data/workstation.h"

#include <QSet>

#include <ranges>

namespace hrb {

namespace {

const QString press_advertising = u"REKLAMA W PRASIE"_s;

// Tables are compared by address, which relies on container_tables pointing at the very objects
// that table() returns.
bool is_needed_by_modules(const Table* table)
{
    const std::array of_data_folder{&Obroty::table(),  &Rejestr::table(), &Faktury::table(),  &OperKas::table(),
                                    &StanKas::table(), &Schedul::table(), &Zlecenia::table(), &ZlcOper::table(),
                                    &ZlcPart::table(), &Kody::table(),    &Transfer::table(), &AnalObr::table(),
                                    &NumDok::table()};
    return table->folder == Table::Folder::second || std::ranges::count(of_data_folder, table) > 0;
}

QSet<QString> tables_in(Database& db, const std::string& schema)
{
    QSet<QString> names;
    // A schema name cannot be a bound parameter, so it is joined to the text; the callers here
    // pass only the literals main and second. UPPER is needed because the lookup in the set is
    // case-sensitive.
    db.query(Sql::trusted("SELECT UPPER(name) FROM " + schema + ".sqlite_master WHERE type = 'table'"),
             [&](const Record& record) { names.insert(record.text(0)); });
    return names;
}

void require_tables(Workstation& ws)
{
    const QSet<QString> own = tables_in(ws.db, "main");
    // Without a second folder its tables are expected in the main schema, and a failure then names
    // the main container.
    const QSet<QString> shared = ws.db.has_second() ? tables_in(ws.db, "second") : own;
    for (const Table* table : container_tables() | std::views::filter(is_needed_by_modules)) {
        const bool from_second = ws.db.has_second() && table->folder == Table::Folder::second;
        const QString name = name_text(table->name);
        if (!(from_second ? shared : own).contains(name)) {
            const QString file = container_file(from_second ? second_folder(ws) : ws.sys_dir);
            throw Failure(Failure::Kind::missing, name, u"W bazie danych %1 nie ma tabeli %2."_s.arg(file, name));
        }
    }
}

// First means first in the order of the table's first tag. The test for code 0 depends on that tag
// putting such a row in front.
template <class Row>
std::optional<Row> first_row(Database& db)
{
    return db.first<Row>(by_tag(Row::table().tags.front()));
}

template <class Row>
bool begins_with_code_0(Database& db)
{
    const std::optional<Row> first = first_row<Row>(db);
    return first && first->kod == 0;
}

template <class Row>
void remove_first_row(Database& db)
{
    // value() throws on an empty table, so this may run only after begins_with_code_0 has returned
    // true.
    db.remove(first_row<Row>(db).value());
}

// Judges the whole table by one row, which spares a full scan at each start.
bool lacks_transaction_keys(Database& db)
{
    const std::optional<OperKas> first = first_row<OperKas>(db);
    return first && first->transakcja.isEmpty();
}

void fill_transaction_keys(Database& db)
{
    // The key is the time as 14 digits and a letter for the kind of payment. The first column that
    // holds T decides, so a row with both karta and bon set ends in K. A missing time becomes 14
    // blanks, since PRINTF treats NULL as an empty text, and the key is still not empty.
    db.execute({"UPDATE OPER_KAS SET transakcja = PRINTF('%14s', STRFTIME('%Y%m%d%H%M%S', time_rej)) || "
                "CASE 'T' WHEN karta THEN 'K' WHEN bon THEN 'B' WHEN kredyt THEN 'P' WHEN gratis THEN 'R' "
                "ELSE 'G' END"});
}

bool lacks_press_advertising(Database& db)
{
    return !db.exists<Zrodla>(where(starts_with(column(&Zrodla::zrodlo), press_advertising)));
}

void add_press_advertising(Database& db)
{
    db.app_bl(Zrodla{.zrodlo = press_advertising});
}

/// False when the client's normalised phones were right already.
bool normalise_phones(Klienci& client)
{
    const auto before = std::pair(client.komorka_0, client.telefon_0);
    client.komorka_0 = rtrim(cnv_kom(client.komorka));
    client.telefon_0 = rtrim(cnv_kom(client.telefon));
    return std::pair(client.komorka_0, client.telefon_0) != before;
}

bool lacks_normalised_phones(Database& db)
{
    const std::optional<Klienci> first = first_row<Klienci>(db);
    if (!first || !first->komorka_0.isEmpty() || !first->telefon_0.isEmpty())
        return false;
    // The first client may simply have no phone, and that must not cost a pass over all the others every time.
    std::vector<Klienci> suspects = db.all<Klienci>(by_tag(klienci_bez_0));
    // normalise_phones alters the copies in suspects, which is why the vector is not const.
    // Nothing is saved here, and the search stops at the first client whose phones would change.
    return std::ranges::any_of(suspects, normalise_phones);
}

void fill_normalised_phones(Database& db)
{
    // The pass is ordered by recno, which the UPDATE leaves alone, so a write does not move a row
    // within it.
    db.each<Klienci>({"ORDER BY recno"}, [&](Klienci client) {
        if (normalise_phones(client))
            db.execute({"UPDATE KLIENCI SET komorka_0 = ?, telefon_0 = ? WHERE recno = ?", client.komorka_0,
                        client.telefon_0, client.recno});
    });
}

// A test with its fix. run must make is_needed false, or the repair would be repeated at each
// start.
struct DataRepair {
    const Table& table;
    bool (*is_needed)(Database&);
    void (*run)(Database&);
};

} // namespace

void open_all(Workstation& ws, const Progress& progress)
{
    ws.attach_second_folder();
    require_tables(ws);

    // The client with code 0 is removed before the phone test, because that test starts from the
    // first client.
    const DataRepair repairs[] = {
        {OperKas::table(), lacks_transaction_keys, fill_transaction_keys},
        {Dostawcy::table(), begins_with_code_0<Dostawcy>, remove_first_row<Dostawcy>},
        {Zrodla::table(), lacks_press_advertising, add_press_advertising},
        {Klienci::table(), begins_with_code_0<Klienci>, remove_first_row<Klienci>},
        {Klienci::table(), lacks_normalised_phones, fill_normalised_phones},
    };
    for (const DataRepair& repair : repairs) {
        if (!repair.is_needed(ws.db))
            continue;
        progress(u"Inicjowanie systemu - "_s + name_text(repair.table.name));
        Transaction transaction(ws.db);
        // Another workstation may have been quicker.
        if (repair.is_needed(ws.db))
            repair.run(ws.db);
        transaction.commit();
    }
}

} // namespace hrb
