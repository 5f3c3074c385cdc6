// The movie of the vertical jumping quiz: a tall climbing world, the ground, two floating rows of
// three bricks, a monster who climbs with a sign on its belly, the question bar, the letter
// blocks of the spelling activity, the question picture some activities show (a clock, a flag,
// a fraction or a state of matter), the hint hand, the wrong mark and the celebration.

#include <fmt/format.h>

#include <map>

#include "../drag/DragScene.h"
#include "content/content_class.h"
#include "games/Gen/jumping/VerticalJumpingArt.h"
#include "games/Gen/jumping/VerticalJumpingRounds.h"
#include "games/Gen/phonics.h"
#include "games/Gen/tap/quiz_art.h"
#include "games/base/sounds.h"
#include "games/base/text_parts.h"
#include "kit/kit.h"
#include "kit/scenery.h"
#include "kit/svg.h"

namespace rz::content {

namespace {

using namespace kit::svg;
namespace pal = kit::palette;
namespace jumping = games::jumping;
using build::At;
using build::ClipBuilder;
using build::Ease;
using build::MovieBuilder;
using build::SymbolId;

// Row units: a row is 1000 wide and its bricks stand at -340, 0 and 340, their tops at y 0, where
// the character's feet land. The row reaches up over the bricks by the room the character takes,
// so that the rows the game stacks by their heights leave the character standing in view. The
// rows are as wide as a share of the screen's width while the climb goes by shares of its
// height, so a row's height in units is what sets both where a character stands between jumps,
// low on a 4:3 screen, and where it lands, high on a 21:9 one. The bricks are low slabs under a
// tall room: at 4:3 the brick a character waits on stays in view, and at 21:9 a character that
// has landed keeps its head under the bar.
constexpr double brickGap = 340, brickW = 320, brickH = 70, rowTop = -190;
// The three-type game hangs its first row a character's height higher, under its banner: its
// bricks are lower still and its rows reach up less.
constexpr double brickHThreeType = 80, rowTopThreeType = -118;

// The character's feet are its origin: it lands with its origin on a brick's. Its bounds reach
// below its feet, so that the game, which stands it up by the middle of its bounds, puts its feet
// on the grass, and so that its head stays under the bar where it lands: the monster fills about
// two thirds of its bounds. The three-type game hangs its first row a character's height higher,
// under its banner: there the bounds reach further down and the monster stands a little smaller.
constexpr double figure = 300, below = figure * 0.54, belowThreeType = figure * 0.66;

const jumping::Activity& rowOf(const Activity& a)
{
    const jumping::Activity* row =
        games::findActivity(jumping::activities(), a.game ? a.game->attr("TYPE") : "");
    if (!row) throw std::runtime_error("its TYPE names no activity of the jumping quiz");
    return *row;
}

jumping::Lists listsOf(const Activity& a)
{
    return jumping::listsOf(rowOf(a), a.game ? *a.game : XmlElement{});
}

// The flags a flags activity shows, by the shared country names.
std::vector<std::string> flagCountries(const Activity& a)
{
    return games::splitAt(a.arg("countries"), ',');
}

const XmlElement* country(std::string_view name)
{
    for (auto& c : sharedData("words/countries.xml").children)
        if (c.attr("name") == name) return &c;
    return nullptr;
}

// "one half" -> 1 of 2.
std::pair<int, int> fractionParts(std::string_view name)
{
    static const std::map<std::string, int, std::less<>> counts = {
        {"one", 1}, {"two", 2}, {"three", 3}, {"four", 4}, {"five", 5}};
    static const std::map<std::string, int, std::less<>> parts = {
        {"half", 2},  {"halves", 2}, {"third", 3}, {"thirds", 3}, {"fourth", 4}, {"fourths", 4},
        {"fifth", 5}, {"fifths", 5}, {"sixth", 6}, {"sixths", 6}, {"eighth", 8}, {"eighths", 8}};
    auto words = games::splitAt(name, ' ');
    if (words.size() != 2) return {0, 0};
    auto c = counts.find(words[0]);
    auto p = parts.find(words[1]);
    if (c == counts.end() || p == parts.end()) return {0, 0};
    return {c->second, p->second};
}

struct Scene
{
    const Activity& a;
    const jumping::Activity& row;
    jumping::Lists lists;
    MovieBuilder& mb;
    // The three-type game: a banner at the top in place of the question bar, the target in a
    // badge beside it, stars of its own and no celebration, which the shell plays.
    bool threeType = false;

