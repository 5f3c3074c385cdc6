// The splat movie: a backdrop, the question bar, a friend in the corner, and the band the
// objects fall through, with a burst of paint for each object. Word and number objects are
// cards with a text field; pictures have a frame per picture; clocks have hands the game turns;
// pizzas show their fraction in slices; shapes are drawn flat or solid. A green box names the
// fraction asked.

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "../drag/DragScene.h"
#include "../tap/quiz_art.h"
#include "content/content_class.h"
#include "games/Gen/falling/SplatQuiz.h"
#include "games/base/game_base.h"
#include "games/base/text_parts.h"
#include "kit/fit.h"
#include "kit/kit.h"
#include "kit/svg.h"

namespace rz::content {
namespace {

using build::At;
using build::ClipBuilder;
using build::Ease;
using build::MovieBuilder;
using build::SymbolId;
using kit::Size;
namespace pal = kit::palette;
namespace splat = games::splat;

// Null covers two cases, no Game element and a TYPE that matches no activity. A result that isn't
// null therefore also proves that a.game may be dereferenced.
const splat::Activity* rowFor(const Activity& a)
{
    return a.game ? games::findActivity(splat::activities(), a.game->attr("TYPE")) : nullptr;
}

// The throwing form of rowFor, for makeMovie and sounds; check calls rowFor itself so that it can
// return a message instead. A missing Game element ends in this same exception.
const splat::Activity& rowOf(const Activity& a)
{
    const splat::Activity* row = rowFor(a);
    if (!row) throw std::runtime_error("its TYPE names no activity of the splat game");
    return *row;
}

// Builds a throwaway quiz only to have it read the Game element's lists. It dereferences a.game,
// so the caller must already hold a row from rowOf or rowFor. The seed is fixed, so the movie, the
// sounds and the checks, which each call this separately, start from the same random state.
games::falling::NamedLists listsOf(const Activity& a, const splat::Activity& row)
{
    Random r(1);
    splat::Quiz q(row, r);
    q.read(*a.game);
    return q.lists();
}

// The shapes of the shape activities, from the declaration.
std::vector<std::string> shapesOf(const Activity& a, const splat::Activity& row)
{
    // With neither argument declared there are eight shapes, circle_2D at index 0 to cylinder_3D
    // at index 7. Flat ones come first, and that order sets the index which picks each shape's
    // colour.
    std::string flat = a.arg("flat", "circle,square,triangle,star");
    std::string solid = a.arg("solid", "cube,sphere,cone,cylinder");
    std::vector<std::string> out;
    // An empty list for the other activities lets sounds call this for any row without adding
    // shape voices.
    if (row.show != splat::Show::Shape) return out;
    for (auto& s : games::splitAt(flat, ',')) out.push_back(s + "_2D");
    for (auto& s : games::splitAt(solid, ',')) out.push_back(s + "_3D");
    return out;
}

// Every picture label the picture activities can show.
std::vector<std::string> picturesOf(const games::falling::NamedLists& l)
{
    // A picture found in several lists is kept once, at its first place. The result becomes frame
    // labels in pictureFrames, where a repeat would put the same label on two frames.
    std::vector<std::string> out;
    for (auto* name : {"healthyWordArr", "unhealthyWordArr", "hotWordArr", "coldWordArr",
                       "solidWordArr", "liquidWordArr", "gasWordArr"}) {
        for (auto& p : l[name]) {
            if (std::find(out.begin(), out.end(), p) == out.end()) out.push_back(p);
        }
    }
    return out;
}

// The band the objects fall through. Its height sets the spacing of the column (half of it), so
// that about three objects are in view at once.
constexpr double bandW = 1400, bandH = 560;
constexpr double screenTop = -366;  // the top edge as the scene is scaled to the screen
// Also the frame on which a splat has faded out and stops. It must stay above 16, the last fixed
// key of the paint in splatClip.
constexpr int splatFrames = 24;
constexpr Color boxGreen{46, 125, 50, 255};
// Picked by index modulo the array's size, so the seventh card has the first one's colour again.
const Color faces[] = {pal::peachPanel, pal::skyPanel,   pal::lilacPanel,
                       pal::mintPanel,  pal::lemonPanel, pal::rosePanel};
// Shapes and splats both index this with the object's own number, so a shape bursts in its own
// colour.
const Color paints[] = {pal::coral, pal::blue, pal::purple, pal::teal, pal::orange, pal::pink};

// Draws the whole movie for one activity; build is the entry and the other methods make symbols
// for it. It keeps references to the activity, the row and the movie builder, so it must not
// outlive them.
struct SplatArt
{
    const Activity& a;
    const splat::Activity& row;
    MovieBuilder& mb;
    games::falling::NamedLists lists = listsOf(a, row);
    // Members are initialised in the order they are declared: this one reads lists, and lists
    // reads a and row, so the order must stay.
    std::vector<std::string> pictures = picturesOf(lists);

