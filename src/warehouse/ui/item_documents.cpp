/*
 * Posts one stock movement of a given item: a receipt, an issue or a transfer. Each dialog
 * arranges the fields shared through ItemDocumentForm together with its own, and its post()
 * completes the common entry() and hands it to enter_receipt(), enter_issue() or enter_transfer().
 * An EntryFault coming back means a refusal, and an empty result means success. The three
 * functions at the end each build a dialog as a temporary and run it within the call.
 */
#include "warehouse/ui/item_documents.h"

#include "warehouse/ui/document_form.h"

namespace hrb {

namespace {

// The receipt dialog. A posted receipt leaves its document details in the workstation, so the next
// item received on the same day can start from the same document.
class Zak : public ItemDocumentForm {
public:
    Zak(QWidget* parent, Workstation& ws, const Katalog& item);

private:
    std::optional<EntryFault> post() override;
    [[nodiscard]] QWidget* place_of(EntryFault fault) const override;
    void continue_last_document(const EntryDefaults& last);
    void show_value();

    /// In the order of `ReceiptKind`.
    RadioGroup* opc_typ = radio_group("opc_typ", {u"PZ -zakup"_s, u"PW -przyjęcie"_s, u"MM+ -przyjęcie"_s});
    SupplierField* supplier = new SupplierField(ws_);
    DecimalField* pole_cena = decimal_field("pole_cena", 10, 2);
    QLabel* lab_wartosc = bold(label("lab_wartosc"));
};

Zak::Zak(QWidget* parent, Workstation& ws, const Katalog& item)
    : ItemDocumentForm(parent, ws, "zak", u" Rejestracja przychodu magazynowego"_s, item)
{
    lay_out(Form{
        {u"Rodzaj"_s, opc_typ},
        {u"Data"_s, Row{pole_data, Gap{}, u"Magazyn"_s, Grow{com_mag}}},
        {u"Dostawca"_s, supplier},
        {u"Dokument"_s, document_row()},
        {u"Ilość"_s, quantity_row()},
        {u"Cena netto"_s, Row{pole_cena, u"zł / "_s + item.jedn_m1, stretch, lab_wartosc}},
        {u"Uwaga"_s, pole_uwaga},
    });

    pole_cena->set_value(item.cenad);
    // An item without a supplier (0) starts with the focus there, any other at the document
    // number. Continuing a remembered document below overrides both the supplier and the focus.
    supplier->set_value(item.dostawca);
    (item.dostawca == 0 ? static_cast<QWidget*>(supplier) : pole_dokument)->setFocus();
    if (const auto& last = ws.remembered<EntryDefaults>(); last.entered_on == ws.clock.today())
        continue_last_document(last);
    // The handlers are attached only after this, so the stock and the value for the starting
    // contents are shown by direct calls.
    show_stock(com_mag->value());
    show_value();

    on_edit(com_mag, [this] { show_stock(com_mag->value()); });
    for (DecimalField* field : {pole_ilosc1, pole_ilosc2, pole_cena})
        on_edit(field, [this] { show_value(); });
}

void Zak::continue_last_document(const EntryDefaults& last)
{
    // Only the document's details are taken over. Quantity and price belong to the item, so the
    // price stays at item.cenad and the focus goes to the quantity.
    opc_typ->set_value(last.zak_typ_dok);
    pole_data->set_value(last.zak_data);
    supplier->set_value(last.zak_dostawca);
    pole_dokument->set_value(last.zak_dok);
    pole_z_dnia->set_value(last.zak_dok_data);
    pole_uwaga->set_value(last.zak_ops);
    pole_ilosc1->setFocus();
}

void Zak::show_value()
{
    // The price is per jedn_m1, so the value is worked out from pole_ilosc1 and not from
    // pole_ilosc2.
    const InvoiceLine line{item_, pole_ilosc1->value(), pole_cena->value()};
    lab_wartosc->setText(u"Wartość netto: %1 zł"_s.arg(amount_text(line.net())));
}

QWidget* Zak::place_of(EntryFault fault) const
{
    // The price field exists only in this dialog; the base class finds the place of the other
    // faults.
    return fault == EntryFault::price ? pole_cena : ItemDocumentForm::place_of(fault);
}

std::optional<EntryFault> Zak::post()
{
    Posting receipt = entry();
    receipt.ktr = supplier->value();
    receipt.cz = pole_cena->value();
    if (const auto fault = enter_receipt(ws_, receipt, static_cast<ReceiptKind>(opc_typ->value())))
        return fault;

    // Reached only after a successful posting, so a refused receipt leaves the remembered document
    // as it was. The whole record is replaced, and entered_on is what the constructor compares
    // with today: a document entered yesterday is not continued.
    ws_.remembered<EntryDefaults>() = {.entered_on = ws_.clock.today(),
                                       .zak_data = receipt.dat,
                                       .zak_dok = receipt.dok,
                                       .zak_dok_data = receipt.dat_dok,
                                       .zak_dostawca = receipt.ktr,
                                       .zak_typ_dok = opc_typ->value(),
                                       .zak_ops = receipt.uwg,
                                       .zak_mag = receipt.mg};
    return std::nullopt;
}

// The issue dialog, with two kinds. An RW issue takes its reason from com_kat; a late sale takes
// the number of a closed order, typed in the document field.
class Wydania : public ItemDocumentForm {
public:
    Wydania(QWidget* parent, Workstation& ws, const Katalog& item);

private:
    std::optional<EntryFault> post() override;
    [[nodiscard]] bool is_late_sale() const { return opc_typ->value() == 1; }
    void show_kind();

