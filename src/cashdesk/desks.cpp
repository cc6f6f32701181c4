/*
 * Works out which desks a user may turn to, and remembers her choice separately for each use.
 * nr_kas tests the remembered desk against her present rights at each call, so a desk no longer
 * offered gives way to her own.
 */
#include "cashdesk/desks.h"

#include "cashdocs/cash_book.h"
#include "cashdocs/commission.h"

namespace hrb {

namespace {

constexpr int front_desks = 2;
constexpr int all_desks = 10;

struct ChosenDesks {
    QString has_user;
    std::map<DeskUse, int> kasa;
};

std::map<DeskUse, int>& chosen_desks(Workstation& ws)
{
    auto& chosen = ws.remembered<ChosenDesks>();
    // A different user at this workstation starts without the choices of the one before.
    if (chosen.has_user != ws.user->has_user)
        chosen = {ws.user->has_user};
    return chosen.kasa;
}

bool may_use(const User& user, DeskUse use, int kasa)
{
    // The own desk passes before any right is looked at, even for payments at a desk that takes no
    // money.
    if (kasa == own_desk(user))
        return true;
    if (user.has(Right::bank))
        return use != DeskUse::payments || takes_money(kasa);
    return use == DeskUse::cash_book && kasa <= front_desks &&
           user.has(Right::cash, Right::administrator, Right::manager);
}

} // namespace

QList<int> desks_offered(const User& user, DeskUse use)
{
    QList<int> desks;
    for (int kasa = 1; kasa <= all_desks; ++kasa)
        if (may_use(user, use, kasa))
            desks << kasa;
    if (use == DeskUse::voucher_report && user.has(Right::bank))
        desks << every_desk;
    return desks;
}

int nr_kas(Workstation& ws, DeskUse use)
{
    const int kasa = chosen_desks(ws)[use];
    return desks_offered(*ws.user, use).contains(kasa) ? kasa : own_desk(*ws.user);
}

void choose_desk(Workstation& ws, DeskUse use, int kasa)
{
    chosen_desks(ws)[use] = kasa;
}

} // namespace hrb
