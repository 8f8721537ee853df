/*
 * Makes the calling thread yield the CPU by passing its kernel thread id, which Linux renices
 * alone.
 */
#include "engine/render/BackgroundPriority.hpp"

#ifdef __linux__
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace engine::detail {

void lowerThisThreadsPriority() {
#ifdef __linux__
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 10);
#endif
}

} // namespace engine::detail