    // Spelling gets square cards with large type, the other text activities wide cards with
    // smaller type. The field is left empty here, and only the card's colour depends on i.
    SymbolId textObject(int i)
    {
        Color face = faces[size_t(i) % std::size(faces)];
        bool letter = row.kind == splat::Kind::Spelling;
        Size s = letter ? Size{160, 160} : Size{270, 126};
        ClipBuilder c = mb.clip();
        c.place(drag::panel(mb, s, face, kit::svg::darker(face, 0.15)), "card");
        double size = letter ? 76 : 46;
        // The field is 1.4 times the type size high and starts 0.7 above the centre, which keeps
        // it centred on the card: at size 76 it runs from -53.2 to 53.2. Its width leaves 10 units
        // at each side.
        c.place(drag::textField(mb, size, {-s.w / 2 + 10, -size * 0.7, s.w - 20, size * 1.4},
                                movie::Align::Centre, pal::ink, face),
                "txt");
        return c;
    }

    SymbolId pictureArt(const std::string& label, double size)
    {
        return kit::picture(mb, drag::pictureName(label), {-size / 2, -size / 2, size, size});
    }

    // A frame per picture, each labelled with its picture and a stop.
    SymbolId pictureFrames(double size, bool card)
    {
        // One frame per entry of pictures. The card has no frame range, while each picture is
        // limited to its own frame and all of them share one instance name.
        ClipBuilder c = mb.clip({}, int(pictures.size()));
        if (card) c.place(drag::panel(mb, {200, 200}, pal::paper, pal::paperLip, 40), "card");
        for (size_t k = 0; k < pictures.size(); ++k) {
            int f = int(k) + 1;
            c.place(pictureArt(pictures[k], size), "picture", {}, f, f);
            c.label(f, pictures[k]).stopAt(f);
        }
        return c;
    }

    SymbolId pictureObject()
    {
        // clipOf reopens the clip that pictureFrames made, so the field sits beside the labelled
        // frames and not in a wrapper around them. The splats call pictureFrames again for a clip
        // of their own, which has no field.
        ClipBuilder c = mb.clipOf(pictureFrames(160, true));
        c.place(drag::textField(mb, 32, {-90, -20, 180, 40}), "txt");
        return c;
    }

