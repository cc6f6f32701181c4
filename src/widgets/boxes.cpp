/*
 * Shows the program's messages, questions and file choosers, and turns the button or path chosen
 * into a plain result. The message functions differ only in the BoxKind they hand to show_box(),
 * and the choosers share chosen_path(). Both of these let go of the storage before they wait for a
 * person.
 */
#include "widgets/boxes.h"

#include "base/identity.h"
#include "widgets/application.h"
#include "widgets/events.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QMessageBox>
#include <QScreen>

namespace hrb {
namespace {

using Button = QMessageBox::StandardButton;

// Filled by position in the functions below, so the order of the members matters. on_enter and
// on_escape must be among the buttons.
struct BoxKind {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    Button on_enter = Button::NoButton;
    Button on_escape = Button::NoButton;
};

/// Many titles carry the message itself, and a title bar cuts what does not fit.
void widen_for_title(QMessageBox& box)
{
    // Room in pixels for what else stands in the title bar.
    constexpr int title_bar_buttons = 120;
    QFont title_font = box.font();
    title_font.setBold(true);
    // The window manager chooses the font, often a wider one than ours.
    const int wanted = QFontMetrics(title_font).horizontalAdvance(box.windowTitle()) * 6 / 5 + title_bar_buttons;
    // A title 300 pixels wide asks for 300 * 6 / 5 + 120 = 480. On a screen 1920 wide the limit is
    // 1152, so 480 is used; a very long title stops at the limit.
    const int width = std::min(wanted, box.screen()->availableGeometry().width() * 3 / 5);
    // A message box takes its size from its layout, so a plain resize would not last. An empty row
    // across all columns, 0 high, forces the width instead.
    if (auto* cells = qobject_cast<QGridLayout*>(box.layout()))
        cells->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum), cells->rowCount(), 0, 1, -1);
}

Button show_box(QWidget* parent, const QString& text, const QString& title, int seconds, const BoxKind& kind)
{
    // Must come before exec(), which may wait for as long as the person is away.
    assert_storage_is_idle();
    QMessageBox box(kind.icon, title.isEmpty() ? ap_name : title, {}, kind.buttons, parent);
    // Messages can carry names and error texts; as plain text, characters such as < are shown and
    // not read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setDefaultButton(kind.on_enter);
    box.setEscapeButton(kind.on_escape);
    widen_for_title(box);
    // When the time is up the escape button is clicked, not the default one: a timed question with
    // Yes on Enter still answers No. With seconds at 0 the box waits for a person.
    if (seconds > 0)
        close_by_itself(&box, std::chrono::seconds(seconds), [&box] { box.escapeButton()->click(); });
    box.exec();
    // If the box closed without a clicked button, that counts as escape.
    return box.clickedButton() ? box.standardButton(box.clickedButton()) : kind.on_escape;
}

std::optional<QString> chosen_path(QFileDialog& dialog)
{
    assert_storage_is_idle();
    // Accepting without any file selected counts as a cancel, and it keeps first() off an empty
    // list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // Kept and shown in the system's own form, as every other path: the dialog gives forward slashes on Windows too.
    return QDir::toNativeSeparators(dialog.selectedFiles().first());
}

} // namespace

void tell(QWidget* parent, const QString& text, const QString& title, int seconds)
{
    show_box(parent, text, title, seconds, {QMessageBox::Information, Button::Ok, Button::Ok, Button::Ok});
}

void warn(QWidget* parent, const QString& text, const QString& title, int seconds)
{
    show_box(parent, text, title, seconds, {QMessageBox::Warning, Button::Ok, Button::Ok, Button::Ok});
}

bool ask(QWidget* parent, const QString& text, const QString& title, AskOptions options)
{
    // default_no changes only what Enter does; Escape means No either way.
    const BoxKind kind{QMessageBox::Question, Button::Yes | Button::No, options.default_no ? Button::No : Button::Yes,
                       Button::No};
    return show_box(parent, text, title, options.seconds, kind) == Button::Yes;
}

// Escape and a run-out time give cancel here, so that no is returned only when its button was
// pressed.
Answer ask_or_cancel(QWidget* parent, const QString& text, const QString& title, AskOptions options)
{
    const BoxKind kind{QMessageBox::Question, Button::Yes | Button::No | Button::Cancel,
                       options.default_no ? Button::No : Button::Yes, Button::Cancel};
    const Button pressed = show_box(parent, text, title, options.seconds, kind);
    return pressed == Button::Yes ? Answer::yes : pressed == Button::No ? Answer::no : Answer::cancel;
}

bool ask_retry(QWidget* parent, const QString& text, const QString& title, int seconds)
{
    const BoxKind kind{QMessageBox::Warning, Button::Retry | Button::Cancel, Button::Retry, Button::Cancel};
    return show_box(parent, text, title, seconds, kind) == Button::Retry;
}

std::optional<QString> choose_file(QWidget* parent, const QString& title, const QString& start, const QString& filter,
                                   const QString& accept_caption)
{
    QFileDialog dialog(parent, title, start, filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setLabelText(QFileDialog::FileName, u"Nazwa pliku:"_s);
    // An empty caption leaves the dialog's own text on the button.
    if (!accept_caption.isEmpty())
        dialog.setLabelText(QFileDialog::Accept, accept_caption);
    return chosen_path(dialog);
}

std::optional<QString> choose_folder(QWidget* parent, const QString& title, const QString& start)
{
    QFileDialog dialog(parent, title, start);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    return chosen_path(dialog);
}

} // namespace hrb
