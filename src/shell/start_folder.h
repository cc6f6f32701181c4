#pragma once

#include <QString>

namespace hrb {

/// The folder from which the program was started. Its file WIN_HRB.MEM says where the data are.
class StartFolder {
public:
    explicit StartFolder(QString cur_dir) : cur_dir_(std::move(cur_dir)) {}

    /// The data folder as it was typed; empty before the first start.
    [[nodiscard]] QString sys_dir() const;
    void set_sys_dir(QString sys_dir) const;

    /// What the first start offers.
    [[nodiscard]] QString proposed_sys_dir() const;

    /// The native, absolute path of a data folder; a relative one counts from here.
    [[nodiscard]] QString locate(const QString& sys_dir) const;

private:
    [[nodiscard]] QString settings_file() const;

    QString cur_dir_;
};

} // namespace hrb
