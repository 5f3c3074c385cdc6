// The movies, voices and data checks of the rozuv-2 card matching game. The scene: a backdrop,
// the question line, two rows of cards (each with a picture side, a text side and a shade for
// picked, right and wrong), two sparkles that carry a found pair away, and a monster that dances
// across between rounds to its sound cues.

#include <fmt/format.h>
#include <algorithm>
#include <set>

#include "content/content_class.h"
#include "games/Gen/tap/GR2MatchTheCards.h"
#include "games/Gen/tap/quiz_art.h"
#include "games/base/game_base.h"
#include "games/base/table.h"
#include "games/base/text_parts.h"
#include "kit/fit.h"
#include "kit/kit.h"
#include "kit/svg.h"

namespace rz::content {
namespace {

namespace gm = games::gr2match;
namespace pal = kit::palette;
using build::At;
using build::ClipBuilder;
using build::MovieBuilder;
using build::SymbolId;
using kit::Size;

using games::splitAt;

// The character's cues: its dance starts with the transition sound, cheers in the game's voice
// and ends on a shared whistle.
const std::string cheerCue = "Hooray";
const std::string whistleCue = "SfxTada";

struct Scene;
SymbolId degrees(Scene& sc, const std::string& v, Rect room);

// What an activity's cards picture, its "pictures" attribute.
struct Pictures
{
    std::string_view name;
    SymbolId (*draw)(Scene&, const std::string& key, Rect room);
    // Whether a picture key can be drawn, for the pictures of words.
    bool (*known)(const std::string& key) = nullptr;
    bool numbers = false;  // it pictures the number variant's values, and draws any value
    // The number variant: its labels' ending, the text side of a card, and the values it reads.
    std::string_view ending = "_t";
    SymbolId (*value)(Scene&, const std::string& v, Rect room) = degrees;
    void (*checkValue)(const std::string& v, std::vector<std::string>& out) = nullptr;
};

const Pictures& picturesOf(const Activity& a);

// The number variant's frames: a label per value, "3:30_c" for a clock, "25_t" for a thermometer.
std::vector<std::string> numberLabels(const Activity& a)
{
    std::vector<std::string> out;
    std::string_view ending = picturesOf(a).ending;
    for (auto& v : splitAt(a.arg("values"), ',')) out.push_back(v + std::string(ending));
    return out;
}

// Every picture key of both sets.
std::vector<std::string> keysOf(const gm::Settings& s)
{
    std::vector<std::string> out;
    std::set<std::string> seen;
    for (int set = 0; set < 2; ++set) {
        for (auto& it : gm::itemsOf(s, set)) {
            if (seen.insert(it.key).second) out.push_back(it.key);
        }
    }
    return out;
}

struct Scene
{
    const Activity& a;
    gm::Settings s;
    MovieBuilder& mb;
    const Pictures& pictures = picturesOf(a);

    int cards() const { return std::atoi(a.arg("cards", "6").c_str()); }
    bool maths() const { return s.kind().numbers; }

    Size cardSize() const
    {
        int cols = cards() / 2;
        double w = std::min(250.0, (920.0 - (cols - 1) * 24) / cols);
        return {w, std::min(215.0, w * 1.05)};
    }

    // A jug holding `litres` of water, marked every litre up to ten, numbered every two. The water
    // and the numbers are pieces of their own, so that the level can be read against the marks.
    SymbolId jug(int litres)
    {
        using namespace kit::svg;
        const double bottom = 150, perLitre = 26, top = bottom - 10 * perLitre;
        std::string glass =
            path(fmt::format("M-78 {0}L-78 {1}Q-78 {2} -64 {2}L64 {2}Q78 {2} 78 {1}L78 {0}",
                             num(top - 12), num(bottom - 6), num(bottom + 8)),
                 stroke(pal::ink, 6)) +
            path(
                fmt::format("M78 {0}Q120 {1} 78 {2}", num(top + 20), num(top + 70), num(top + 130)),
                stroke(pal::ink, 8));
        std::string marks;
        for (int l = 1; l <= 10; ++l) {
            double y = bottom - l * perLitre;
            marks += line({-78, y}, {l % 2 == 0 ? -46.0 : -58.0, y}, pal::ink, 4);
        }
        Rect water{-70, bottom - litres * perLitre, 140, litres * perLitre};
        ClipBuilder c = mb.clip();
        c.place(picture(
            mb, {-90, top - 20, 220, bottom - top + 36},
            rect({-78, top - 12, 156, bottom - top + 20}, 10, fill(pal::rgb(0xFFFFFF, 150)))));
        c.place(picture(mb, water, rect(water, 6, fill(pal::rgb(0x3FB1E3, 210)))), "water");
        c.place(picture(mb, {-90, top - 20, 220, bottom - top + 36}, marks + glass));
        for (int l = 2; l <= 10; l += 2) {
            double y = bottom - l * perLitre;
            c.place(quiz::text(mb, std::to_string(l), 72, {-56, y - 41, 112, 82}), "mark");
        }
        return c;
    }

