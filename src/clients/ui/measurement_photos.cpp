/*
 * Shows the photos of one entry as a row of thumbnails and lets them be added, replaced, removed
 * or enlarged. It saves nothing itself: a chosen path goes to store_, and the thumbnails change
 * only when the owner calls show_entry again. One large picture, made on first use and then kept,
 * serves all slots.
 */
#include "clients/ui/measurement_photos.h"

#include "clients/measurements.h"
#include "platform/paths.h"
#include "widgets/boxes.h"
#include "widgets/layout.h"
#include "widgets/photos.h"

namespace hrb {

MeasurementPhotos::MeasurementPhotos(Workstation& ws, std::function<void(int, const QString&)> store)
    : ws_(ws), store_(std::move(store))
{
    Row row;
    // Slots count from 1, as the numbered columns do, while thumbnails_ counts from 0, hence the
    // slot - 1 elsewhere.
    for (int slot = 1; slot <= photos_of_measurement; ++slot) {
        Picture* img = picture(u"img%1"_s.arg(slot), {109, 64}, u"dodaj zdjęcie"_s);
        set_tip(img, u"Kliknij, aby dodać lub powiększyć zdjęcie"_s);
        on_click(img, [this, slot] { enlarge_or_add(slot); });
        on_right_click(img, u"zmiana lub usunięcie zdjęcia"_s, [this, slot] { change(slot); });
        on_double_click(img, u"zdjęcie w osobnym oknie"_s, [this, img] {
            if (img->has_picture())
                pok_pic(this, ws_, img->path(), caption_);
        });
        thumbnails_ << img;
        row.add(img);
    }
    row.attach_to(this, 0);
}

void MeasurementPhotos::show_entry(const Pomiary& entry, const QString& caption)
{
    caption_ = caption;
    // A large picture left open would still show a photo of the previous entry.
    if (enlarged_)
        enlarged_->hide();
    for (int slot = 1; slot <= photos_of_measurement; ++slot)
        thumbnails_[slot - 1]->set_path(native_path(numbered(entry, &Pomiary::pic_1, slot)));
}

void MeasurementPhotos::enlarge_or_add(int slot)
{
    if (const Picture* img = thumbnails_[slot - 1]; img->has_picture())
        enlarge(img->path());
    else if (const auto path = choose_photo(this, u"Wyszukiwanie pliku ze zdjęciem"_s, width_of(&Pomiary::pic_1)))
        store_(slot, *path);
}

void MeasurementPhotos::change(int slot)
{
    if (!thumbnails_[slot - 1]->has_picture())
        return;
    if (const auto path = choose_photo(this, u"Zmiana pliku ze zdjęciem"_s, width_of(&Pomiary::pic_1)))
        store_(slot, *path);
    else if (ask(this, u"Czy mam usunąć zdjęcie?"_s, u"Nic nie wybrałeś"_s, {.default_no = true}))
        store_(slot, {});
}

void MeasurementPhotos::enlarge(const QString& path)
{
    if (!enlarged_) {
        enlarged_ = picture("img_big");
        // The parent is the whole window, so that the picture can cover it. This waits for the
        // first use because in the constructor this widget is not yet inside its window.
        enlarged_->setParent(window());
        on_click(enlarged_, [this] { enlarged_->hide(); });
        on_key(enlarged_, Qt::Key_Escape, [this] { enlarged_->hide(); });
        // The first click of a double-click on a thumbnail has already put this picture under the pointer.
        on_double_click(enlarged_, u"zdjęcie w osobnym oknie"_s, [this] {
            enlarged_->hide();
            pok_pic(this, ws_, enlarged_->path(), caption_);
        });
    }
    enlarged_->set_path(path);
    // Set at each showing, as the window may have been resized since the last one.
    enlarged_->setGeometry(window()->rect());
    enlarged_->show();
    enlarged_->raise();
    // Without the focus the Escape key would not reach the picture.
    enlarged_->setFocus();
}

} // namespace hrb