    // A face with the numbers 1 to 12 and the hands `big` and `small`, at 12 when not turned.
    SymbolId clockFace(double d)
    {
        using namespace kit::svg;
        double r = d / 2;
        std::string art =
            circle({0, 0}, r, fill(pal::blueLip)) + circle({0, 0}, r - 10, fill(pal::paper));
        // Each hour is 30 degrees clockwise from the top; x takes the sine and y the negated
        // cosine because y grows downwards. With d = 210 the numbers lie on a radius of 71: 3 is
        // drawn at (71, 11) and 12 at (0, -60). The added 11 lowers the baseline so that the
        // digits look centred.
        for (int h = 1; h <= 12; ++h) {
            double t = h * std::numbers::pi / 6;
            art += text({(r - 34) * std::sin(t), -(r - 34) * std::cos(t) + 11}, std::to_string(h),
                        30, pal::ink);
        }
        // Twelve ticks, one per five minutes at 6 degrees a minute. They run from r - 20 to r -
        // 14, between the numbers at r - 34 and the paper's edge at r - 10.
        for (int m = 0; m < 60; m += 5) {
            double t = m * std::numbers::pi / 30;
            art += line({(r - 14) * std::sin(t), -(r - 14) * std::cos(t)},
                        {(r - 20) * std::sin(t), -(r - 20) * std::cos(t)}, pal::ink, 3);
        }
        ClipBuilder c = mb.clip();
        c.place(picture(mb, {-r, -r, d, d}, art), "face");
        // A hand points up from the origin and reaches 12 units below it. The origin has to stay
        // the pivot, since turning the clip then swings the hand about the centre of the face.
        auto hand = [&](double length, double width, Color colour) {
            std::string h =
                rect({-width / 2, -length, width, length + 12}, width / 2, fill(colour));
            return picture(mb, {-width / 2, -length, width, length + 12}, h);
        };
        c.place(hand(r * 0.52, 14, pal::ink), "small");
        c.place(hand(r * 0.78, 8, pal::coral), "big");
        // Placed after both hands so that it covers the point where they cross.
        c.place(picture(mb, {-9, -9, 18, 18}, circle({0, 0}, 9, fill(pal::ink))), "pin");
        return c;
    }

    SymbolId clockObject()
    {
        ClipBuilder c = mb.clipOf(clockFace(210));
        c.place(drag::textField(mb, 32, {-90, -20, 180, 40}), "txt");
        return c;
    }

    // A pizza of `parts` slices, `topped` of them with sauce and cheese; each slice is a child,
    // "topped" or "plain", so that the slices can be counted.
    SymbolId pizza(int topped, int parts, double d)
    {
        using namespace kit::svg;
        // At d = 190 the radius is 95: the crust is drawn to 101 and the slices to 91, so a rim of
        // wood shows around them.
        double r = d / 2;
        ClipBuilder c = mb.clip();
        c.place(
            picture(mb, {-r - 6, -r - 6, d + 12, d + 12}, circle({0, 0}, r + 6, fill(pal::wood))),
            "crust");
        for (int k = 0; k < parts; ++k) {
            // Slices run clockwise from the top and the topped ones come first. For 3/4, slices 0
            // to 2 are topped and cover the turn from 0 to 270 degrees.
            double a0 = 2 * std::numbers::pi * k / parts,
                   a1 = 2 * std::numbers::pi * (k + 1) / parts;
            auto pt = [&](double a, double rr) {
                return Point{rr * std::sin(a), -rr * std::cos(a)};
            };
            Point p0 = pt(a0, r - 4), p1 = pt(a1, r - 4);
            // A single slice would begin and end its arc at the same point, and SVG draws nothing
            // for such an arc, so a whole pizza is made of two half circles. From two parts on, a
            // slice spans at most half a turn and the large-arc flag stays 0.
            std::string wedge =
                parts == 1 ? fmt::format("M0 {0}A{1} {1} 0 1 1 0 {2}A{1} {1} 0 1 1 0 {0}Z",
                                         num(-(r - 4)), num(r - 4), num(r - 4))
                           : fmt::format("M0 0L{} {}A{} {} 0 {} 1 {} {}Z", num(p0.x), num(p0.y),
                                         num(r - 4), num(r - 4), a1 - a0 > std::numbers::pi ? 1 : 0,
                                         num(p1.x), num(p1.y));
            bool on = k < topped;
            std::string art =
                path(wedge, fill(on ? pal::coral : pal::lemonPanel),
                     fmt::format(" stroke=\"{}\" stroke-width=\"4\"", hex(pal::wood)));
            if (on) {
                // The sauce lies on the slice's middle line and the cheese 0.75 / parts radians
                // past it. Half a slice is about 3.14 / parts, so the offset shrinks with the
                // slices and the cheese stays on its own one.
                double mid = (a0 + a1) / 2;
                Point m = pt(mid, r * 0.55);
                art += circle(m, r * 0.11, fill(pal::wrong)) +
                       circle(pt(mid + 0.25 / parts * 3, r * 0.8), r * 0.06, fill(pal::lemon));
            }
            c.place(picture(mb, {-r, -r, d, d}, art), on ? "topped" : "plain");
        }
        return c;
    }

