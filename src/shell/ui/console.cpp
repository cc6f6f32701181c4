/*
 * Runs SQL typed by a person and shows the rows, or the error, in a grid with a line of text above
 * it. A line goes from the combo box to run_line, which keeps it in both histories, has execute
 * run it, and gives the result to show_rows and summary_of. The window is built only after the
 * access code has been accepted.
 */
#include "shell/ui/console.h"

#include "shell/sql_console.h"
#include "users/installation.h"
#include "users/ui/access_code_prompt.h"
#include "widgets/controls.h"
#include "widgets/layout.h"
#include "widgets/maly_form.h"
#include "widgets/wait_notice.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>

namespace hrb {

namespace {

// The result can hold fewer rows than were found: with 5000 found and 1000 held, the text gives
// both numbers. With equal numbers, it gives the rows found and the rows changed instead.
QString summary_of(const ConsoleResult& result)
{
    if (result.rows_found > std::ssize(result.rows))
        return u"Wierszy: %1, pokazano pierwsze %2."_s.arg(result.rows_found).arg(result.rows.size());
    return u"Wykonano. Wierszy wyniku: %1, zmienionych: %2."_s.arg(result.rows_found).arg(result.rows_changed);
}

class ComLine : public MalyForm {
public:
    ComLine(const Workstation& ws, QWidget* parent);

private:
    void run_line();
    ConsoleResult execute(const QString& line);
    void show_rows(const ConsoleResult& result);

    SqlConsole console_;

    QComboBox* pole_line = combo("pole_line");
    Memo* line_old = read_only(memo("line_old", 5));
    QTableWidget* grid_wynik = named("grid_wynik", new QTableWidget);
    QLabel* lab_wynik = paragraph("lab_wynik", u"Polecenia SQL. Liczby są zapisane bez przecinka: 12,50 to 1250."_s);
    QPushButton* bt_wykonaj = primary_button("bt_wykonaj", u"&Wykonaj"_s);
    QPushButton* bt_end = button("bt_end", u"&Koniec"_s);
};

ComLine::ComLine(const Workstation& ws, QWidget* parent)
    : MalyForm(parent, "com_line", u"Wiersz poleceń"_s), console_(ws.sys_dir)
{
    pole_line->setEditable(true);
    // run_line adds the line itself, whether it was started by the key or by the button. With the
    // default policy the box would add it on Return as well.
    pole_line->setInsertPolicy(QComboBox::NoInsert);
    pole_line->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Completing "DELETE FROM X" to an earlier, longer command would run what was never typed.
    pole_line->setCompleter(nullptr);
    grid_wynik->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab moves on to the next control instead of going from cell to cell.
    grid_wynik->setTabKeyNavigation(false);
    grid_wynik->setWordWrap(false);
    grid_wynik->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    grid_wynik->horizontalHeader()->setMaximumSectionSize(400);

    Column{
        Row{Grow{pole_line}, bt_wykonaj},
        Grow{Column{lab_wynik, grid_wynik}, 3},
        Column{u"Wykonane polecenia"_s, line_old},
        Row{stretch, bt_end},
    }
        .attach_to(this);
    resize(900, 600);

    on_key(pole_line, Qt::Key_Return, [this] { run_line(); });
    on_click(bt_wykonaj, [this] { run_line(); });
    on_click(bt_end, [this] { reject(); });
}

void ComLine::run_line()
{
    const QString line = pole_line->currentText().trimmed();
    pole_line->setFocus();
    if (line.isEmpty())
        return;
    // The line is kept before it runs, so a command that fails can still be picked from the list
    // and corrected.
    line_old->appendPlainText(line);
    pole_line->addItem(line);
    pole_line->setCurrentIndex(pole_line->count() - 1);

    // Only a Failure is shown in the window; an exception of another type leaves this method.
    try {
        const ConsoleResult result = execute(line);
        show_rows(result);
        lab_wynik->setText(summary_of(result));
        set_text_colour(lab_wynik, {});
        pole_line->lineEdit()->selectAll();
    } catch (const Failure& failure) {
        // An empty result clears the grid, so that the rows of an earlier command don't stand
        // under the error text.
        show_rows({});
        lab_wynik->setText(failure.detail());
        set_text_colour(lab_wynik, colours::danger);
    }
}

ConsoleResult ComLine::execute(const QString& line)
{
    // The notice lasts until this method returns or throws, so it is gone before run_line shows
    // the rows or the error.
    const WaitNotice notice(this, u"Czekaj..."_s);
    return console_.run(line);
}

void ComLine::show_rows(const ConsoleResult& result)
{
    // clear() removes cells and headers but keeps the size of the grid. The new size has to be set
    // before the labels and cells, since those outside it would not be shown.
    grid_wynik->clear();
    grid_wynik->setColumnCount(static_cast<int>(result.columns.size()));
    grid_wynik->setRowCount(static_cast<int>(result.rows.size()));
    grid_wynik->setHorizontalHeaderLabels(result.columns);
    // Both counters live in the loop headers: column starts at 0 again for each row. The grid owns
    // the items that it is given and deletes them on the next clear().
    for (int row = 0; const QStringList& cells : result.rows) {
        for (int column = 0; const QString& cell : cells)
            grid_wynik->setItem(row, column++, new QTableWidgetItem(cell));
        ++row;
    }
    grid_wynik->resizeColumnsToContents();
}

} // namespace

void comm_line(Workstation& ws, QWidget* parent)
{
    if (tak_nie(parent, u"Obsługa wiersza polecenia"_s, stored_installation(ws).console_code))
        ComLine(ws, parent).run();
}

} // namespace hrb
