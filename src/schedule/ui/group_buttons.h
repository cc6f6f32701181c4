#pragma once

#include "data/workstation.h"
#include "widgets/layout.h"

class QPushButton;

namespace hrb {

/// A button for each group of stations in the schedule's options. The one clicked last is green.
class GroupButtons {
public:
    /// `choose` gets the clicked group's list of employees.
    GroupButtons(Workstation& ws, const std::function<void(const QString& list)>& choose);
    GroupButtons(const GroupButtons&) = delete;
    GroupButtons& operator=(const GroupButtons&) = delete;

    [[nodiscard]] Row row() const;
    /// Follows the options: a group without a list cannot be chosen.
    void refresh() const;
    void clear_choice() const { light(nullptr); }

private:
    void light(const QPushButton* chosen) const;

    Workstation& ws_;
    std::vector<QPushButton*> buttons_;
};

} // namespace hrb
