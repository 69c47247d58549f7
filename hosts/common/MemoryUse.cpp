#include "hosts/common/MemoryUse.h"

#include <malloc.h>

namespace hosts {

bool returnLargeBlocksToTheSystem() {
    // A fixed threshold turns off the dynamic one; trimming the heap's top follows it.
    const bool mmap = ::mallopt(M_MMAP_THRESHOLD, int(kReturnedBlockBytes)) == 1;
    const bool trim = ::mallopt(M_TRIM_THRESHOLD, int(kReturnedBlockBytes)) == 1;
    return mmap && trim;
}

}  // namespace hosts
