// How the cards of a pair are told apart.

#include <gtest/gtest.h>

#include "games/Gen/clock/FlipTheCards.h"

namespace rz::games::clock {
namespace {

TEST(FlipTheCards, PairNameIsTheMiddleOfTheCardName)
{
    EXPECT_EQ(FlipTheCards::pairName("doxOneTxt"), "One");
    EXPECT_EQ(FlipTheCards::pairName("doxThreedox"), "Three");
}

}  // namespace
}  // namespace rz::games::clock