    // A thermometer drawn to be read on a card: 0 to 40 °C, a tick every 5, big numbers every 10.
    // The red column and the numbers are pieces of their own, so that it reads like a chart.
    SymbolId cardThermometer(int degrees)
    {
        using namespace kit::svg;
        const double bulbY = 200, zeroY = 150, perDegree = 6, top = zeroY - 40 * perDegree;
        std::string art = rect({-26, top - 24, 52, bulbY - top + 24}, 26, fill(pal::white)) +
                          rect({-26, top - 24, 52, bulbY - top + 24}, 26, stroke(pal::ink, 5)) +
                          circle({0, bulbY}, 44, fill(pal::white)) +
                          circle({0, bulbY}, 44, stroke(pal::ink, 5)) +
                          circle({0, bulbY}, 34, fill(pal::coral));
        for (int d = 0; d <= 40; d += 5) {
            double y = zeroY - d * perDegree;
            art += line({30, y}, {d % 10 == 0 ? 70.0 : 54.0, y}, pal::ink, 5);
        }
        Rect column{-12, zeroY - degrees * perDegree, 24, degrees * perDegree + 40};
        ClipBuilder c = mb.clip();
        c.place(picture(mb, {-60, top - 30, 230, bulbY - top + 80}, art));
        c.place(picture(mb, column, rect(column, 0, fill(pal::coral))), "level");
        // Numbers every 20 only: every 10 they could not be large enough to read on a card.
        for (int d = 0; d <= 40; d += 20) {
            double y = zeroY - d * perDegree;
            c.place(quiz::text(mb, std::to_string(d), 92, {82, y - 60, 130, 120}), "mark");
        }
        return c;
    }

    // Fits a piece of art into the card's room under the name the player looks for.
    SymbolId fitted(SymbolId art, std::string_view name, Rect room)
    {
        ClipBuilder c = mb.clip();
        c.place(art, std::string(name), kit::fitInto(kit::boundsOf(mb.movie(), art), room));
        return c;
    }

    // A digital clock whose screen shows the time as text, to be read as written.
    SymbolId digitalClock(const std::string& v, Rect room)
    {
        using namespace kit::svg;
        double w = std::min(room.w, 200.0), h = w * 0.5;
        Rect body{-w / 2, -h / 2, w, h}, screen{body.x + 12, body.y + 12, w - 24, h - 24};
        ClipBuilder c = mb.clip();
        c.place(picture(mb, lippedBounds(body, 8),
                        lipped(body, 22, pal::purple, pal::rgb(0x6A4CC9), 8) +
                            rect(screen, 12, fill(pal::rgb(0x1E1D3A)))));
        c.place(quiz::text(mb, v, std::min(60.0, screen.h * 0.8), screen, pal::rgb(0x7CF2B4),
                           pal::rgb(0x1E1D3A)),
                "digits");
        return c;
    }

    SymbolId shade(Size sz)
    {
        using namespace kit::svg;
        Rect r{-sz.w / 2 - 6, -sz.h / 2 - 6, sz.w + 12, sz.h + 12};
        auto ring = [&](Color c, Color wash) {
            return picture(mb, {r.x - 5, r.y - 5, r.w + 10, r.h + 10},
                           rect(r, 28, fill(wash)) + rect(r, 28, stroke(c, 8)));
        };
        ClipBuilder c = mb.clip({}, 3);
        c.place(ring(pal::sun, pal::rgb(0xFFD43B, 40)), {}, {}, 1, 1);
        c.place(ring(pal::right, pal::rgb(0x4CB944, 50)), {}, {}, 2, 2);
        c.place(quiz::badge(mb, true), "tick", At(sz.w / 2 - 12, -sz.h / 2 + 12), 2, 2);
        c.place(ring(pal::wrong, pal::rgb(0xE5533D, 50)), {}, {}, 3, 3);
        c.place(quiz::badge(mb, false), "cross", At(sz.w / 2 - 12, -sz.h / 2 + 12), 3, 3);
        c.stopAt(1).stopAt(2).stopAt(3);
        c.refuseInput();
        return c;
    }

