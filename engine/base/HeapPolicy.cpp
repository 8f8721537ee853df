#include "engine/base/HeapPolicy.hpp"

#include <cstdlib> // defines __GLIBC__ where the C library is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void HeapPolicy::keepBigBlocksApart() {
#if defined(__GLIBC__)
    // Setting it also turns off glibc's own raising of the threshold.
    mallopt(M_MMAP_THRESHOLD, kOwnPagesFromBytes);
#endif
}

void HeapPolicy::returnFreePages() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace engine
