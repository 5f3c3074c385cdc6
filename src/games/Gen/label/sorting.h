#pragma once

// The sorting rounds of three places: clocks with their times, and word columns with their words.

#include <string>
#include <string_view>
#include <vector>

namespace rz::games::label {

// The voices that say a clock's time, from its frame label: "3:15" is "quarter past", "3";
// "12:45" is "quarter to", "1". Minutes other than 00, 15, 30 and 45 say nothing.
std::vector<std::string> spokenTime(std::string_view time);
// Cuts the item at `at` (1 up; the header at 0 is never cut) out of a group "header,word,word"
// and gives it; empty when there is none there.
std::string cutWord(std::string& group, int at);

}  // namespace rz::games::label
