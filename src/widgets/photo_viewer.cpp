/*
 * Keeps one viewer form per workstation and loads each new picture into it. The form is tied to a
 * window, so it is closed first when the request comes from another one.
 */
#include "widgets/photo_viewer.h"

#include "data/workstation.h"
#include "widgets/controls.h"
#include "widgets/layout.h"
#include "widgets/maly_form.h"

namespace hrb {

namespace {

class PokPic : public MalyForm {
public:
    explicit PokPic(QWidget* parent) : MalyForm(parent, "pok_pic", {})
    {
        // The members' initializers have already made both widgets when this body runs.
        Column{Grow{image}, Row{stretch, bt_end}}.attach_to(this);
        resize(1000, 720);
        on_double_click(image, u"zamknięcie okna"_s, [this] { reject(); });
        on_click(bt_end, [this] { reject(); });
    }

    void show_picture(const QString& path, const QString& caption)
    {
        setWindowTitle(caption.isEmpty() ? u"Zdjęcie"_s : caption);
        image->set_path(path);
        bt_end->setFocus();
    }

private:
    Picture* image = picture("Image1", {400, 300});
    QPushButton* bt_end = button("bt_end", u"Zamknij"_s);
};

} // namespace

void pok_pic(QWidget* parent, Workstation& ws, const QString& path, const QString& caption)
{
    auto& pic_obj = ws.remembered<SingleWindow<PokPic>>();
    // A viewer that belongs to another window would be out of reach behind a modal one.
    if (const PokPic* open = pic_obj.get(); open && open->parentWidget() != parent->window())
        pic_obj.close();
    // Opened on the window itself, not on `parent`, so that the comparison above holds on the next
    // call.
    pic_obj.open(parent->window())->show_picture(path, caption);
}

} // namespace hrb
