#pragma once

#include "orders/details.h"
#include "widgets/controls.h"

namespace hrb {

/// The five photos of an order. A click on an empty slot attaches one; on a photo it spreads it over all of `host`,
/// and the next click or Esc puts it back.
class OrderPhotos : public QWidget {
public:
    /// The slots are named `name` and their number.
    OrderPhotos(Workstation& ws, QWidget* host, const QString& name, Qt::Orientation orientation);

    /// Lets a right-click replace or remove a photo, and a double-click open it in the viewer.
    void add_archive_actions();

    /// A blank row is no order. An enlarged slot stays enlarged.
    void show_order(const Zlecenia& order);
    /// Reads the order's paths again.
    void reload();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[nodiscard]] QString stored_path(int slot) const;
    [[nodiscard]] bool has_photo(int slot) const;
    void attach_or_enlarge(int slot);
    void enlarge(int slot);
    void replace(int slot);
    void view(int slot);
    void store(Recno order, int slot, const QString& path);

    Workstation& ws_;
    Zlecenia order_;
    int enlarged_slot_ = 0;

    std::array<Picture*, order_photos> thumbnails_{};
    Picture* img_big = picture("img_big");
};

} // namespace hrb
