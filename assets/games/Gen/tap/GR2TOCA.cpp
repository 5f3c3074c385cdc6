// The movies, voices and data checks of the rozuv-2 one-answer quiz. The scene: a backdrop, the
// question line at the top, a board on its post or a banner panel showing the question item, the
// answer slots in a row, and monsters (one may stand on a rock) that cheer and droop. What the
// board, banner and slots show is named by the activity; their frames come from its data.

#include <fmt/format.h>
#include <algorithm>
#include <map>
#include <set>

#include "content/content_class.h"
#include "games/Gen/tap/GR2TOCA.h"
#include "games/Gen/tap/quiz_art.h"
#include "games/base/game_base.h"
#include "games/base/table.h"
#include "games/base/text_parts.h"
#include "kit/fit.h"
#include "kit/kit.h"
#include "kit/svg.h"

namespace rz::content {
namespace {

namespace g2 = games::gr2toca;
namespace pal = kit::palette;
using build::At;
using build::ClipBuilder;
using build::MovieBuilder;
using build::SymbolId;
using kit::Size;

using games::splitAt;

std::string lower(std::string_view s)
{
    return games::lowerCase(s);
}

// The flags our countries fly.
const std::map<std::string, std::string, std::less<>>& flagCodes()
{
    static const std::map<std::string, std::string, std::less<>> codes = {
        {"France", "fr"}, {"Italy", "it"},          {"Germany", "de"},   {"Spain", "es"},
        {"Japan", "jp"},  {"Brazil", "br"},         {"India", "in"},     {"China", "cn"},
        {"Canada", "ca"}, {"Kenya", "ke"},          {"Mexico", "mx"},    {"Greece", "gr"},
        {"USA", "us"},    {"United Kingdom", "gb"}, {"Australia", "au"}, {"Egypt", "eg"}};
    return codes;
}

// The kit's monument whose name begins with the words of a label ("Great Wall" -> great wall
// of china).
std::string monumentFor(std::string_view words)
{
    std::string w = g2::remove_(lower(words), "");
    for (auto& m : kit::monumentNames()) {
        if (m.rfind(w, 0) == 0) return m;
    }
    return {};
}

// Every question item the data can ask: the labels of the board or banner.
std::vector<std::string> itemsOf(const g2::Settings& s)
{
    std::vector<std::string> out;
    std::set<std::string> seen;
    switch (s.form()) {
        case g2::Form::TwoLists:
            for (auto& t : s.texts) out.push_back(splitAt(t, ',')[0]);
            break;
        case g2::Form::FourColumns: {
            auto first = splitAt(s.texts.at(0), ',');
            out.assign(first.begin() + 1, first.end());
            break;
        }
        case g2::Form::Pairs:
        case g2::Form::Entries:
            for (auto& set : splitAt(s.texts.at(0), '$')) {
                auto entries = splitAt(set, ',');
                for (size_t i = 1; i < entries.size(); ++i)
                    out.push_back(splitAt(entries[i], '#')[0]);
            }
            break;
    }
    std::vector<std::string> unique;
    for (auto& i : out) {
        if (seen.insert(i).second) unique.push_back(i);
    }
    return unique;
}

// Every value a slot may be sent to or show.
std::vector<std::string> optionsOf(const g2::Settings& s)
{
    std::vector<std::string> out;
    std::set<std::string> seen;
    auto add = [&](const std::string& v) {
        if (seen.insert(v).second) out.push_back(v);
    };
    switch (s.form()) {
        case g2::Form::TwoLists:
        case g2::Form::FourColumns:
            for (auto& t : s.texts) {
                auto l = splitAt(t, ',');
                for (size_t i = 1; i < l.size(); ++i) add(l[i]);
            }
            break;
        case g2::Form::Pairs:
        case g2::Form::Entries:
            for (auto& set : splitAt(s.texts.at(0), '$')) {
                auto entries = splitAt(set, ',');
                for (size_t i = 1; i < entries.size(); ++i) {
                    auto parts = splitAt(entries[i], '#');
                    for (size_t k = s.form() == g2::Form::Pairs ? 1 : 0; k < parts.size(); ++k)
                        add(k == 0 ? parts[k].substr(0, parts[k].find('_')) : parts[k]);
                }
            }
            break;
    }
    return out;
}

struct Scene
{
    const Activity& a;
    g2::Settings s;
    MovieBuilder& mb;

