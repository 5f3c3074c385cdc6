#pragma once

// Whether every text a child is shown can be read: as drawn on the screen (its size in the movie,
// shrunk to fit its box, times every scale above it), once it has come to rest, it stands at
// least 0.04 of the screen's height. Texts on their way in or out pass through smaller sizes and
// are not held against the scene. Text drawn inside a picture (a dial's numerals, a scale's
// marks, chalk on a board) is held to the same floor, by its size in the picture.

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/engine.h"

namespace rz::movie {
struct Symbol;
}

namespace rz::play {

class Legibility
{
  public:
    static constexpr double floor = 0.04;  // of the screen's height

    // Looks at the screen after a frame.
    void look(Engine& e);
    // A line for each text that rested below the floor, once per text.
    const std::vector<std::string>& faults() const { return faults_; }

    // A text drawn inside a picture: its words and its size in the picture's own units.
    struct PictureText
    {
        std::string words;
        double size = 0;
    };

  private:
    struct Watched
    {
        Clip text;
        int part = -1;  // which text of a picture, or -1 for a text field
        double shown = 0;
        int still = 0;
        bool seenNow = false;
    };
    void watch(Engine& e, const Clip& text, int part, std::string_view words, double shown);
    // The texts of a picture clip, read once for each picture of the movies this watcher sees:
    // a watcher belongs to one play, so no symbol of a movie since unloaded is taken for another.
    const std::vector<PictureText>& pictureTexts(const Clip& c);

    std::unordered_map<const movie::Symbol*, std::vector<PictureText>> pictures_;

    std::vector<Watched> watched_;
    std::vector<std::string> faults_, reported_;
};

}  // namespace rz::play
