#pragma once

// What the reader and the writer of dBASE tables share.

namespace hrb::dbase {

/// The size of the header's first part and of each field's description after it.
constexpr int block_size = 32;
constexpr int longest_name = 10;
constexpr int type_offset = 11;
constexpr int width_offset = 16;
constexpr int decimals_offset = 17;

constexpr char end_of_fields = '\x0D';
constexpr char end_of_file = '\x1A';
constexpr char live_record = ' ';
constexpr char deleted_record = '*';

} // namespace hrb::dbase