    int slots() const { return std::atoi(a.arg("slots", "3").c_str()); }
    std::string slotKind() const { return a.arg("slot", "text"); }

    // Without a board or banner the slots themselves are the question's pictures: bigger, and
    // in the middle.
    bool slotsAlone() const { return a.arg("board").empty() && a.arg("banner").empty(); }

    Size slotSize() const
    {
        int n = slots();
        double w = std::min(slotsAlone() ? 240.0 : 250.0, (920.0 - (n - 1) * 24) / n);
        if (slotKind() == "text") return {w, 116};
        return {w, std::min(w, slotsAlone() ? 240.0 : 190.0)};
    }

    SymbolId slot()
    {
        Size sz = slotSize();
        std::string kind = slotKind();
        if (kind == "text") {
            ClipBuilder c = mb.clip();
            c.place(quiz::face(mb, sz, quiz::Look::Paper));
            ClipBuilder inner = mb.clip();
            // Marks such as "." and "?" are drawn big, or a full stop is a speck.
            auto options = optionsOf(s);
            bool marks = std::all_of(options.begin(), options.end(),
                                     [](const std::string& o) { return o.size() <= 2; });
            double size = marks ? 96 : 48;
            inner.place(
                quiz::text(mb, "", size, {-sz.w / 2 + 6, -size * 0.55, sz.w - 12, size * 1.1}),
                "txt");
            c.place(inner, "_inner");
            return c;
        }
        // Pictures: a frame per option, labelled with it. Flags: frame k flies the flag of the
        // country whose answer is k, the flag named by its code.
        std::vector<std::string> labels = optionsOf(s);
        std::map<std::string, std::string> countryOfAnswer;
        if (kind == "flag") {
            for (auto& entry : splitAt(s.texts.at(0), ',')) {
                auto parts = splitAt(entry, '#');
                if (parts.size() == 2) countryOfAnswer[parts[1]] = parts[0];
            }
            std::sort(labels.begin(), labels.end(),
                      [](auto& x, auto& y) { return std::atoi(x.c_str()) < std::atoi(y.c_str()); });
        }
        ClipBuilder c = mb.clip({}, int(labels.size()));
        c.place(quiz::face(mb, sz, quiz::Look::Paper), "card");
        Rect room{-sz.w / 2 + 18, -sz.h / 2 + 16, sz.w - 36, sz.h - 32};
        for (size_t i = 0; i < labels.size(); ++i) {
            int f = int(i) + 1;
            if (kind == "flag") {
                auto& country = countryOfAnswer.at(labels[i]);
                auto code = flagCodes().find(country);
                if (code == flagCodes().end())
                    throw std::runtime_error(fmt::format("no flag for {}", country));
                c.place(kit::flag(mb, code->second, room), code->second, {}, f, f);
            } else {
                c.place(quiz::wordPicture(mb, labels[i], room), "picture", {}, f, f);
            }
            c.label(f, labels[i]).stopAt(f);
        }
        return c;
    }

