// The vowel song: one classroom scene, sung twice. Each vowel's letter jumps on its line, and a
// tap on its picture makes it jump too; the singer's tap sets all five pictures hopping.

#include "kit/scenery.h"
#include "kit/svg.h"
#include "songs/song_plan.h"

namespace rz::songs::art {

namespace {

using namespace kit::svg;
namespace pal = kit::palette;

struct Vowel
{
    std::string_view letter, picture, name;
    Color face;
};
constexpr Vowel vowels[] = {
    {"A a", "red-apple", "apple", pal::rgb(0xFCE0EA)},
    {"E e", "egg", "egg", pal::rgb(0xFFF2B8)},
    {"I i", "lady-beetle", "insect", pal::rgb(0xDDF3E8)},
    {"O o", "octopus", "octopus", pal::rgb(0xE8E0FB)},
    {"U u", "umbrella", "umbrella", pal::rgb(0xDCEEFB)},
};

// The letter: frame 1 "stop", a wiggle when tapped, a hop when its picture starts it, and a hop
// on the tick of its line (after "SYNCPLAY", so that a start never runs on into it).
ClipBuilder letter(MovieBuilder& mb, const Vowel& v, const std::string& starter, int tick)
{
    SymbolId card = letterCard(mb, v.letter, v.face, 108);
    auto c = mb.clip({}, 16 + 24 + 1 + 24);
    TrackBuilder t = c.place(card, {}, At(0, 0));
    keyMove(t, 1, 16, Move::Wiggle, At(0, 0), 130);
    t.key(17, At(0, 0));
    keyMove(t, 17, 40, Move::Hop, At(0, 0), 130);
    t.key(42, At(0, 0));
    keyMove(t, 42, 65, Move::Hop, At(0, 0), 160);
    c.label(1, "stop").label(4, "PS_11_SfxPop").label(17, starter).label(41, "SYNCPLAY");
    c.label(42, std::to_string(tick));
    return c;
}

// The picture: a tap spins it and, at "PLAYANOTHER", starts its letter; the singer's "both"
// starts its hop.
ClipBuilder vowelPicture(MovieBuilder& mb, const Vowel& v)
{
    auto c = mb.clip({}, 20 + 24 + 1);
    TrackBuilder t = c.place(kit::picture(mb, v.picture, {-52, -52, 104, 104}), {}, At(0, 0));
    keyMove(t, 1, 20, Move::Spin, At(0, 0), 104);
    t.key(21, At(0, 0));
    keyMove(t, 21, 44, Move::Hop, At(0, 0), 104);
    c.label(1, "stop").label(4, "PS_11_SfxStarSparkle").label(8, "PLAYANOTHER");
    c.label(21, "buddy_TAP").label(45, "SYNCPLAY");
    return c;
}

SymbolId titleSign(MovieBuilder& mb, int tick)
{
    Rect f{-170, -46, 340, 92};
    std::string s =
        lipped(f, 22, pal::paper, pal::paperLip) + text({0, 16}, "a e i o u", 50, pal::blueLip);
    SymbolId art = picture(mb, lippedBounds(f), s);
    return sungThing(mb, art, Move::Wiggle, Move::Puff, 200, {tick});
}

SymbolId pencils(MovieBuilder& mb)
{
    std::string s = rect({-46, -20, 92, 84}, 14, fill(pal::teal)) +
                    rect({-46, -20, 92, 14}, 7, fill(darker(pal::teal)));
    Color tips[] = {pal::coral, pal::sun, pal::purple, pal::orange};
    for (int i = 0; i < 4; ++i) {
        double x = -30 + 20 * i, top = -90 + 12 * (i % 2);
        s += rect({x - 7, top, 14, 80}, 3, fill(tips[i])) +
             path(polygon({{x - 7, top}, {x + 7, top}, {x, top - 16}}), fill(pal::rgb(0xF6D89A)));
    }
    Rect r{-50, -108, 100, 174};
    return centred(mb, picture(mb, r, s), r);
}

SymbolId plant(MovieBuilder& mb)
{
    std::string s = path("M-40 0L40 0L30 70L-30 70Z", fill(pal::orange)) +
                    rect({-46, -8, 92, 16}, 6, fill(pal::orangeLip)) +
                    kit::scenery::bush({0, -6}, 110, pal::leaf) +
                    kit::scenery::flower({-22, -70}, 12, pal::pink) +
                    kit::scenery::flower({26, -58}, 11, pal::sun);
    Rect r{-62, -100, 124, 172};
    return centred(mb, picture(mb, r, s), r);
}

SymbolId classroomScene(const SongPlan& plan, MovieBuilder& mb)
{
    auto s = mb.clip();
    s.place(backdrop(mb, "classroom"));
    for (int i = 0; i < 5; ++i) {
        const Vowel& v = vowels[i];
        double x = -360 + 180 * i;
        std::string pictureName = std::string(v.name) + "_TAP_ASYNC";
        s.place(letter(mb, v, pictureName, plan.lineTick(size_t(i))),
                std::string(v.name) + "Letter_TAP_ONLYR", At(x, -132));
        s.place(vowelPicture(mb, v), pictureName, At(x, -20));
    }
    s.place(titleSign(mb, plan.lineTick(5)), "title_TAP_ONLYR_DIS", At(0, 125));

    SymbolId singerArt = [&] {
        auto c = mb.clip();
        c.place(kit::monster(mb, "pear", "teal"), {}, At(0, 110).scale(0.55));
        return SymbolId(c);
    }();
    auto singer = tapThing(mb, singerArt, Move::Hop, 170, "PS_4_SfxBoing", 20);
    // "DS_" marks a moment in the timeline and plays nothing.
    singer.label(8, "both").label(13, "DS_15_Hum");
    s.place(singer, "buddy_TAP", At(-330, 120));

    s.place(loopThing(mb, holder(mb, kit::picture(mb, "owl", {-50, -50, 100, 100})), Move::Spin,
                      100, "PS_11_SfxWhoosh"),
            "owl_LOOP", At(430, 30));  // far enough in that its spin stays on a 4:3 screen
    auto drum = mb.clip({}, 2);
    drum.place(kit::picture(mb, "drum", {-55, -55, 110, 110}), {}, At(0, 0), 1, 2);
    drum.label(1, "stop").label(2, "OPS_8_SfxDrumRoll");
    s.place(drum, "drum_OS", At(330, 140));
    return s;
}

}  // namespace

void vowelSong(const SongPlan& plan, MovieBuilder& mb)
{
    auto root = mb.clip({}, 1);
    root.place(classroomScene(plan, mb), "room_C");
    root.place(pencils(mb), "pencils_NS_TL");
    root.place(plant(mb), "plant_NS_TR");
    mb.setRoot(root);
}

}  // namespace rz::songs::art
