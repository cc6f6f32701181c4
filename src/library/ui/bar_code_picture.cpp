/*
 * Draws the modules of a bar code, a text in which "1" is a black one, as a JPEG picture.
 * `def_k_tch` encodes each label's code, draws it and stores the file, leaving the path in the
 * label.
 */
#include "library/ui/bar_code_picture.h"

#include "base/text.h"
#include "library/ean.h"
#include "platform/files.h"
#include "platform/paths.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

namespace hrb::library {
namespace {

constexpr int margin = 10; // in modules at the sides, in pixels above and below
constexpr int guard_height = 55;
constexpr int bar_height = 50;

/// The three modules at each end and the five in the middle.
bool is_guard(int module, int count)
{
    // With the 95 modules of an EAN-13 code these are 0-2, 45-49 and 92-94.
    return module < 3 || module >= count - 3 || std::abs(module - count / 2) <= 2;
}

} // namespace

QByteArray draw_ean(const QString& bars, int grb, double wys)
{
    const int module_width = std::max(grb, 1);
    // Any height below 1 is drawn at half size.
    const double scale = wys < 1 ? 0.5 : wys;
    const auto count = static_cast<int>(bars.size());

    // For 95 modules of 2 pixels at scale 1 this is 2 * 116 = 232 by 55 + 20 = 75 pixels.
    QImage picture(module_width * (count + 2 * margin + 1), qRound(guard_height * scale) + 2 * margin,
                   QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    for (int module = 0; module < count; ++module) {
        // All bars start at the same top edge, so the guards reach further down.
        const int height = qRound((is_guard(module, count) ? guard_height : bar_height) * scale);
        if (bars[module] == u'1')
            painter.fillRect(module_width * (margin + module + 1), margin, module_width, height, Qt::black);
    }
    // The painter has to finish before the picture is saved.
    painter.end();

    QBuffer jpeg;
    picture.save(&jpeg, "JPEG", 80);
    return jpeg.data();
}

void def_k_tch(std::vector<ComponentLabel>& k_tch, const QString& sys_dir)
{
    const QString folder = path_in(sys_dir, u"doks"_s);
    make_folder(folder);
    for (ComponentLabel& label : k_tch) {
        const BarCode code = gen_ean13(label.kod);
        label.kod_ean = code.glob_bar;
        // The name comes from the label's code, so labels of the same component share one file.
        label.picture = path_in(folder, u"tmp_%1.jpg"_s.arg(label.kod));
        replace_file(label.picture, draw_ean(code.bars, 2, 1));
    }
}

} // namespace hrb::library
