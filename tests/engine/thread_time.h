#pragma once

#include <ctime>

#include <chrono>

namespace rz::test {

// The sanitizers' build runs several times slower and keeps freed memory in quarantine, so a
// bound on time stretches there and a bound on peak memory says nothing.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool sanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool sanitized = true;
#else
constexpr bool sanitized = false;
#endif
#else
constexpr bool sanitized = false;
#endif
constexpr int slowdown = sanitized ? 4 : 1;

// The processor time this thread has taken: what reading and drawing cost, however busy the
// machine is with others.
inline std::chrono::nanoseconds cpuNow()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

}  // namespace rz::test