    void build();

    SymbolId empty(Rect r) { return picture(mb, r, ""); }

    double faceH() const { return threeType ? brickHThreeType : brickH; }
    double roomAbove() const { return threeType ? -rowTopThreeType : -rowTop; }
    Rect brickInset() const { return {-brickW / 2 + 12, 10, brickW - 24, faceH() - 24}; }

    // --- Bricks ---
    Color brickColour() const { return colourArg("brickFace", pal::rgb(0xFFB347)); }
    Color colourArg(std::string_view key, Color fallback) const
    {
        std::string v = a.arg(key);
        return v.size() == 7 && v[0] == '#'
                   ? pal::rgb(uint32_t(std::stoul(v.substr(1), nullptr, 16)))
                   : fallback;
    }

    // The brick's text, or its pictures at frames labelled by the options with the text kept
    // out of sight.
    // The brick's paper face, drawn again under its text so that it hides the star beneath.
    SymbolId brickPaper()
    {
        return picture(mb, brickInset(), rect(brickInset(), 18, fill(pal::paper)));
    }

    SymbolId brickContent()
    {
        const Rect box = threeType ? Rect{-150, -6, 300, 92} : Rect{-150, -4, 300, 92};
        if (row.bricks == jumping::Bricks::Text) {
            ClipBuilder t = mb.clip();
            t.place(brickPaper());
            t.place(kit::label(mb, "", 55, pal::ink, movie::Align::Centre, box, pal::paper),
                    "txt1");
            return t;
        }
        const auto& names = lists.arrayWord;
        ClipBuilder t = mb.clip({}, int(names.size()));
        t.place(brickPaper());
        for (size_t i = 0; i < names.size(); ++i) {
            const int f = int(i) + 1;
            t.label(f, names[i]).stopAt(f);
            t.place(brickPicture(names[i]), {}, At(0, faceH() / 2), f, f);
        }
        t.place(kit::label(mb, "", 40, pal::ink, movie::Align::Centre, box, pal::paper), "txt1",
                At(0, 0).fade(0));
        return t;
    }

    SymbolId brickPicture(const std::string& name)
    {
        if (a.game->attr("TYPE") == "Shapes") return kit::planeShape(mb, name, pal::blue, 60);
        // A fraction written as its numbers.
        auto [n, d] = fractionParts(name);
        return kit::label(mb, fmt::format("{}/{}", n, d), 53, pal::ink, movie::Align::Centre,
                          {-140, -44, 280, 88});
    }

    // A brick: its origin at the middle of its top. A sparkle runs over it while it waits.
    SymbolId brick()
    {
        const Rect face{-brickW / 2, 0, brickW, faceH()};
        const Color col = brickColour();
        std::string body =
            rect({face.x, face.y + 10, face.w, face.h}, 26, fill(darker(col, 0.25))) +
            rect(face, 26, fill(col)) + rect(brickInset(), 18, fill(pal::paper)) +
            rect({face.x + 30, 16, face.w - 60, 10}, 5, fill(pal::rgb(0xFFFFFF, 150)));
        // A brick whose text has gone, the one the character stands on, wears a gold star.
        const Point mid{0, brickInset().y + brickInset().h / 2};
        const double star = faceH() / 130;
        body += path(polygon(starPoints(5, {mid.x, mid.y + 4}, 44 * star, 21 * star)),
                     fill(pal::orange)) +
                path(polygon(starPoints(5, mid, 44 * star, 21 * star)), fill(pal::sun));
        ClipBuilder b = mb.clip({}, 60);
        b.place(picture(mb, {face.x, face.y, face.w, face.h + 10}, body));
        b.place(brickContent(), "txt");
        SymbolId sparkle = picture(mb, {-14, -14, 28, 28},
                                   path(polygon(starPoints(4, {0, 0}, 13, 3.5)), fill(pal::white)));
        b.place(sparkle, {}, At(-130, 16).scale(0.2).fade(0))
            .key(40, At(-130, 16).scale(0.2).fade(0))
            .key(48, At(-130, 16).scale(1).rotate(45), Ease::QuadOut)
            .key(60, At(-130, 16).scale(0.2).rotate(90).fade(0), Ease::QuadIn);
        return b;
    }

