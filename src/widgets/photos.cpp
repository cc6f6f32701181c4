/*
 * Lets the user pick a photo whose path fits a field of limited length, and shows stored photos in
 * a viewer remembered by the workstation. Choosing runs in two steps, the file dialog and then the
 * length check, and the viewer is independent of both.
 */
#include "widgets/photos.h"

#include "data/workstation.h"
#include "platform/paths.h"
#include "widgets/boxes.h"
#include "widgets/controls.h"
#include "widgets/layout.h"
#include "widgets/maly_form.h"

namespace hrb {

namespace {

class PokPic : public MalyForm {
public:
    explicit PokPic(QWidget* parent) : MalyForm(parent, "pok_pic", u"Zdjęcie"_s)
    {
        Column{Grow{img}, Row{stretch, bt_end}}.attach_to(this);
        on_double_click(img, u"zamyka zdjęcie"_s, [this] { reject(); });
        on_click(bt_end, [this] { reject(); });
    }

    void show_picture(const QString& path, const QString& caption)
    {
        // The caller gives the path as stored, so it is converted here before the picture gets it.
        img->set_path(native_path(path));
        setWindowTitle(caption.isEmpty() ? u"Zdjęcie"_s : caption);
        bt_end->setFocus();
    }

private:
    Picture* img = picture("img", {900, 600});
    QPushButton* bt_end = button("bt_end", u"Zamknij"_s);
};

} // namespace

void pok_pic(QWidget* parent, Workstation& ws, const QString& path, const QString& caption)
{
    // Both sides go up to their windows because the viewer is opened on `parent` itself, which may
    // be a widget deep inside one.
    auto& pic_obj = ws.remembered<SingleWindow<PokPic>>();
    // A viewer left over from another window would be out of reach behind a modal one.
    if (pic_obj.get() && pic_obj.get()->parentWidget()->window() != parent->window())
        pic_obj.close();
    pic_obj.open(parent)->show_picture(path, caption);
}

std::optional<QString> choose_photo(QWidget* parent, const QString& title, int width)
{
    const auto path = ask_for_photo(parent, title);
    // Cancelling skips the length check, so no warning follows it; both outcomes return `nullopt`.
    return path && check_photo_path(parent, *path, width) ? path : std::nullopt;
}

std::optional<QString> ask_for_photo(QWidget* parent, const QString& title)
{
    return choose_file(parent, title, {}, u"Zdjęcia JPG (*.jpg *.jpeg *.JPG *.JPEG)"_s, u"To ten plik"_s);
}

bool check_photo_path(QWidget* parent, const QString& path, int width)
{
    // The limit is inclusive: with a `width` of 100, a path of 100 UTF-16 units passes and one of
    // 101 is refused.
    if (path.size() <= width)
        return true;
    warn(parent,
         u"Ścieżka do tego pliku ma więcej niż %1 znaków. Skróć jego nazwę albo przenieś go do innego folderu."_s.arg(
             width),
         u"Nic z tego..."_s);
    return false;
}

} // namespace hrb
