#pragma once

#include "data/workstation.h"
#include "widgets/controls.h"
#include "widgets/fields.h"

namespace hrb {

/// A client's unused vouchers and series and her debt, each with a button that lists them.
class BalancePanel : public QWidget {
public:
    struct Captions {
        QString vouchers = u"Bony upomink."_s;
        QString series = u"Serie, pakiety:"_s;
    };

    BalancePanel(Workstation& ws, Qt::Orientation orientation, const Captions& captions);

    /// Code 0 shows zeros. The sums are worked out when the panel is in view, at once or when it comes into view.
    void show_client(int klient);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void show_sums();

    Workstation& ws_;
    int klient_ = 0;
    bool stale_ = false; ///< the sums shown are not yet those of `klient_`

    DecimalField* pole_zal_d = read_only(decimal_field("pole_zal_d", 8, 2));
    DecimalField* pole_zal_k = read_only(decimal_field("pole_zal_k", 8, 2));
    DecimalField* pole_dlug = read_only(decimal_field("pole_dlug", 8, 2));
    QPushButton* bt_bony = button("bt_bony", u"pokaż"_s);
    QPushButton* bt_serie = button("bt_serie", u"pokaż"_s);
    QPushButton* bt_dlug = button("bt_dlug", u"pokaż"_s);
};

/// The client's sales documents that were not paid exactly.
void pok_dlg(QWidget* parent, Workstation& ws, int klient);

} // namespace hrb
