// The fishing movie: a sea that tiles to either side, a monster fishing from a rowing boat, six
// fishes that carry the answers on their sides, the question bar and the celebrations. The fisher
// has a section per moment (idle, right, wrong, pulling a fish in, rowing), each its own clip with
// the rod's tip and the hook; the hook has a frame per fish look, empty on its first.

#include <fmt/format.h>
#include <algorithm>
#include <array>
#include <map>

#include "../drag/DragScene.h"
#include "../tap/quiz_art.h"
#include "content/content_class.h"
#include "games/Gen/falling/fishing_rules.h"
#include "games/Gen/phonics.h"
#include "games/base/helpers.h"
#include "games/base/sounds.h"
#include "games/base/text_parts.h"
#include "kit/kit.h"

namespace rz::content {
namespace {

using build::At;
using build::ClipBuilder;
using build::Ease;
using build::MovieBuilder;
using build::SymbolId;
namespace pal = kit::palette;
namespace fishing = games::fishing;

constexpr int fishCount = 6;
constexpr std::array<Color, 5> looks = {pal::orange, pal::blue, pal::pink, pal::teal, pal::sun};
constexpr double seaLevel = -40;           // in the scene's units
constexpr Point playerAt{-270, seaLevel};  // the boat's waterline
constexpr Point rodTip{210, -200}, hookRest{210, 40};

movie::Shape stroked(std::string_view d, Color c, double width)
{
    movie::Shape s;
    movie::ShapePart part;
    part.path = build::parsePath(d);
    part.stroke = movie::Paint{c, {}};
    part.strokeWidth = float(width);
    s.parts.push_back(std::move(part));
    return s;
}

struct Fishing
{
    const Activity& a;
    MovieBuilder& mb;

    // A fish of one look facing left, about 300 by 140, centred on its body.
    SymbolId fishArt(Color body, double size = 1)
    {
        ClipBuilder c = mb.clip();
        Color dark = Color{uint8_t(body.r * 0.75), uint8_t(body.g * 0.75), uint8_t(body.b * 0.75)};
        c.place(mb.shape(build::fill("M 95 0 L 160 -62 Q 148 0 160 62 Z", dark)), {},
                At().scale(size));
        c.place(mb.shape(build::fill("M -30 -58 Q 20 -100 60 -52 Z", dark)), {}, At().scale(size));
        c.place(mb.shape(build::ellipse({0, 0}, 125, 66, body)), {}, At().scale(size));
        c.place(mb.shape(build::ellipse({-96, -18}, 13, 13, pal::white)), {}, At().scale(size));
        c.place(mb.shape(build::ellipse({-99, -18}, 6, 6, pal::ink)), {}, At().scale(size));
        c.place(mb.shape(stroked("M -118 22 Q -108 30 -98 24", pal::ink, 4)), {}, At().scale(size));
        return c.id();
    }

    // A fish clip: a frame per look, the last a spare one, and the answer on a paper plate.
    // What swims: a gentle rise and fall, looping, from either end of it by `phase`.
    static constexpr int swimFrames = 48;
    void swim(build::TrackBuilder t, int phase)
    {
        const double low = phase ? -6 : 0, high = phase ? 0 : -6;
        t.key(1, At(0, low), Ease::SineInOut)
            .key(swimFrames / 2, At(0, high), Ease::SineInOut)
            .key(swimFrames, At(0, low));
    }

    // A fish clip: a frame per look, the last a spare one, and the answer on a paper plate that
    // swims with it.
    SymbolId fish(int phase)
    {
        int frames = int(looks.size()) + 1;
        ClipBuilder c = mb.clip({}, frames);
        for (int f = 1; f <= frames; ++f) {
            Color look = looks[size_t((f - 1) % int(looks.size()))];
            ClipBuilder body = mb.clip({}, swimFrames);
            swim(body.place(fishArt(look), "art"), phase);
            c.place(body.id(), "body", {}, f, f);
            c.stopAt(f);
        }
        ClipBuilder text = mb.clip({}, swimFrames);
        swim(text.place(mb.shape(build::roundRect({-92, -27, 196, 54}, 16, pal::paper)), "plate"),
             phase);
        swim(text.place(drag::textField(mb, 36, {-90, -24, 192, 48}), "txt"), phase);
        c.place(text.id(), "text", {}, 1, frames);
        return c.id();
    }

