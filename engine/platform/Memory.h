#pragma once

/// The process's allocator. By default the C library maps a large block on its own only until the first
/// such block is freed, and then raises that size to the freed block's: from then on a decoded picture or
/// a reply's body is carved from the heap among small, long-lived objects, and once it is freed its pages
/// stay with the process. Called once at start, this keeps every block of `largeBlock` bytes or more mapped
/// on its own, so that its memory goes back to the system as soon as it is freed. Elsewhere it does nothing.
namespace Memory {

constexpr int largeBlock = 128 << 10;

void returnLargeBlocksWhenFreed();

} // namespace Memory
