#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

namespace hrb {

/// A value that several windows share, and of whose changes they can be told.
///
/// Watchers are called directly, not through Qt, so a failure in one reaches whoever set the value.
template <class T>
class Observed {
public:
    const T& operator*() const { return value_; }
    const T* operator->() const { return &value_; }

    void set(T value)
    {
        if (value == value_)
            return;
        value_ = std::move(value);
        std::erase_if(watchers_, [](const Watcher& watcher) { return watcher.owner.isNull(); });
        for (const Watcher& watcher : std::vector(watchers_))
            if (watcher.owner)
                watcher.notify();
    }

    /// Calls `notify` after each change, for as long as `owner` lives.
    void watch(QObject* owner, std::function<void()> notify) { watchers_.push_back({owner, std::move(notify)}); }

private:
    struct Watcher {
        QPointer<QObject> owner;
        std::function<void()> notify;
    };

    T value_{};
    std::vector<Watcher> watchers_;
};

} // namespace hrb
