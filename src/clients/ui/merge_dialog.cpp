/*
 * Runs the dialog that merges one client's account into another's. The caller fixes the source,
 * which is shown read-only; the target is typed or picked in the finder, and either way its
 * description is looked up again so the user sees whom the code means. START passes through a
 * check, a question and the merge itself, and a refusal at the check or the merge leaves the
 * dialog open for another target. After a merge the log is filled, a notice appears and the dialog
 * closes.
 */
#include "clients/ui/merge_dialog.h"

#include "clients/client.h"
#include "clients/merge.h"
#include "clients/ui/client_finder.h"
#include "widgets/boxes.h"
#include "widgets/colours.h"
#include "widgets/controls.h"
#include "widgets/fields.h"
#include "widgets/layout.h"
#include "widgets/maly_form.h"

namespace hrb {

namespace {

// Works for both sides of the merge; a code that finds no client gives the placeholder, so a
// mistyped target shows at once.
QString description_of(const std::optional<Klienci>& client)
{
    if (!client)
        return u"nieznany..."_s;
    return QStringList{client_name(*client), join_filled({client->kod_poczt, client->miasto}), client->adres}.join(
        u'\n');
}

QString log_of(const MovedRows& moved)
{
    const std::pair<QString, int> steps[] = {
        {u"- zlecenia "_s, moved.orders},         {u"- obroty "_s, moved.stock_movements},
        {u"- pomiary "_s, moved.measurements},    {u"- grafik "_s, moved.bookings},
        {u"- faktury "_s, moved.sales_documents}, {u"- zaliczki "_s, moved.prepayments},
    };
    QString log = u"START\n\n"_s;
    // Writes one dot for each moved row: 3 measurements give "- pomiary ...", while 0 rows end the
    // line in "brak!".
    for (const auto& [label, rows] : steps)
        log += label + (rows == 0 ? u" - brak!"_s : QString(rows, u'.')) + u'\n';
    return log;
}

class MoveKl : public MalyForm {
public:
    MoveKl(QWidget* parent, Workstation& ws, int source);

private:
    void show_target();
    void start();
    void refuse();

    Workstation& ws_;

    IntegerField* pole_z = read_only(integer_field("pole_z", 6));
    IntegerField* pole_na = integer_field("pole_na", 6);
    Memo* opis_z = read_only(memo("opis_z", 3));
    Memo* opis_na = read_only(memo("opis_na", 3));
    QPushButton* bt_klient = with_tip(button("bt_klient", u"?"_s), u"Znajdź klienta"_s);
    QLabel* lab_uwaga = bold(label("lab_uwaga", u"UWAGA: połączenie kont klientów jest operacją nieodwracalną"_s));
    Memo* pole_log = read_only(memo("pole_log", 9));
    QPushButton* bt_start = danger_button("bt_start", u"START"_s);
    QPushButton* bt_end = button("bt_end", u"Rezygnacja"_s);
};

MoveKl::MoveKl(QWidget* parent, Workstation& ws, int source)
    : MalyForm(parent, "move_kl", u"Łączenie klientów - przenoszenie obrotów"_s), ws_(ws)
{
    Column{
        Form{{u"Przenieś obroty klienta"_s, pole_z, {}, opis_z}, {u"na konto:"_s, pole_na, bt_klient, opis_na}},
        lab_uwaga,
        Grow{pole_log},
        Row{stretch, bt_start, bt_end},
    }
        .attach_to(this);
    set_default_button(bt_start);
    set_text_colour(lab_uwaga, colours::danger);
    pole_z->set_value(source);
    opis_z->set_value(description_of(find_client(ws.db, source)));

    on_edit(pole_na, [this] { show_target(); });
    on_click(bt_klient, [this] {
        // When the finder returns nobody, the field takes the code of a blank `Klienci`, not the
        // one typed before.
        pole_na->set_value(get_kli(this, ws_, pole_na->int_value()).value_or(Klienci{}).kod);
        show_target();
    });
    on_click(bt_start, [this] { start(); });
    on_click(bt_end, [this] { reject(); });
}

void MoveKl::show_target()
{
    opis_na->set_value(description_of(find_client(ws_.db, pole_na->int_value())));
}

void MoveKl::start()
{
    // Checked before the question, so that nobody is asked to confirm a pair that cannot be
    // merged.
    if (!can_merge(ws_.db, pole_z->int_value(), pole_na->int_value()))
        return refuse();
    if (!ask(this, u"Czy jesteś całkowicie przekonany o słuszności tego kroku?"_s, u"Operacja nieodwracalna!!!"_s,
             {.default_no = true}))
        return;

    // The merge can still come back empty; there are then no row counts to log, and it ends in the
    // same refusal.
    const auto moved = merge_clients(ws_.db, pole_z->int_value(), pole_na->int_value());
    if (!moved)
        return refuse();
    pole_log->set_value(log_of(*moved));
    tell(this, u"Gotowe..."_s, u"..."_s, 4);
    accept();
}

void MoveKl::refuse()
{
    warn(this, u"Wskaż dwóch różnych klientów z kartoteki..."_s, u"Nic z tego..."_s, 4);
    pole_na->setFocus();
}

} // namespace

void move_kl(QWidget* parent, Workstation& ws, int source)
{
    MoveKl(parent, ws, source).run();
}

} // namespace hrb
