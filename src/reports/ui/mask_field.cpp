#include "reports/ui/mask_field.h"

#include "reports/offer.h"

#include <QKeyEvent>

namespace hrb {

namespace {

class MaskField : public TextField {
public:
    explicit MaskField(const TextOptions& options) : TextField(mask_length, options) { set_value(any_text); }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const bool types = event->text().size() == 1 && event->text().front().isPrint();
        if (types && text().size() == mask_length) {
            // Entering the field selects all of it, and the question marks after the typed letters must stay.
            const int place = hasSelectedText() ? selectionStart() : cursorPosition();
            setSelection(place, 1);
        }
        TextField::keyPressEvent(event);
    }
};

} // namespace

TextField* mask_field(QAnyStringView name, const TextOptions& options)
{
    return named(name, new MaskField(options));
}

} // namespace hrb