    SymbolId card()
    {
        Size sz = cardSize();
        Rect room{-sz.w / 2 + 16, -sz.h / 2 + 14, sz.w - 32, sz.h - 28};
        std::vector<std::string> labels = maths() ? numberLabels(a) : keysOf(s);
        // The picture side, a frame per picture; the number variant's last frame is never dealt.
        int frames = int(labels.size()) + (maths() ? 1 : 0);
        ClipBuilder image = mb.clip({}, frames);
        for (size_t i = 0; i < labels.size(); ++i) {
            int f = int(i) + 1;
            std::string key = maths() ? labels[i].substr(0, labels[i].find('_')) : labels[i];
            image.place(pictures.draw(*this, key, room), "picture", {}, f, f);
            image.label(f, labels[i]).stopAt(f);
        }
        if (maths()) image.stopAt(frames);
        // The text side: a word, or in the number variant a frame per value with its text hidden.
        ClipBuilder inner = mb.clip({}, maths() ? frames : 1);
        if (maths()) {
            for (size_t i = 0; i < labels.size(); ++i) {
                int f = int(i) + 1;
                std::string v = labels[i].substr(0, labels[i].find('_'));
                inner.place(pictures.value(*this, v, room), "value", {}, f, f);
                inner.place(quiz::text(mb, labels[i], 32, {room.x, room.y, room.w, 40}), "txt", {},
                            f, f);
                inner.label(f, labels[i]).stopAt(f);
            }
            inner.stopAt(frames);
        } else {
            SymbolId t = quiz::text(mb, "", 40, {room.x, -54, room.w, 108});
            std::get<movie::Text>(mb.movie().symbols[t].body).multiline = true;
            inner.place(t, "txt");
        }
        ClipBuilder c = mb.clip();
        c.place(quiz::face(mb, sz, quiz::Look::Paper), "face");
        c.place(image, "image");
        c.place(inner, "_inner");
        c.place(shade(sz), "shade");
        return c;
    }

    // A burst of light that carries a found card away; the card vanishes at its middle frame.
    SymbolId matchAnimation()
    {
        using namespace kit::svg;
        Size sz = cardSize();
        ClipBuilder c = mb.clip({}, 16);
        SymbolId glow =
            picture(mb, {-sz.w / 2, -sz.h / 2, sz.w, sz.h},
                    rect({-sz.w / 2, -sz.h / 2, sz.w, sz.h}, 28, fill(pal::rgb(0xFFF3B0, 200))));
        // Frame 1 shows nothing: the game shows the animation while it waits.
        c.place(glow, "glow", At().scale(0.9).fade(0))
            .key(4, At().scale(1), build::Ease::QuadOut)
            .key(9, At().scale(1.05))
            .key(16, At().scale(0.3).fade(0), build::Ease::QuadIn);
        for (int i = 0; i < 6; ++i) {
            double ang = i * M_PI / 3;
            Point end{std::cos(ang) * sz.w * 0.7, std::sin(ang) * sz.h * 0.7};
            c.place(kit::star(mb, 40), "spark", At(0, 0).scale(0.3).fade(0), 2)
                .key(3, At(0, 0).scale(0.4))
                .key(16, At(end.x, end.y).scale(0.9).fade(0), build::Ease::QuadOut);
        }
        c.stopAt(16);
        c.refuseInput();
        return c;
    }

    // A monster hops across the front between rounds; its labels cue the sounds.
    SymbolId character()
    {
        SymbolId acting = quiz::actingMonster(mb, "pear", "green");
        SymbolId cheer = std::get<movie::Clip>(mb.movie().symbols[acting].body).tracks[1].symbol;
        ClipBuilder c = mb.clip({}, 60);
        c.place(cheer, "dancer", At(-700, 330).scale(0.8))
            .key(30, At(0, 300).scale(0.9), build::Ease::QuadOut)
            .key(60, At(700, 330).scale(0.8), build::Ease::QuadIn);
        c.label(2, "PS");
        c.label(24, "DS_" + cheerCue + "_");
        c.label(50, "CS_" + whistleCue + "_");
        c.stopAt(60);
        c.refuseInput();
        return c;
    }

