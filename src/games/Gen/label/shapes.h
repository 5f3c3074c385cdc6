#pragma once

// What the rounds of pictures and their words, of fractions and of measures share with their
// movies: the groups of the animals' homes, the fractions' voices and the units said after a
// measure.

#include <array>
#include <string_view>
#include <vector>

namespace rz::games::label::shapes {

// The animals' homes come in groups of 13 pictures, one group a game, chosen by the first
// round's background frame (1 to 5): frames 1 to 13, 15 to 27, ... 57 to 69. The frames between
// the groups belong to none.
inline constexpr int groupSize = 13;
inline constexpr int groupStride = 14;
inline constexpr int groups = 5;
// The group's frames; background frames beyond the groups take the last.
std::vector<int> homeGroup(int backgroundFrame);
// The group a picture frame belongs to (1 to 5), 0 for a frame between them.
int groupOf(int frame);

// The voice of each fraction, by the frame that shows it (1 to 5).
inline constexpr std::array<std::string_view, 5> fractionVoices = {"half", "two-third", "one-third",
                                                                   "three-fourth", "one-fourth"};
// What a fraction's voice says.
std::string_view fractionSaid(std::string_view voice);

// The unit said after the number of a measure, by GameType; empty for another.
std::string_view unitOf(std::string_view gameType);

}  // namespace rz::games::label::shapes
