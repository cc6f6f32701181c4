#include "orders/ui/order_photos.h"

#include "platform/paths.h"
#include "widgets/boxes.h"
#include "widgets/layout.h"
#include "widgets/photos.h"

#include <QFileInfo>
#include <QKeyEvent>

namespace hrb {

namespace {

constexpr QSize thumbnail_size{120, 90};

/// The order is read again whenever its window comes to the front, and decoding a photo takes a while.
void show_file(Picture* picture, const QString& path)
{
    if (picture->path() != path || picture->has_picture() != QFileInfo(path).isFile())
        picture->set_path(path);
}

} // namespace

OrderPhotos::OrderPhotos(Workstation& ws, QWidget* host, const QString& name, Qt::Orientation orientation) : ws_(ws)
{
    for (int slot = 1; Picture * &thumbnail : thumbnails_) {
        thumbnail = picture(name + QString::number(slot), thumbnail_size);
        set_tip(thumbnail, u"Klik: dodanie albo powiększenie zdjęcia"_s);
        on_click(thumbnail, [this, slot] { attach_or_enlarge(slot); });
        ++slot;
    }
    Cells::wrapped(thumbnails_, orientation == Qt::Horizontal ? order_photos : 1).attach_to(this, 0);

    img_big->setParent(host);
    img_big->hide();
    set_tip(img_big, u"Klik albo Esc: pomniejszenie zdjęcia"_s);
    on_click(img_big, [this] { img_big->hide(); });
    host->installEventFilter(this);
}

void OrderPhotos::add_archive_actions()
{
    const QString replacing = u"zmiana albo usunięcie zdjęcia"_s;
    const QString viewing = u"zdjęcie w osobnym oknie"_s;
    for (int slot = 1; Picture * thumbnail : thumbnails_) {
        on_right_click(thumbnail, replacing, [this, slot] { replace(slot); });
        on_double_click(thumbnail, viewing, [this, slot] { view(slot); });
        ++slot;
    }
    on_right_click(img_big, replacing, [this] { replace(enlarged_slot_); });
    // The first half of a double-click enlarges a photo, so the second lands here.
    on_double_click(img_big, viewing, [this] { view(enlarged_slot_); });
}

void OrderPhotos::show_order(const Zlecenia& order)
{
    order_ = order;
    for (int slot = 1; Picture * thumbnail : thumbnails_)
        show_file(thumbnail, native_path(stored_path(slot++)));
    if (!img_big->isHidden())
        show_file(img_big, native_path(stored_path(enlarged_slot_)));
}

void OrderPhotos::reload()
{
    show_order(ws_.db.at<Zlecenia>(order_.recno).value_or(Zlecenia{}));
}

bool OrderPhotos::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Resize)
        img_big->setGeometry(img_big->parentWidget()->rect());
    if (event->type() == QEvent::KeyPress && !img_big->isHidden() &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        img_big->hide();
        return true;
    }
    return false;
}

QString OrderPhotos::stored_path(int slot) const
{
    return numbered(order_, &Zlecenia::pic_1, slot);
}

bool OrderPhotos::has_photo(int slot) const
{
    return QFileInfo(native_path(stored_path(slot))).isFile();
}

void OrderPhotos::attach_or_enlarge(int slot)
{
    reload();
    if (has_photo(slot))
        return enlarge(slot);
    if (order_.recno == 0)
        return;

    // Choosing nothing also clears the path of a file that has gone missing.
    const Recno order = order_.recno;
    store(order, slot, ask_for_photo(this, u"Wyszukiwanie pliku ze zdjęciem"_s).value_or(QString()));
}

void OrderPhotos::enlarge(int slot)
{
    enlarged_slot_ = slot;
    show_file(img_big, native_path(stored_path(slot)));
    img_big->setGeometry(img_big->parentWidget()->rect());
    img_big->raise();
    img_big->show();
}

void OrderPhotos::replace(int slot)
{
    if (!has_photo(slot))
        return;

    const Recno order = order_.recno;
    if (const auto path = ask_for_photo(this, u"Zmiana pliku ze zdjęciem"_s))
        store(order, slot, *path);
    else if (ask(this, u"Czy mam usunąć zdjęcie ze zlecenia?"_s, u"Nic nie wybrałeś"_s, {.default_no = true}))
        store(order, slot, {});
}

void OrderPhotos::view(int slot)
{
    img_big->hide();
    if (const QString path = stored_path(slot); !path.isEmpty())
        pok_pic(this, ws_, path, photo_caption(ws_.db, order_));
}

void OrderPhotos::store(Recno order, int slot, const QString& path)
{
    if (!check_photo_path(this, path, width_of(&Zlecenia::pic_1)))
        return;
    set_order_photo(ws_.db, order, slot, path);
    reload();
}

} // namespace hrb
