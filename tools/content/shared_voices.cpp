// The sounds every game shares from the app folder: numbers, letters, operators, time words,
// praise and encouragement, and the common effects.

#include <fmt/format.h>
#include <algorithm>

#include "content/content_class.h"
#include "games/base/arithmetic.h"
#include "games/base/game_base.h"

namespace rz::content {

namespace {

// The name is the file name without folder and suffix: "7" ends up as "7_Tovian.mp3" in the shared
// voices folder. The need's own file field stays empty because the path is passed beside it. The
// fields are filled by position, so their order in SoundNeed matters here.
void addVoice(ArtOutput& out, const std::string& name, const std::string& text,
              bool shortBeat = false)
{
    out.sound(std::string(games::sounds::sharedVoices) + name + "_Tovian.mp3",
              {SoundNeed::Kind::Voice, "", text, VoiceStyle::Tovian, shortBeat, true});
}

// Unlike addVoice, takes the complete path below the app folder and adds nothing to it.
void addEffect(ArtOutput& out, std::string_view appPath, const std::string& effect)
{
    out.sound(std::string(appPath),
              {SoundNeed::Kind::Effect, "", effect, VoiceStyle::Tovian, false, true});
}

const char* const timeWords[] = {"o'clock", "quarter past", "half past", "quarter to",
                                 "minutes", "hour",         "minute",    "past",
                                 "to",      "a.m.",         "p.m."};
const char* const operators[][2] = {{"plus", "plus"},     {"minus", "minus"},
                                    {"equals", "equals"}, {"times", "times"},
                                    {"add", "add"},       {"take away", "take away"}};

void makeSharedSounds(const Catalogue&, ArtOutput& out)
{
    // Numbers up to 99 are read on the short beat; 100 to 120 get their natural length.
    for (int n = 0; n <= 120; ++n) addVoice(out, std::to_string(n), std::to_string(n), n < 100);
    // Subtracting 32 makes the ASCII letter a capital: 'a' is 97 and 'A' is 65, so the file named
    // "a" speaks "A.".
    for (char c = 'a'; c <= 'z'; ++c)
        addVoice(out, std::string(1, c), std::string(1, char(c - 32)) + ".");
    for (auto& [name, text] : operators) addVoice(out, name, text, true);
    for (auto* w : timeWords) addVoice(out, w, w);
    for (auto& p : games::praiseSet) {
        // Takes off the suffix that addVoice puts back. The cut goes by length alone, so every
        // entry has to end in "_Tovian".
        std::string phrase = p.substr(0, p.size() - std::string_view("_Tovian").size());
        addVoice(out, phrase, phrase == "brilliant" ? "brilliant!" : phrase);
    }
    // The arithmetic games praise with a longer list.
    for (auto& p : games::arithmeticPraise) {
        // Phrases already made from praiseSet are skipped, or the same path would be handed out
        // twice.
        if (std::find(games::praiseSet.begin(), games::praiseSet.end(), p) !=
            games::praiseSet.end())
            continue;
        std::string phrase = p.substr(0, p.size() - std::string_view("_Tovian").size());
        addVoice(out, phrase, phrase);
    }
    addVoice(out, "Try again", "Try again!");
    addVoice(out, "Well done", "Well done!");
    addVoice(out, "Good try", "Good try!");

    namespace s = games::sounds;
    addEffect(out, s::right, "2_RightAnswerSound");
    addEffect(out, s::rightGR2, "4_RightAnswerSound");
    addEffect(out, s::wrong, "7_WrongAnswerSound");
    addEffect(out, s::pick, "Sfx pick");
    addEffect(out, s::chime, "SfxWindChime1");
    addEffect(out, s::star, "SfxWindChime4");
    addEffect(out, s::cheer, "Cheerkids1");
    // The shell's chime when a game leaves its final celebration to it.
    addEffect(out, "CommonSounds/Sfx/SfxWindChime7.mp3", "SfxWindChime7");
}

// Runs while the program starts and only records the maker; the sounds are requested when the
// registered make is called.
const bool registered = [] {
    ContentRegistry::instance().add(AppArt{"shared sounds", makeSharedSounds});
    return true;
}();

}  // namespace

}  // namespace rz::content
