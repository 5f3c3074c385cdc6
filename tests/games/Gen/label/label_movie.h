#pragma once

// The frame of the labelling game's small movies: the play area whose second frame holds BG, the
// question panel and the two celebrations.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "tests/games/Gen/drag/drag_fixture.h"

namespace rz::test {

// The movie's bytes, with `bg` as BG.
inline std::string labellingMovie(build::MovieBuilder& mb, build::SymbolId bg)
{
    auto area = mb.clip({}, 2);
    area.place(bg, "BG", {}, 2, 2);
    area.stopAt(1).stopAt(2);
    auto panel = mb.clip();
    panel.place(box(mb, 900, 100));
    panel.place(mb.text({.text = "", .box = {-440, -20, 880, 40}, .size = 32, .color = ink}),
                "question");
    auto celebration = mb.clip({}, 6);
    celebration.place(box(mb, 300, 300));
    celebration.stopAt(6);
    auto root = mb.clip();
    root.place(area, "mainAct");
    root.place(panel, "questionPanel", build::At(512, 0));
    root.place(celebration, "miniconfity");
    root.place(celebration, "finalconfity");
    mb.setRoot(root);
    return mb.bytes();
}

// A clip of the small movies: a card, on each of `frames` frames, with its frame labels, a text
// field "txt" reading `text` and a child "hit" where asked.
struct Part
{
    std::string name;
    Point at;
    int frames = 1;
    std::vector<std::string> labels = {};
    bool txt = false;
    std::string text = {};
    bool hit = false;
};

inline std::string pictureMovie(const std::vector<Part>& parts)
{
    build::MovieBuilder mb;
    auto bg = mb.clip();
    bg.place(box(mb, 1024, 768));
    for (const Part& p : parts) {
        auto c = mb.clip({}, p.frames);
        c.place(box(mb, 110, 60));
        if (p.txt)
            c.place(mb.text({.text = p.text, .box = {-50, -20, 100, 40}, .size = 32, .color = ink}),
                    "txt");
        if (p.hit) c.place(box(mb, 60, 30), "hit");
        for (int f = 1; f <= p.frames; ++f) {
            if (size_t(f) <= p.labels.size() && !p.labels[size_t(f - 1)].empty())
                c.label(f, p.labels[size_t(f - 1)]);
            c.stopAt(f);
        }
        bg.place(c, p.name, build::At(p.at.x, p.at.y));
    }
    return labellingMovie(mb, bg);
}

inline std::string numbered(std::string_view stem, int k)
{
    return std::string(stem) + std::to_string(k);
}

// A labelling game on a small movie, its clips by stem and number.
struct LabellingPictures : DragGame
{
    Clip bg() const { return at("mainAct.BG"); }
    Clip clip(std::string_view stem, int k) const { return bg().child(numbered(stem, k)); }
    std::string text(int k) const { return clip("object", k).child("txt").text(); }
    std::string question() const { return at("questionPanel.question").text(); }
    std::string labelOf(std::string_view stem, int k) const
    {
        return clip(stem, k).frameLabel().value_or("");
    }
    void begin(std::string_view type, const std::vector<Part>& parts)
    {
        present({"CommonSounds/Sfx/Sfx pick.mp3",
                 "CommonSounds/y_activities/2_RightAnswerSound.mp3",
                 "CommonSounds/y_activities/1_WrongAnswerSound.mp3"});
        start("Gen_Labelling", pictureMovie(parts),
              test::element({{"name", "T"}, {"GameType", std::string(type)}}, {}));
    }
    // Drops the label and tells whether it stayed on the place.
    bool dropped(int object, std::string_view stem, int target)
    {
        Point home = clip("object", object).position();
        bool free = clip(stem, target).visible();
        drag(clip("object", object), clip(stem, target));
        run(0.05);
        bool placed = clip("object", object).position() != home;
        // A label taken stands on its place, which goes; one refused leaves the place as it was.
        if (placed) {
            EXPECT_EQ(clip("object", object).position(), clip(stem, target).position());
        }
        EXPECT_EQ(clip(stem, target).visible(), free && !placed);
        return placed;
    }
    size_t heardCount(std::string_view part) const
    {
        auto h = heard();
        return size_t(std::count_if(h.begin(), h.end(),
                                    [&](auto& f) { return f.find(part) != std::string::npos; }));
    }
};

// How many of the sounds heard have `part` in their names.
inline size_t heardCount(const std::vector<std::string>& heard, std::string_view part)
{
    return size_t(std::count_if(heard.begin(), heard.end(),
                                [&](auto& f) { return f.find(part) != std::string::npos; }));
}

}  // namespace rz::test
