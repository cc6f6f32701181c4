/*
 * Offers the known sources in an editable list and adds a newly typed one to the dictionary when
 * the user leaves the box.
 */
#include "clients/ui/source_box.h"

#include "clients/client.h"
#include "widgets/events.h"
#include "widgets/fields.h"

namespace hrb {

SourceBox::SourceBox(Database& db) : db_(db)
{
    setObjectName("pole_zrodlo");
    setLineEdit(text_field("pole_zrodlo_tekst", width_of(&Zrodla::zrodlo), {.upper = true}));
    lineEdit()->setPlaceholderText(u"wybierz lub wpisz"_s);
    // Must follow `setLineEdit`, since an editable combo box gets a completer of its own.
    setCompleter(nullptr);
    setInsertPolicy(NoInsert);
    setMaxVisibleItems(20);
    setMinimumContentsLength(18);
    on_leave(this, [this] {
        if (value().isEmpty() || findText(value()) >= 0)
            return;
        remember_source(db_, value());
        read_dictionary();
    });
}

void SourceBox::read_dictionary()
{
    const QString shown = value();
    clear();
    addItems(client_sources(db_));
    setCurrentIndex(findText(shown));
    // `clear` wiped the text, so it is put back, even when the dictionary lacks it.
    set_value(shown);
}

} // namespace hrb
