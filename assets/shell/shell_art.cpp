// What the shell brings to the app folder: its movies and its sounds.

#include <fmt/format.h>

#include "content/catalogue.h"
#include "shell/shell_art.h"

namespace rz::shellart {

using content::SoundNeed;
using content::VoiceStyle;

void setRootTo(MovieBuilder& mb, SymbolId part, std::string_view name)
{
    auto root = mb.clip();
    root.place(part, name);
    mb.setRoot(root);
}

namespace {

void voice(content::ArtOutput& out, const std::string& file, const std::string& text)
{
    out.sound(file, {SoundNeed::Kind::Voice, "", text, VoiceStyle::Plain, false, true});
}

void effect(content::ArtOutput& out, const std::string& file, const std::string& name)
{
    out.sound(file, {SoundNeed::Kind::Effect, "", name, VoiceStyle::Plain, false, true});
}

void sounds(content::ArtOutput& out)
{
    // The subject voice-overs: file names and spoken text are the same phrases.
    for (auto phrase : {"Practice Math with games!", "Let's Learn English!", "Explore the World!",
                        "Science is cool!"})
        voice(out, fmt::format("PanelVO/{}.mp3", phrase), phrase);
    // The menus' music; the track the shell plays is the third.
    const char* tunes[] = {"Toy Parade", "Bubble Bounce", "Sunny Meadow"};
    for (int i = 0; i < 3; ++i)
        out.sound(fmt::format("Instrumental/option{}.mp3", i + 1),
                  {SoundNeed::Kind::Music, "", tunes[i], VoiceStyle::Plain, false, true});
    effect(out, "AlertSounds/click.mp3", "click");
    effect(out, "AlertSounds/success.mp3", "success");
    effect(out, "AlertSounds/buzzer.mp3", "5_WrongAnswerSound");
    effect(out, "AlertSounds/splashSnd.mp3", "SfxSplashJingle");
    voice(out, "AlertSounds/parental_sound.mp3",
          "Grown-ups only. Please type the year you were born.");
}

}  // namespace

void finalConfetti(MovieBuilder& mb)
{
    // Confetti over the whole screen and a trophy that stands to the last frame.
    setRootTo(mb, kit::finalCelebration(mb, {maxW, H}, "trophy", {0, 20}, 300), "finalconfetti");
}

void makeShellArt(const content::Catalogue& c, content::ArtOutput& out)
{
    auto movie = [&](const std::string& path, const std::string& bytes) {
        out.file("allswfs/" + path, bytes);
    };
    movie("Main.movie", mainMovie());
    for (auto& t : transitions()) {
        // Through the movie channel, so that the catalogue's rotation of transitions learns it.
        build::MovieBuilder mb(maxW, H);
        t.make(mb);
        out.movie("allswfs/" + content::transitionPath(t.name), mb);
    }
    {
        build::MovieBuilder mb(maxW, H);
        finalConfetti(mb);
        out.movie("allswfs/FinalConfetti.movie", mb);
    }
    for (auto& t : c.topics) {
        if (t.items.empty()) continue;
        movie(content::tabPath(t), tab(t));
        movie(content::topicBackgroundPath(t), topicBackground(t));
        for (auto* a : t.items) movie(content::thumbnailPath(*a), thumbnail(*a));
    }
    sounds(out);
}

namespace {

const bool registered = [] {
    content::ContentRegistry::instance().add(content::AppArt{"shell", makeShellArt});
    return true;
}();

}  // namespace

}  // namespace rz::shellart
