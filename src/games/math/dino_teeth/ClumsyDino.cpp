// The one-blank dino-teeth games: the teeth read an equation whose result is hidden, and the child
// drops the tile that carries it onto the last tooth.

#include "games/math/dino_teeth/DinoTeeth.h"

namespace rz::games::math {

namespace {

constexpr DinoTeethVariant variants[] = {
    {"ClumsyDino_add_20NX", DinoMode::OneBlank, Op::Plus, 8, 20, sumOf, 8, 20, HomePlace::Corner,
     DinoFinale::ConfettiOnAFrame, 6},
    {"ClumsyDino_add_2d_by2dNX", DinoMode::OneBlank, Op::Plus, 20, 89, twoDigitSumFrom, 20, 89,
     HomePlace::Corner, DinoFinale::ConfettiOnAFrame, 6},
    {"ClumsyDino_sub_20NX", DinoMode::OneBlank, Op::Minus, 12, 20, differenceFrom, 12, 20,
     HomePlace::ByScreenShape, DinoFinale::OwnTimeline, 6},
    {"ClumsyDino_sub_2d_by2dNX", DinoMode::OneBlank, Op::Minus, 21, 89, twoDigitDifferenceOf, 21,
     99, HomePlace::ByScreenShape, DinoFinale::OwnTimeline, 6},
};

}  // namespace

std::span<const DinoTeethVariant> clumsyDinoVariants()
{
    return variants;
}

ROZUV_GAME_VARIANTS(math, variants, DinoTeeth, RootAndHome)

}  // namespace rz::games::math
