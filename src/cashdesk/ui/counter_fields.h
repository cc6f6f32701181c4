#pragma once

#include "cashdesk/desk_options.h"
#include "widgets/fields.h"

namespace hrb {

/// The last numbers given to receipts and to each desk's KP and KW documents.
class CounterFields : public QWidget {
public:
    CounterFields();

    void show_stored(Database& db);
    /// Only what was typed over: the other counters may have moved on since they were shown.
    [[nodiscard]] std::vector<CounterChange> changes() const;

private:
    struct Entry {
        Counter counter;
        IntegerField* field = nullptr;
        int shown = 0;
    };

    IntegerField* field_for(const Counter& counter, int digits);

    std::vector<Entry> entries_;
};

} // namespace hrb
