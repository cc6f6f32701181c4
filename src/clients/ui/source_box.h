#pragma once

#include "data/database.h"

#include <QComboBox>

namespace hrb {

/// How a client heard of the salon: picked from the dictionary, or typed and then added to it.
class SourceBox : public QComboBox {
public:
    explicit SourceBox(Database& db);

    void read_dictionary();

    [[nodiscard]] QString value() const { return currentText().trimmed(); }
    void set_value(const QString& source) { setEditText(source); }

private:
    Database& db_;
};

} // namespace hrb
