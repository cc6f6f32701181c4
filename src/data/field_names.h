/*
 * Checks the field names in an SQL text during compilation. `check` walks the statement and looks
 * its lower-case words up in `known`, a bit set hashed from the field and tag names of the table
 * definitions; a word found neither there nor as an alias makes the constant evaluation fail.
 * Different names may share bits, so an unknown word can slip through, but a listed one is never
 * refused.
 */
#pragma once

// The compile-time check behind `Sql`: is every field that a statement names a field of some table?

#include <cstdint>
#include <string_view>

namespace hrb::field_names {

/// A Bloom filter: small and quick enough to be built anew while compiling each source file.
class WordSet {
public:
    constexpr explicit WordSet(const char* comma_separated)
    {
        std::uint32_t hash = seed;
        for (const char* at = comma_separated; *at; ++at) {
            if (*at == ',') {
                // A word sets two bits, picked by the lower and upper half of its hash: 0x00030041
                // sets bit 65 (element 1, bit 1) and bit 3 (element 0, bit 3). Only a comma stores
                // a word, so the last name needs one too.
                bits_[hash % size / 64] |= std::uint64_t{1} << hash % 64;
                bits_[hash / size / 64] |= std::uint64_t{1} << hash / size % 64;
            }
            hash = *at == ',' ? seed : (hash ^ static_cast<std::uint32_t>(*at)) * prime;
        }
    }

    [[nodiscard]] constexpr bool contains(std::string_view word) const
    {
        std::uint32_t hash = seed;
        for (const char c : word)
            hash = (hash ^ static_cast<std::uint32_t>(c)) * prime;
        return has(hash % size) && has(hash / size);
    }

private:
    static constexpr std::uint32_t size = 1 << 16;
    static constexpr std::uint32_t seed = 2166136261;
    static constexpr std::uint32_t prime = 16777619;

    [[nodiscard]] constexpr bool has(std::uint32_t bit) const { return (bits_[bit / 64] >> bit % 64 & 1) != 0; }

    std::uint64_t bits_[size / 64] = {};
};

#define TABLE(Row, name, folder)
#define TABLE_LIKE(Row, name, Model)
#define FIELD(name, Type, kind, width, decimals) #name ","
#define TAG(name, key, filter) #name ","
#define END_TABLE
inline constexpr WordSet known{"recno,"
#include "data/tables/all.def"
};

constexpr bool is_word_character(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Searches the whole statement, so an alias may be used ahead of its AS. A prefix is enough: "AS
// total_net" also admits `total`.
constexpr bool declares_alias(std::string_view sql, std::string_view word)
{
    for (std::size_t at = sql.find("AS "); at != std::string_view::npos; at = sql.find("AS ", at + 1))
        if (sql.substr(at + 3).starts_with(word))
            return true;
    return false;
}

/// Not constexpr on purpose: reaching it is what makes the compiler refuse the statement.
inline void this_statement_names_an_unknown_field() {}

constexpr void check(const char* sql)
{
    constexpr std::ptrdiff_t longest_table_alias = 2;
    bool quoted = false;
    for (const char* at = sql; *at;) {
        // A doubled quote inside a literal flips this twice, so the text after it still counts as
        // quoted.
        quoted = quoted != (*at == '\'');
        const char* const first = at++;
        if (quoted || !is_word_character(*first))
            continue;
        while (is_word_character(*at))
            ++at;
        const std::string_view word(first, at);
        if (*first >= 'a' && at - first > longest_table_alias && !known.contains(word) && !declares_alias(sql, word))
            this_statement_names_an_unknown_field();
    }
}

} // namespace hrb::field_names