    // The hook; frame f + 1 carries a small fish of look f.
    SymbolId hook()
    {
        int frames = int(looks.size()) + 1;
        ClipBuilder c = mb.clip({}, frames);
        for (int f = 2; f <= frames; ++f)
            c.place(fishArt(looks[size_t(f - 2)], 0.3), "caught", At(10, 70).rotate(-80), f, f);
        c.place(mb.shape(stroked("M 0 0 L 0 38 Q 0 58 -16 58 Q -30 58 -30 42", pal::stone, 7)),
                "steel", {}, 1, frames);
        c.place(mb.shape(build::ellipse({0, 0}, 9, 9, pal::coral)), "float", {}, 1, frames);
        for (int f = 1; f <= frames; ++f) c.stopAt(f);
        return c.id();
    }

    SymbolId pulledFish()
    {
        ClipBuilder c = mb.clip({}, int(looks.size()));
        for (int f = 1; f <= int(looks.size()); ++f) {
            c.place(fishArt(looks[size_t(f - 1)], 0.45), "art", {}, f, f);
            c.stopAt(f);
        }
        return c.id();
    }

    // One section of the fisher: the monster acting, its rod, the rod's tip and the hook.
    SymbolId section(std::string_view act, int frames, bool pulls = false, bool rows = false)
    {
        ClipBuilder c = mb.clip({}, frames);
        // The fisher is the child's friend: its act is named on its clip, as a friend's moments
        // are.
        ClipBuilder friendAct = mb.clip({}, 1);
        friendAct.place(kit::monsterAct(mb, "egg", "purple", act), "body");
        friendAct.label(1, act == "droop" ? "droop" : act == "cheer" ? "cheer" : "idle");
        friendAct.stopAt(1);
        c.place(friendAct.id(), "monster", At(-20, -28).scale(0.55));
        if (rows) {
            c.place(mb.shape(stroked("M 0 0 L 150 90", pal::woodLip, 10)), "oar", At(-60, -70))
                .key(1, At(-60, -70).rotate(-20), Ease::SineInOut)
                .key(frames / 2, At(-60, -70).rotate(25), Ease::SineInOut)
                .key(frames, At(-60, -70).rotate(-20));
        }
        c.place(
            mb.shape(stroked(fmt::format("M 30 -80 L {} {}", rodTip.x, rodTip.y), pal::woodLip, 8)),
            "rod");
        c.place(mb.shape(build::ellipse({0, 0}, 7, 7, pal::ink)), "pnt1", At(rodTip.x, rodTip.y));
        if (pulls) {
            c.place(pulledFish(), "pullFish", At(hookRest.x, hookRest.y))
                .key(1, At(hookRest.x, hookRest.y).rotate(-70))
                .key(frames * 2 / 3, At(150, -190).rotate(-20), Ease::QuadOut)
                .key(frames, At(20, -60).scale(0.6).rotate(10));
            c.place(hook(), "pnt2", At(rodTip.x, rodTip.y + 20).fade(0));
        } else {
            c.place(hook(), "pnt2", At(hookRest.x, hookRest.y));
        }
        c.stopAt(frames);
        return c.id();
    }

    SymbolId boat()
    {
        ClipBuilder c = mb.clip();
        c.place(
            mb.shape(build::fill("M -170 -34 L 170 -34 Q 150 30 100 34 L -100 34 Q -150 30 "
                                 "-170 -34 Z",
                                 pal::wood)));
        c.place(mb.shape(build::roundRect({-172, -42, 344, 14}, 6, pal::woodLip)));
        return c.id();
    }

