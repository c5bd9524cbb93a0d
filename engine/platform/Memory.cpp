#include "engine/platform/Memory.h"

#include "engine/Log.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void Memory::returnLargeBlocksWhenFreed() {
#if defined(__GLIBC__)
    // A fixed threshold also stops the library from raising it.
    if (mallopt(M_MMAP_THRESHOLD, largeBlock) != 1)
        Log::warning("The allocator kept its own threshold for large blocks");
#endif
}
