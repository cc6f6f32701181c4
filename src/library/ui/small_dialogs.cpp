#include "library/ui/small_dialogs.h"

#include "shell/program_title.h"
#include "widgets/boxes.h"
#include "widgets/fields.h"

#include <QDir>

namespace hrb::library {

void short_info(QWidget* parent, const QString& text)
{
    MalyForm window(parent, "short_info", u"..."_s);
    Memo* pole_info = read_only(memo("pole_info", 6));
    pole_info->set_value(text);
    Column{pole_info}.attach_to(&window);
    window.resize(460, 180);

    const Action close = [&] { window.accept(); };
    on_key(&window, Qt::Key_Return, close);
    on_key(pole_info, Qt::Key_Return, close);
    close_by_itself(&window, 6s, close);
    window.run();
}

std::optional<QString> get_sys_dir(QWidget* parent)
{
    MalyForm window(parent, "get_sys_dir", ap_title + u"   Definicja położenia"_s);
    TextField* pole_folder = text_field("pole_folder", 1024);
    QPushButton* bt_browse = button("bt_browse", u"&Przeglądaj..."_s);
    QPushButton* bt_ok = primary_button("bt_ok", u"&Gotowe"_s);
    Column{
        heading("lab_title", u"Określ folder roboczy systemu "_s + ap_name),
        Row{pole_folder, bt_browse},
        Row{stretch, bt_ok},
    }
        .attach_to(&window);

    pole_folder->set_width_in_characters(50);
    pole_folder->set_value(QDir::toNativeSeparators(QDir::currentPath()));
    window.set_default_button(bt_ok);
    on_click(bt_browse, [&] {
        if (const std::optional<QString> folder = choose_folder(&window, {}, pole_folder->value()))
            pole_folder->set_value(*folder);
    });
    on_click(bt_ok, [&] { window.accept(); });
    return window.run() ? std::optional(pole_folder->value().trimmed()) : std::nullopt;
}

void comm_line(QWidget* parent, const std::function<void(const QString&)>& run)
{
    MalyForm window(parent, "comm_line", u"Wiersz poleceń"_s);
    TextField* pole_line = text_field("pole_line", 1024);
    Memo* line_old = read_only(memo("line_old", 10));
    QPushButton* bt_wykonaj = primary_button("bt_wykonaj", u"&Wykonaj"_s);
    QPushButton* bt_end = button("bt_end", u"&Koniec"_s);
    Column{Row{pole_line, bt_wykonaj}, line_old, Row{stretch, bt_end}}.attach_to(&window);
    window.resize(720, 360);

    window.set_default_button(bt_wykonaj);
    on_click(bt_wykonaj, [&] {
        const QString line = pole_line->value().trimmed();
        pole_line->setFocus();
        if (line.isEmpty())
            return;
        run(line);
        line_old->appendPlainText(line);
    });
    on_click(bt_end, [&] { window.reject(); });
    window.run();
}

} // namespace hrb::library
