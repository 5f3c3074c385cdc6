// The rozuv-2 feeding movie. Options wait in a row under the question; below them either boxes,
// each a monster behind a sign that shows its key, or two boards with free monsters beside them
// for two-target play. Options show their value as text, and picture options have a frame per
// value as well.

#include <fmt/format.h>
#include <algorithm>
#include <set>

#include "DragScene.h"
#include "content/content_class.h"
#include "games/Gen/drag/GR2FeedTheShapesRounds.h"
#include "games/base/game_base.h"
#include "kit/fit.h"
#include "kit/kit.h"

namespace rz::content {
namespace {

using build::At;
using build::ClipBuilder;
using build::Ease;
using build::MovieBuilder;
using build::SymbolId;
using kit::Size;
namespace pal = kit::palette;
namespace gf = games::gr2feed;

int optionsOf(const Activity& a)
{
    return std::atoi(a.arg("options", "4").c_str());
}
int boxesOf(const Activity& a)
{
    return std::atoi(a.arg("boxes", "2").c_str());
}
bool picturesOf(const Activity& a)
{
    return a.arg("pictures") == "yes";
}

// Every value an option can show.
std::vector<std::string> valuesOf(const XmlElement& game)
{
    gf::Pool pool = gf::poolOf(game);
    std::vector<std::string> out;
    if (pool.lists.size() >= 2) {
        for (auto& l : pool.lists) out.insert(out.end(), l.begin() + 1, l.end());
    } else if (!pool.lists.empty()) {
        for (auto& e : pool.lists[0]) out.push_back(gf::valueOf(e));
    }
    std::vector<std::string> unique;
    for (auto& v : out) {
        if (std::find(unique.begin(), unique.end(), v) == unique.end()) unique.push_back(v);
    }
    return unique;
}

struct Scene
{
    const Activity& a;
    MovieBuilder& mb;
    gf::Setup setup = gf::setupOf(*a.game);
    bool pictures = picturesOf(a);
    std::vector<std::string> values = valuesOf(*a.game);

    // A monster whose states are frames labelled idle, victory and wrong, each holding the act as
    // "pirate".
    SymbolId monster(std::string_view shape, std::string_view colour)
    {
        ClipBuilder m = mb.clip({}, 3);
        const char* acts[] = {"idle", "cheer", "droop"};
        const char* labels[] = {"idle", "victory", "wrong"};
        for (int f = 1; f <= 3; ++f) {
            m.place(kit::monsterAct(mb, shape, colour, acts[f - 1]), "pirate", {}, f, f);
            m.label(f, labels[f - 1]).stopAt(f);
        }
        return m;
    }

    SymbolId option()
    {
        Size s = pictures ? Size{190, 196} : Size{220, 110};
        // Picture options have a frame per value, the first one too, so that the game can tell
        // them by a label on frame 1.
        ClipBuilder o = mb.clip({}, pictures ? int(values.size()) : 1);
        o.place(kit::card(mb, s), "card");
        for (size_t i = 0; pictures && i < values.size(); ++i) {
            int f = int(i) + 1;
            SymbolId art = kit::picture(mb, drag::pictureName(values[i]), {-70, -86, 140, 110});
            o.place(art, "picture", {}, f, f);
            o.label(f, values[i]);
        }
        Rect box = pictures ? Rect{-90, 34, 180, 50} : Rect{-102, -30, 204, 60};
        o.place(drag::field(mb, pictures ? 35 : 43, box), "_inner");
        for (int f = 1; f <= o.frameCount(); ++f) o.stopAt(f);
        return o;
    }

    // The sign a key is written on, with room for a second word beside it.
    SymbolId sign(Size s, double size)
    {
        ClipBuilder inner = mb.clip();
        bool second = a.game->attr("wordSnd") == "compound";
        Rect text{-s.w / 2 + 14, -s.h / 2 + 8, s.w - 28, s.h - 16};
        if (second) text.w = s.w / 2 - 14;
        inner.place(
            drag::textField(mb, size, text, second ? movie::Align::Right : movie::Align::Centre),
            "txt");
        if (second)
            inner.place(drag::textField(mb, size, {0, text.y, s.w / 2 - 14, text.h},
                                        movie::Align::Left, games::keyWordBlue),
                        "txt2");
        return inner;
    }

    // A monster standing behind a sign with its key: where options are fed.
    SymbolId box(size_t i)
    {
        static const std::pair<const char*, const char*> looks[] = {
            {"egg", "purple"}, {"square", "orange"}, {"tall", "green"}};
        auto [shape, colour] = looks[i % std::size(looks)];
        // Two boxes leave room for a wider sign, so that a key of a few words keeps its size.
        Size s{boxesOf(a) >= 3 ? 300.0 : 380.0, 100};
        ClipBuilder b = mb.clip();
        b.place(monster(shape, colour), "monster", At(0, 30).scale(0.78));
        b.place(drag::panel(mb, s, pal::paper, pal::paperLip, 20), {}, At(0, 70));
        b.place(sign(s, 34), "_inner", At(0, 70));
        return b;
    }