    SymbolId level(SymbolId b)
    {
        ClipBuilder r = mb.clip();
        r.place(empty({-500, -roomAbove(), 1000, faceH() + 10 + roomAbove()}));
        int n = 0;
        for (double x : {-brickGap, 0.0, brickGap}) r.place(b, fmt::format("o{}", ++n), At(x, 0));
        return r;
    }

    // --- The character ---
    SymbolId sign()
    {
        ClipBuilder num = mb.clip();
        // The monster stands smaller than its bounds: its sign is drawn larger, to read as large
        // on the screen as that of a monster filling three quarters of its bounds.
        const double k = (figure + (threeType ? belowThreeType : below)) / (figure * 4 / 3);
        if (threeType && row.type != "number") {
            // A word needs a wide board: held up on a pole beside the character, at its waist, so
            // that the whole character shows and the brick's letter below stays clear. The board
            // keeps inside the screen on the row's right brick at 4:3.
            const Rect board{120, -62, 480, 134};
            const Rect pole{352, 60, 16, 28};
            num.place(picture(mb, {pole.x - 2, pole.y - 2, pole.w + 4, pole.h + 4},
                              rect(pole, 4, fill(pal::woodLip))));
            num.place(picture(mb, lippedBounds(board), lipped(board, 24, pal::sun, pal::orange)));
            num.place(kit::label(mb, "", 100, pal::ink, movie::Align::Centre,
                                 {board.x + 8, board.y + 2, board.w - 16, board.h - 4}, pal::sun),
                      "txt");
        } else {
            // A number on a disc held low, clear of the face.
            const double r = 62 * k, cy = 102 - r;
            num.place(picture(
                mb, {-r - 2, cy - r, 2 * r + 4, 2 * r + 10},
                circle({0, cy + 8}, r, fill(pal::orange)) + circle({0, cy}, r, fill(pal::sun))));
            num.place(kit::label(mb, "", 92 * k, pal::ink, movie::Align::Centre,
                                 {-0.94 * r, cy - 0.74 * r, 1.88 * r, 1.48 * r}, pal::sun),
                      "txt");
        }
        ClipBuilder clo = mb.clip();
        clo.place(num, "numChar");
        return clo;
    }

    SymbolId player()
    {
        const std::string shape = a.arg("monster", "egg"), colour = a.arg("monsterColour", "green");
        auto act = [&](std::string_view name, int frames, bool withSign) {
            ClipBuilder c = mb.clip({}, frames);
            c.place(kit::monsterAct(mb, shape, colour, name));
            if (withSign) c.place(sign(), "clo", At(0, -88));
            if (frames > 1) c.stopAt(frames);
            return c;
        };
        ClipBuilder p = mb.clip({}, 4);
        p.place(empty({-figure * 0.6, -figure, figure * 1.2,
                       figure + (threeType ? belowThreeType : below)}),
                {}, {}, 1, 4);
        SymbolId standing = act("idle", 1, true);
        p.place(standing, "clock", {}, 1, 2);
        p.place(act("droop", 36, true), "clock", {}, 3, 3);
        p.place(kit::monsterAct(mb, shape, colour, "cheer"), {}, {}, 4, 4);
        for (int f = 1; f <= 4; ++f) p.stopAt(f);
        // The friend's moods, by the names every character of the app uses.
        p.label(1, "idle").label(3, "droop").label(4, "cheer");
        p.refuseInput();
        return p;
    }

    // --- The ground and the marks ---
    SymbolId ground()
    {
        const double w = 2600, h = 500, top = -150;
        kit::svg::Scatter r(9);
        std::string g =
            path(ridge(-w / 2, w / 2, -330, top + 40, 40, 3, 0.3), fill(pal::rgb(0xB9E3A0)));
        g += path(ridge(-w / 2, w / 2, -250, top + 40, 30, 5, 0.6), fill(pal::rgb(0x9BD47E)));
        for (int i = 0; i < 12; ++i) {
            double x = -w / 2 + 110 + i * 215 + r(-40, 40);
            g += i % 3 == 1
                     ? kit::scenery::pine({x, top + 6}, r(150, 190), pal::rgb(0x3F8F4A), false)
                     : kit::scenery::tree({x, top + 6}, r(130, 170), pal::leaf);
        }
        g += path(ridge(-w / 2, w / 2, top, 2, 12, 4, 0.4), fill(pal::rgb(0xB07A4A)));
        g += path(ridge(-w / 2, w / 2, top - 8, top + 36, 10, 4, 0.4), fill(pal::grass));
        for (int i = 0; i < 40; ++i) {
            g += kit::scenery::tuft({r(-w / 2 + 20, w / 2 - 20), r(top + 10, top + 30)}, 22,
                                    pal::rgb(0x4FAE4E));
            if (i % 2)
                g += kit::scenery::flower({r(-w / 2 + 20, w / 2 - 20), r(top + 50, -20)}, 7,
                                          pal::white);
        }
        return picture(mb, {-w / 2, -h, w, h + 2}, g);
    }

