/*
 * Stands in for the user by watching the whole application for modal dialogs as they are shown.
 * The event filter hands each to meet, which records the text of message boxes, picks a script and
 * queues play, so that the script runs inside the dialog's own event loop. Expectations must
 * therefore be registered before the action that opens the dialog, since that action may not
 * return until the dialog closes. The destructor reports expectations and errors that are left
 * over.
 */
#include "support/driver.h"

#include "widgets/application.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

namespace hrb {
namespace {

const QString question = u"a question"_s;
const QString file_dialog = u"a file dialog"_s;

QWidget* open_window(QAnyStringView name)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->objectName() == name)
            return window;
    }
    return nullptr;
}

// Message boxes and file dialogs go by their kind, whatever their objectName, so that answer and
// pick_file can expect them without knowing it.
QString name_of(const QDialog* dialog)
{
    if (qobject_cast<const QMessageBox*>(dialog))
        return question;
    if (qobject_cast<const QFileDialog*>(dialog))
        return file_dialog;
    return dialog->objectName().isEmpty() ? QString::fromLatin1(dialog->metaObject()->className())
                                          : dialog->objectName();
}

QMessageBox::StandardButton button_for(Answer answer)
{
    switch (answer) {
    case Answer::yes:
        return QMessageBox::Yes;
    case Answer::no:
        return QMessageBox::No;
    case Answer::retry:
        return QMessageBox::Retry;
    default:
        return QMessageBox::Cancel;
    }
}

} // namespace

void process_events()
{
    QApplication::processEvents();
    // Windows' event dispatcher clears its interrupt as it begins, so an event loop that was told to end meanwhile
    // would go on to wait for a message that never comes. Raising it again costs any other loop one more turn.
    QAbstractEventDispatcher::instance()->interrupt();
}

Driver::Driver()
{
    qApp->installEventFilter(this);
    // The handler captures this driver, so the destructor has to put the outer one back; nested
    // drivers must go in reverse order.
    outer_error_handler_ = std::exchange(application().error_handler, [this](const std::exception& error, QWidget*) {
        errors_ << QString::fromUtf8(error.what());
    });
}

Driver::~Driver()
{
    application().error_handler = outer_error_handler_;
    for (const Expectation& expectation : expected_)
        ADD_FAILURE() << "Expected but never shown: " << expectation.name << "; last message: " << last_message();
    for (const QString& error : errors_)
        ADD_FAILURE() << "A failure reached the error handler: " << error;
}

Window Driver::show(QWidget& widget)
{
    widget.show();
    widget.activateWindow();
    process_events();
    return Window(&widget);
}

Window Driver::window(QAnyStringView name) const
{
    // Lets a window that is opened by a waiting event appear before the search.
    process_events();
    if (QWidget* found = open_window(name))
        return Window(found);
    throw std::runtime_error("No open window is named " + name.toString().toStdString());
}

bool Driver::is_open(QAnyStringView name) const
{
    return open_window(name) != nullptr;
}

void Driver::expect_dialog(QAnyStringView name, Script script)
{
    // The depth is 0 outside any script and one more inside each running one; take_script prefers
    // the deepest.
    expected_.push_back({name.toString(), std::move(script), depth_});
}

void Driver::answer(Answer answer)
{
    expect_dialog(question, [answer](const Window& window) {
        // The cast holds because name_of gives this name to message boxes only.
        const auto* box = static_cast<QMessageBox*>(window.widget());
        QAbstractButton* button = box->button(button_for(answer));
        // On failure this leaves only the script; play then cancels the box, so the test does not
        // hang.
        ASSERT_TRUE(button) << "The question has no such answer: " << box->text();
        button->click();
    });
}

void Driver::let_time_out()
{
    expect_dialog(question, [](const Window& box) {
        box.fire_timers();
        EXPECT_FALSE(box.is_open()) << "The question does not close by itself";
    });
}

void Driver::pick_file(const QString& path)
{
    expect_dialog(file_dialog, [path](const Window& window) {
        // The dialog stays open here, and play cancels it.
        if (path.isEmpty())
            return;
        // This field belongs to Qt's own file dialog, not to a native one.
        window.find<QLineEdit>("fileNameEdit")->setText(path);
        // Calls the base class directly, past the checks of QFileDialog, which might ask about an
        // existing file or refuse a missing one.
        static_cast<QDialog*>(window.widget())->QDialog::done(QDialog::Accepted);
    });
}

bool Driver::eventFilter(QObject* watched, QEvent* event)
{
    // A spontaneous show comes from the window system, as when a window is restored, and must not
    // meet the same dialog twice.
    if (event->type() != QEvent::Show || event->spontaneous())
        return false;
    // Only modal dialogs need a script; one that is shown without waiting is left to the test.
    if (auto* dialog = qobject_cast<QDialog*>(watched); dialog && dialog->isWindow() && dialog->isModal())
        meet(dialog);
    else if (watched->objectName() == u"wait_notice" || watched->objectName() == u"flash_notice")
        notices_ << watched->findChild<QLabel*>()->text();
    return false;
}

void Driver::meet(QDialog* dialog)
{
    const QString name = name_of(dialog);
    const auto* box = qobject_cast<QMessageBox*>(dialog);
    if (box) {
        messages_ << box->text();
        last_title_ = box->windowTitle();
    }

    // An empty script means that nothing needs to be done, while no value means that nobody
    // expected the dialog. A box with a single button keeps the former and uses up no expectation.
    std::optional<Script> script = Script();
    if (!box || box->buttons().size() > 1)
        script = take_script(name);
    if (!script && otherwise_)
        script = otherwise_;
    // The failure is recorded, but play still runs and closes the dialog, so the code that waits
    // for it can go on.
    if (!script)
        ADD_FAILURE() << "Not expected: " << name << ": " << (box ? box->text() : dialog->windowTitle());

    // The dialog is only being shown now; the script runs inside its event loop.
    const auto start = [this, shown = QPointer(dialog), name, script] { play(shown, name, script.value_or(Script())); };
    // Queued, as a direct call would run before the dialog's event loop has started. The QPointer
    // becomes null if the dialog is deleted in the meantime.
    QMetaObject::invokeMethod(this, start, Qt::QueuedConnection);
}

void Driver::play(const QPointer<QDialog>& dialog, const QString& name, const Script& script)
{
    // Raised before events are delivered, so whatever the script expects ranks above the
    // expectations from outside it.
    ++depth_;
    process_events();
    try {
        if (script && dialog && dialog->isVisible())
            script(Window(dialog));
        else if (script)
            ADD_FAILURE() << name << " closed before its script could run";
    } catch (const std::exception& error) {
        // Caught here because an exception must not pass through Qt's event loop; a control that
        // Window cannot find ends up here too.
        ADD_FAILURE() << "In " << name << ": " << error.what();
    }
    --depth_;
    // Past any override, which might ask a question or refuse.
    if (dialog && dialog->isVisible())
        dialog->QDialog::done(QDialog::Rejected);
}

std::optional<Driver::Script> Driver::take_script(const QString& name)
{
    auto best = expected_.end();
    for (auto each = expected_.begin(); each != expected_.end(); ++each) {
        // The strict comparison keeps the oldest among equals: with A and B expected outside and C
        // inside a script, all of one name, the order is C, A, B.
        if (each->name == name && (best == expected_.end() || each->depth > best->depth))
            best = each;
    }
    if (best == expected_.end())
        return std::nullopt;
    // Moved out first, since erase destroys the expectation.
    Script script = std::move(best->script);
    expected_.erase(best);
    return script;
}

} // namespace hrb