    SymbolId board()
    {
        ClipBuilder b = mb.clip();
        b.place(kit::signBoard(mb, {280, 140}));
        b.place(sign({280, 140}, 40), "_inner");
        return b;
    }

    void build()
    {
        const int n = optionsOf(a);
        ClipBuilder area = mb.clip({}, 2);
        area.place(kit::backdrop(mb, a.arg("backdrop", "meadow")), "backdrop");
        auto play = [&](SymbolId s, std::string_view name, At at) {
            area.place(s, name, at, 2, 2);
        };
        const double width = pictures ? 212 : 240;
        if (setup.keysOnBoards) {
            play(board(), "board1", At(-185, 110));
            play(board(), "board2", At(185, 110));
            // In the bottom corners of the central 4:3, whole at every screen shape.
            play(monster("egg", "pink"), "monster1", At(-405, 352).scale(0.55));
            play(monster("pear", "teal"), "monster2", At(405, 352).scale(0.55));
        } else {
            int boxes = boxesOf(a);
            double gap = boxes >= 3 ? 330 : 440;
            for (int i = 0; i < boxes; ++i)
                play(box(size_t(i)), fmt::format("box{}", i + 1),
                     At((i - (boxes - 1) / 2.0) * gap, 230));
        }
        SymbolId o = option();
        for (int i = 0; i < n; ++i)
            play(o, fmt::format("optn{}", i + 1), At((i - (n - 1) / 2.0) * width, -185));
        ClipBuilder q = mb.clip();
        q.place(drag::barArt(mb, 900));
        q.place(drag::barText(mb, 900), "txt");
        play(q, "question", At(0, -384));
        play(kit::star(mb, 170), "matchAnim1", {});
        play(kit::roundCelebration(mb, 300), "vicAnim", {});
        area.stopAt(1).stopAt(2);

        ClipBuilder root = mb.clip();
        root.place(area, "mainAct");
        mb.setRoot(root);
    }
};

void makeMovie(const Activity& a, MovieBuilder& mb)
{
    if (!a.game) throw std::runtime_error("it has no Game element");
    Scene{a, mb}.build();
}

// The rozuv-2 voices say their file's phrase, as every rozuv-2 game makes them.
SoundNeed pryl(std::string name, std::string)
{
    return {SoundNeed::Kind::Voice, games::voiceFile(name, games::pryl), name, VoiceStyle::Pryl};
}

std::vector<SoundNeed> sounds(const Activity& a)
{
    const XmlElement& g = *a.game;
    std::vector<SoundNeed> out{drag::music(g.attr("BGSOUND"))};
    std::string instruction = g.attr("INSTRUCTION");
    out.push_back(pryl(games::lowerCase(instruction), instruction));
    for (auto& p : games::oopsArrayPhrases) out.push_back(pryl(games::lowerCase(p), p));
    std::string how = g.attr("wordSnd");
    bool praise = how != "true" && how != "word" && how != "word2" && how != "compound";
    if (praise) {
        for (auto& p : games::rightArrayPhrases) out.push_back(pryl(p, p));
    }
    gf::Pool pool = gf::poolOf(g);
    std::set<std::string> words;
    if (how == "word" || how == "word2") {
        for (auto& v : valuesOf(g)) words.insert(v);
    } else if (how == "true") {
        for (auto& l : pool.lists) {
            for (auto& e : l) words.insert(pool.lists.size() >= 2 ? l[0] : gf::keyOf(e));
        }
    } else if (how == "compound") {
        for (auto& e : pool.lists.at(0)) words.insert(gf::keyOf(e) + gf::valueOf(e));
    }
    for (auto& w : words) out.push_back(pryl(games::lowerCase(w), w));
    return out;
}

std::vector<std::string> check(const Activity& a)
{
    if (!a.game) return {"it has no Game element"};
    const XmlElement& g = *a.game;
    gf::Setup s = gf::setupOf(g);
    int options = optionsOf(a);
    int targets = s.keysOnBoards ? 2 : boxesOf(a);
    std::vector<std::string> out =
        gf::checkData(g, options, targets, std::max(1, g.intAttr("GAMERUN") + 1));
    for (auto* attr : {"BGSOUND", "INSTRUCTION", "QUESTION"}) {
        if (g.attr(attr).empty()) out.push_back(fmt::format("it has no {}", attr));
    }
    if (s.twoTargets && !picturesOf(a))
        out.push_back("two-target play judges by the options' frames: it needs pictures");
    if (picturesOf(a)) {
        for (auto& v : valuesOf(g)) {
            if (!drag::hasPictureFor(v)) out.push_back(fmt::format("no picture for {}", v));
        }
    }
    drag::checkLook(a, out);
    return out;
}

ContentClass GR2FeedTheShapesContent()
{
    return {"Gen_GR2FeedTheShapes", makeMovie, sounds, check};
}

}  // namespace

ROZUV_CONTENT_CLASS(GR2FeedTheShapesContent)

}  // namespace rz::content