    SymbolId wrongMark()
    {
        SymbolId mark = picture(mb, {-50, -50, 100, 106},
                                circle({0, 5}, 44, fill(pal::rgb(0xB83A2A))) +
                                    circle({0, 0}, 44, fill(pal::wrong)) +
                                    path("M-16 -16L16 16M16 -16L-16 16", stroke(pal::white, 11)));
        ClipBuilder c = mb.clip({}, 24);
        c.place(empty({-50, -50, 100, 100}));
        c.place(mark, {}, At(0, 0).scale(0.2))
            .key(6, At(0, 0).scale(1.1), Ease::BackOut)
            .key(10, At(0, 0).scale(1).rotate(-8), Ease::QuadOut)
            .key(16, At(0, 0).rotate(8), Ease::SineInOut)
            .key(24, At(0, -10).scale(0.8).fade(0), Ease::QuadIn);
        c.stopAt(24).refuseInput();
        return c;
    }

    // --- The question bar and the letter blocks ---
    SymbolId header()
    {
        const double w = 1150, h = 88, rr = 26;
        std::string bar =
            fmt::format("M{0} 0H{1}V{2}Q{1} {3} {4} {3}H{5}Q{0} {3} {0} {2}Z", num(-w / 2),
                        num(w / 2), num(h - rr), num(h), num(w / 2 - rr), num(-w / 2 + rr));
        ClipBuilder q = mb.clip();
        q.place(
            kit::label(mb, "", 58, pal::ink, movie::Align::Centre, {-w / 2 + 20, 8, w - 40, 76}),
            "txt");
        ClipBuilder c = mb.clip();
        c.place(picture(mb, {-w / 2, 0, w, h + 8},
                        path(bar, fill(pal::rgb(0xE8DCC0)), " transform=\"translate(0 8)\"") +
                            path(bar, fill(pal::paper))));
        c.place(q, "question");
        return c;
    }

    // Blocks 1 to 10 take their places from the middle outwards, so that the first N of them
    // are side by side whatever N; the game puts the panel a little right of the centre.
    // The three-type banner keeps to the top of its bounds, clear of a character on the first row.
    SymbolId pallet()
    {
        const double slot = 70, box = threeType ? 56 : 64, mid = -100.0 / 3;
        const double boxY = threeType ? -22 : 14;
        ClipBuilder block = mb.clip({}, 2);
        const Rect face{-box / 2, -box / 2, box, box - 2};
        // The three-type game whitens the letters found on dark boxes; the other highlights the
        // box of the letter to find and inks the letters found.
        const Color plain = threeType ? pal::rgb(0x3B2A8C) : pal::paper;
        block.place(picture(mb, lippedBounds(face, 6),
                            lipped(face, 14, plain, threeType ? pal::night : pal::stone, 6)),
                    {}, {}, 1, 1);
        block.place(picture(mb, lippedBounds(face, 6), lipped(face, 14, pal::sun, pal::orange, 6)),
                    {}, {}, 2, 2);
        block.place(kit::label(mb, "", threeType ? 39 : 42,
                               threeType ? pal::lemon : pal::rgb(0x6A6888), movie::Align::Centre,
                               threeType ? Rect{-box / 2, -box / 2 - 4, box, box + 8}
                                         : Rect{-box / 2, -box / 2 + 4, box, box - 8},
                               plain),
                    "txt");
        block.stopAt(1).stopAt(2);
        ClipBuilder panel = mb.clip();
        for (int k = 1; k <= 10; ++k) {
            int idx = k % 2 == 0 ? k / 2 : -(k / 2);
            panel.place(block, fmt::format("block{}", k), At(mid + idx * slot, boxY));
        }
        ClipBuilder p = mb.clip({}, 2);
        // The three-type banner's bounds begin where its board's shade does.
        p.place(threeType ? empty({-420, -66, 840, 116}) : empty({-420, -50, 840, 100}), {}, {}, 1,
                2);
        if (threeType) {
            const Rect board{-380, -50, 760, 54};
            p.place(picture(mb, lippedBounds(board), lipped(board, 22, pal::paper, pal::paperLip)),
                    {}, {}, 1, 1);
            p.place(kit::label(mb, "", 38, pal::ink, movie::Align::Centre, {-370, -54, 740, 62}),
                    "txt", {}, 1, 1);
        } else {
            // Where the spelling game keeps the word it asks about, out of sight.
            p.place(kit::label(mb, "", 40, pal::ink, movie::Align::Centre, {-380, -20, 760, 60}),
                    "txt", At(0, 0).fade(0), 1, 1);
        }
        p.place(panel, "boxPanel", {}, 2, 2);
        p.stopAt(1).stopAt(2);
        return p;
    }