    SymbolId fisher()
    {
        ClipBuilder c = mb.clip({}, 5);
        c.place(boat(), "boat");
        const std::pair<const char*, SymbolId> sections[] = {
            {"Idle", section("idle", 1)},
            {"Right Ans", section("cheer", 28)},
            {"Wrong Ans", section("droop", 24)},
            {"Fish pulling", section("idle", 24, true)},
            {"Rowing", section("idle", 36, false, true)},
        };
        for (int f = 1; f <= 5; ++f) {
            c.place(sections[f - 1].second, "an", {}, f, f);
            c.label(f, sections[f - 1].first);
            c.stopAt(f);
        }
        return c.id();
    }

    // The sea, 1843 wide and centred. The game lays two copies side by side, each overlapping the
    // other by a hundredth of the width, so what the sea shows repeats every 0.99 of its width:
    // the last hundredth is the first again, and the copies join without a seam.
    SymbolId sea()
    {
        constexpr double w = 1843, h = 768, top = -h / 2;
        ClipBuilder c = mb.clip();
        // Each band lies on the one before by a sliver only: at the edge of the upper copy, a
        // band wholly beneath another would show through the smoothing as a thin line.
        constexpr double skyBand = top + 120, deep = 120, sandTop = 350, under = 2;
        c.place(mb.shape(build::roundRect(
            {-w / 2, skyBand - under, w, seaLevel - skyBand + 2 * under}, 0, pal::skyLow)));
        c.place(mb.shape(build::roundRect({-w / 2, top, w, skyBand - top}, 0, pal::skyTop)));
        c.place(mb.shape(build::ellipse({560, -300}, 55, 55, pal::sun)));
        for (double x : {-700.0, -200.0, 300.0, 800.0}) {
            c.place(mb.shape(build::ellipse({x, -250}, 80, 26, pal::cloud)));
            c.place(mb.shape(build::ellipse({x + 50, -268}, 50, 26, pal::cloud)));
        }
        c.place(mb.shape(
            build::roundRect({-w / 2, seaLevel, w, deep + under - seaLevel}, 0, pal::sea)));
        c.place(mb.shape(
            build::roundRect({-w / 2, deep, w, sandTop + under - deep}, 0, pal::rgb(0x2A8FCB))));
        // Waves along the top of the water, a whole number of them in each repeat, and the start
        // of the next one in the overlap.
        constexpr double repeat = 0.99 * w, rise = 16;
        constexpr int waves = 19;
        constexpr double step = repeat / waves;
        std::string d = fmt::format("M {} {}", -w / 2, seaLevel);
        for (int i = 0; i < waves; ++i) {
            double x0 = -w / 2 + i * step;
            d += fmt::format(" Q {} {} {} {}", x0 + step / 2, seaLevel - rise, x0 + step, seaLevel);
        }
        // The first part t of a wave: the same curve cut where it has run t of its way.
        const double t = (w - repeat) / step, x0 = -w / 2 + repeat;
        d += fmt::format(" Q {} {} {} {}", x0 + t * step / 2, seaLevel - rise * t, w / 2,
                         seaLevel - 2 * rise * t * (1 - t));
        d += fmt::format(" L {} {} L {} {} Z", w / 2, seaLevel + 10, -w / 2, seaLevel + 10);
        c.place(mb.shape(build::fill(d, pal::sea)));
        c.place(mb.shape(build::roundRect({-w / 2, sandTop, w, h / 2 - sandTop}, 0, pal::sand)));
        for (double x : {-860.0, -560.0, 480.0, 760.0}) {
            c.place(mb.shape(
                stroked(fmt::format("M {} 360 Q {} 300 {} 250", x, x + 30, x), pal::leafDark, 12)));
        }
        return c.id();
    }

    SymbolId arrow()
    {
        ClipBuilder c = mb.clip({}, 24);
        c.place(mb.shape(build::fill("M -22 -70 L 22 -70 L 22 -30 L 44 -30 L 0 12 L -44 -30 L -22 "
                                     "-30 Z",
                                     pal::coral)))
            .key(1, At(0, -10), Ease::SineInOut)
            .key(12, At(0, 6), Ease::SineInOut)
            .key(24, At(0, -10));
        c.refuseInput();
        return c.id();
    }

