#pragma once

#include "printing/report.h"

#include <QPageLayout>
#include <QPageRanges>

#include <functional>

class QPagedPaintDevice;

namespace hrb {

class Workstation;

/// What every printout bears beside its own content.
struct Imprint {
    QStringList company_lines;
    Moment printed_at;
};

Imprint imprint_of(const Workstation& ws);

struct PrintOptions {
    QPageRanges pages; ///< empty for all
    int times = 1;     ///< for a printer that cannot make copies itself
    /// Told after every page.
    std::function<void(int done, int count)> progress;
};

/// A4 with the margins and the orientation for `report`.
QPageLayout page_layout_of(const Report& report);

/// Breaks the report into pages of the device's size and paints them. False when the device fails.
[[nodiscard]] bool paint_pages(QPagedPaintDevice& device, const Report& report, const Imprint& imprint,
                               const PrintOptions& options = {});

/// Throws a Failure when the file cannot be written.
void save_pdf(const QString& path, const Report& report, const Imprint& imprint, const PrintOptions& options = {});

} // namespace hrb
