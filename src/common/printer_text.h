#pragma once

// Text on its way to a printer that takes raw bytes.

#include "base/code_pages.h"

namespace hrb {

/// Re-codes the eighteen Polish letters and leaves every other byte alone. A blank line gives the empty one.
/// Plain letters cannot be told from the others, so as a source they count as code page 852.
QByteArray cnv_pl(QByteArray s_line, CodePage src_pl, CodePage trg_pl);

/// The bytes of one line, with its CR LF, for a printer of the code page `pd_tppl`.
QByteArray ldr(QStringView s_line, CodePage pd_tppl);

/// "_" in place of every character but Latin letters, digits, common punctuation and those of `also_allowed`.
QString only_asc(QString text, QStringView also_allowed = {});

} // namespace hrb
