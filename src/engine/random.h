#pragma once

#include <cstdint>

namespace rz {

// Uniform random numbers from one seeded source, so that a seed replays a run.
class Random
{
  public:
    explicit Random(uint64_t seed = 1);
    double real();     // [0, 1)
    int below(int n);  // [0, n), 0 when n <= 0
    uint64_t next();
    void seed(uint64_t s);

  private:
    uint64_t s_[4];
};

// "Draw again until it differs" goes through here: at most `tries` draws, then the best found.
template <typename T, typename Draw, typename Accept>
T drawUntil(Draw draw, Accept accept, int tries = 200)
{
    T v = draw();
    for (int i = 1; i < tries && !accept(v); ++i) v = draw();
    return v;
}

}  // namespace rz
