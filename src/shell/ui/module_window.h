#pragma once

#include "data/exclusive_use.h"
#include "data/workstation.h"
#include "widgets/controls.h"
#include "widgets/layout.h"
#include "widgets/maly_form.h"
#include "widgets/page.h"

namespace hrb {

/// What tells one module's frame from the other's.
struct Module {
    QString name;
    QString title; ///< the end of the caption
    QString end_caption;
    QString signed_in; ///< its entries in the sign-in log
    QString signed_out;
};

/// The frame of the salon window and of the cash desk: pages above a line with the user, the clock, the data folder
/// and the buttons. While it lives, no other workstation gets exclusive use of the tables.
class ModuleWindow : public MalyForm {
public:
    /// For a module that is chosen again.
    void come_forward();

protected:
    ModuleWindow(Workstation& ws, Module module);

    /// Adds a tab, whose page is made as `PageClass(ws)` when it is first needed.
    template <class PageClass>
    void add_page(const QString& title)
    {
        pages->add_page(title, [this] { return new PageClass(ws_); });
    }

    /// `body` holds `pages`; `buttons` are the module's own and hold `bt_grafik`.
    void lay_out(const Item& body, const Item& buttons);

    Workstation& ws_;
    PageTabs* pages = new PageTabs("pages");
    QPushButton* bt_grafik = button("bt_grafik", u"Grafik"_s);
    QPushButton* bt_end;

private:
    void change_user();
    void show_user();
    void show_clock();

    Module module_;
    Presence presence_;
    QList<QWidget*> for_users_only_;
    QLabel* lab_nazwisko = bold(label("lab_nazwisko"));
    QLabel* lab_czas = bold(label("lab_czas"));
    QLabel* lab_fold = hint_label("lab_fold");
    QPushButton* bt_logout = button("bt_logout", u"Wyloguj użytkownika"_s);
};

} // namespace hrb
