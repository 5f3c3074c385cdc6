#pragma once

// What the rozuv-2 labelling game decides without a screen: the keys in its clips' names, the
// frames its picture clips show in a round, and the voice chain a right drop speaks.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/random.h"

namespace rz::games::gr2label {

inline constexpr std::string_view objectTag = "_object_", targetTag = "_target_", mcTag = "_mc_";

// The key that follows `tag` in a clip's name, up to the next "_"; none when the tag is absent.
std::optional<std::string> keyOf(std::string_view name, std::string_view tag);

// A picture clip as the draws see it: per frame, its own label (empty when it has none) and the
// labels of the frames of the inner clip it holds there (empty when it holds none).
struct PictureFrame
{
    std::string label;
    std::vector<std::string> inner;
};
struct Picture
{
    std::vector<PictureFrame> frames;
};

enum class Repeat
{
    WithinRound,  // outer labels differ only within a round
    Inner,        // no outer label twice in a game
    Outter,       // no inner label twice in a game, and the frames of a round all differ
};
Repeat repeatOf(std::string_view attr);

// What a game remembers between rounds.
struct History
{
    std::vector<std::string> outer;  // under Inner: every outer label shown
    std::vector<std::string> inner;  // under Outter: every inner label accepted
};

// A picture clip's frames (1-based) and the frame its inner clip shows (1-based, 0 for none).
struct Shown
{
    int frame = 1;
    int inner = 0;
};

// The frames of one round. Each draw is uniform among the frames that keep its rules; when the
// movie has too few, it takes the least repeated one rather than drawing for ever, and says so in
// `trouble`. Under Outter no two pictures show the same outer label either, so every object has
// exactly one right target.
struct Round
{
    std::vector<Shown> shown;
    std::string trouble;
};
Round drawRound(const std::vector<Picture>& pictures, Repeat repeat, History& history,
                Random& random);

// The frame of the last picture that gives a distractor, a label no object shows; none when
// every frame's label is taken.
std::optional<int> distractorFrame(const Picture& last, const std::vector<std::string>& taken,
                                   Random& random);

// "a" or "an" by the word that follows.
bool takesAn(std::string_view word);

// The voices a right drop speaks under the "multiple" sound: the template with the matched
// picture's labels put in, and the rule `sound` names applied.
std::vector<std::string> voiceChain(std::string_view sound, std::string_view soundArray,
                                    const std::string& outer, const std::string& inner);

}  // namespace rz::games::gr2label
