/*
 * Refreshes pages when they come into view and makes each tabbed page only when it is first
 * needed. add_page() keeps the factory and adds an empty holder as the tab; page() later runs the
 * factory and fills the holder.
 */
#include "widgets/page.h"

#include "widgets/layout.h"

#include <QEvent>
#include <QVBoxLayout>

namespace hrb {

Page::Page(QAnyStringView name, QWidget* parent) : QWidget(parent)
{
    setObjectName(name.toString());
}

bool Page::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    if ((event->type() == QEvent::Show || event->type() == QEvent::WindowActivate) && isVisible())
        refreshing_.run(this, [this] { refresh(); });
    return handled;
}

PageTabs::PageTabs(QAnyStringView name)
{
    setObjectName(name.toString());
    connect(this, &QTabWidget::currentChanged, this, [this] {
        // While hidden, a change of tab builds nothing; showEvent() then builds whichever page is
        // current.
        if (isVisible())
            build_current_page();
    });
}

int PageTabs::add_page(const QString& title, Factory factory)
{
    // Factories and tabs share their indexes, so tabs must be added only through here.
    leaves_.push_back({std::move(factory)});
    auto* holder = new QWidget;
    (new QVBoxLayout(holder))->setContentsMargins({});
    return addTab(holder, title);
}

Page* PageTabs::page(int index)
{
    if (!built_page(index)) {
        Page* made = leaves_.at(index).factory();
        // Stored only once the factory has returned: if it throws, the next visit tries again.
        leaves_[index].page = made;
        widget(index)->layout()->addWidget(made);
        order_tabs(window());
        made->show();
    }
    return built_page(index);
}

Page* PageTabs::built_page(int index) const
{
    return leaves_.at(index).page;
}

Page* PageTabs::show_page(int index)
{
    Page* shown = page(index);
    setCurrentIndex(index);
    return shown;
}

void PageTabs::showEvent(QShowEvent* event)
{
    QTabWidget::showEvent(event);
    build_current_page();
}

void PageTabs::build_current_page()
{
    if (currentIndex() >= 0)
        guarded(this, [this] { page(currentIndex()); });
}

} // namespace hrb
