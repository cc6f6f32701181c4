#include "widgets/photos.h"

#include "base/text.h"
#include "widgets/boxes.h"

namespace hrb {

std::optional<QString> choose_photo(QWidget* parent, const QString& title, int width)
{
    const auto path = choose_file(parent, title, {}, u"Zdjęcia JPG (*.jpg *.jpeg *.JPG *.JPEG)"_s);
    if (!path || path->size() <= width)
        return path;
    warn(parent,
         u"Ścieżka do tego pliku ma więcej niż %1 znaków. Skróć jego nazwę albo przenieś go do innego folderu."_s.arg(
             width),
         u"Nic z tego..."_s);
    return std::nullopt;
}

} // namespace hrb
