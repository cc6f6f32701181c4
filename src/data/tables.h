#pragma once

// A row struct for every table (`Zlecenia`, `ZlcOper`, ...) and a constant for every tag (`tags::zlec5`).

#include "data/table.h"

#include <span>

namespace hrb {

#define TABLE(Row, name, folder)                                                                                       \
    struct Row {                                                                                                       \
        static const Table& table();                                                                                   \
        Recno recno = 0;
#define TABLE_LIKE(Row, name, Model)                                                                                   \
    struct Row : Model {                                                                                               \
        static const Table& table();                                                                                   \
    };
#define FIELD(name, Type, kind, width, decimals) Type name{};
#define TAG(name, key, filter)
#define END_TABLE                                                                                                      \
    }                                                                                                                  \
    ;
#include "data/tables/all.def"

namespace tags {
#define TABLE(Row, name, folder)
#define TABLE_LIKE(Row, name, Model)
#define FIELD(name, Type, kind, width, decimals)
#define TAG(name, key, filter) inline constexpr Tag name{#name, key, filter};
#define END_TABLE
#include "data/tables/all.def"
} // namespace tags

/// The salon's 69 tables, in the order in which they are created and checked.
std::span<const Table* const> def_bazy();

/// Those and the counters' table: everything a container holds.
std::span<const Table* const> container_tables();

/// The table of that name, in capitals; null when there is none.
const Table* def_baza(std::string_view name);

} // namespace hrb
