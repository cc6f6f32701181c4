#pragma once

// A package of postings for the book-keeping system LDG.

#include "data/tables.h"

#include <array>
#include <span>

namespace hrb::library {

/// A row of LDG, with what the file tells beyond that table's fields.
struct Posting : Ldg {
    int nr_dok = 0; ///< the key of the document's VAT lines
    QString forma_plat, dok_id, wskaznik;
    Decimal kurs;
    QString kat_1, kat_2;
    QString nazwa, nip; ///< of the counterparty
    std::array<QString, 4> name_lines;
};

struct PostingVat {
    int nr_dok = 0;
    int stawka = 0;
    Decimal netto, vat, netto_pln, vat_pln;
};

enum class EmptyLines { omitted, written };

/// Writes the file of `plk0`'s folder and base name ("KS240314") with the extension ".cLDG"; throws a Failure when it
/// cannot. The postings of one document follow one another.
void gen_cLDG(std::span<const Posting> src, const QString& plk0, EmptyLines pom = EmptyLines::omitted,
              std::span<const PostingVat> vat_lines = {});

} // namespace hrb::library
