/*
 * Shows a help text chosen by a topic code. The constructor looks the topic up once and fills a
 * read-only box, so a window keeps its topic for as long as it lives.
 */
#include "common/ui/help.h"

#include "widgets/controls.h"
#include "widgets/layout.h"

namespace hrb {

namespace {

struct Topic {
    QString caption;
    QString text;
};

constexpr QStringView passwords_and_rights = uR"(IDENTYFIKATORY i UPRAWNIENIA

Każdy użytkownik programu potrzebuje, osobno dla każdego modułu:
•  czteroznakowego identyfikatora (loginu), który wpisuje administrator po podaniu hasła ogólnego,
•  hasła dostępu, które sam wybiera przy pierwszym logowaniu,
•  listy uprawnień, które nadaje administrator, gdy zakłada lub poprawia identyfikator.

Dostępne uprawnienia:
A	administrator
D	dyspozytor (kierownik)
M	mistrz (dotyczy modułu TNQ)
S	sprzedawca (w tym doradca serwisowy)
Z	zakupy (szerzej magazynier)
K	kasjer
B	bank (ewidencja operacji bankowych)
U	uczeń
R	recepcja
G	gwarancje (dotyczy modułu TNQ)
KL	zarządzanie klientami (moduł VTR)

Użytkownik może mieć niektóre lub wszystkie z tych uprawnień. Zapisuje się je jako ciąg powyższych liter, które można rozdzielać przecinkami.)";

Topic topic_of(const QString& code)
{
    if (code == u"HASLA")
        return {u"Definiowanie indentyfikatorów i uprawnień"_s, passwords_and_rights.toString()};
    // An unknown code is no error: the window opens with an empty heading and this notice.
    return {{}, u"Brak informacji na podany temat..."_s};
}

} // namespace

VtrHelp::VtrHelp(QWidget* parent, const QString& topic_code) : MalyForm(parent, "vtr_help", u"Informacje pomocnicze"_s)
{
    // `CustomizeWindowHint` drops the default title bar buttons and only the title is asked for
    // again, so the button below is the visible way out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    const Topic topic = topic_of(topic_code);
    Memo* pole_info = read_only(memo("pole_info"));
    // The list of rights separates each letter from its meaning with a tab; this width lines the
    // meanings up.
    pole_info->setTabStopDistance(36);
    pole_info->set_value(topic.text);
    QPushButton* command1 = button("Command1", u"Koniec"_s);
    Column{heading("lab_opis", topic.caption), Grow{pole_info}, Row{stretch, command1}}.attach_to(this);
    resize(700, 450);

    on_click(command1, [this] { accept(); });
}

} // namespace hrb