    void build()
    {
        ClipBuilder bg = mb.clip();
        bg.place(kit::backdrop(mb, a.arg("backdrop", "meadow")), "backdrop");
        // In the front corners, clear of the cards and inside a 4:3 screen.
        bg.place(kit::monster(mb, "egg", "pink"), "buddyLeft", At(-455, 370).scale(0.48));
        bg.place(kit::monster(mb, "square", "blue"), "buddyRight", At(455, 370).scale(0.48));

        bg.place(quiz::questionLine(mb), "question", At(0, -318));

        int n = cards(), cols = n / 2;
        Size sz = cardSize();
        SymbolId each = card();
        for (int i = 0; i < n; ++i) {
            int row = i / cols, col = i % cols;
            double x = (col - (cols - 1) / 2.0) * (sz.w + 24),
                   y = row == 0 ? -105 : sz.h - 105 + 30;
            bg.place(each, "optn" + std::to_string(i + 1), At(x, y));
        }
        bg.place(matchAnimation(), "matchAnim1");
        bg.place(matchAnimation(), "matchAnim2");
        bg.place(character(), "mainChar1");
        quiz::requireWithinBackdrop(mb, bg);

        ClipBuilder root = mb.clip();
        root.place(bg, "bg");
        // The game ends on its prize, not on an emptied table.
        root.place(kit::finalCelebration(mb, {1843, 768}, "trophy"), "vicAnim");
        mb.setRoot(root);
    }
};

SymbolId wordPicture(Scene& sc, const std::string& key, Rect room)
{
    return quiz::wordPicture(sc.mb, key, room);
}

bool hasWordPicture(const std::string& key)
{
    return quiz::hasPictureFor(key);
}

bool among(const std::vector<std::string>& names, const std::string& key)
{
    return std::find(names.begin(), names.end(), key) != names.end();
}

// A famous place, or else a country's flag.
SymbolId placePicture(Scene& sc, const std::string& key, Rect room)
{
    if (among(kit::monumentNames(), key))
        return sc.fitted(kit::monument(sc.mb, key, 220), "place", room);
    return kit::flag(sc.mb, key, room);
}

bool knownPlace(const std::string& key)
{
    return among(kit::monumentNames(), key) || kit::hasFlag(key);
}

SymbolId planetPicture(Scene& sc, const std::string& key, Rect room)
{
    return sc.fitted(kit::planet(sc.mb, key, 200), "planet", room);
}

bool knownPlanet(const std::string& key)
{
    return among(kit::planetNames(), key);
}

// "jug3": a jug holding three litres.
SymbolId jugPicture(Scene& sc, const std::string& key, Rect room)
{
    return sc.fitted(sc.jug(std::atoi(key.substr(3).c_str())), "jug", room);
}

bool knownJug(const std::string& key)
{
    int litres = std::atoi(key.substr(std::min<size_t>(3, key.size())).c_str());
    return key.rfind("jug", 0) == 0 && litres >= 1 && litres <= 10;
}

SymbolId clockPicture(Scene& sc, const std::string& key, Rect room)
{
    size_t colon = key.find(':');
    kit::ClockTime t{std::atoi(key.substr(0, colon).c_str()),
                     std::atoi(key.substr(colon + 1).c_str())};
    // A card is too small for twelve numerals that a child can read.
    return sc.fitted(kit::analogClock(sc.mb, t, 300, true), "clock", room);
}

SymbolId digitalTime(Scene& sc, const std::string& v, Rect room)
{
    return sc.digitalClock(v, room);
}

SymbolId thermometerPicture(Scene& sc, const std::string& key, Rect room)
{
    return sc.fitted(sc.cardThermometer(std::atoi(key.c_str())), "thermometer", room);
}

SymbolId degrees(Scene& sc, const std::string& v, Rect room)
{
    return quiz::text(sc.mb, v + " °C", 60, {room.x, -38, room.w, 76});
}

// The card's scale has a mark every 5 degrees from 0 to 40: only those can be read.
void readableDegrees(const std::string& v, std::vector<std::string>& out)
{
    int d = std::atoi(v.c_str());
    if (v != std::to_string(d) || d < 0 || d > 40 || d % 5 != 0)
        out.push_back(fmt::format("{} degrees cannot be read off the card's thermometer", v));
}

const Pictures pictureKinds[] = {
    {.name = "word", .draw = wordPicture, .known = hasWordPicture},
    {.name = "place", .draw = placePicture, .known = knownPlace},
    {.name = "planet", .draw = planetPicture, .known = knownPlanet},
    {.name = "jug", .draw = jugPicture, .known = knownJug},
    {.name = "clock", .draw = clockPicture, .numbers = true, .ending = "_c", .value = digitalTime},
    {.name = "thermometer",
     .draw = thermometerPicture,
     .numbers = true,
     .checkValue = readableDegrees},
};

// Words where the activity names no other pictures.
const Pictures& picturesOf(const Activity& a)
{
    const Pictures* p = games::findRow(pictureKinds, a.arg("pictures", "word"), &Pictures::name);
    return p ? *p : pictureKinds[0];
}

void makeMovie(const Activity& a, MovieBuilder& mb)
{
    if (!a.game) throw std::runtime_error("it has no Game element");
    Scene{a, gm::settingsOf(*a.game), mb}.build();
}

// --- Voices ---

std::string spoken(const std::string& phrase)
{
    const std::string inflected = " with normal inflection";
    if (phrase.ends_with(inflected)) return phrase.substr(0, phrase.size() - inflected.size());
    if (phrase == gm::thermometerPhrase) return "degrees Celsius";
    if (phrase == "liter") return "litre";
    if (phrase == "liters") return "litres";
    if (phrase == "usa") return "U S A";
    if (size_t comma = phrase.find(',');
        comma != std::string::npos && std::isdigit(uint8_t(phrase[0]))) {
        std::string minutes = phrase.substr(comma + 1);
        return phrase.substr(0, comma) + (minutes == "00" ? " o'clock" : " " + minutes);
    }
    if (phrase.size() == 1 && std::isalpha(uint8_t(phrase[0])))
        return std::string(1, char(std::toupper(phrase[0]))) + ".";
    return phrase;
}

std::vector<SoundNeed> sounds(const Activity& a)
{
    gm::Settings s = gm::settingsOf(*a.game);
    std::vector<std::string> phrases;
    auto keep = [&](const std::string& p) {
        std::string l = games::lowerCase(p);
        if (!l.empty() && std::find(phrases.begin(), phrases.end(), l) == phrases.end())
            phrases.push_back(l);
    };
    // The question in either form.
    std::string q = s.QUESTION;
    size_t marks = std::count(q.begin(), q.end(), '#');
    if (marks == 1) {
        for (auto& part : splitAt(q, '#')) keep(part);
    } else {
        keep(marks >= 2 ? games::makeItBlue(q, nullptr) : q);
    }
    if (s.kind().numbers) {
        for (auto& l : numberLabels(a)) {
            for (auto& p : gm::numberPairPhrases(l)) keep(p);
        }
    } else if (s.pairVoice() == gm::PairVoice::Praise) {
        for (auto& p : games::rightArrayPhrases) keep(p);
    } else {
        Random r(1);
        for (int set = 0; set < 2; ++set) {
            for (auto& it : gm::itemsOf(s, set)) {
                for (auto& p : gm::pairPhrases(s, it.text, it.key, r)) keep(p);
            }
        }
    }
    std::vector<SoundNeed> out;
    for (auto& p : phrases) {
        SoundNeed need;
        need.file = games::voiceFile(p, games::pryl);
        need.text = spoken(p);
        need.style = VoiceStyle::Pryl;
        out.push_back(need);
    }
    out.push_back({SoundNeed::Kind::Voice, cheerCue + ".mp3", "Hooray!", VoiceStyle::Pryl});
    if (!s.transitionSnd.empty())
        out.push_back({SoundNeed::Kind::Effect, s.transitionSnd + ".mp3", s.transitionSnd});
    out.push_back({SoundNeed::Kind::Effect, "CommonSounds/whistle/" + whistleCue + ".mp3",
                   whistleCue, VoiceStyle::Tovian, false, true});
    if (!s.bgSnd.empty()) out.push_back({SoundNeed::Kind::Music, s.bgSnd + ".mp3", s.bgSnd});
    return out;
}

// --- Checks ---

std::vector<std::string> check(const Activity& a)
{
    if (!a.game) return {"it has no Game element"};
    gm::Settings s = gm::settingsOf(*a.game);
    int cards = std::atoi(a.arg("cards", "6").c_str());
    int frames = int(numberLabels(a).size()) + 1;
    auto out = gm::checkData(s, cards, frames);
    if (cards > 10) out.push_back("more than ten cards do not fit on the screen");
    if (s.bgSnd.empty()) out.push_back("it names no music (bgSnd)");
    if (s.transitionSnd.empty()) out.push_back("it names no transition sound");
    quiz::checkBackdrop(a.arg("backdrop", "meadow"), out);
    const Pictures& pictures = picturesOf(a);
    if (s.kind().numbers) {
        if (!pictures.numbers) out.push_back("the number variant draws clocks or thermometers");
        for (auto& v : splitAt(a.arg("values"), ',')) {
            if (pictures.checkValue) pictures.checkValue(v, out);
        }
    } else {
        for (auto& key : keysOf(s)) {
            if (!pictures.numbers && !pictures.known(key))
                out.push_back(fmt::format("nothing draws the picture {}", key));
        }
    }
    return out;
}

ContentClass GR2MatchTheCardsContent()
{
    return {"Gen_GR2MatchTheCards", makeMovie, sounds, check};
}

}  // namespace

ROZUV_CONTENT_CLASS(GR2MatchTheCardsContent)

}  // namespace rz::content
