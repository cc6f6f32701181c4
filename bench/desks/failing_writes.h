#pragma once

namespace hrb::desks {

/// Below the containers' own file system: from now on this share of the writes of any file, per mille, fails as on a
/// share that drops, at random. It must be called before the first connection opens.
void fail_writes(int per_mille, unsigned seed);

/// How many writes failed so far in this process.
int failed_writes();

} // namespace hrb::desks
