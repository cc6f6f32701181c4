#pragma once

#include "widgets/controls.h"
#include "widgets/maly_form.h"

namespace hrb {

class Workstation;

/// The program information. It closes by itself after ten seconds, and is accepted only by "zmień": the user wants
/// another data folder.
class InfoPrg : public MalyForm {
public:
    InfoPrg(QWidget* parent, const Workstation& ws, const QString& naz);

private:
    QPushButton* bt_zmien = with_tip(button("bt_zmien", u"zmień"_s), u"Po wskazaniu foldera program zakończy pracę"_s);
    QPushButton* bt_end = primary_button("bt_end", u"Wystarczy, wróć do programu"_s);
};

} // namespace hrb
