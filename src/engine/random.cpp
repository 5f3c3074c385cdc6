// xoshiro256**, seeded through splitmix64: fast, and the same numbers on every platform.

#include "engine/random.h"

namespace rz {

Random::Random(uint64_t seed)
{
    this->seed(seed);
}

void Random::seed(uint64_t s)
{
    // The four words come from four different states through a one-to-one mix, so they cannot all
    // be zero, which xoshiro could never leave.
    for (auto& v : s_) {
        s += 0x9e3779b97f4a7c15ull;
        uint64_t z = s;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        v = z ^ (z >> 31);
    }
}

uint64_t Random::next()
{
    auto rotl = [](uint64_t x, int k) { return (x << k) | (x >> (64 - k)); };
    uint64_t result = rotl(s_[1] * 5, 7) * 9;
    uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

double Random::real()
{
    // 53 bits fit a double exactly; the largest result is 1 - 2^-53.
    return double(next() >> 11) * 0x1.0p-53;
}

int Random::below(int n)
{
    // A non-positive n takes no draw, so the sequence does not advance.
    return n <= 0 ? 0 : int(real() * n);
}

}  // namespace rz
