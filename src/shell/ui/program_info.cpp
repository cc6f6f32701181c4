/*
 * Builds a frameless dialog with a banner above a panel that shows the data folder and the user's
 * address. Its result is the answer to the caller: accepted asks for another data folder, rejected
 * goes back to the program.
 */
#include "shell/ui/program_info.h"

#include "data/workstation.h"
#include "shell/ui/artwork.h"
#include "widgets/layout.h"

namespace hrb {

namespace {

QWidget* title_banner(const QString& naz)
{
    auto* banner = new Banner;
    QLabel* name = bold(label("ap_name", ap_name), 34);
    set_text_colour(name, house_colour::gold);
    Column{
        name,
        bold(label("naz", naz), 18),
        Gap{},
        Row{bold(label("ap_ver", ap_ver)), label("ap_ver_data", ap_ver_data), stretch},
    }
        .attach_to(banner, 24);
    // The banner is attached without margins, so this is also the least width of the whole dialog.
    banner->setMinimumWidth(560);
    return banner;
}

} // namespace

InfoPrg::InfoPrg(QWidget* parent, const Workstation& ws, const QString& naz)
    : MalyForm(parent, "info_prg", u"Informacje o programie"_s)
{
    setWindowFlag(Qt::FramelessWindowHint);
    const InstallationSettings& company = ws.installation;
    const QString address = join_filled({company.line_adr1, company.line_adr2, company.line_adr3}, u"\n");

    auto* details = new QFrame;
    details->setFrameShape(QFrame::StyledPanel);
    Column{
        Group{u"Położenie foldera danych"_s, Row{Grow{paragraph("sys_dir", ws.sys_dir.toLower())}, bt_zmien}},
        Group{u"Dane adresowe użytkownika"_s, label("line_adr", address)},
        Row{stretch, bt_end},
    }
        .spacing(10)
        .attach_to(details, 18);
    Column{title_banner(naz), details}.spacing(0).attach_to(this, 0);

    on_click(bt_zmien, [this] { accept(); });
    on_click(bt_end, [this] { reject(); });
    // Running out of time counts as `bt_end`, so an unattended dialog changes nothing.
    close_by_itself(this, 10s, [this] { reject(); });
    // With the focus here, a stray press of the space bar does not ask for another folder.
    bt_end->setFocus();
}

} // namespace hrb
