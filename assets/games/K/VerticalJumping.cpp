// The movies and sounds of the three-type jumping quiz: the climbing scene of the jumping quizzes
// with a banner at the top, the answer voices and the effects of a right tap.

#include <fmt/format.h>

#include "content/content_class.h"
#include "games/Gen/jumping/VerticalJumpingArt.h"
#include "games/Gen/jumping/VerticalJumpingRounds.h"
#include "games/Gen/tap/quiz_art.h"

namespace rz::content {

namespace {

namespace jumping = games::jumping;

// Null means that the activity has no game or that its TYPE is not one of this quiz's three. A row
// therefore implies a game, and sounds and check rely on that when they dereference a.game after
// testing only the row.
const jumping::Activity* rowOf(const Activity& a)
{
    std::string type = a.game ? a.game->attr("TYPE") : "";
    if (type != "number" && type != "missingspell" && type != "completetheword") return nullptr;
    return games::findActivity(jumping::activities(), type);
}

SoundNeed effect(std::string_view path, std::string recipe)
{
    return {SoundNeed::Kind::Effect,
            std::string(path),
            std::move(recipe),
            VoiceStyle::Tovian,
            false,
            true};
}

std::vector<SoundNeed> sounds(const Activity& a)
{
    std::vector<SoundNeed> out{
        effect("CommonSounds/Sfx/SfxWindChime16.mp3", "SfxWindChime16"),
        effect("CommonSounds/Sfx/SfxComputerError5.mp3", "SfxComputerError5")};
    const jumping::Activity* row = rowOf(a);
    // An unknown type still gets the two effects; reporting it is left to check.
    if (!row) return out;
    jumping::Lists l = jumping::listsOf(*row, *a.game);
    if (row->type == "number") {
        // Counts from 1 up to and including range2, so a range2 of 20 adds twenty voices. The text
        // stays empty because voiceNeed fills in the digits for shared numbers.
        for (int n = 1; n <= l.range2; ++n)
            out.push_back(quiz::voiceNeed(std::to_string(n), true, ""));
    } else {
        // Both spelling types declare the whole alphabet, whichever letters their rounds use.
        for (char c = 'A'; c <= 'Z'; ++c)
            out.push_back(quiz::voiceNeed(std::string(1, c), true, std::string(1, c) + "."));
    }
    return out;
}

std::vector<std::string> check(const Activity& a)
{
    const jumping::Activity* row = rowOf(a);
    if (!row) return {"its TYPE is none of number, missingspell and completetheword"};
    return jumping::checkData(*row, jumping::listsOf(*row, *a.game), a.game->intAttr("LOOP"));
}

ContentClass ThreeTypeJumpingContent()
{
    return {"K_VerticalJumping", threeTypeJumpingMovie, sounds, check};
}

}  // namespace

ROZUV_CONTENT_CLASS(ThreeTypeJumpingContent)

}  // namespace rz::content
