#pragma once

// The labelling game's movie: the frame every activity shares (the play area whose second frame
// holds the background BG, the question panel and the two celebrations), and the families'
// scenes, each a unit of its own that registers what it draws into BG by its set-up routine.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "content/content_class.h"
#include "kit/kit.h"

namespace rz::content::label {

// BG's units: the backdrop is 1843 x 768 about the origin; what is played lies within the 4:3
// middle and below the question panel, which covers the top tenth.
inline constexpr Rect playArea{-480, -290, 960, 650};

struct Scene
{
    std::string_view routine;
    // Places the family's clips into BG, over the backdrop.
    std::function<void(const Activity&, build::MovieBuilder&, build::ClipBuilder& bg)> draw;
    // The voices the family's rounds can ask for, beyond the row's music and instruction.
    std::function<void(const Activity&, std::vector<SoundNeed>&)> sounds;
    // What is wrong with the activity's data, as its rounds and pictures need it.
    std::function<void(const Activity&, std::vector<std::string>&)> check;
};

void addScene(Scene s);

#define ROZUV_LABEL_SCENES(UNIT, ...)                                                   \
    namespace {                                                                         \
    const bool registeredLabelScenes_##UNIT = [] {                                      \
        for (auto& s : std::initializer_list<::rz::content::label::Scene>{__VA_ARGS__}) \
            ::rz::content::label::addScene(s);                                          \
        return true;                                                                    \
    }();                                                                                \
    }

// A label to drag: a card with the text field "txt".
build::SymbolId labelCard(build::MovieBuilder& mb, kit::Size size, double textSize = 44);
// The friend who cheers and droops beside the play.
build::SymbolId buddy(build::MovieBuilder& mb, std::string_view colour = "green");
// A voice of the game's sound folder: the file the game asks for, and the words.
SoundNeed voice(std::string_view phrase, std::string_view words = {});
// Builds the activity's movie into `mb`, as the content build does.
void makeMovie(const Activity& a, build::MovieBuilder& mb);

}  // namespace rz::content::label
