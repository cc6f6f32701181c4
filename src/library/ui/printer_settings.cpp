#include "library/ui/printer_settings.h"

#include "library/printer_list.h"
#include "platform/paths.h"
#include "platform/raw_printer.h"
#include "widgets/boxes.h"
#include "widgets/fields.h"
#include "widgets/layout.h"
#include "widgets/maly_form.h"

#include <QDir>

namespace hrb::library {
namespace {

class PrinterPicker : public MalyForm {
public:
    PrinterPicker(QWidget* parent, const QStringList& printers)
        : MalyForm(parent, "wybor_drukarki", u"Wybór drukarki"_s)
    {
        Column{lista, Row{stretch, bt_ok, bt_end}}.attach_to(this);
        lista->addItems(printers);
        lista->setCurrentRow(0);
        bt_ok->setEnabled(!printers.isEmpty());
        set_default_button(bt_ok);
        on_click(bt_ok, [this] { accept(); });
        on_click(bt_end, [this] { reject(); });
    }

    [[nodiscard]] QString printer() const { return lista->currentItem()->text(); }

private:
    QListWidget* lista = list_box("lista");
    QPushButton* bt_ok = primary_button("bt_ok", u"&Gotowe"_s);
    QPushButton* bt_end = button("bt_end", u"&Rezygnacja"_s);
};

/// The controls of one kind of document, named like "pole_WRX_7".
struct DocumentLine {
    DocumentLine(QString system, int numer) : system(std::move(system)), numer(numer) {}

    [[nodiscard]] QString name(const QString& control) const { return u"%1_%2_%3"_s.arg(control, system).arg(numer); }
    [[nodiscard]] PrinterChoice choice() const
    {
        return {system, numer, asks->isChecked() ? QString() : printer->value()};
    }

    QString system;
    int numer;
    QCheckBox* asks = check_box(name(u"check"_s), u"wybór przed wydrukiem"_s);
    TextField* printer = read_only(text_field(name(u"pole"_s), 200));
    QPushButton* browse = with_tip(button(name(u"bt"_s), u"?"_s), u"Wybierz drukarkę"_s);
};

class UstawDruk : public MalyForm {
public:
    UstawDruk(Workstation& ws, QWidget* parent);

private:
    DocumentLine add_line(const QString& system, int numer, const QString& printer);
    void save();

    Workstation& ws_;
    std::vector<DocumentLine> lines_;
    QPushButton* bt_zapisz_top = button("bt_zapisz_top", u"Zapisz"_s);
    QPushButton* bt_zapisz = primary_button("bt_zapisz", u"&Zapisz"_s);
    QPushButton* bt_end = button("bt_end", u"&Rezygnacja"_s);
};

UstawDruk::UstawDruk(Workstation& ws, QWidget* parent)
    : MalyForm(parent, "ustaw_druk", u"Ustawienia drukarek"_s), ws_(ws)
{
    const std::vector<PrinterChoice> saved = read_printer_list();
    Cells table;
    for (const PrintingSystem& system : printing_systems()) {
        table.add({Span{bold(label(system.code, system.caption)), 4}});
        for (int numer = 1; numer <= system.documents.size(); ++numer) {
            const DocumentLine line = add_line(system.code, numer, printer_in(saved, system.code, numer));
            table.add({system.documents[numer - 1], line.asks, line.printer, line.browse});
        }
    }
    Column{
        Row{heading("lab_title", u"Drukuj bezpośrednio na:"_s), stretch, bt_zapisz_top},
        Scroll{Row{Grow{table}, Gap{}}},
        Row{stretch, bt_zapisz, bt_end},
    }
        .attach_to(this);
    resize(860, 640);

    on_click(bt_zapisz_top, [this] { save(); });
    on_click(bt_zapisz, [this] { save(); });
    on_click(bt_end, [this] { reject(); });
}

DocumentLine UstawDruk::add_line(const QString& system, int numer, const QString& printer)
{
    DocumentLine line = lines_.emplace_back(system, numer);
    line.printer->set_value(printer);
    line.asks->setChecked(printer.isEmpty());
    line.browse->setEnabled(!printer.isEmpty());
    on_click(line.asks, [line] { line.browse->setEnabled(!line.asks->isChecked()); });
    on_click(line.browse, [this, line] { line.printer->set_value(choose_printer(ws_, this).value_or(QString())); });
    return line;
}

void UstawDruk::save()
{
    std::vector<PrinterChoice> list;
    std::ranges::transform(lines_, std::back_inserter(list), &DocumentLine::choice);
    write_printer_list(list);
    accept();
}

} // namespace

void ustaw_druk(Workstation& ws, QWidget* parent)
{
    const QString folder = native_path(printer_list_folder);
    if (!QDir().mkpath(folder)) {
        warn(parent,
             u"Opcja wymaga utworzenia foldera %1, w którym zostaną zapisane ustawienia drukarek..."_s.arg(folder),
             u"Nie mogę utworzyć foldera %1..."_s.arg(folder), 4);
        return;
    }
    auto* editor = new UstawDruk(ws, parent);
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->bring_forward();
}

std::optional<QString> choose_printer(Workstation& ws, QWidget* parent)
{
    PrinterPicker picker(parent, ws.raw_printer->printer_names());
    return picker.run() ? std::optional(picker.printer()) : std::nullopt;
}

} // namespace hrb::library
