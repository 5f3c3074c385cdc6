// The hours the balloons carry.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "games/Gen/clock/BalloonPopping.h"

namespace rz::games::clock {
namespace {

TEST(BalloonLabels, HoldTheHourAsOftenAsAskedAndOtherHoursOnce)
{
    // The fixed seed makes each run draw the same lists, so a failure can be repeated.
    Random r(7);
    for (int hour : {1, 6, 12}) {
        for (int copies : {2, 3, 4}) {
            auto list = balloonHours(r, hour, copies);
            ASSERT_EQ(list.size(), 7u);
            EXPECT_EQ(std::count(list.begin(), list.end(), hour), copies);
            std::vector<int> others;
            for (int h : list) {
                EXPECT_GE(h, 1);
                EXPECT_LE(h, 12);
                if (h != hour) others.push_back(h);
            }
            std::sort(others.begin(), others.end());
            // Sorting puts equal hours side by side, so finding no adjacent pair proves the others
            // distinct. With 3 copies, 4 of the 7 labels are checked here.
            EXPECT_EQ(std::adjacent_find(others.begin(), others.end()), others.end());
        }
    }
}

}  // namespace
}  // namespace rz::games::clock