    // The target beside the banner: panel > anstxts > anstxt > txt.
    SymbolId targetBadge()
    {
        ClipBuilder answer = mb.clip();
        answer.place(
            kit::label(mb, "", 74, pal::ink, movie::Align::Centre, {-54, -44, 108, 88}, pal::sun),
            "txt");
        ClipBuilder holder = mb.clip();
        holder.place(answer, "anstxt");
        ClipBuilder c = mb.clip();
        c.place(
            picture(mb, {-66, -62, 132, 136},
                    circle({0, 8}, 60, fill(pal::orange)) + circle({0, 0}, 60, fill(pal::sun))));
        c.place(holder, "anstxts");
        return c;
    }

    // --- The question pictures ---
    SymbolId blueBox(SymbolId content)
    {
        ClipBuilder c = mb.clip();
        c.place(picture(mb, {-150, -150, 300, 308},
                        lipped({-150, -150, 300, 300}, 30, pal::blue, darker(pal::blue, 0.3)) +
                            rect({-130, -130, 260, 260}, 22, fill(pal::paper))));
        c.place(content);
        return c;
    }

    SymbolId clock()
    {
        // Shown 0.2 H high: the quarters alone, large enough to read.
        ClipBuilder c = mb.clipOf(kit::analogClock(mb, {12, 0}, 300, true));
        for (auto& t : std::get<movie::Clip>(mb.movie().symbols[c.id()].body).tracks) {
            if (t.name == "hourHand") t.name = "small";
            if (t.name == "minuteHand") t.name = "big";
        }
        return c;
    }

    SymbolId flags()
    {
        auto names = flagCountries(a);
        ClipBuilder c = mb.clip({}, int(names.size()));
        for (size_t i = 0; i < names.size(); ++i) {
            const int f = int(i) + 1;
            const XmlElement* k = country(names[i]);
            c.label(f, names[i]).stopAt(f);
            c.place(picture(mb, {-208, -158, 416, 324},
                            lipped({-208, -158, 416, 316}, 24, pal::paper, pal::stone)),
                    {}, {}, f, f);
            if (k) c.place(kit::flag(mb, k->attr("flag"), {-180, -130, 360, 260}), {}, {}, f, f);
        }
        return c;
    }

    SymbolId fractions()
    {
        const auto& names = lists.arrayWord;
        ClipBuilder c = mb.clip({}, int(names.size()));
        for (size_t i = 0; i < names.size(); ++i) {
            const int f = int(i) + 1;
            auto [n, d] = fractionParts(names[i]);
            c.label(f, names[i]).stopAt(f);
            c.place(blueBox(kit::fraction(mb, n, d, "pie", 220)), {}, {}, f, f);
        }
        return c;
    }

