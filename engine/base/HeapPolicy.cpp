#include "engine/base/HeapPolicy.hpp"

#include <cstdlib> // defines __GLIBC__ where the C library is glibc

// Android builds see glibc's headers in the portability check, but a phone
// has bionic, which has no malloc_trim and no mallopt below API 26.
#if defined(__GLIBC__) && !defined(__ANDROID__)
#define CLINIC_GLIBC_HEAP 1
#endif

#if defined(CLINIC_GLIBC_HEAP)
#include <malloc.h>
#endif

namespace engine {

void HeapPolicy::keepBigBlocksApart() {
#if defined(CLINIC_GLIBC_HEAP)
    // Setting it also turns off glibc's own raising of the threshold.
    mallopt(M_MMAP_THRESHOLD, kOwnPagesFromBytes);
#endif
}

void HeapPolicy::returnFreePages() {
#if defined(CLINIC_GLIBC_HEAP)
    malloc_trim(0);
#endif
}

} // namespace engine
