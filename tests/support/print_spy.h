#pragma once

#include "printing/print_report.h"

namespace hrb {

/// While it lives, what `ws` prints comes here and no print dialog opens.
///
/// When the environment variable HRB_SHOTS names a folder, each report is also saved there as a PDF to look at.
class PrintSpy {
public:
    explicit PrintSpy(Workstation& ws);
    ~PrintSpy();
    Q_DISABLE_COPY_MOVE(PrintSpy)

    /// The template names of the reports printed, in order.
    [[nodiscard]] QStringList names() const;
    /// The `plain_text` of the last report; empty when nothing was printed.
    [[nodiscard]] QString text() const;

    std::vector<Report> reports;
    /// Set it to play a user who cancels the print dialog.
    bool cancels = false;

private:
    bool take(const Report& report);

    Workstation& ws_;
};

} // namespace hrb