    SymbolId fractionObject(const std::string& f)
    {
        auto parts = games::splitAt(f, '/');
        // Needs the form "3/4", which gives 3 topped slices of 4. Without a slash there is no
        // second part to read, and std::stoi throws on text that doesn't begin with a number.
        int top = std::stoi(parts[0]), bottom = std::stoi(parts[1]);
        ClipBuilder c = mb.clip();
        c.place(pizza(top, bottom, 190), "pizza");
        // Hidden by the game: it names the fraction for the answer test.
        c.place(kit::label(mb, f, 32, pal::ink, movie::Align::Centre, {-90, -20, 180, 40}), "txt");
        // This label is the name that splat::fractionName gives, whereas greenBox labels its
        // frames with the fraction as the list writes it.
        c.label(1, splat::fractionName(f));
        return c;
    }

    SymbolId shapeObject(const std::string& named, int i)
    {
        // "circle_2D" gives "circle". The suffix only chooses the drawing, and a name without
        // "_2D" at its end is drawn as a solid.
        std::string shape = games::splitAt(named, '_')[0];
        bool flat = named.ends_with("_2D");
        Color colour = paints[size_t(i) % std::size(paints)];
        ClipBuilder c = mb.clip();
        SymbolId art =
            flat ? kit::planeShape(mb, shape, colour, 170) : kit::solid(mb, shape, colour, 180);
        // The art is scaled by its measured bounds, so shapes that fill their nominal size
        // differently still end up in the same 180-unit square about the origin.
        c.place(art, "shape", kit::fitInto(kit::boundsOf(mb.movie(), art), {-90, -90, 180, 180}));
        // The label is the bare shape; the instance name given in build keeps the suffix.
        c.label(1, shape);
        return c;
    }

    // A burst of paint that grows and fades; picture splats show the picture eaten, clock
    // splats the time splatted.
    SymbolId splatClip(int i)
    {
        using namespace kit::svg;
        Color paint = paints[size_t(i) % std::size(paints)];
        auto pts = starPoints(9, {0, 0}, 140, 88);
        std::string blob = path(smooth(pts, true), fill(paint));
        // Seeded from the object's index, so the drops differ between splats but a rebuilt movie
        // repeats them.
        Scatter sc(uint32_t(i) + 3);
        for (int k = 0; k < 7; ++k) {
            // A drop's centre is at most 190 out and its radius at most 22, so the paint reaches
            // 212 and fits the picture's half width of 215. Raise that picture's size together
            // with these ranges.
            double t = sc(0, 2 * std::numbers::pi), far = sc(150, 190);
            blob += circle({far * std::cos(t), far * std::sin(t)}, sc(10, 22), fill(paint));
        }
        ClipBuilder c = mb.clip({}, splatFrames);
        // The paint springs from 0.3 to 1.05 in the first six frames, hardly grows until frame 16,
        // then fades out as it reaches 1.2.
        c.place(picture(mb, {-215, -215, 430, 430}, blob), "paint")
            .key(1, At().scale(0.3), Ease::BackOut)
            .key(6, At().scale(1.05))
            .key(16, At().scale(1.1))
            .key(splatFrames, At().scale(1.2).fade(0));
        if (row.show == splat::Show::Picture) {
            // A clip within the clip: its frames each have a stop, so it can hold one picture
            // while the splat's own frames play. It shrinks as the paint around it grows.
            c.place(pictureFrames(150, false), "inn")
                .key(1, At().scale(0.9))
                .key(8, At().scale(1))
                .key(splatFrames, At().scale(0.4).fade(0));
        }
        if (row.show == splat::Show::Clock) {
            c.place(clockFace(200), "clock")
                .key(1, At().scale(0.9))
                .key(10, At().scale(1))
                .key(splatFrames, At().scale(0.6).fade(0));
        }
        // A splat shares its layer with the falling objects and must not take touches meant for
        // them.
        c.refuseInput();
        // Without this stop the clip could run round to frame 1 and burst again; on the last frame
        // it is fully transparent.
        c.stopAt(splatFrames);
        return c;
    }

