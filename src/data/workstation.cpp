/*
 * Holds what one running copy shares, and fills its settings from the data folder. Each group is
 * loaded by itself: a failure is noted in the result and the next group still gets its turn. A
 * missing file is written from the group's present values.
 */
#include "data/workstation.h"

#include "data/container.h"
#include "platform/desktop.h"
#include "platform/paths.h"
#include "platform/raw_printer.h"

namespace hrb {

Workstation::Workstation(QString data_folder)
    : sys_dir(std::move(data_folder)), raw_printer(std::make_unique<RawPrinter>()), desktop(std::make_unique<Desktop>())
{
}

Workstation::~Workstation() = default;

QString Workstation::path(QStringView file) const
{
    return path_in(sys_dir, file.toString());
}

SettingsLoad Workstation::load_settings()
{
    SettingsLoad loaded;
    const auto attempt = [&](const auto& step) {
        try {
            step();
        } catch (const Failure& failure) {
            loaded.failures.push_back(failure);
        }
    };
    // The file is not there, so a refusal can only be the folder's.
    const auto create = [&](auto& group) {
        try {
            save(group, group);
        } catch (const Failure& failure) {
            // Other causes go on to `attempt`, which lists them under `failures`.
            if (failure.kind != Failure::Kind::denied && failure.kind != Failure::Kind::read_only)
                throw;
            loaded.refused.push_back(failure);
        }
    };
    const auto load_or_create = [&](auto&& group) {
        attempt([&] {
            if (!load(group))
                create(group);
        });
    };

    german = find_in_any_case(sys_dir, u"LANG.GER"_s).has_value();
    load_or_create(installation);
    // A temporary: its file is read or created, but the values are dropped here.
    load_or_create(ExchangeRateSettings{});
    load_or_create(desk);
    load_or_create(cash_day);
    load_or_create(warehouses);
    load_or_create(schedule);
    load_or_create(rooms);
    load_or_create(ReceiptDraftSettings{});
    load_or_create(commission);
    load_or_create(fiscal);
    // Read after the data folder's fiscal file, so that the values in the user's own folder win.
    // Here a missing file is not created.
    attempt([&] { read_settings(path_in(user->has_folder, FiscalSettings::file.toString()), fiscal.variables()); });
    load_or_create(transfer);
    return loaded;
}

void Workstation::attach_second_folder()
{
    const QString folder = second_folder(*this);
    // Another program's tables of our names would take the salon's rows.
    if (!folder.isEmpty())
        require_second_container(folder);
    // An empty path stands for no second folder.
    db.attach_second(folder.isEmpty() ? QString() : container_file(folder));
}

} // namespace hrb
