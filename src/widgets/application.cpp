#include "widgets/application.h"

#include "base/identity.h"
#include "widgets/boxes.h"
#include "widgets/events.h"
#include "widgets/style.h"

#include <QAbstractEventDispatcher>
#include <QInputEvent>
#include <QLibraryInfo>
#include <QToolTip>
#include <QTranslator>
#include <QWindow>

namespace hrb {

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(ap_name);
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    auto* translator = new QTranslator(this);
    if (translator->load(u"qtbase_pl"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(translator);

    setStyle(make_style());
    setPalette(salon_palette());
    QToolTip::setPalette(salon_palette());
    QFont font({u"Segoe UI"_s, u"Liberation Sans"_s, u"Arial"_s});
    font.setPixelSize(13);
    setFont(font);

    error_handler = [](const std::exception& error, QWidget* parent) {
        warn(parent, u"Nie udało się wykonać operacji.\n\n"_s + QString::fromUtf8(error.what()), u"Błąd"_s);
    };
    // Whatever waits, be it a dialog or another program, waits without the shared lock of the reads.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, [this] {
        if (storage)
            storage->let_go();
    });
}

namespace {

/// How long after a window closed by itself a click in its place was still meant for it: the receptionist's hand was
/// already on its way to the button.
constexpr auto late_click = std::chrono::milliseconds(1000);

/// What a person does, or a timer: dropped while the program holds.
bool is_action(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::Close:
        return event.spontaneous(); // by the window's close box
    case QEvent::Timer:             // a timer whose event is dropped stays due, and fires after the hold
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::ToolTip:
    case QEvent::WhatsThis:
        return true;
    default:
        // Mouse, keys, the wheel, touch, hovering, a context menu.
        return dynamic_cast<const QInputEvent*>(&event) != nullptr;
    }
}

} // namespace

bool Application::notify(QObject* receiver, QEvent* event)
{
    if (holding_ && is_action(*event)) {
        note_dropped_press(receiver, *event);
        return true;
    }
    if (is_late_click(receiver, *event) || is_stray_click(receiver, *event))
        return true;
    const ReadSpell spell(storage);
    // The last net: actions are guarded where they are connected, before a failure can unwind through Qt.
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        report_failure(error, activeWindow());
        return true;
    }
}

Hold::Hold() : outer_(!std::exchange(application().holding_, true)) {}

Hold::~Hold()
{
    if (outer_)
        application().holding_ = false;
}

void Hold::keep_painted()
{
    // Input is taken, so that it is dropped rather than acted on once the hold is over.
    QApplication::processEvents(QEventLoop::ExcludeSocketNotifiers | QEventLoop::X11ExcludeTimers);
}

/// The window system makes a double-click of any two quick clicks. When the first one closed a dialog, the second
/// lands on the window under it, where it would click whatever stands where the dialog's button was.
bool Application::is_stray_click(QObject* receiver, const QEvent& event)
{
    if (!receiver->isWidgetType())
        return false;
    switch (event.type()) {
    case QEvent::MouseButtonPress:
        pressed_ = receiver;
        in_stray_click_ = false;
        return false;
    case QEvent::MouseButtonDblClick:
        in_stray_click_ = receiver != pressed_;
        return in_stray_click_;
    case QEvent::MouseButtonRelease:
        return std::exchange(in_stray_click_, false);
    default:
        return false;
    }
}

/// A click during a hold is dropped, but the window system counts it: a click on the same control right after the
/// hold comes as the second half of a double-click, and it is the first click after the wait, not a stray one.
void Application::note_dropped_press(QObject* receiver, const QEvent& event)
{
    if (event.type() != QEvent::MouseButtonPress && event.type() != QEvent::MouseButtonDblClick)
        return;
    in_stray_click_ = false;
    if (!receiver->isWindowType()) {
        pressed_ = receiver;
        return;
    }
    // From the desktop, a press comes to the window, which would have handed it on to the control under the mouse.
    const QPoint point = static_cast<const QMouseEvent&>(event).position().toPoint();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->windowHandle() == receiver) {
            QWidget* control = window->childAt(point);
            pressed_ = control ? control : window;
            return;
        }
    }
    pressed_ = nullptr;
}

void Application::note_gone_by_itself(QRect place)
{
    gone_place_ = place;
    since_gone_.start();
}

/// A timed box that closes as the receptionist reaches for its button would give her click to the window beneath,
/// where it could change an employee or register a payment. The window system hands a click first to the window and
/// then to the control, so it is dropped at whichever comes first, and with it the release that ends it. A window that
/// opens meanwhile is what the click is for.
bool Application::is_late_click(QObject* receiver, const QEvent& event)
{
    switch (event.type()) {
    case QEvent::Show:
        if (const auto* window = qobject_cast<QWidget*>(receiver);
            window && window->isWindow() && window->windowType() != Qt::ToolTip)
            gone_place_ = {};
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const QPoint point = static_cast<const QMouseEvent&>(event).globalPosition().toPoint();
        in_late_click_ =
            !gone_place_.isNull() && gone_place_.contains(point) && !since_gone_.hasExpired(late_click.count());
        gone_place_ = {};
        return in_late_click_;
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<const QMouseEvent&>(event).buttons() == Qt::NoButton)
            return std::exchange(in_late_click_, false);
        return in_late_click_;
    default:
        return false;
    }
}

Application& application()
{
    return *static_cast<Application*>(QCoreApplication::instance());
}

void assert_storage_is_idle()
{
    if (Connection* const storage = application().storage)
        storage->let_go_for_a_wait();
}

} // namespace hrb
