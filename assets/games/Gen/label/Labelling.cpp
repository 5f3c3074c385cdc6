// The labelling game's movie frame: the play area, whose second frame holds BG with the backdrop
// and what the activity's family draws, the question panel and the celebrations. What a family
// draws, says and needs of its data is its own unit's, found by the row's set-up routine.

#include <fmt/format.h>
#include <map>

#include "../drag/DragScene.h"
#include "games/Gen/label/table.h"
#include "games/base/game_base.h"
#include "scene.h"

namespace rz::content::label {

namespace {

using build::At;
using build::ClipBuilder;
using build::MovieBuilder;
namespace rows = games::label;

// Puts together the frame that all labelling activities share and leaves the rest to a Scene,
// found by the routine in the activity's row. Units add their scenes through addScene; makeMovie,
// sounds and check then look one up and call its draw, sounds or check inside their own work. The
// map is made on the first call, so scenes can register during start-up in whatever order the
// units are initialised.
std::map<std::string, Scene, std::less<>>& scenes()
{
    static std::map<std::string, Scene, std::less<>> all;
    return all;
}

const rows::Row& rowOf(const Activity& a)
{
    // Without a Game element the empty name is looked up, so that case ends in the same error as
    // an unknown type.
    const rows::Row* r = rows::findRow(a.game ? a.game->attr("GameType") : "");
    if (!r) throw std::runtime_error("its GameType names no activity of the labelling game");
    return *r;
}

const Scene& sceneOf(const Activity& a)
{
    const rows::Row& r = rowOf(a);
    auto it = scenes().find(r.routine);
    if (it == scenes().end())
        throw std::runtime_error(
            fmt::format("the labelling rounds of {} are not built", r.routine));
    return it->second;
}

std::vector<SoundNeed> sounds(const Activity& a)
{
    const rows::Row& r = rowOf(a);
    std::vector<SoundNeed> out{drag::music(fmt::format("Gr1Bg{}.mp3", r.music)),
                               drag::effect(rows::wrongSound, "3_WrongAnswerSound")};
    // A row without an instruction adds no voice; one without spoken words of its own has its
    // question read out.
    if (auto inst = rows::instructionOf(r); !inst.empty())
        out.push_back(voice(inst, r.spoken.empty() ? r.question : r.spoken));
    sceneOf(a).sounds(a, out);
    return out;
}

std::vector<std::string> check(const Activity& a)
{
    if (!a.game) return {"it has no Game element"};
    const rows::Row* r = rows::findRow(a.game->attr("GameType"));
    if (!r) return {"its GameType names no activity of the labelling game"};
    // Reported here as a message, where sceneOf would throw; it also makes sure that the find
    // below has a scene to give.
    if (!scenes().contains(r->routine))
        return {fmt::format("the labelling rounds of {} are not built", r->routine)};
    std::vector<std::string> out;
    drag::checkLook(a, out);
    scenes().find(r->routine)->second.check(a, out);
    return out;
}

ContentClass LabellingContent()
{
    return {"Gen_Labelling", makeMovie, sounds, check};
}

}  // namespace

void addScene(Scene s)
{
    // The key is copied out first because the order in which emplace's arguments are made isn't
    // fixed, and s is moved from there. A second scene for the same routine is dropped: emplace
    // keeps the first.
    std::string key(s.routine);
    scenes().emplace(std::move(key), std::move(s));
}

build::SymbolId labelCard(MovieBuilder& mb, kit::Size size, double textSize)
{
    ClipBuilder c = mb.clip();
    c.place(drag::card(mb, size), "card");
    c.place(drag::textField(mb, textSize,
                            {-size.w / 2 + 8, -textSize * 0.7, size.w - 16, textSize * 1.4}),
            "txt");
    return c;
}

build::SymbolId buddy(MovieBuilder& mb, std::string_view colour)
{
    return kit::monster(mb, "egg", colour);
}

SoundNeed voice(std::string_view phrase, std::string_view words)
{
    // The file is always named after the phrase; words only changes what is said in it.
    std::string said(words.empty() ? phrase : words);
    return {SoundNeed::Kind::Voice, games::voiceFile(games::lowerCase(phrase)), said};
}

void makeMovie(const Activity& a, MovieBuilder& mb)
{
    // Looked up before anything is drawn, so an unknown activity throws with the movie still
    // empty.
    const Scene& scene = sceneOf(a);
    ClipBuilder bg = mb.clip();
    bg.place(kit::backdrop(mb, a.arg("backdrop", "meadow")), "backdrop");
    scene.draw(a, mb, bg);

    ClipBuilder area = mb.clip({}, 2);
    // BG exists on frame 2 alone. Frame 1 is empty and also stops, so the play area shows nothing
    // until it is sent on.
    area.place(bg, "BG", {}, 2, 2);
    area.stopAt(1).stopAt(2);

    ClipBuilder panel = mb.clip();
    panel.place(drag::barArt(mb));
    panel.place(drag::textField(mb, 52, {-596, 10, 1192, 70}), "question");

    ClipBuilder root = mb.clip();
    root.place(area, "mainAct");
    root.place(panel, "questionPanel");
    root.place(kit::roundCelebration(mb, 600), "miniconfity");
    root.place(kit::finalCelebration(mb, {1843, 768}), "finalconfity");
    mb.setRoot(root);
}

ROZUV_CONTENT_CLASS(LabellingContent)

}  // namespace rz::content::label