    // The ball and the box, placed as the words say.
    SymbolId preposition(const std::string& label)
    {
        using namespace kit::svg;
        std::string box = rect({-110, -80, 220, 150}, 10, fill(pal::wood)) +
                          rect({-110, -80, 220, 26}, 8, fill(pal::woodLight)) +
                          line({-110, -20}, {110, -20}, pal::woodLip, 4) +
                          rect({-30, -54, 60, 12}, 6, fill(pal::woodLip));
        std::string open = path("M-110 -80L-150 -120L-60 -120L-40 -80Z", fill(pal::woodLight)) +
                           path("M110 -80L150 -120L60 -120L40 -80Z", fill(pal::woodLight));
        // The box is shut unless the ball is in it, so that on its lid and above it differ at a
        // glance.
        SymbolId boxArt = picture(mb, {-110, -80, 220, 150}, box);
        SymbolId ball = kit::picture(mb, "soccer-ball", {-45, -45, 90, 90});
        std::string where = label.substr(std::string("the ball is ").size());
        where = where.substr(0, where.find(" the box"));
        ClipBuilder c = mb.clip();
        auto put = [&](Point at, double scale = 1) {
            c.place(ball, "ball", At(at.x, at.y).scale(scale));
        };
        // Half hidden by the shut box, so that it is not taken for on it.
        if (where == "behind") put({60, -84}, 0.8);
        if (where == "in") {
            c.place(picture(mb, {-155, -125, 310, 200}, open), "lid");
            put({0, -88});
            c.place(picture(mb, {-110, -80, 220, 150}, box), "box");
        } else {
            c.place(boxArt, "box");
        }
        if (where == "on") put({0, -125});
        if (where == "above") put({0, -215});
        if (where == "under") {
            // The box stands on legs so that the ball fits below it.
            c.place(picture(mb, {-110, 70, 220, 120},
                            rect({-100, 70, 16, 110}, 4, fill(pal::woodLip)) +
                                rect({84, 70, 16, 110}, 4, fill(pal::woodLip))));
            put({0, 135});
        }
        if (where == "next to") put({200, 25});
        if (where == "in front of") put({20, 55}, 1.25);
        return c;
    }

    // A sentence with a box for the mark that ends it.
    SymbolId sentence(const std::string& label)
    {
        ClipBuilder c = mb.clip();
        c.place(quiz::text(mb, label, 52, {-300, -90, 600, 120}), "sentence");
        using namespace kit::svg;
        c.place(picture(mb, {-40, 40, 80, 80}, rect({-34, 46, 68, 68}, 12, stroke(pal::blue, 6))),
                "gap");
        return c;
    }

    SymbolId clockFace(const std::string& label)
    {
        size_t colon = label.find(':');
        kit::ClockTime t{std::atoi(label.substr(0, colon).c_str()),
                         std::atoi(label.substr(colon + 1).c_str())};
        return kit::analogClock(mb, t, 320);
    }

    // "a rainy day": the weather's picture.
    SymbolId weather(const std::string& label)
    {
        std::string word = label.substr(label.rfind(' ') + 1);
        return kit::picture(mb, quiz::pictureName(word), {-120, -100, 240, 200});
    }

    SymbolId animal(const std::string& label)
    {
        std::string name = label == "hen" ? "chicken" : label;
        return quiz::wordPicture(mb, name, {-120, -100, 240, 200});
    }

    // What the board shows on the frame labelled with an item, by the activity's board: animals
    // where it names no other kind.
    SymbolId boardContent(const std::string& kind, const std::string& label)
    {
        struct Board
        {
            std::string_view name;
            SymbolId (Scene::*draw)(const std::string&);
        };
        static constexpr Board boards[] = {{"preposition", &Scene::preposition},
                                           {"sentence", &Scene::sentence},
                                           {"clock", &Scene::clockFace},
                                           {"weather", &Scene::weather}};
        const Board* b = games::findRow(boards, kind, &Board::name);
        return b ? (this->*b->draw)(label) : animal(label);
    }

    // A soft twinkle that loops, for the banner's sky.
    SymbolId twinkle()
    {
        using namespace kit::svg;
        ClipBuilder c = mb.clip({}, 48);
        SymbolId spark = picture(mb, {-14, -14, 28, 28},
                                 path(polygon(starPoints(4, {0, 0}, 13, 4)), fill(pal::lemon)));
        c.place(spark, "spark", At().fade(0.2).scale(0.6))
            .key(24, At().scale(1.1), build::Ease::SineInOut)
            .key(48, At().fade(0.2).scale(0.6), build::Ease::SineInOut);
        c.refuseInput();
        return c;
    }