    void build()
    {
        ClipBuilder area = mb.clip({}, 2);
        SymbolId water = sea();
        area.place(water, "bg");
        area.place(water, "bg1");
        area.place(mb.clip().id(), "picture");
        const SymbolId swimmers[] = {fish(0), fish(1)};
        for (int i = 0; i < fishCount; ++i) {
            SymbolId f = swimmers[i % 2];
            double x = (i % 3 - 1) * 320 - 17;
            double y = i / 3 ? 300 : 150;
            area.place(f, fmt::format("fish{}", i + 1), At(x, y));
        }
        area.place(fisher(), "player", At(playerAt.x, playerAt.y));
        // The hint points at the hook from its right.
        area.place(arrow(), "tapArrow",
                   At(playerAt.x + hookRest.x + 80, playerAt.y + hookRest.y + 30).rotate(90))
            .refuseInput();
        area.stopAt(1).stopAt(2);

        // The exact-word questions begin in a pale grey, which reads only on a dark bar.
        bool pale = a.game && fishing::mechanicOf(fishing::wholeNumber(a.game->attr("GAMENO"))) ==
                                  fishing::Mechanic::ChooseExact;
        ClipBuilder header = mb.clip();
        Rect box{-590, 12, 1180, 76};
        if (pale) {
            const Color face = pal::night, lip = pal::space;
            header.place(drag::barArt(mb, 1240, face, lip));
            header.place(drag::textField(mb, 58, box, movie::Align::Centre, pal::white, pal::night),
                         "txt");
        } else {
            header.place(drag::barArt(mb));
            header.place(drag::textField(mb, 58, box), "txt");
        }

        ClipBuilder root = mb.clip();
        root.place(area, "mainAct");
        root.place(header, "question");
        root.place(mb.clip().id(), "question1");
        root.place(kit::roundCelebration(mb, 700), "victoryAnimation").refuseInput();
        // The game ends on its prize, not on an emptied sea.
        root.place(kit::finalCelebration(mb, {1843, 768}, "trophy"), "confity").refuseInput();
        mb.setRoot(root);
    }
};

void makeMovie(const Activity& a, MovieBuilder& mb)
{
    Fishing{a, mb}.build();
}

fishing::Setting settingOf(const XmlElement& g)
{
    using fishing::wholeNumber;
    return fishing::settingOf(wholeNumber(g.attr("GAMENO")), wholeNumber(g.attr("COUNTGAMENO")),
                              g.attr("GAMENOFORTEXT"), g.attr("TITLENO"),
                              wholeNumber(g.attr("HOWMUCHSEEN")));
}

std::vector<fishing::Question> questionsOf(const XmlElement& g)
{
    std::vector<fishing::Question> out;
    for (auto& c : g.children)
        out.push_back({c.text, games::splitAt(c.attr("OPTIONS"), ','), c.attr("RIGHTANS"),
                       c.attr("FULLANS")});
    return out;
}

std::string effectName(std::string_view path)
{
    std::string_view name = path.substr(path.rfind('/') + 1);
    return std::string(name.substr(0, name.size() - 4));
}

// What a voice says: its file name without the speaker, or the words an instruction stands for.
// A lower-cased word is said as the data writes it ("london" is London).
std::string spoken(const fishing::Voice& v, const std::vector<fishing::Question>& qs)
{
    static const std::map<std::string, std::string, std::less<>> phrases = {
        {"what is 10 less than..", "What is ten less than"},
        {"what is 10 more than...", "What is ten more than"},
        {"fish the numbers less than.....", "Fish the numbers less than"},
        {"fish the numbers greater than....", "Fish the numbers greater than"},
        {"round the number..", "Round the number"},
        {"to the nearest 10", "to the nearest ten."},
        {"fish the words with the blend...", "Fish the words with the blend"},
        {"fish the words which rhyme with..", "Fish the words which rhyme with"},
        {"fish the words which have the..", "Fish the words which have the"},
        {"sound", "sound."},
        {"fish the words from the word family..", "Fish the words from the word family"},
        {"catch the sight word..", "Catch the sight word"},
        {"catch the missing letter of the word..", "Catch the missing letter of the word"},
        {"fish the countries which are in..", "Fish the countries which are in"}};
    std::string_view f = v.file;
    f = f.substr(f.rfind('/') == std::string_view::npos ? 0 : f.rfind('/') + 1);
    std::string s(f.substr(0, f.size() - games::tovian.size()));
    if (auto it = phrases.find(s); it != phrases.end()) return it->second;
    if (std::string p = spokenPhonics(s); !p.empty()) return p;
    if (std::string b = quiz::blendSaid(s, v.shared); !b.empty()) return b;
    for (auto& q : qs) {
        std::vector<std::string> words = q.options;
        words.push_back(q.text);
        words.push_back(q.fullWord);
        for (auto& w : words) {
            if (games::lowerCase(w) == s) return w;
        }
    }
    if (!s.empty()) s[0] = char(std::toupper(uint8_t(s[0])));
    return s + ".";
}

std::vector<SoundNeed> sounds(const Activity& a)
{
    const XmlElement& g = *a.game;
    fishing::Setting s = settingOf(g);
    const fishing::Variant* v = fishing::variantOf(s.variant);
    std::vector<SoundNeed> out;
    if (!v) return out;
    out.push_back(drag::music(v->music));
    for (auto* e :
         {v->cheer, v->oneBgRowing, "CommonSounds/water/rowing.mp3",
          "CommonSounds/Sfx/whitestaranimationnew.mp3", "CommonSounds/whistle/Whistle18.mp3"}) {
        std::string name = effectName(e);
        out.push_back(drag::effect(e, name == "Boing1" ? "SfxBoing" : name));
    }
    // The praise of the final celebration is shared by every game.
    for (auto& voice : fishing::everyVoice(s, questionsOf(g))) {
        // The shared numbers and letters are made once for every game.
        std::string phrase = spoken(voice, questionsOf(g));
        bool common = voice.shared && (games::wholeNumber(phrase) || phrase.size() == 1);
        if (common) continue;
        out.push_back(
            {SoundNeed::Kind::Voice, voice.file, phrase, VoiceStyle::Tovian, false, voice.shared});
    }
    return out;
}

// The countries' continents as the shared facts give them: the right ones lie in the continent
// asked, the others elsewhere.
void checkContinents(const XmlElement& g, std::vector<std::string>& out)
{
    std::map<std::string, std::string, std::less<>> continent;
    for (auto* c : sharedData("words/countries.xml").childrenNamed("country"))
        continent[c->attr("name")] = c->attr("continent");
    for (auto& q : questionsOf(g)) {
        std::vector<std::string> right = games::splitAt(q.right, ',');
        for (auto& o : q.options) {
            auto it = continent.find(o);
            if (it == continent.end() || it->second.empty()) {
                out.push_back(fmt::format("{}: no continent known for {}", q.text, o));
                continue;
            }
            bool asked = std::find(right.begin(), right.end(), o) != right.end();
            if (asked != (it->second == q.text))
                out.push_back(fmt::format("{}: {} lies in {}", q.text, o, it->second));
        }
    }
}

std::vector<std::string> check(const Activity& a)
{
    if (!a.game) return {"it has no Game element"};
    std::vector<std::string> out =
        fishing::checkData(settingOf(*a.game), questionsOf(*a.game),
                           fishing::wholeNumber(a.game->attr("LOOP")), fishCount);
    if (a.game->intAttr("COUNTGAMENO") == 14) checkContinents(*a.game, out);
    if (!a.picture.empty() && !kit::hasPicture(a.picture))
        out.push_back(fmt::format("no picture {}", a.picture));
    return out;
}

ContentClass CatchTheFishesContent()
{
    return {"Gen_CatchTheFishes", makeMovie, sounds, check};
}

}  // namespace

ROZUV_CONTENT_CLASS(CatchTheFishesContent)

}  // namespace rz::content
