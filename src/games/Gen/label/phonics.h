#pragma once

// The short-vowel and blend rounds of the labelling game: what their pictures and words hold.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace rz::games::label::phonics {

// The four short vowels: the label (also its voice) and the frames of the picture clips that
// show a word of that vowel. The frames between the groups are never shown.
struct ShortVowel
{
    std::string_view label;
    std::array<int, 3> frames;
};
inline constexpr std::array<ShortVowel, 4> shortVowels = {{
    {"short a", {1, 2, 3}},
    {"short i", {5, 6, 7}},
    {"short u", {9, 10, 11}},
    {"short o", {13, 14, 15}},
}};
inline constexpr int shortVowelFrames = 15;

// An entry of the blend list: the blend and the rest of its word ("fr", "og").
struct Blend
{
    std::string blend, rest;
    std::string word() const { return blend + rest; }
    friend bool operator==(const Blend&, const Blend&) = default;
};
// The grouped word list ("fr,og#tr,ee"): each group's header is the blend, its first word the
// rest; further words of a group are not used.
std::vector<Blend> blendsOf(std::string_view array);

}  // namespace rz::games::label::phonics