    void placeBoard(ClipBuilder& bg)
    {
        std::string kind = a.arg("board");
        if (kind.empty()) return;
        Size paper{460, 260};
        if (kind == "text") {
            ClipBuilder board = mb.clip();
            board.place(kit::signBoard(mb, paper));
            board.place(quiz::text(mb, "", 96, {-paper.w / 2 + 20, -70, paper.w - 40, 140}), "txt");
            bg.place(board, "board", At(0, -80));
            return;
        }
        auto labels = itemsOf(s);
        ClipBuilder board = mb.clip({}, int(labels.size()));
        // A clock hangs on its own, large enough for its numerals to be read.
        bool clock = kind == "clock";
        if (!clock) board.place(kit::signBoard(mb, paper), "sign");
        Rect room = clock ? Rect{-200, -190, 400, 380}
                          : Rect{-paper.w / 2 + 20, -paper.h / 2 + 18, paper.w - 40, paper.h - 36};
        for (size_t i = 0; i < labels.size(); ++i) {
            int f = int(i) + 1;
            SymbolId content = boardContent(kind, labels[i]);
            board.place(content, "picture", kit::fitInto(kit::boundsOf(mb.movie(), content), room),
                        f, f);
            board.label(f, labels[i]).stopAt(f);
        }
        bg.place(board, "board", At(0, -80));
    }

    // The things to count, in rows; the number that answers waits to be revealed.
    void countFrame(ClipBuilder& banner, const std::string& l, int f, Size size)
    {
        using namespace kit::svg;
        auto parts = splitAt(l, '_');
        int n = std::atoi(parts[0].c_str());
        std::string pic = parts.size() > 2 ? parts[2] : quiz::pictureName(parts[1]);
        int perRow = n > 5 ? (n + 1) / 2 : n;
        int rows = (n + perRow - 1) / perRow;
        double cell = std::min(100.0, (size.w - 60) / perRow);
        for (int k = 0; k < n; ++k) {
            int row = k / perRow, col = k % perRow;
            int inRow = row == rows - 1 ? n - row * perRow : perRow;
            double x = (col - (inRow - 1) / 2.0) * cell, y = (row - (rows - 1) / 2.0) * (cell + 10);
            banner.place(
                kit::picture(mb, pic, {x - cell * 0.42, y - cell * 0.42, cell * 0.84, cell * 0.84}),
                "item", {}, f, f);
        }
        ClipBuilder reveal = mb.clip();
        reveal.place(
            picture(mb, {-44, -44, 88, 92},
                    circle({0, 4}, 40, fill(pal::shadow)) + circle({0, 0}, 40, fill(pal::sun))));
        reveal.place(quiz::text(mb, parts[0], 48, {-40, -30, 80, 60}, pal::ink, pal::sun),
                     "number");
        banner.place(reveal, "answer", At(size.w / 2 - 10, -size.h / 2 + 10), f, f);
    }

    void monumentFrame(ClipBuilder& banner, const std::string& l, int f, Size size)
    {
        std::string m = monumentFor(g2::afterFirstUnderscore(l));
        if (m.empty()) throw std::runtime_error(fmt::format("the kit has no monument for {}", l));
        SymbolId art = kit::monument(mb, m, 230);
        banner.place(art, "picture",
                     kit::fitInto(kit::boundsOf(mb.movie(), art),
                                  {-size.w / 2 + 30, -size.h / 2 + 20, size.w - 60, size.h - 40}),
                     f, f);
        banner.place(kit::star(mb, 50), "shine", At(size.w / 2 - 50, -size.h / 2 + 40), f, f);
    }

    void planetFrame(ClipBuilder& banner, const std::string& l, int f, Size size)
    {
        SymbolId art = kit::planet(mb, lower(l), 200);
        banner.place(art, "picture",
                     kit::fitInto(kit::boundsOf(mb.movie(), art), {-150, -115, 300, 230}), f, f);
        banner.place(twinkle(), "twinkle", At(-size.w / 2 + 50, -size.h / 2 + 50), f, f);
        banner.place(twinkle(), "twinkle", At(size.w / 2 - 60, size.h / 2 - 60), f, f);
    }

