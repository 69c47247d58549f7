// How a host program has the C library hand memory back: pictures are large blocks made and
// dropped all session long (each scene decodes its own, the texture cache lets idle ones go), and
// by default the allocator keeps the space of freed ones and raises its threshold for handing
// blocks straight to the system after each large free, so a day of play ends with the process
// holding the high-water mark of every scene it visited. Called first thing in main.
#pragma once
#include <cstddef>

namespace hosts {

/// Blocks from this size up come from the system and go back to it when freed.
constexpr size_t kReturnedBlockBytes = size_t{256} << 10;

/// Fixes the allocator's threshold at kReturnedBlockBytes (and so keeps it from rising). Answers
/// whether the C library took it.
bool returnLargeBlocksToTheSystem();

}  // namespace hosts
