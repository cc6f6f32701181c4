#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QString>

class QWidget;

namespace hrb {

class Connection;

/// Says what the program is busy with for as long as it lives. It lets in no clicks, keys or timers, so it is safe
/// inside a transaction, and it repaints only a few times a second, so it can be told of every row.
class WaitNotice {
public:
    /// `parent` can be null.
    WaitNotice(QWidget* parent, const QString& text);
    WaitNotice(const WaitNotice&) = delete;
    WaitNotice& operator=(const WaitNotice&) = delete;
    ~WaitNotice();

    void set_text(const QString& text);
    /// Adds a progress bar.
    void set_progress(qint64 done, qint64 total);

private:
    void repaint_when_due();
    void repaint();

    QPointer<QWidget> panel_;
    QString text_;
    int percent_ = -1;
    QElapsedTimer since_repaint_;
};

/// From now on, once a statement of `connection` has waited half a second for another workstation, the wait notice
/// says so over the active window, and the program holds (`Hold`) with its windows painted until the wait is over.
void show_waits(Connection& connection);

/// Shows a short notice over the window of `parent`. It takes no focus and hides by itself.
void flash_notice(QWidget* parent, const QString& text, int seconds = 2);

} // namespace hrb