    // The banner over the slots, by the activity's banner: its width, its sky, and what each
    // frame shows.
    void placeBanner(ClipBuilder& bg)
    {
        struct Banner
        {
            std::string_view name;
            double width;
            Color panel, lip;
            void (Scene::*frame)(ClipBuilder&, const std::string&, int, Size);
        };
        static const Banner banners[] = {
            {"count", 620, pal::skyPanel, pal::blueLip, &Scene::countFrame},
            {"monument", 440, pal::skyPanel, pal::blueLip, &Scene::monumentFrame},
            {"planet", 440, pal::night, pal::space, &Scene::planetFrame},
        };
        static const Banner plain{"", 440, pal::skyPanel, pal::blueLip, nullptr};
        std::string kind = a.arg("banner");
        if (kind.empty()) return;
        const Banner* row = games::findRow(banners, kind, &Banner::name);
        if (!row) row = &plain;
        using namespace kit::svg;
        Size size{row->width, 270};
        Rect face{-size.w / 2, -size.h / 2, size.w, size.h};
        SymbolId back =
            picture(mb, lippedBounds(face, 10), lipped(face, 28, row->panel, row->lip, 10));
        auto labels = itemsOf(s);
        ClipBuilder banner = mb.clip({}, int(labels.size()));
        banner.place(back, "panel");
        for (size_t i = 0; i < labels.size(); ++i) {
            int f = int(i) + 1;
            if (row->frame) (this->*row->frame)(banner, labels[i], f, size);
            banner.label(f, labels[i]).stopAt(f);
        }
        bg.place(banner, "banner", At(0, -90));
    }

