#pragma once

// A network share, as SQLite meets it. Each operation on a container that the share must ask the server about is a
// round trip: opening, closing or deleting a file, asking whether one exists or how long it is, reading, writing,
// truncating, syncing, and taking, letting go or testing a lock.

#include <QString>

#include <chrono>

namespace hrb::speed {

/// The round trips to each container, its journal included.
struct RoundTrips {
    int data = 0;
    int second = 0;

    [[nodiscard]] int total() const { return data + second; }
};

class Share {
public:
    /// Puts the share under every connection that opens from now on, each round trip taking `delay`. A container
    /// outside `data_folder` is the second folder's.
    static void install(std::chrono::microseconds delay, const QString& data_folder);

    /// Since the last `restart`.
    static RoundTrips round_trips();
    static void restart();
};

} // namespace hrb::speed
