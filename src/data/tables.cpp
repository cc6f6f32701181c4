/*
 * Turns the table definitions into run-time Table objects by expanding them through macros, and
 * lists the tables of a container. Each definition is built on the first call of its row's table()
 * and then stays unchanged until the program ends, so the pointers in the list remain valid.
 */
#include "data/tables.h"

#include <algorithm>
#include <cstddef>

namespace hrb {

// Opens table() and a lambda that fills a local Table, which FIELD and TAG then extend; END_TABLE
// must follow to return it and close both. Self gives FIELD the row type for offsetof.
#define TABLE(Row, name, folder)                                                                                       \
    const Table& Row::table()                                                                                          \
    {                                                                                                                  \
        using Self = Row;                                                                                              \
        static const Table definition = [] { \
            Table table{#name, Table::Folder::folder, {}, {}};
// Complete in itself, without END_TABLE. Offsets are copied from Model along with the fields, so
// Row must lay out its members just as Model does; tags are not taken over.
#define TABLE_LIKE(Row, name, Model)                                                                                   \
    const Table& Row::table()                                                                                          \
    {                                                                                                                  \
        static const Table definition{#name, Table::Folder::data, Model::table().fields, {}};                          \
        return definition;                                                                                             \
    }
#define FIELD(name, Type, kind, width, decimals)                                                                       \
    table.fields.push_back({#name, Field::Kind::kind, width, decimals, offsetof(Self, name)});
#define TAG(name, key, filter) table.tags.push_back(tags::name);
// clang-format off
#define END_TABLE return table; }(); return definition; }
// clang-format on
#include "data/tables/all.def"

namespace {

template <class... Rows>
std::vector<const Table*> tables_of()
{
    return {&Rows::table()...};
}

} // namespace

std::span<const Table* const> container_tables()
{
    // NumDok must stay last, because def_bazy() leaves out the last entry; a new table goes before
    // it.
    static const auto tables =
        tables_of<Kody, Strefy, TypyPl, TypyKl, Dummy, DummyU, DummyP, DummyT, FreeDay, Ldg, Prac, Klienci, Wypos,
                  ListaWp, Przerwy, Zlecenia, HistZat, Schedul, Katalog, Uslugi, Magazyn, Obroty, Dostawcy, ZlcOper,
                  ZlcPart, ListaOb, Grafik, Faktury, FaktTr, StanKas, NumKas, OperKas, KasRob, Dzialy, Grupy, ZlcRob,
                  Pomiary, Zestawy, RobRank, RobRan2, Zaliczki, KatRob, RapObr, KartaCp, KartaCr, RapWyn, DniNob,
                  RapDay, BonTyp, RobChod, LogPar, Rejestr, RejTmp, NrDok, RobStru, RemRob, StruKl1, StruKl2, FakObr,
                  Zrodla, Platnicy, ZalTran, Transfer, AnalObr, SchRead, KtrRead, PakList, PakPart, Kats, NumDok>();
    return tables;
}

std::span<const Table* const> def_bazy()
{
    return container_tables().first(container_tables().size() - 1);
}

const Table* def_baza(std::string_view name)
{
    const auto tables = container_tables();
    // The name must match in case as well. NumDok can be found here, since the search covers the
    // full list.
    const auto found = std::ranges::find(tables, name, &Table::name);
    return found == tables.end() ? nullptr : *found;
}

} // namespace hrb