    void build()
    {
        ClipBuilder bg = mb.clip();
        bg.place(kit::backdrop(mb, a.arg("backdrop", "meadow")), "backdrop");

        bg.place(quiz::questionLine(mb, "questxt"), "question", At(0, -318));

        placeBoard(bg);
        placeBanner(bg);

        // Monsters beside the board, one of them perhaps on a rock.
        bool rock = a.arg("monsters") == "rock";
        double my = slotsAlone() ? 330 : 120;
        if (rock) {
            bg.place(quiz::rockWithMonster(mb, "blob", "orange"), "rock1",
                     At(-390, my + 20).scale(0.6));
        } else {
            bg.place(quiz::actingMonster(mb, "blob", "orange"), "monster1",
                     At(-385, my).scale(0.6));
        }
        bg.place(quiz::actingMonster(mb, "egg", "purple"), "monster2", At(385, my).scale(0.6));

        int n = slots();
        Size sz = slotSize();
        SymbolId answer = slot();
        for (int i = 0; i < n; ++i) {
            double x = (i - (n - 1) / 2.0) * (sz.w + 24);
            bg.place(answer, "ans" + std::to_string(i + 1), At(x, slotsAlone() ? 0 : 250));
        }
        bg.place(kit::star(mb, 150), "starAnim");
        // The hand points up from below the slots, so it stays small enough to fit under them.
        if (a.arg("hand") == "yes") bg.place(kit::hintHand(mb), "tapHand", At(0, 60).scale(0.6));
        SymbolId victory = kit::finalCelebration(mb, {1843, 768});
        bg.place(victory, "vicAnim",
                 kit::fitInto(kit::boundsOf(mb.movie(), victory), {-921, -384, 1843, 768}));

        // Nothing may reach past the backdrop, or the game's scaling by height would shrink it.
        quiz::requireWithinBackdrop(mb, bg);
        ClipBuilder root = mb.clip();
        root.place(bg, "bg");
        mb.setRoot(root);
    }
};

void makeMovie(const Activity& a, MovieBuilder& mb)
{
    if (!a.game) throw std::runtime_error("it has no Game element");
    Scene{a, g2::settingsOf(*a.game), mb}.build();
}

// --- Voices ---

// What a phrase says where its file name is not the words to say.
std::string spoken(const g2::Settings& s, const std::string& phrase)
{
    const std::string inflected = " with normal inflection";
    if (phrase.ends_with(inflected)) return phrase.substr(0, phrase.size() - inflected.size());
    if (phrase.ends_with("'o clock")) return phrase.substr(0, phrase.size() - 8) + " o'clock";
    if (size_t comma = phrase.find(',');
        comma != std::string::npos && std::isdigit(uint8_t(phrase[0])))
        return phrase.substr(0, comma) + " " + phrase.substr(comma + 1);
    if (phrase == "usa") return "U S A";
    // A sentence of the board is said with its own mark.
    for (auto& t : s.texts) {
        for (auto& entry : splitAt(t, ',')) {
            auto parts = splitAt(entry, '#');
            if (parts.size() == 2 && lower(parts[0]) == phrase &&
                (parts[1] == "?" || parts[1] == "." || parts[1] == "!"))
                return parts[0] + parts[1];
        }
    }
    return phrase;
}

std::vector<SoundNeed> sounds(const Activity& a)
{
    g2::Settings s = g2::settingsOf(*a.game);
    std::vector<SoundNeed> out;
    for (auto& p : g2::possiblePhrases(s)) {
        SoundNeed need;
        need.file = games::voiceFile(p, games::pryl);
        need.text = spoken(s, p);
        need.style = VoiceStyle::Pryl;
        need.shortBeat =
            std::all_of(p.begin(), p.end(), [](char c) { return std::isdigit(uint8_t(c)); });
        out.push_back(need);
    }
    if (std::string tune = a.game->attr("BGSOUND"); !tune.empty())
        out.push_back({SoundNeed::Kind::Music, tune + ".mp3", tune});
    return out;
}

// --- Checks ---

std::vector<std::string> check(const Activity& a)
{
    if (!a.game) return {"it has no Game element"};
    g2::Settings s = g2::settingsOf(*a.game);
    int slots = std::atoi(a.arg("slots", "3").c_str());
    auto out = g2::checkData(s, slots);
    if (a.game->attr("BGSOUND").empty()) out.push_back("it names no music (BGSOUND)");
    quiz::checkBackdrop(a.arg("backdrop", "meadow"), out);
    std::string slot = a.arg("slot", "text");
    if (slot != "text" && slot != "picture" && slot != "flag")
        out.push_back(fmt::format("there is no slot kind {}", slot));
    if (slot == "picture" && s.ANSChk != "LBL")
        out.push_back("picture slots are judged by their labels: ANSChk must be LBL");
    if (slot == "flag" && !s.ANSChk.empty())
        out.push_back("flag slots are judged by their frame numbers: ANSChk must be absent");
    if (slot == "picture") {
        for (auto& o : optionsOf(s)) {
            if (!quiz::hasPictureFor(o)) out.push_back(fmt::format("no picture for {}", o));
        }
    }
    std::string board = a.arg("board"), banner = a.arg("banner");
    for (auto& item : itemsOf(s)) {
        if ((board == "animal") && !quiz::hasPictureFor(item == "hen" ? "chicken" : item))
            out.push_back(fmt::format("no picture for {}", item));
        if (banner == "monument" && monumentFor(g2::afterFirstUnderscore(item)).empty())
            out.push_back(fmt::format("the kit has no monument for {}", item));
        if (banner == "planet") {
            auto& planets = kit::planetNames();
            if (std::find(planets.begin(), planets.end(), lower(item)) == planets.end())
                out.push_back(fmt::format("the kit cannot draw the planet {}", item));
        }
        if (board == "preposition" && item.rfind("the ball is ", 0) != 0)
            out.push_back(fmt::format("{} does not say where the ball is", item));
    }
    return out;
}

ContentClass GR2TOCAContent()
{
    return {"Gen_GR2TOCA", makeMovie, sounds, check};
}

}  // namespace

ROZUV_CONTENT_CLASS(GR2TOCAContent)

}  // namespace rz::content
