#pragma once

// The names behind the codes that rows hold.

#include "data/database.h"

#include <map>

namespace hrb {

/// Every employee, read once, for a list that names one on each row.
class Employees {
public:
    enum class Archived { left_out, included };

    explicit Employees(Database& db, Archived archived = Archived::left_out);

    /// Empty for an unknown code.
    [[nodiscard]] QString short_name(int kod) const;
    /// "Zielińska Anna"; empty for an unknown code.
    [[nodiscard]] QString surname_first(int kod) const;
    /// "Anna Zielińska"; empty for an unknown code.
    [[nodiscard]] QString full_name(int kod) const;

private:
    struct Names {
        QString nazwa;
        QString imie;
        QString nazwisko;
    };

    [[nodiscard]] Names names_of(int kod) const;

    std::map<int, Names> names_;
};

/// "Anna Zielińska"; empty when no user has that login.
QString user_name(Database& db, const QString& login);
/// `user_name` of each of these logins that is known, read at once.
std::map<QString, QString> user_names(Database& db, const QStringList& logins);

} // namespace hrb
