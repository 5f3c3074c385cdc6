// The picture scenes: a picture a round on a card over its one place, and the labels beneath.
// Young ones: an animal and its name; the labels name animals' young. Landmarks: a monument in
// its setting; the labels name monuments. Monuments' countries: a monument in its setting with
// its name; four labels name countries. Each picture holds a child named after what it shows,
// which is how a child who looks at it knows it.

#include <fmt/format.h>
#include <map>
#include <set>

#include "../drag/DragScene.h"
#include "games/base/game_base.h"
#include "kit/svg.h"
#include "label_art.h"
#include "scene.h"

namespace rz::content::label {

namespace {

using build::At;
using build::ClipBuilder;
using build::MovieBuilder;
using build::SymbolId;
namespace pal = kit::palette;

// A frame of the picture and the label that is right for it.
struct Frame
{
    std::string thing;    // what the picture shows: the animal, or the monument as it is named
    std::string picture;  // the kit's picture of the animal, or empty for a monument
    std::string answer;   // the young's name, the monument's name, or its country
};

std::string typeOf(const Activity& a)
{
    return a.game ? a.game->attr("GameType") : std::string();
}

bool ofMonuments(const Activity& a)
{
    return typeOf(a) != "little ones";
}

std::vector<Frame> framesOf(const Activity& a)
{
    std::vector<Frame> out;
    if (!ofMonuments(a)) {
        for (const XmlElement* e : sharedData("words/animal-young.xml").childrenNamed("animal"))
            out.push_back({e->attr("name"), e->attr("picture"), e->attr("young")});
        return out;
    }
    const bool countries = typeOf(a) == "monuments_country";
    for (const XmlElement* m : sharedData("words/countries.xml").childrenNamed("monument"))
        out.push_back({m->attr("name"), "", countries ? m->attr("country") : m->attr("name")});
    return out;
}

constexpr kit::Size cardSize{380, 340};
constexpr Point cardAt{0, -95};
constexpr double placeY = 135;

kit::Size labelSizeOf(const std::vector<Frame>& frames)
{
    size_t longest = 5;
    for (const Frame& f : frames) longest = std::max(longest, f.answer.size());
    return {std::ceil(double(longest) * 0.56 * labelText) + 40, 72};
}

// Where the labels wait: two side by side, or four in two rows.
std::vector<Point> labelPlaces(int labels, kit::Size size)
{
    const double x = size.w / 2 + 14;
    if (labels == 2) return {{-x, 275}, {x, 275}};
    return {{-x, 228}, {x, 228}, {-x, 316}, {x, 316}};
}

// The setting of a monument: its sky and the ground it stands on.
struct Setting
{
    Color skyTop, skyLow, ground;
};
Setting settingOf(std::string_view monument)
{
    const Color blueSky = pal::skyTop, paleSky = pal::skyLow, grass = pal::grass;
    const Color sand = pal::rgb(0xEBCB8B), water = pal::rgb(0x4BA3D9), stone = pal::rgb(0xC9C3B6);
    if (monument == "Pyramids of Giza") return {pal::rgb(0x7CC4F0), pal::rgb(0xFCE9C4), sand};
    if (monument == "Great Wall of China") return {blueSky, paleSky, pal::grassDark};
    if (monument == "Statue of Liberty" || monument == "Sydney Opera House")
        return {blueSky, paleSky, water};
    if (monument == "Big Ben") return {pal::rgb(0x9CC3E0), pal::rgb(0xE6EEF4), stone};
    if (monument == "Leaning Tower of Pisa") return {blueSky, paleSky, pal::grassLight};
    return {blueSky, paleSky, grass};
}

SymbolId settingArt(MovieBuilder& mb, std::string_view monument)
{
    using namespace kit::svg;
    const Setting s = settingOf(monument);
    Rect view{-cardSize.w / 2, -cardSize.h / 2, cardSize.w, cardSize.h};
    std::string body =
        rect(view, 22, fill(std::string_view("sky"))) +
        path(fmt::format("M {} 70 H {} V {} A 22 22 0 0 1 {} {} H {} A 22 22 0 0 1 {} {} Z",
                         num(view.x), num(view.right()), num(view.bottom() - 22),
                         num(view.right() - 22), num(view.bottom()), num(view.x + 22), num(view.x),
                         num(view.bottom() - 22)),
             fill(s.ground)) +
        rect(view, 22, fill(pal::rgb(0, 0)),
             fmt::format(" stroke=\"{}\" stroke-width=\"6\"", hex(pal::paperLip)));
    return mb.svg(document(view, body, linear("sky", {{0, s.skyTop}, {1, s.skyLow}})), view);
}

// The picture: an animal over its name, or a monument standing on its ground (with its name
// beneath in the countries' round). Every frame stopped.
SymbolId pictureClip(const Activity& a, MovieBuilder& mb, const std::vector<Frame>& frames)
{
    const bool named = typeOf(a) == "monuments_country";
    ClipBuilder mc = mb.clip({}, int(frames.size()));
    if (!ofMonuments(a)) mc.place(drag::panel(mb, cardSize, pal::mintPanel), "card");
    for (size_t i = 0; i < frames.size(); ++i) {
        const int f = int(i) + 1;
        const Frame& t = frames[i];
        if (ofMonuments(a)) mc.label(f, t.thing);
        ClipBuilder shown = mb.clip();
        if (t.picture.empty()) {
            shown.place(kit::monument(mb, games::lowerCase(t.thing), named ? 200 : 230), {},
                        At(0, named ? 92 : 120));
        } else {
            shown.place(kit::picture(mb, t.picture, {-112, -150, 224, 224}));
        }
        mc.place(shown, t.thing, {}, f, f);
        if (!ofMonuments(a) || named)
            mc.place(namePlate(mb, t.thing, {named ? 330.0 : 240.0, 58}), "name",
                     At(0, named ? 132 : 118), f, f);
        mc.stopAt(f);
    }
    return mc;
}

// A label to drag, a frame a picture: the answer of that picture written on it and, for the young
// ones, as its frame label; its child "hit" is the part whose overlap counts.
SymbolId answerLabel(MovieBuilder& mb, const std::vector<Frame>& frames, kit::Size size)
{
    ClipBuilder c = mb.clip({}, int(frames.size()));
    c.place(drag::card(mb, size), "card");
    for (size_t i = 0; i < frames.size(); ++i) {
        const int f = int(i) + 1;
        c.label(f, frames[i].answer);
        c.place(cardText(mb, frames[i].answer, size), "txt", {}, f, f);
        c.stopAt(f);
    }
    c.place(mb.shape(build::roundRect({-size.w * 0.35, -size.h * 0.3, size.w * 0.7, size.h * 0.6},
                                      8, pal::rgb(0xFFFFFF, 0))),
            "hit");
    return c;
}

void drawPicture(const Activity& a, MovieBuilder& mb, ClipBuilder& bg)
{
    const std::vector<Frame> frames = framesOf(a);
    const kit::Size size = labelSizeOf(frames);
    if (ofMonuments(a)) {
        ClipBuilder settings = mb.clip({}, int(frames.size()));
        for (size_t i = 0; i < frames.size(); ++i) {
            settings.place(settingArt(mb, frames[i].thing), {}, {}, int(i) + 1, int(i) + 1);
            settings.stopAt(int(i) + 1);
        }
        bg.place(settings, "bg", At(cardAt.x, cardAt.y));
    }
    bg.place(pictureClip(a, mb, frames), "mc1", At(cardAt.x, cardAt.y));
    bg.place(dropPlace(mb, size), "target1", At(0, placeY));
    const int labels = typeOf(a) == "monuments_country" ? 4 : 2;
    const SymbolId label = answerLabel(mb, frames, size);
    std::vector<Point> at = labelPlaces(labels, size);
    for (int k = 1; k <= labels; ++k)
        bg.place(label, fmt::format("object{}", k), At(at[size_t(k - 1)].x, at[size_t(k - 1)].y));
    bg.place(buddy(mb, "orange"), "buddy", At(-345, 20).scale(0.26));
}

void pictureSounds(const Activity& a, std::vector<SoundNeed>& out)
{
    std::set<std::string> said;
    const bool countries = typeOf(a) == "monuments_country";
    for (const Frame& f : framesOf(a))
        if (said.insert(f.answer).second)
            out.push_back(countries ? countryVoice(f.answer) : voice(f.answer));
}

void checkPictures(const Activity& a, std::vector<std::string>& out)
{
    const std::vector<Frame> frames = framesOf(a);
    const kit::Size size = labelSizeOf(frames);
    const int labels = typeOf(a) == "monuments_country" ? 4 : 2;
    if (frames.size() < 3)
        out.push_back(fmt::format("{} pictures are too few for three rounds", frames.size()));
    std::map<std::string, int> answers;
    std::set<std::string> things;
    for (const Frame& f : frames) {
        ++answers[f.answer];
        if (!things.insert(f.thing).second)
            out.push_back(fmt::format("{} is shown twice", f.thing));
        if (!f.picture.empty() && !kit::hasPicture(f.picture))
            out.push_back(fmt::format("no picture called {}", f.picture));
        if (f.picture.empty() && std::find(kit::monumentNames().begin(), kit::monumentNames().end(),
                                           games::lowerCase(f.thing)) == kit::monumentNames().end())
            out.push_back(fmt::format("no monument called {} is drawn", f.thing));
        if (!fitsCard(f.answer, size)) out.push_back(fmt::format("{} does not fit", f.answer));
        if (typeOf(a) == "monuments_country" && !countryFacts(f.answer))
            out.push_back(fmt::format("{} is no country of words/countries.xml", f.answer));
    }
    // A wrong label is another frame's: a name given twice would be a wrong label that reads
    // right. The countries' round needs four countries, one right and three wrong.
    if (typeOf(a) != "monuments_country") {
        for (const auto& [answer, n] : answers)
            if (n > 1) out.push_back(fmt::format("{} names two pictures", answer));
    }
    if (int(answers.size()) < labels)
        out.push_back(fmt::format("{} different labels are too few for {} labels a round",
                                  answers.size(), labels));
    (void)size;
}

}  // namespace

ROZUV_LABEL_SCENES(little, {"little", drawPicture, pictureSounds, checkPictures})

}  // namespace rz::content::label
