#pragma once

#include "widgets/controls.h"
#include "widgets/events.h"

#include <vector>

namespace hrb {

/// A tab page of the salon window or of the cash desk.
class Page : public QWidget {
public:
    explicit Page(QAnyStringView name, QWidget* parent = nullptr);

    /// Reads again what the page shows. Called whenever it is shown and whenever its window comes to the front, also
    /// after a box or a dialog, so it must be quick and must leave alone what is being typed.
    virtual void refresh() {}

protected:
    bool event(QEvent* event) override;

private:
    Recurring refreshing_;
};

/// Tabs that build each page only when it is first needed, so that the window opens at once.
class PageTabs : public SteadyTabs {
public:
    using Factory = std::function<Page*()>;

    explicit PageTabs(QAnyStringView name);

    /// Returns the page's index.
    int add_page(const QString& title, Factory factory);

    /// Builds the page if need be.
    Page* page(int index);
    /// Null when the page has not been needed yet.
    [[nodiscard]] Page* built_page(int index) const;
    /// Turns to the page and returns it.
    Page* show_page(int index);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void build_current_page();

    struct Leaf {
        Factory factory;
        Page* page = nullptr;
    };
    std::vector<Leaf> leaves_;
};

} // namespace hrb
