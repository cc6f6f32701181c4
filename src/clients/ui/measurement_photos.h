#pragma once

#include "data/workstation.h"
#include "widgets/controls.h"

namespace hrb {

/// The seven photos of a measurement entry.
class MeasurementPhotos : public QWidget {
public:
    /// `store` is given the slot, from 1, and its new path, which is empty when the photo was removed.
    MeasurementPhotos(Workstation& ws, std::function<void(int slot, const QString& path)> store);

    void show_entry(const Pomiary& entry, const QString& caption);

private:
    void enlarge_or_add(int slot);
    void change(int slot);
    void enlarge(const QString& path);

    Workstation& ws_;
    std::function<void(int, const QString&)> store_;
    QString caption_;
    QList<Picture*> thumbnails_;
    Picture* enlarged_ = nullptr;
};

} // namespace hrb
