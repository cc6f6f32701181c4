/*
 * Shows a dialog that closes with success once the typed text passes begins_with_code, and
 * otherwise stays open for another try or until the user gives up.
 */
#include "users/ui/access_code_prompt.h"

#include "data/secrets.h"
#include "users/ui/secret_field.h"
#include "widgets/layout.h"
#include "widgets/maly_form.h"

namespace hrb {

namespace {

class TakNie : public MalyForm {
public:
    TakNie(QWidget* parent, const QString& caption, const QString& code) : MalyForm(parent, "tak_nie", caption)
    {
        // The hint appears when no code has been set. The dialog still opens then, so that the
        // user learns where to set one.
        set_visible(code.isEmpty(), {lab_brak});
        Column{lab_opis, pole_haslo, lab_brak, Gap{4}, Row{stretch, bt_ok, bt_end}}.attach_to(this, 16);
        set_default_button(bt_ok);

        // The code is captured by value, so the handler does not depend on the caller's string.
        on_click(bt_ok, [this, code] { confirm(code); });
        on_click(bt_end, [this] { reject(); });
    }

private:
    void confirm(const QString& code)
    {
        if (begins_with_code(pole_haslo->value(), code))
            return accept();
        // The wrong text stays selected, so the next key typed replaces it.
        pole_haslo->setFocus();
        pole_haslo->selectAll();
    }

    // These initialisers run before the constructor's body, which can therefore lay the widgets
    // out.
    QLabel* lab_opis =
        label("lab_opis", u"Jeśli chcesz to zrobić to musisz wpisać poniżej (bez błędów) specjalne hasło..."_s);
    QLabel* lab_brak =
        hint_label("lab_brak", u"To hasło nie zostało jeszcze ustalone: Kody dostępu > Ustawienia instalacji."_s);
    TextField* pole_haslo = secret_field("pole_haslo");
    QPushButton* bt_ok = primary_button("bt_ok", u"Gotowe"_s);
    QPushButton* bt_end = button("bt_end", u"Rezygnacja"_s);
};

} // namespace

bool tak_nie(QWidget* parent, const QString& ops, const QString& has)
{
    return TakNie(parent, ops, has).run();
}

} // namespace hrb