    SymbolId states()
    {
        static const std::vector<std::pair<std::string, std::vector<std::string>>> kinds = {
            {"solid", {"rock", "ice", "wood"}},
            {"liquid", {"droplet", "glass-of-milk", "teacup-without-handle"}},
            {"gas", {"kettle-with-steam", "wind-face", "helium-cylinder"}}};
        ClipBuilder c = mb.clip({}, 3);
        int f = 0;
        for (auto& [kind, pictures] : kinds) {
            ++f;
            ClipBuilder k = mb.clip({}, int(pictures.size()));
            for (size_t i = 0; i < pictures.size(); ++i) {
                k.place(kit::picture(mb, pictures[i], {-110, -110, 220, 220}), {}, {}, int(i) + 1,
                        int(i) + 1);
                k.stopAt(int(i) + 1);
            }
            c.label(f, kind).stopAt(f);
            c.place(blueBox(k), kind, {}, f, f);
        }
        return c;
    }
};

void Scene::build()
{
    ClipBuilder area = mb.clip({}, 2);
    area.stopAt(1).stopAt(2);
    SymbolId rowSymbol = level(brick());
    // Both panels are sky, so that either may come round above the other; the hills and trees
    // stand on the ground, which goes once the climb has left it.
    area.place(kit::climbingWorld(mb, 2), "bg1", At(-512, 384));
    area.place(kit::climbingWorld(mb, 2), "bg2", At(-512, 384 - 2800));
    area.place(ground(), "ground", At(0, 384));
    area.place(rowSymbol, "level11", At(0, 100));
    area.place(rowSymbol, "level12", At(0, -200));
    area.place(pallet(), "pallet", At(0, -300));
    switch (row.picture) {
        case jumping::Picture::Clock:
            area.place(clock(), "AnalogClock", At(380, -250));
            break;
        case jumping::Picture::Flags:
            area.place(flags(), "flags", At(380, -250));
            break;
        case jumping::Picture::Objects:
            area.place(a.game->attr("TYPE") == "Fraction" ? fractions() : states(), "objects",
                       At(380, -250));
            break;
        case jumping::Picture::None:
            break;
    }
    if (threeType) {
        area.place(targetBadge(), "panel", At(300, -330));
        // Sized by its first frame, which grows from a seed: the seed holds its full size.
        ClipBuilder star = mb.clipOf(kit::star(mb, 120));
        star.place(empty({-60, -60, 120, 120}), {}, {}, 1, 1);
        area.place(star, "_star", At(-300, 0)).refuseInput();
        area.place(kit::star(mb, 90), "NumChangeStar", At(-300, 0)).refuseInput();
    }
    area.place(wrongMark(), "wrongAnim", At(-300, 0));
    area.place(kit::hintHand(mb), "tapHand", At(-300, 0)).refuseInput();
    area.place(player(), "player", At(0, 200));

    ClipBuilder root = mb.clip("root");
    root.place(area, "mainAct", At(512, 384));
    if (!threeType) {
        root.place(header(), "topheader", At(512, 0));
        // The climb ends on its prize in the open sky between the rows' outer bricks.
        root.place(kit::finalCelebration(mb, {1843, 768}, "trophy", {0, -40}, 260),
                   "victoryAnimation", At(512, 384))
            .refuseInput();
    }
    mb.setRoot(root);
}

void makeMovie(const Activity& a, MovieBuilder& mb)
{
    Scene{a, rowOf(a), listsOf(a), mb}.build();
}

}  // namespace

void threeTypeJumpingMovie(const Activity& a, MovieBuilder& mb)
{
    Scene{a, rowOf(a), listsOf(a), mb, true}.build();
}

namespace {

// --- Voices ---

// What a voice says, where its file name is not the words to say.
std::string spoken(const games::Voice& v, const std::vector<std::string>& written)
{
    // Instructions are said as their files name them, without the dots and parts that mark
    // where the next voice follows.
    static const std::map<std::string, std::string, std::less<>> phrases = {
        {"tap on the number with..in the...place part1", "tap the number with"},
        {"tap on the word with a..long part1", "tap on the word with a"},
        {"tap on the word from the word family...", "Tap on the word from the word family"},
        {"tap on the word which follows the blend...", "Tap on the word that starts with"}};
    if (auto it = phrases.find(v.name); it != phrases.end()) return it->second;
    std::string words = v.name;
    if (words.ends_with("(h)")) words.resize(words.size() - 3);
    while (!words.empty() && words.back() == '.') words.pop_back();
    if (std::string p = spokenPhonics(words); !p.empty()) return p;
    if (std::string b = quiz::blendSaid(words, v.folder == games::Folder::Shared); !b.empty())
        return b;
    // A capital letter alone is said as its name.
    if (words.size() == 1 && std::isupper(uint8_t(words[0]))) return words + ".";
    // Lower-cased names are said as the data writes them: "london" is London.
    for (auto& w : written) {
        if (games::lowerCase(w) != words) continue;
        if (const XmlElement* c = country(w); c && c->has("spoken")) return c->attr("spoken");
        return w;
    }
    return words;
}

std::vector<SoundNeed> sounds(const Activity& a)
{
    const jumping::Activity& row = rowOf(a);
    jumping::Lists l = listsOf(a);
    if (row.picture == jumping::Picture::Flags) l.arrayWord = flagCountries(a);
    std::vector<std::string> written;
    for (auto& e : l.arrayWord)
        for (auto& part : games::splitAt(e, '-')) written.push_back(part);
    for (auto& [name, words] : l.named) written.insert(written.end(), words.begin(), words.end());
    std::vector<SoundNeed> out;
    for (auto& v : jumping::possibleVoices(row, l)) {
        out.push_back(
            quiz::voiceNeed(v.name, v.folder == games::Folder::Shared, spoken(v, written)));
    }
    auto effect = [&](std::string_view path, std::string recipe) {
        out.push_back({SoundNeed::Kind::Effect, std::string(path), std::move(recipe),
                       VoiceStyle::Tovian, false, true});
    };
    // The tracks are shared with the other games that play them, under one tune each.
    if (!row.music.empty())
        out.push_back({SoundNeed::Kind::Music, std::string(row.music), drag::tuneFor(row.music)});
    static const std::map<std::string, std::string, std::less<>> effects = {
        // The labelling game asks for this file first, as its wrong sound.
        {"CommonSounds/y_activities/1_WrongAnswerSound.mp3", "3_WrongAnswerSound"},
        {"CommonSounds/y_activities/2_WrongAnswerSound(Earthquake).mp3", "wrongcannon"},
        {"CommonSounds/y_activities/3_WrongAnswerSound.mp3", "8_WrongAnswerSound"},
        {"CommonSounds/y_activities/4_WrongAnswerSound.mp3", "4_WrongAnswerSound"},
        {"CommonSounds/y_activities/7_WrongAnswerSound.mp3", "7_WrongAnswerSound"},
        {"CommonSounds/boing/Boing1.mp3", "SfxBoing"},
        {"CommonSounds/boing/Boing7.mp3", "SfxBoing"},
        {"CommonSounds/boing/Boing14.mp3", "SfxBoing"},
        {"CommonSounds/boing/Boing18.mp3", "SfxBoing"},
        {std::string(jumping::splashSound), "WaterSplash4"}};
    for (std::string_view s : {row.wrong, row.boing}) {
        if (auto e = effects.find(s); e != effects.end()) effect(s, e->second);
    }
    if (row.splash) effect(jumping::splashSound, "WaterSplash4");
    effect(games::sounds::right, "2_RightAnswerSound");
    effect(games::sounds::chime, "SfxWindChime1");
    return out;
}

// --- Checks ---

std::vector<std::string> check(const Activity& a)
{
    const jumping::Activity* row =
        games::findActivity(jumping::activities(), a.game ? a.game->attr("TYPE") : "");
    if (!row) return {"its TYPE names no activity of the jumping quiz"};
    jumping::Lists l = listsOf(a);
    std::vector<std::string> out = jumping::checkData(*row, l, a.game->intAttr("LOOP"));
    if (!a.picture.empty() && !kit::hasPicture(a.picture) && !kit::hasFlag(a.picture))
        out.push_back(fmt::format("the thumbnail picture {} does not exist", a.picture));
    if (row->picture == jumping::Picture::Flags) {
        auto names = flagCountries(a);
        if (names.size() < 3) out.push_back("it needs three countries to show flags of");
        for (auto& n : names) {
            const XmlElement* c = country(n);
            if (!c || !kit::hasFlag(c->attr("flag")))
                out.push_back(fmt::format("no flag is known for {}", n));
        }
    }
    if (a.game->attr("TYPE") == "Fraction") {
        for (auto& n : l.arrayWord)
            if (fractionParts(n).first == 0) out.push_back("a fraction cannot be drawn: " + n);
    }
    if (a.game->attr("TYPE") == "Shapes") {
        auto& known = kit::planeShapeNames();
        for (auto& n : l.arrayWord)
            if (std::find(known.begin(), known.end(), n) == known.end())
                out.push_back("a shape cannot be drawn: " + n);
    }
    return out;
}

ContentClass VerticalJumpingContent()
{
    return {"Gen_VerticalJumping", makeMovie, sounds, check};
}

}  // namespace

ROZUV_CONTENT_CLASS(VerticalJumpingContent)

}  // namespace rz::content
