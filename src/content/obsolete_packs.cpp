/*
 * Deletes a fixed list of pack folders from an older storage root. The names are compiled in, and
 * deleteoldgames walks them one by one, so a folder whose name is not in the list stays. Nothing
 * is remembered between runs: each call looks at the disk again, which means a folder that could
 * not be removed is tried anew the next time.
 */
#include "content/obsolete_packs.h"

#include <spdlog/spdlog.h>
#include <sys/stat.h>

#include <array>

#include "platform/files.h"

namespace rz::content {

namespace fs = std::filesystem;

namespace {

// Keep the count equal to the number of names. Too many names do not compile, but a count that is
// too large fills the spare places with empty names, and joining an empty name to the older root
// gives the older root itself, which would then be handed to removeTree whole.
constexpr std::array<std::string_view, 79> obsoletePacks = {
    "PreK_ShootTheNumbers_Purchase",
    "PreK_PopTheCorrectNumber_Purchase",
    "PreK_ShootTheStars_Purchase",
    "PreK_BigMouseSmallMouse_Purchase",
    "PreK_ComparingLongVsShort_Purchase",
    "PreK_ComparingTallVsShort_Purchase",
    "PreK_PeekabooNumbers_1to5_Purchase",
    "PreK_PeekabooNumbers_6to10_Purchase",
    "PreK_TastyNumbers1To5_Purchase",
    "PreK_TastyNumbers6To10_Purchase",
    "PreK_SurpriseNumbers6to10_Purchase",
    "PreK_MagicalNumbers1to5_Purchase",
    "PreK_MagicalNumbers6to10_Purchase",
    "PreK_ColorFactory_Purchase",
    "PreK_HeavyVsLight_Purchase",
    "PreK_TallVsShort_Purchase",
    "PreK_BigVsSmall_Purchase",
    "PreK_PatternSnake_Purchase",
    "PreK_JoinTheDots_Dinos_Purchase",
    "PreK_FarmVsWild_Purchase",
    "PreK_HiddenNumbers_Purchase",
    "PreK_ShapeFactory_Purchase",
    "PreK_ClumsyDinoPattern_Purchase",
    "PreK_PatternBridge_Purchase",
    "PreK_CargoPatternTruck_Purchase",
    "PreK_MatchTheNumbers_Purchase",
    "PreK_MatchTheShapes_Purchase",
    "PreK_MatchThePatterns_Purchase",
    "PreK_PatternEggs_Purchase",
    "PreK_AnimalsVsBirds_Purchase",
    "PreK_AnimalsVsWaterAnimals_Purchase",
    "PreK_BigBearSmallBear_Purchase",
    "PreK_BigVsSmallN_Purchase",
    "PreK_ColorByNumber_Purchase",
    "PreK_Count_With_Monkey_Purchase",
    "PreK_CountAndFeed_Purchase",
    "PreK_CountTheBalloons_Purchase",
    "PreK_CountTheCandies_Purchase",
    "PreK_CountTheGifts_Purchase",
    "PreK_CountTheHoneyBubbles_Purchase",
    "PreK_CountTheJars_Purchase",
    "PreK_DotToDotChristmas_Purchase",
    "PreK_FeedByColor_Purchase",
    "PreK_FeedTheShapes_Purchase",
    "PreK_FruitCounting_Purchase",
    "PreK_FruitsVsVegetables_Purchase",
    "PreK_HeavyVsLightAnimals_Purchase",
    "PreK_IceCreamPattern_Purchase",
    "PreK_LearnShapes_Purchase",
    "PreK_LongVsShortN_Purchase",
    "PreK_MagicalNumbers1to5N_Purchase",
    "PreK_MagicalNumbers6to10N_Purchase",
    "PreK_MatchThePatternsN_Purchase",
    "PreK_PatternEggsN_Purchase",
    "PreK_PatternFruits_Purchase",
    "PreK_PopTheShapeBubbles_Purchase",
    "PreK_RoadwaysVsAirways_Purchase",
    "PreK_ShapeFactoryN_Purchase",
    "PreK_ShapesSortingBee_Purchase",
    "PreK_ShootTheAsteroidNumbers_Purchase",
    "PreK_SortTheButterflies_Purchase",
    "PreK_SortTheToys_Purchase",
    "PreK_SurpriseShapes_Purchase",
    "PreK_PatternShapes_Purchase",
    "PreK_StairsPattern_Purchase",
    "PreK_MatchTheNumbersN_Purchase",
    "PreK_BigMouseSmallMouseN_Purchase",
    "PreK_ColorTheBigObjects_Purchase",
    "PreK_ColorTheSmallObjects_Purchase",
    "PreK_PopTheCorrectNumberN_Purchase",
    "PreK_HiddenNumbersN_Purchase",
    "PreK_ClumsyDinoPatternN_Purchase",
    "K_SortTheFireFlies_Purchase",
    "PreK_PatternBridgeN_Purchase",
    "PreK_PatternGifts_Purchase",
    "PreK_SortTheToysN_Purchase",
    "PreK_ComparingTallVsShortN_Purchase",
    "PreK_ShootTheAsteroidNumbersN_Purchase",
    "PreK_ShapePuzzles_Purchase",
};

}  // namespace

void deleteoldgames(const fs::path& storageDir)
{
    const fs::path old = storageDir / std::string(olderRoot);
    // The keyword struct is needed here, since <sys/stat.h> also declares a function called stat
    // that hides the type's name.
    struct stat st
    {
    };
    // lstat describes a link itself, not its target, so a link at the older root fails the S_ISDIR
    // test. The mode is read only after lstat has succeeded. A device without the older root
    // leaves here.
    if (::lstat(old.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return;
    for (std::string_view name : obsoletePacks) {
        fs::path folder = old / std::string(name);
        // A pack that is not there is skipped without a warning. Using lstat also finds a link
        // whose target is gone, which stat would report as missing.
        if (::lstat(folder.c_str(), &st) != 0) continue;
        if (!platform::removeTree(folder)) spdlog::warn("cannot remove the old pack {}", name);
    }
}

}  // namespace rz::content
