#pragma once

#include "warehouse/entries.h"
#include "warehouse/ui/stock_fields.h"
#include "widgets/layout.h"
#include "widgets/maly_form.h"

namespace hrb {

/// What the last document had: a delivery is entered item by item, and its lines must share a header.
struct EntryDefaults {
    QDate entered_on; ///< the dates and the text below count only on this day
    QDate zak_data;
    QString zak_dok;
    QDate zak_dok_data;
    int zak_dostawca = 0;
    int zak_typ_dok = 0;
    QString zak_ops;
    QString zak_mag = u"01"_s;
};

/// The base of the windows that post a warehouse document. It closes only when the document has been posted.
class DocumentForm : public MalyForm {
protected:
    DocumentForm(QWidget* parent, Workstation& ws, QAnyStringView name, const QString& caption, int highest_warehouse);

    virtual std::optional<EntryFault> post() = 0;
    /// The control in which the fault is mended; null for none.
    [[nodiscard]] virtual QWidget* place_of(EntryFault fault) const;

    /// The dates, the texts and the warehouse, as typed.
    [[nodiscard]] Posting header() const;
    [[nodiscard]] Item document_row() const { return Row{Grow{pole_dokument}, u"z dnia"_s, pole_z_dnia}; }
    [[nodiscard]] Item buttons() const { return Row{stretch, bt_ok, bt_end}; }

    Workstation& ws_;
    DateField* pole_data = date_field("pole_data", ws_.clock.today());
    TextField* pole_dokument = text_field("pole_dokument", 20);
    DateField* pole_z_dnia = date_field("pole_z_dnia", ws_.clock.today());
    WarehouseBox* com_mag;
    TextField* pole_uwaga = text_field("pole_uwaga", 40);

private:
    void try_to_post();

    QPushButton* bt_ok = primary_button("bt_ok", u"Zapi&sz"_s);
    QPushButton* bt_end = button("bt_end", u"Rezygnacja"_s);
};

/// A document of one item, whose quantity can be typed in either unit.
class ItemDocumentForm : public DocumentForm {
protected:
    ItemDocumentForm(QWidget* parent, Workstation& ws, QAnyStringView name, const QString& caption, Katalog item,
                     int highest_warehouse = 98);

    [[nodiscard]] QWidget* place_of(EntryFault fault) const override;

    /// The header with the item and its quantity.
    [[nodiscard]] Posting entry() const;
    [[nodiscard]] Item quantity_row() const;
    /// Puts the item's name and stock above `fields`, and the buttons below.
    void lay_out(const Item& fields);
    void show_stock(const QString& magazyn);

    const Katalog item_;
    DecimalField* pole_ilosc1 = decimal_field("pole_ilosc1", 10, 4, {.blank_zero = true});
    DecimalField* pole_ilosc2 = decimal_field("pole_ilosc2", 11, 3, {.blank_zero = true});

private:
    QLabel* lab_stan = label("lab_stan");
};

} // namespace hrb
