/*
 * Checks an entry of services, asks about the materials of their kits when a warehouse is named,
 * and adds the lines to the order. The kit check narrows the entry itself, so the writing step
 * gets just what was accepted. A refusal from the first check or from the writing is told in one
 * place at the end.
 */
#include "orders/ui/service_writing.h"

#include "catalogue/ui/kit_check.h"
#include "orders/ui/order_messages.h"
#include "widgets/boxes.h"

namespace hrb {

namespace {

void explain(QWidget* parent, const ServiceRefusal& refusal, int zlecenie)
{
    const auto say = [parent](const QString& text) { warn(parent, text, u"Nic z tego..."_s); };
    switch (refusal.reason) {
    case ServiceRefusal::no_order:
        return refuse_without_order(parent, zlecenie);
    case ServiceRefusal::bad_vat:
        return refuse_vat_rate(parent, refusal.vat);
    case ServiceRefusal::service_gone:
        return say(u"Wybranej usługi nie ma już w katalogu."_s);
    case ServiceRefusal::series_used_up:
        return say(u"W serii klienta nie zostało tyle zabiegów, licząc te już dopisane do nierozliczonych zleceń.\n"
                   "Zmniejsz ilość albo odznacz „rozlicz przedpłatę”."_s);
    case ServiceRefusal::stock_changed:
        return say(u"Stan magazynu właśnie się zmienił, więc niczego nie dopisano. Spróbuj ponownie."_s);
    }
}

// The list is emptied first and refilled one service at a time, so promised_materials gets an
// entry with just the services already accepted. If the second of three is refused, the first
// stays and the third is not asked about.
void choose_materials(QWidget* parent, Workstation& ws, ServiceEntry& entry)
{
    for (ChosenService& chosen : std::exchange(entry.services, {})) {
        const QString kod = ws.db.at<Uslugi>(chosen.service).value_or(Uslugi{}).kod;
        auto materials = check_st_mag(parent, ws, kod, entry.magazyn, entry.treatments, promised_materials(entry));
        if (!materials)
            return;
        chosen.materials = std::move(*materials);
        entry.services.push_back(std::move(chosen));
    }
}

} // namespace

bool write_services(QWidget* parent, Workstation& ws, ServiceEntry entry)
{
    auto refusal = check_service_entry(ws, entry);
    if (!refusal) {
        if (!entry.magazyn.isEmpty())
            choose_materials(parent, ws, entry);
        if (!entry.services.empty())
            refusal = add_service_lines(ws, entry);
    }
    if (refusal)
        explain(parent, *refusal, entry.zlecenie);
    // Without an order there is nothing to mend in the picker, so that refusal returns true like a
    // success. So does an entry that the kit check left empty, though nothing is written then.
    return !refusal || refusal->reason == ServiceRefusal::no_order;
}

} // namespace hrb
