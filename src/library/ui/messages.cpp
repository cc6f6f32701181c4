#include "library/ui/messages.h"

#include "library/deadlines.h"
#include "library/table_access.h"
#include "widgets/boxes.h"
#include "widgets/wait_notice.h"

namespace hrb::library {

bool is_dat_ok(QWidget* parent, Moment dat, const QString& rtc_min_dat, bool sh)
{
    const Moment earliest = earliest_operation(rtc_min_dat);
    if (dat < earliest && sh)
        warn(parent, u"Minimalna data operacji to: "_s + dtoc(earliest.date()), u"Problem!"_s, 3);
    return dat >= earliest;
}

bool jest_plik(QWidget* parent, const QString& table)
{
    const bool exists = table_file(table).has_value();
    if (!exists)
        warn(parent, u"Brak tabeli: "_s + table, u"Tabela zostanie pominięta..."_s, 4);
    return exists;
}

void bldbf(QWidget* parent, const QString& plk)
{
    warn(parent, u"Wciśnij ENTER a potem uruchom program ponownie..."_s, u"BRAK DOSTĘPU DO PLIKU: "_s + plk);
    std::_Exit(EXIT_FAILURE);
}

void err_fix(QWidget* parent, int errnum, const QString& msg)
{
    QString text = msg + u" See your system administrator."_s;
    if (errnum == 108)
        text = u"File cannot be locked."_s + u"Try again later..."_s;
    else if (errnum == 109 || errnum == 130)
        text = u"Record cannot be locked."_s + u"Try again later."_s;
    warn(parent, text, u"Error!"_s);
}

bool fisk_hd(Workstation& ws, QWidget* parent, const ItemisedReceipt& receipt, const HandOverOptions& options)
{
    const std::optional<FiscalRefusal> refusal = hand_over_receipt(ws, receipt, options);
    if (refusal)
        warn(parent, refusal->text, refusal->title, 4);
    return !refusal;
}

void imp_kov(QWidget* parent, const QString& frst_pthi, Contractors& odb)
{
    std::optional<WaitNotice> notice;
    imp_kov(frst_pthi, odb, [&](const QString& text) { notice.emplace(parent, text); });
}

} // namespace hrb::library