    // The green box of the pizza fractions: a frame per fraction, the fraction written on it.
    SymbolId greenBox(const std::vector<std::string>& fractions)
    {
        ClipBuilder c = mb.clip({}, int(fractions.size()));
        c.place(drag::panel(mb, {190, 120}, boxGreen, kit::svg::darker(boxGreen, 0.3), 24),
                "panel");
        for (size_t k = 0; k < fractions.size(); ++k) {
            int f = int(k) + 1;
            c.place(kit::label(mb, fractions[k], 66, pal::white, movie::Align::Centre,
                               {-90, -44, 180, 88}, boxGreen),
                    "fraction", {}, f, f);
            c.label(f, fractions[k]).stopAt(f);
        }
        return c;
    }

    void build()
    {
        ClipBuilder bg = mb.clip();
        // Fully transparent, so nothing is seen of it; it gives the clip a child with the band's
        // full measures.
        bg.place(mb.shape(build::roundRect({-bandW / 2, -bandH / 2, bandW, bandH}, 0,
                                           Color{255, 255, 255, 0})),
                 "band");
        // These three vectors run in parallel: entry i of each belongs to the same object, so they
        // must be filled together.
        std::vector<std::string> names;
        std::vector<SymbolId> objects;
        std::vector<std::string> splats;
        if (row.show == splat::Show::Shape) {
            auto shapes = shapesOf(a, row);
            for (size_t i = 0; i < shapes.size(); ++i) {
                objects.push_back(shapeObject(shapes[i], int(i)));
                names.push_back("object" + shapes[i]);
                splats.push_back("target" + shapes[i]);
            }
        } else {
            std::vector<std::string> fractions = lists["WordArr"];
            // Fractions are counted from their list and not from row.objects, which keeps the
            // index into fractions within range. check works out its count in the same way.
            int n = row.show == splat::Show::Fraction ? int(fractions.size()) : row.objects;
            // Pictures and clocks look alike until the game sets them, so one symbol serves all n
            // instances. Text cards and fractions differ by index and are made one by one. The 0
            // is a filler for the shows that don't use the symbol.
            SymbolId pictureObj = row.show == splat::Show::Picture ? pictureObject() : 0;
            SymbolId clockObj = row.show == splat::Show::Clock ? clockObject() : 0;
            for (int i = 0; i < n; ++i) {
                SymbolId o = row.show == splat::Show::Picture ? pictureObj
                             : row.show == splat::Show::Clock ? clockObj
                             : row.show == splat::Show::Fraction
                                 ? fractionObject(fractions[size_t(i)])
                                 : textObject(i);
                objects.push_back(o);
                names.push_back(fmt::format("object{}", i + 1));
                splats.push_back(fmt::format("target{}", i + 1));
            }
        }
        // All splats go in before the first object, so no burst covers an object that is still
        // falling. A single loop would put later splats above earlier objects.
        for (size_t i = 0; i < objects.size(); ++i) bg.place(splatClip(int(i)), splats[i]);
        for (size_t i = 0; i < objects.size(); ++i) bg.place(objects[i], names[i]);
        if (row.show == splat::Show::Fraction)
            bg.place(greenBox(lists["WordArr"]), "box", At(380, -200));

        ClipBuilder header = mb.clip();
        // Narrow enough to leave the home button its corner at 4:3.
        header.place(drag::barArt(mb, 880));
        header.place(drag::textField(mb, 40, {-410, 16, 820, 64}), "txt");

        ClipBuilder area = mb.clip();
        // Order is depth here: the friend stands behind the falling objects, and the question bar,
        // placed last, covers them as they pass the top edge.
        area.place(kit::backdrop(mb, a.arg("backdrop", "meadow")), "backdrop");
        area.place(kit::monster(mb, a.arg("buddyShape", "egg"), a.arg("buddyColour", "purple")),
                   "buddy", At(-405, 350).scale(0.5));
        area.place(bg, "bg");
        area.place(header, "topPanell", At(0, screenTop));
        area.stopAt(1);

        ClipBuilder root = mb.clip();
        root.place(area, "mainAct");
        root.place(kit::finalCelebration(mb, {1843, 768}), "finalconfity");
        mb.setRoot(root);
    }
};

void makeMovie(const Activity& a, MovieBuilder& mb)
{
    // rowOf runs before lists gets its initial value, so an activity without a Game element throws
    // here and never reaches the dereference in listsOf.
    SplatArt{a, rowOf(a), mb}.build();
}

// What a voice of the game's folder says: its name without the marks of a part, as other games
// say the same names.
std::string spoken(std::string name)
{
    // Cuts at the first double dot, so "well done..2" is said as "well done". The two comparisons
    // below see the name after the cut.
    if (auto at = name.find(".."); at != std::string::npos) name = name.substr(0, at);
    // The tap-on-all quizzes ask for the same two voices.
    if (name == "tap on all the 2d shapes") return "Tap on all the 2 D shapes";
    if (name == "tap on all the 3d shapes") return "Tap on all the 3 D shapes";
    return name;
}

// Names that sounds leaves out when they are in the shared folder: whole numbers and the four time
// phrases. The same name in the game's own folder is still declared.
bool madeForEveryGame(const std::string& name)
{
    static const std::vector<std::string> time = {"o'clock", "quarter past", "half past",
                                                  "quarter to"};
    return games::wholeNumber(name) || std::find(time.begin(), time.end(), name) != time.end();
}

std::vector<SoundNeed> sounds(const Activity& a)
{
    const splat::Activity& row = rowOf(a);
    auto l = listsOf(a, row);
    std::vector<SoundNeed> out;
    // The first child of Game must carry at least three names separated by commas: the first
    // becomes the effect and the third the music. The second is not used here. For
    // "a.mp3,b.mp3,c.mp3" the effect is a.mp3 with the title "a".
    auto named = games::splitAt(a.game->children[0].attr("rightwrongfinal"), ',');
    out.push_back(
        drag::effect("CommonSounds/Sfx/" + named[0], named[0].substr(0, named[0].rfind('.'))));
    out.push_back(drag::music(named[2]));
    // The words say themselves as the lists write them.
    std::map<std::string, std::string> asWritten;
    // Maps the lower-case form to the spelling in the list, for example "kenya" to "Kenya".
    // emplace keeps an entry that is already there, so for a repeated word the list named first
    // below wins.
    auto remember = [&](const std::vector<std::string>& list) {
        for (auto& w : list) asWritten.emplace(games::lowerCase(w), w);
    };
    for (auto* name : {"WordArr", "CommonWordArr", "ProperWordArr", "SingularWordArr",
                       "PluralWordArr", "AsiaWordArr", "AfricaWordArr", "NorthAmericaWordArr",
                       "SouthAmericaWordArr", "EuropeWordArr"})
        remember(l[name]);
    std::vector<games::Voice> voices = splat::possibleVoices(row, *a.game);
    // Shape voices are added from the declaration, with the suffix taken off. For the other
    // activities shapesOf is empty and the loop adds nothing.
    for (auto& s : shapesOf(a, row))
        voices.push_back({games::splitAt(s, '_')[0], games::Folder::Game});
    for (auto& v : voices) {
        if (v.folder == games::Folder::Shared) {
            if (madeForEveryGame(v.name)) continue;
            // An empty answer means there is no special way to say the name, and the name itself
            // is used.
            std::string said = quiz::blendSaid(v.name, true);
            out.push_back(quiz::voiceNeed(v.name, true, said.empty() ? v.name : said));
            continue;
        }
        // Finds only names that are already in lower case, as the keys are. A listed spelling
        // comes first, then a single word as it stands, and only other phrases go through spoken.
        auto it = asWritten.find(v.name);
        // Single words say themselves; phrases are said as a sentence begins.
        std::string said = it != asWritten.end()                   ? it->second
                           : v.name.find(' ') == std::string::npos ? v.name
                                                                   : spoken(v.name);
        // Runs last so that it overrides the choice above: "north america" has a space and would
        // otherwise be said in lower case.
        for (auto& c : splat::continents) {
            if (v.name == games::lowerCase(splat::continentWords(c)))
                said = splat::continentWords(c);
        }
        out.push_back({SoundNeed::Kind::Voice, games::voiceFile(v.name), said});
    }
    return out;
}

// Collects messages where makeMovie and sounds would throw. The first two problems return at once,
// because the later steps dereference both a.game and the row.
std::vector<std::string> check(const Activity& a)
{
    if (!a.game) return {"it has no Game element"};
    const splat::Activity* row = rowFor(a);
    if (!row) return {"its TYPE names no activity of the splat game"};
    // The same number of objects that build places: the fractions of the list, the declared
    // shapes, or the row's fixed count.
    int n = row->show == splat::Show::Fraction ? int(listsOf(a, *row)["WordArr"].size())
            : row->show == splat::Show::Shape  ? int(shapesOf(a, *row).size())
                                               : row->objects;
    std::vector<std::string> out = splat::checkData(*row, *a.game, n);
    drag::checkLook(a, out);
    auto l = listsOf(a, *row);
    for (auto& p : picturesOf(l)) {
        if (!drag::hasPictureFor(p)) out.push_back(fmt::format("no picture for {}", p));
    }
    if (row->kind == splat::Kind::Countries) {
        for (auto& c : splat::continents) {
            for (auto& name : l[c + "WordArr"]) {
                bool found = false;
                for (auto* country : sharedData("words/countries.xml").childrenNamed("country")) {
                    // The search goes on after a match, so if a name stands twice in the file,
                    // both entries have their continent checked.
                    if (country->attr("name") != name) continue;
                    found = true;
                    // The lists are keyed without spaces, so "North America" becomes
                    // "NorthAmerica" before it is compared with c.
                    std::string continent = country->attr("continent");
                    continent.erase(std::remove(continent.begin(), continent.end(), ' '),
                                    continent.end());
                    if (continent != c)
                        out.push_back(
                            fmt::format("{} is not in {}", name, splat::continentWords(c)));
                }
                if (!found) out.push_back(fmt::format("{} is not in words/countries.xml", name));
            }
        }
    }
    if (row->kind == splat::Kind::Fractions && n > 8) out.push_back("at most eight pizzas");
    if (row->show == splat::Show::Shape) {
        for (auto& s : shapesOf(a, *row)) {
            std::string shape = games::splitAt(s, '_')[0];
            // Each shape is looked up only among its own sort, so a cube declared as flat is
            // reported even though it is a known solid.
            auto& known = s.ends_with("_2D") ? kit::planeShapeNames() : kit::solidNames();
            if (std::find(known.begin(), known.end(), shape) == known.end())
                out.push_back(fmt::format("no shape {}", shape));
        }
    }
    return out;
}

ContentClass SplatContent()
{
    return {"Gen_Splat", makeMovie, sounds, check};
}

}  // namespace

ROZUV_CONTENT_CLASS(SplatContent)

}  // namespace rz::content
