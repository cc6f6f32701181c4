/*
 * Fills a combo box with the desks offered to the user, and stores her pick through choose_desk.
 */
#include "cashdesk/ui/desk_box.h"

#include "cashdocs/commission.h"

namespace hrb {

DeskBox::DeskBox(Workstation& ws, DeskUse use) : ws_(ws), use_(use)
{
    setObjectName(u"pole_kasa"_s);
    setSizeAdjustPolicy(AdjustToContents);
    setMaxVisibleItems(12);
    refresh();
    on_edit(this, [this] { choose_desk(ws_, use_, desks_.at(currentIndex())); });
}

void DeskBox::refresh()
{
    // `desks_` runs parallel to the items, because an index in the box is turned into a desk
    // through it; both change together.
    if (const QList<int> desks = desks_offered(*ws_.user, use_); desks != desks_) {
        desks_ = desks;
        clear();
        for (const int kasa : desks)
            addItem(kasa == every_desk ? u"wszystkie"_s : QString::number(kasa));
    }
    setCurrentIndex(static_cast<int>(desks_.indexOf(nr_kas(ws_, use_))));
    setEnabled(desks_.size() > 1);
}

} // namespace hrb