    RadioGroup* opc_typ = radio_group("opc_typ", {u"dokument RW"_s, u"rozchód do zamkniętego zlec.SP"_s});
    QComboBox* com_kat = combo("com_kat", tab_kat());
    QLabel* lab_dokument = label("lab_dokument");
};

Wydania::Wydania(QWidget* parent, Workstation& ws, const Katalog& item)
    : ItemDocumentForm(parent, ws, "wydania", u"Rozchód"_s, item, 99)
{
    lay_out(Form{
        {u"Rodzaj"_s, opc_typ},
        {u"Data"_s, Row{pole_data, Gap{}, u"Magazyn"_s, Grow{com_mag}}},
        {u"Powód"_s, com_kat},
        {lab_dokument, document_row()},
        {u"Ilość"_s, quantity_row()},
        {u"Uwaga"_s, pole_uwaga},
    });
    show_kind();
    show_stock(com_mag->value());
    pole_ilosc1->setFocus();

    on_edit(opc_typ, [this] { show_kind(); });
    on_edit(com_mag, [this] { show_stock(com_mag->value()); });
}

void Wydania::show_kind()
{
    // post() does not read the reason for a late sale, so the list is disabled then, and the
    // document's label changes to ask for the order number.
    com_kat->setEnabled(!is_late_sale());
    lab_dokument->setText(is_late_sale() ? u"Nr zlecenia"_s : u"Dokument"_s);
}

std::optional<EntryFault> Wydania::post()
{
    Posting issue = entry();
    issue.rdz = is_late_sale() ? stock_document::sale : stock_document::issue;
    // The meaning of ktr depends on rdz. For a sale it is the order number, so "1250" gives 1250,
    // and text that is not a whole number gives 0. For an issue it is the reason counted from 1,
    // so the first entry of the list, index 0, is stored as 1.
    issue.ktr = is_late_sale() ? issue.dok.toInt() : com_kat->currentIndex() + 1;
    return enter_issue(ws_, issue);
}

// The transfer dialog. The source warehouse is fixed by the caller, and the shared field com_mag
// stands for the target here.
class RobMm : public ItemDocumentForm {
public:
    RobMm(QWidget* parent, Workstation& ws, const Katalog& item, const QString& source);

private:
    std::optional<EntryFault> post() override;

    QString source_;
};

RobMm::RobMm(QWidget* parent, Workstation& ws, const Katalog& item, const QString& source)
    : ItemDocumentForm(parent, ws, "rob_mm", u"Przesunięcie międzymagazynowe"_s, item), source_(source)
{
    lay_out(Form{
        {u"Z magazynu"_s, bold(label("lab_z_mag", warehouse_title(ws, source)))},
        {u"Do magazynu"_s, com_mag},
        {u"Ilość"_s, quantity_row()},
        {u"Data"_s, pole_data},
        {u"Dokument"_s, document_row()},
        {u"Uwaga"_s, pole_uwaga},
    });
    // The two warehouse codes take the first eight characters of the document's text.
    pole_dokument->setMaxLength(12);
    // The stock shown is that of the source. Unlike in the other two dialogs, com_mag has no
    // handler here, because choosing a target does not change what can be taken out.
    show_stock(source);
    // The target starts empty and has the focus, so that it is chosen on purpose.
    com_mag->set_value({});
    com_mag->setFocus();
}

std::optional<EntryFault> RobMm::post()
{
    Posting transfer = entry();
    // The posting itself carries the source warehouse; the target travels as a separate argument.
    transfer.mg = source_;
    return enter_transfer(ws_, transfer, com_mag->value());
}

} // namespace

void przychod(QWidget* parent, Workstation& ws, const Katalog& item)
{
    Zak(parent, ws, item).run();
}

void rozchod(QWidget* parent, Workstation& ws, const Katalog& item)
{
    Wydania(parent, ws, item).run();
}

void rob_mm(QWidget* parent, Workstation& ws, const Katalog& item, const QString& source)
{
    RobMm(parent, ws, item, source).run();
}

} // namespace hrb
