#pragma once

#include <ctime>

#include <chrono>

namespace rz::test {

// The processor time this thread has taken: what reading and drawing cost, however busy the
// machine is with others.
inline std::chrono::nanoseconds cpuNow()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

}  // namespace rz::test
