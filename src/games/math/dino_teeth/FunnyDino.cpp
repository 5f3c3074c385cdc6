// The matching dino-teeth games: every tooth shows a sum or a difference of its own, and each of
// the five tiles goes onto the tooth of its value.

#include "games/math/dino_teeth/DinoTeeth.h"

namespace rz::games::math {

namespace {

// The tiles carry the teeth's own values, so the tile range is the base range.
constexpr DinoTeethVariant variants[] = {
    {"FunnyDino_add_20NX", DinoMode::Matching, Op::Plus, 8, 20, sumOf, 8, 20, HomePlace::Corner,
     DinoFinale::ConfettiOnAFrame, 5},
    {"FunnyDino_sub_20NX", DinoMode::Matching, Op::Minus, 10, 19, differenceWithinTwenty, 10, 19,
     HomePlace::ByScreenShape, DinoFinale::OwnTimeline, 5},
};

}  // namespace

std::span<const DinoTeethVariant> funnyDinoVariants()
{
    return variants;
}

ROZUV_GAME_VARIANTS(math, variants, DinoTeeth, RootAndHome)

}  // namespace rz::games::math
