#include "widgets/wait_notice.h"

#include "data/connection.h"
#include "widgets/application.h"
#include "widgets/colours.h"
#include "widgets/controls.h"
#include "widgets/layout.h"

#include <QApplication>
#include <QProgressBar>
#include <QScreen>
#include <QWindow>

namespace hrb {
namespace {

constexpr int repaint_interval_ms = 100;
/// A wait shorter than this is not worth a word.
constexpr std::chrono::milliseconds unnoticed_wait{500};
constexpr int painting_interval_ms = 40;

class TimerBlock : public QObject {
public:
    TimerBlock() { qApp->installEventFilter(this); }
    // A timer whose event is dropped stays due, and fires when the program is back in its event loop.
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::Timer; }
};

QWidget* make_panel(QAnyStringView name, const QString& text)
{
    auto* panel = new QFrame;
    panel->setObjectName(name.toString());
    panel->setFrameShape(QFrame::Box);
    panel->setAttribute(Qt::WA_TransparentForMouseEvents);
    panel->setAttribute(Qt::WA_ShowWithoutActivating);
    panel->setMinimumWidth(340);
    set_colour(panel, colours::accent_tint, colours::accent);

    QLabel* message = bold(label("message", text));
    message->setAlignment(Qt::AlignCenter);
    auto* bar = new QProgressBar;
    bar->hide();
    Column{message, bar}.attach_to(panel, 18);
    return panel;
}

void centre(QWidget* panel)
{
    const QRect room = panel->isWindow() ? panel->screen()->availableGeometry() : panel->parentWidget()->rect();
    QRect place({}, panel->sizeHint().expandedTo(panel->minimumSize()));
    place.moveCenter(room.center());
    panel->setGeometry(place);
}

/// A panel laid over a window can be painted at once; only without one does it become a window of its own.
void show_over(QWidget* panel, QWidget* parent)
{
    const auto can_host = [panel](const QWidget* window) {
        return window && window->windowHandle() && window->isVisible() && window->windowHandle()->isExposed() &&
               window->width() >= std::max(panel->sizeHint().width(), panel->minimumWidth()) && window->height() >= 140;
    };
    if (QWidget* window = parent ? parent->window() : QApplication::activeWindow(); can_host(window))
        panel->setParent(window);
    else
        panel->setParent(parent, Qt::ToolTip);
    centre(panel);
    panel->show();
    panel->raise();
}

} // namespace

WaitNotice::WaitNotice(QWidget* parent, const QString& text) : panel_(make_panel("wait_notice", text)), text_(text)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    show_over(panel_, parent);
    repaint();
}

WaitNotice::~WaitNotice()
{
    delete panel_.data();
    QApplication::restoreOverrideCursor();
}

void WaitNotice::set_text(const QString& text)
{
    text_ = text;
    repaint_when_due();
}

void WaitNotice::set_progress(qint64 done, qint64 total)
{
    const int percent = total > 0 ? static_cast<int>(std::clamp<qint64>(done * 100 / total, 0, 100)) : 0;
    // A job of a few long steps may not be heard from again for seconds.
    const bool leaps = percent_ < 0 || percent - percent_ > 1;
    percent_ = percent;
    leaps ? repaint() : repaint_when_due();
}

void WaitNotice::repaint_when_due()
{
    if (since_repaint_.hasExpired(repaint_interval_ms))
        repaint();
}

void WaitNotice::repaint()
{
    since_repaint_.start();
    if (!panel_)
        return;
    panel_->findChild<QLabel*>()->setText(text_);
    auto* bar = panel_->findChild<QProgressBar*>();
    bar->setVisible(percent_ >= 0);
    bar->setValue(percent_);
    centre(panel_);
    if (panel_->isWindow()) {
        // A new window is painted only after the desktop has answered.
        const TimerBlock no_timers;
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
    }
    if (panel_)
        panel_->repaint();
}

/// A wait for another workstation, from the moment it is worth a word.
class StorageWait {
public:
    explicit StorageWait(const WaitReport& report) : notice_(nullptr, text(report)) { since_painting_.start(); }

    void go_on(const WaitReport& report)
    {
        notice_.set_text(text(report));
        if (since_painting_.hasExpired(painting_interval_ms)) {
            Hold::keep_painted();
            since_painting_.start();
        }
    }

private:
    static QString text(const WaitReport& report)
    {
        const auto left = std::chrono::ceil<std::chrono::seconds>(report.patience - report.waited);
        return u"Baza danych jest zajęta przez inne stanowisko - czekaj...\n(jeszcze najwyżej %1 s)"_s.arg(
            std::max<qint64>(left.count(), 0));
    }

    Hold hold_; // before the notice, which may take the desktop's events to show itself
    WaitNotice notice_;
    QElapsedTimer since_painting_;
};

void show_waits(Connection& connection)
{
    connection.on_wait = [wait = std::make_shared<std::optional<StorageWait>>()](const WaitReport& report) {
        if (report.over)
            wait->reset();
        else if (*wait)
            (*wait)->go_on(report);
        else if (report.waited >= unnoticed_wait)
            wait->emplace(report);
    };
}

void flash_notice(QWidget* parent, const QString& text, int seconds)
{
    if (parent)
        delete parent->window()->findChild<QWidget*>(u"flash_notice"_s, Qt::FindDirectChildrenOnly);
    QWidget* panel = make_panel("flash_notice", text);
    show_over(panel, parent ? parent->window() : nullptr);
    after(panel, std::chrono::seconds(seconds), [panel] { panel->deleteLater(); });
}

} // namespace hrb
