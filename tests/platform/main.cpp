#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    // No test may need a real screen or speaker: SDL's dummy drivers stand in unless the caller
    // chose others.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
