#pragma once

#include "widgets/grid.h"
#include "widgets/layout.h"
#include "widgets/maly_form.h"

namespace hrb::library {

/// A window that is only a grid; its creator gives it columns and rows.
template <class Listed>
class HistZam : public MalyForm {
public:
    explicit HistZam(QWidget* parent) : MalyForm(parent, "hist_zam", u"..."_s) { Column{grid}.attach_to(this); }

    ListGrid<Listed>* const grid = new ListGrid<Listed>("Grid1");
};

/// Shows a text until Enter or Esc, for six seconds at most.
void short_info(QWidget* parent, const QString& text);

/// Asks for the data folder, proposing the current one, and records nothing.
std::optional<QString> get_sys_dir(QWidget* parent);

/// A plain console: each line typed is handed to `run` and added to the history.
void comm_line(QWidget* parent, const std::function<void(const QString&)>& run);

} // namespace hrb::library
