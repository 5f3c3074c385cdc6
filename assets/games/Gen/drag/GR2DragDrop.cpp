// The rozuv-2 card movies: two monsters cheer beside the play, the question hangs from the top,
// and the cards wait along the bottom. Between them, by activity: rows of question and answer
// slots, a word's letter tiles, a question picture with a place or two for the answer, a grid of
// cells, or an animal with two fact slots.

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <algorithm>
#include <map>
#include <set>

#include "DragScene.h"
#include "content/content_class.h"
#include "games/Gen/drag/GR2DragDropRounds.h"
#include "games/base/game_base.h"
#include "games/base/text_parts.h"
#include "kit/fit.h"
#include "kit/kit.h"
#include "kit/svg.h"

namespace rz::content {
namespace {

using build::At;
using build::ClipBuilder;
using build::MovieBuilder;
using build::SymbolId;
using kit::Size;
namespace pal = kit::palette;
namespace dd = games::dragdrop;

int cardsOf(const Activity& a)
{
    // atoi turns text that is no number into 0, and then no cards are placed. The movie and
    // check() both read the count here, so they share the default of 3.
    return std::atoi(a.arg("cards", "3").c_str());
}
int slotsOf(const Activity& a)
{
    return std::atoi(a.arg("slots", "3").c_str());
}

// Every entry of every set, in order.
std::vector<dd::Entry> entriesOf(const dd::Data& d)
{
    std::vector<dd::Entry> out;
    for (auto& s : d.sets) out.insert(out.end(), s.entries.begin(), s.entries.end());
    return out;
}

std::vector<std::string> unique(std::vector<std::string> v)
{
    // Keeps the first of equal words and the order they came in: cat, dog, cat gives cat, dog.
    // That order decides the frame numbers of pictures, so sorting here would renumber them.
    std::vector<std::string> out;
    for (auto& x : v) {
        if (std::find(out.begin(), out.end(), x) == out.end()) out.push_back(x);
    }
    return out;
}

// The two numbers of comparison v, from the activity's own list "7 3,4 9,...".
std::pair<std::string, std::string> comparisonOf(const Activity& a, int v)
{
    auto pairs = games::splitAt(a.arg("numbers"), ',');
    // v counts from 1. With "7 3,4 9", v = 2 picks "4 9" and gives "4" and "9"; a v outside the
    // list falls back to "0 0".
    std::string p = v >= 1 && size_t(v - 1) < pairs.size() ? pairs[size_t(v - 1)] : "0 0";
    size_t blank = p.find(' ');
    return {p.substr(0, blank), p.substr(blank + 1)};
}

// The sound each answer of a "who says it" picture makes: the third part of its entry
// ("1#cow#moo"), which the game itself never reads. Empty when the activity is of another kind.
std::map<std::string, std::string> soundsOf(const XmlElement& game)
{
    std::map<std::string, std::string> out;
    // Only the first OPTION element is read. An empty result is how the callers tell that the
    // activity is not of this kind.
    auto options = game.childrenNamed("OPTION");
    if (options.empty()) return out;
    for (auto& set : games::splitAt(options[0]->attr("ARR"), ',')) {
        size_t first = set.find('#'), second = set.find('#', first + 1);
        // Entries with fewer than two '#' are skipped, which leaves the map empty for ordinary
        // activities. In "1#cow#moo" the marks are at 1 and 5, giving "cow" and "moo".
        if (first == std::string::npos || second == std::string::npos) continue;
        // An animal listed twice keeps its last sound.
        out[set.substr(first + 1, second - first - 1)] = set.substr(second + 1);
    }
    return out;
}

// What is said when a "who says it" question is answered.
std::string saysLine(const std::string& who, const std::string& sound)
{
    // The label of the answered frame and the voice in sounds() both come from here, so their
    // wording stays the same.
    return fmt::format("the {} says {}", who, sound);
}

// The spoken part of a question voice whose name carries the game's markers: the text before
// `marker`, without the blank.
std::string spokenBefore(const std::string& question, char marker)
{
    // Cutting comes before the underscores go, because '_' can itself be the marker. With marker
    // '1', "the word is _1_" is cut to "the word is _", then loses the underscore and the blank at
    // its end.
    std::string s = question.substr(0, question.find(marker));
    s.erase(std::remove(s.begin(), s.end(), '_'), s.end());
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

std::string verbOf(std::string_view symbol)
{
    // Whatever is neither ">" nor "<" counts as equality; check() compares the symbols with the
    // numbers beforehand.
    return symbol == ">" ? "is more than" : symbol == "<" ? "is less than" : "is the same as";
}

// Holds one activity while its movie is built. build() chooses one layout by the activity's type,
// and the layout methods place their parts in the shared clip `bg`. The part names, such as
// "query1", "ans1" and "optn1", are what the game finds them by, so renaming one here means
// changing the game too.
struct Scene
{
    const Activity& a;
    MovieBuilder& mb;
    // Reads through a.game, so a Scene may be made only once the Game element is known to exist.
    // Members are initialised in the order they are declared, so `a` and `mb` have to stay above
    // `d` and `bg`.
    dd::Data d = dd::dataOf(*a.game);
    ClipBuilder bg = mb.clip();

    SymbolId picture(const std::string& word, Rect box)
    {
        return kit::picture(mb, drag::pictureName(word), box);
    }

    SymbolId dashed(Size s) { return drag::dashed(mb, s); }

    // A card: the face in "_inner" ("txt", or a frame per picture after an empty frame 1) and the
    // hidden key "questxt". It has two frames; the game shows the second.
    SymbolId card(Size s, const std::vector<std::string>& pictures, double text = 49)
    {
        // Two pictures make three frames: the empty one, then the first picture on 2 and the
        // second on 3. answer() numbers its pictures in the same way, so a card's frame number
        // fits the slot as well.
        ClipBuilder inner = mb.clip({}, pictures.empty() ? 1 : 1 + int(pictures.size()));
        if (pictures.empty()) {
            inner.place(
                drag::textField(mb, text, {-s.w / 2 + 10, -text * 0.68, s.w - 20, text * 1.36}),
                "txt");
        } else {
            for (size_t i = 0; i < pictures.size(); ++i) {
                int f = int(i) + 2;
                inner.place(
                    picture(pictures[i], {-s.w / 2 + 16, -s.h / 2 + 14, s.w - 32, s.h - 28}),
                    "picture", {}, f, f);
                inner.label(f, pictures[i]);
            }
        }
        // Faded to nothing but still placed, on all frames, so the key can be held there whichever
        // picture is showing.
        inner.place(drag::textField(mb, 32, {-60, -20, 120, 40}), "questxt", At().fade(0));
        // Each frame stops, or the clip would play on through all its pictures.
        for (int f = 1; f <= inner.frameCount(); ++f) inner.stopAt(f);
        ClipBuilder c = mb.clip({}, 2);
        c.place(drag::card(mb, s), "face");
        c.place(inner, "_inner");
        c.stopAt(1).stopAt(2);
        return c;
    }

    // A card that shows a picture above its word: two plain frames, then a frame per picture
    // named by its word, as the letter games' cards are told apart by their frames.
    SymbolId captionedCard(Size s, const std::vector<std::string>& pictures)
    {
        ClipBuilder c = mb.clip({}, 2 + int(pictures.size()));
        c.place(drag::card(mb, s), "face");
        for (size_t i = 0; i < pictures.size(); ++i) {
            // Pictures start at frame 3 here, one later than in card(), because two plain frames
            // come first.
            int f = int(i) + 3;
            c.place(picture(pictures[i], {-s.w / 2 + 20, -s.h / 2 + 12, s.w - 40, s.h - 66}),
                    "picture", {}, f, f);
            c.label(f, pictures[i]);
        }
        // The word sits in a clip of its own that spans all the frames, so changing the card's
        // frame leaves the text in place.
        ClipBuilder inner = mb.clip();
        inner.place(drag::textField(mb, 43, {-s.w / 2 + 6, s.h / 2 - 57, s.w - 12, 52}), "txt");
        inner.place(drag::textField(mb, 32, {-60, -20, 120, 40}), "questxt", At().fade(0));
        c.place(inner, "_inner");
        for (int f = 1; f <= c.frameCount(); ++f) c.stopAt(f);
        return c;
    }

    // A question slot: frame 1 the blank look, frame 2 a tile with its text; "txt" holds a key.
    // With pictures, a frame per picture follows, named by it.
    SymbolId query(Size s, const std::vector<std::string>& pictures, double text = 40,
                   bool positionText = false)
    {
        ClipBuilder q = mb.clip({}, 2 + int(pictures.size()));
        q.place(dashed(s), {}, {}, 1, 1);
        // The panel has a first frame but no last one: it stays behind the pictures from frame 3
        // on as well as behind the text on 2.
        q.place(drag::panel(mb, s, pal::skyPanel, pal::blueLip, 18), {}, {}, 2);
        for (size_t i = 0; i < pictures.size(); ++i) {
            int f = int(i) + 3;
            // A key that is to be seen needs a strip at the bottom, so the picture gives up 62 of
            // the height instead of 20. In a slot 150 high that leaves it 88.
            Rect room{-s.w / 2 + 14, -s.h / 2 + 10, s.w - 28, s.h - (positionText ? 62 : 20)};
            q.place(picture(pictures[i], room), "picture", {}, f, f);
            q.label(f, pictures[i]);
        }
        // The shown text is the "txt" inside "_inner", while the key is the "txt" of the slot
        // itself. The two share a name and differ only by their parent.
        q.place(drag::field(mb, text, {-s.w / 2 + 8, -text * 0.68, s.w - 16, text * 1.36}),
                "_inner");
        Rect key = positionText ? Rect{-s.w / 2 + 8, s.h / 2 - 56, s.w - 16, 48}
                                : Rect{-s.w / 2 + 8, -20, s.w - 16, 40};
        // With positionText the key is visible, larger and at the bottom. Otherwise it is there
        // but fully faded.
        q.place(drag::textField(mb, positionText ? 40 : 32, key, movie::Align::Centre,
                                positionText ? pal::ink : pal::ink, pal::skyPanel),
                "txt", At().fade(positionText ? 1 : 0));
        for (int f = 1; f <= q.frameCount(); ++f) q.stopAt(f);
        return q;
    }

    // An answer slot: empty on frame 1, filled on frame 2 with a word, or with the picture of the
    // card's frame number on the frames after it.
    SymbolId answer(Size s, const std::vector<std::string>& pictures, std::string_view caption)
    {
        ClipBuilder c = mb.clip({}, 2 + int(pictures.size()));
        c.place(dashed(s), {}, {}, 1, 1);
        c.place(drag::panel(mb, s, pal::rightFace, pal::rightLip, 18), {}, {}, 2);
        for (size_t i = 0; i < pictures.size(); ++i) {
            int f = int(i) + 2;  // numbered as the cards' pictures
            c.place(picture(pictures[i], {-s.w / 2 + 14, -s.h / 2 + 10, s.w - 28, s.h - 20}),
                    "picture", {}, f, f);
        }
        // The word is for slots without pictures, and it is limited to frame 2 so that the empty
        // look on frame 1 shows no text.
        if (pictures.empty())
            c.place(drag::field(mb, 44, {-s.w / 2 + 6, -32, s.w - 12, 64}), "_inner", {}, 2, 2);
        // The caption stands above the slot, outside its outline: its box ends 4 above the top
        // edge. An empty caption places nothing.
        if (!caption.empty())
            c.place(kit::label(mb, caption, 38, pal::ink, movie::Align::Centre,
                               {-s.w / 2, -s.h / 2 - 52, s.w, 48}, pal::paper),
                    "caption");
        c.place(drag::textField(mb, 32, {-60, -20, 120, 40}), "txt", At().fade(0));
        for (int f = 1; f <= c.frameCount(); ++f) c.stopAt(f);
        return c;
    }

    SymbolId character(std::string_view shape, std::string_view colour)
    {
        ClipBuilder m = mb.clip({}, 3);
        // The two arrays run in parallel: frame 2 plays "cheer" under the label "victory", frame 3
        // "droop" under "no_no". An act added to one needs its label in the other and a larger
        // frame count.
        const char* acts[] = {"idle", "cheer", "droop"};
        const char* labels[] = {"idle", "victory", "no_no"};
        for (int f = 1; f <= 3; ++f) {
            m.place(kit::monsterAct(mb, shape, colour, acts[f - 1]), "pirate", {}, f, f);
            m.label(f, labels[f - 1]).stopAt(f);
        }
        return m;
    }

    void row(SymbolId s, std::string_view prefix, int n, double y, double gap)
    {
        // Centres the row on x = 0: three at a gap of 240 stand at -240, 0 and 240, four at 200 at
        // -300, -100, 100 and 300. Dividing by 2.0 matters, since whole-number division would push
        // an even row half a gap aside. Names count from 1.
        for (int i = 0; i < n; ++i)
            bg.place(s, fmt::format("{}{}", prefix, i + 1), At((i - (n - 1) / 2.0) * gap, y));
    }

    std::vector<std::string> frames() const
    {
        // The position in this list settles which frame a picture gets, so everything that must
        // agree on frames has to use the same list.
        std::vector<std::string> v;
        for (auto& e : entriesOf(d)) v.push_back(e.frame);
        return unique(v);
    }
    std::vector<std::string> texts() const
    {
        // Covers the entries' own texts. Words from d.wrong are not among them, and whoSaysIt()
        // adds those itself.
        std::vector<std::string> v;
        for (auto& e : entriesOf(d)) v.push_back(e.text);
        return unique(v);
    }

    void slots()
    {
        int n = slotsOf(a), cards = cardsOf(a);
        const dd::Type& t = dd::typeOf(d.type);
        bool framePictures = t.show == dd::Show::Frames, cardPictures = t.pictureCards;
        Size s{200, 130};
        if (framePictures) s = {200, 170};
        // Questions and answers share the count and the gap of 240, so each answer slot stands
        // straight below its question.
        row(query(s, framePictures ? frames() : std::vector<std::string>{}), "query", n, -150, 240);
        // Cards and answer slots get the same texts() list, which is what makes their picture
        // frames agree.
        row(answer({200, 120}, cardPictures ? texts() : std::vector<std::string>{}, ""), "ans", n,
            40, 240);
        Size c = cardPictures ? Size{180, 150} : Size{210, 110};
        // More than three cards are made 180 wide and set 200 apart, leaving 20 between them; up
        // to three keep a gap of 250.
        if (cards > 3) c.w = 180;
        row(card(c, cardPictures ? texts() : std::vector<std::string>{}), "optn", cards, 240,
            cards > 3 ? 200 : 250);
    }

    void word()
    {
        int n = slotsOf(a);
        // Tiles 104 wide at a gap of 116 stand 12 apart and read as one word. This layout places
        // no "ans" slots.
        row(query({104, 116}, {}, 60), "query", n, -110, 116);
        row(card({140, 130}, {}, 64), "optn", cardsOf(a), 210, 190);
    }

    // The question picture: two frames per question, the question and then its answer, labelled
    // by what is said when it is answered; or a frame per question with two places to fill.
    void onePicture()
    {
        bool pair = a.arg("places") == "2";
        auto entries = entriesOf(d);
        // An activity with sounds is handed over whole, before any frames are made for the other
        // two kinds.
        if (auto sounds = soundsOf(*a.game); !sounds.empty()) return whoSaysIt(entries, sounds);
        int count = 0;
        // The highest frame number sets the length, not the number of entries, as several entries
        // may share a number or leave one out.
        for (auto& e : entries) count = std::max(count, std::atoi(e.frame.c_str()));
        ClipBuilder q = mb.clip({}, pair ? count : 2 * count);
        q.place(kit::signBoard(mb, {560, 220}), "sign");
        for (auto& e : entries) {
            int v = std::atoi(e.frame.c_str());
            if (pair) {
                // "3_5": the numbers from one before 3 to one after 5, 3 and 5 left out.
                int first = std::atoi(e.text.c_str());
                // atoi stops at the underscore, so "3_5" gives 3 and the row reads 2 3 4 5 6.
                // Places 1 and 3, counted from 0, are then the 3 and the 5 to be filled in.
                std::vector<std::string> shown;
                for (int k = -1; k <= 3; ++k) shown.push_back(std::to_string(first + k));
                std::string spoken = fmt::format("{}", fmt::join(shown, " "));
                for (int k = 0; k < 5; ++k) {
                    double x = -220 + 110 * k;
                    if (k == 1 || k == 3) {
                        q.place(dashed({90, 96}), {}, At(x, 0), v, v);
                        // "num1" and "num2" are unseen shapes that give each place its bounds, and
                        // "num3" and "num4" are the empty text fields over them.
                        q.place(mb.shape(build::roundRect({-45, -48, 90, 96}, 0, pal::white)),
                                k == 1 ? "num1" : "num2", At(x, 0).fade(0), v, v);
                        q.place(drag::textField(mb, 56, {-50, -36, 100, 72}),
                                k == 1 ? "num3" : "num4", At(x, 0), v, v);
                    } else {
                        q.place(kit::label(mb, shown[size_t(k)], 56, pal::ink, movie::Align::Centre,
                                           {-50, -36, 100, 72}),
                                "number", At(x, 0), v, v);
                    }
                }
                // The label holds the full row, missing numbers included. sounds() puts its
                // voice's name together by the same steps, so a change to one belongs in the
                // other.
                q.label(v, spoken).stopAt(v);
                continue;
            }
            // The symbol to find stands between two numbers the entry's frame names.
            auto numbers = comparisonOf(a, v);
            // Comparison v takes frames 2v - 1 and 2v. With numbers "7 3,4 9", v = 2 and "<",
            // frame 3 shows 4 and 9 around a dashed place and is labelled "question 2"; frame 4
            // shows the symbol and is labelled "4 is less than 9".
            for (int f : {2 * v - 1, 2 * v}) {
                q.place(kit::label(mb, numbers.first, 72, pal::ink, movie::Align::Centre,
                                   {-90, -44, 180, 88}),
                        "left", At(-170, 0), f, f);
                q.place(kit::label(mb, numbers.second, 72, pal::ink, movie::Align::Centre,
                                   {-90, -44, 180, 88}),
                        "right", At(170, 0), f, f);
                if (f == 2 * v)
                    q.place(kit::label(mb, e.text, 80, pal::blueLip, movie::Align::Centre,
                                       {-60, -48, 120, 96}),
                            "symbol", At(0, 0), f, f);
            }
            q.place(dashed({120, 110}), {}, At(0, 0), 2 * v - 1, 2 * v - 1);
            std::string said = verbOf(e.text);
            q.label(2 * v - 1, fmt::format("question {}", v)).stopAt(2 * v - 1);
            q.label(2 * v, fmt::format("{} {} {}", numbers.first, said, numbers.second))
                .stopAt(2 * v);
        }
        // An unseen shape as large as the dashed place, kept through all frames. A pair has "num1"
        // and "num2" for this instead.
        if (!pair)
            q.place(mb.shape(build::roundRect({-60, -55, 120, 110}, 0, pal::white)), "txt",
                    At().fade(0));
        bg.place(q, "clipQues", At(0, -80));
        row(card({150, 130}, {}, 64), "optn", cardsOf(a), 230, 200);
        bg.place(kit::hintHand(mb), "hand1", At(0, 230));
    }

    // A speech bubble with an animal's sound, and a place for the card of the animal that makes
    // it; the answered frame shows the animal there. The question's words and its voice wait in
    // "question" and "qsound" for the game to read.
    void whoSaysIt(const std::vector<dd::Entry>& entries,
                   const std::map<std::string, std::string>& sounds)
    {
        int count = 0;
        for (auto& e : entries) count = std::max(count, std::atoi(e.frame.c_str()));
        ClipBuilder q = mb.clip({}, 2 * count);
        q.place(kit::signBoard(mb, {560, 220}), "sign");
        using namespace kit::svg;
        // Spelled out in full because the member picture() would otherwise hide the one from
        // kit::svg. The bubble is drawn once and placed on all the frames.
        SymbolId bubble = kit::svg::picture(
            mb, {-150, -80, 300, 180},
            rect({-140, -70, 280, 130}, 60, fill(pal::white),
                 " stroke=\"#2b2a4c\" stroke-width=\"5\"") +
                path("M-60 58L-90 100L-20 60Z", fill(pal::white),
                     " stroke=\"#2b2a4c\" stroke-width=\"5\" stroke-linejoin=\"round\""));
        for (auto& e : entries) {
            int v = std::atoi(e.frame.c_str());
            // at() throws for an animal without a sound; check() reports such an entry as making
            // no sound.
            std::string sound = sounds.at(e.text);
            std::string shout = sound;
            // Only the bubble's copy gets the capital, so "moo" is shown as "Moo!" while the
            // hidden fields keep "moo". The cast to uint8_t is needed because toupper is undefined
            // for negative chars, and the test guards an empty sound.
            if (!shout.empty()) shout[0] = char(std::toupper(uint8_t(shout[0])));
            for (int f : {2 * v - 1, 2 * v}) {
                q.place(bubble, "bubble", At(-120, -10), f, f);
                q.place(kit::label(mb, shout + "!", 52, pal::ink, movie::Align::Centre,
                                   {-130, -44, 260, 80}, pal::white),
                        "sound", At(-120, -20), f, f);
            }
            q.place(dashed({170, 170}), {}, At(160, 0), 2 * v - 1, 2 * v - 1);
            q.place(kit::label(mb, "?", 80, pal::ink, movie::Align::Centre, {-40, -50, 80, 100},
                               pal::paper),
                    "mark", At(160, 0), 2 * v - 1, 2 * v - 1);
            // Places text that can be read but not seen, on the question frame alone.
            auto hidden = [&](const std::string& text, std::string_view name) {
                q.place(
                    kit::label(mb, text, 34, pal::ink, movie::Align::Centre, {-100, -20, 200, 40}),
                    name, At().fade(0), 2 * v - 1, 2 * v - 1);
            };
            hidden(sound + "?", "question");
            // Holds the bare sound, which is also the name that sounds() gives the voice for PLAY
            // 3.
            hidden(sound, "qsound");
            q.place(picture(e.text, {-80, -80, 160, 160}), "answer", At(160, 0), 2 * v, 2 * v);
            q.label(2 * v - 1, fmt::format("question {}", v)).stopAt(2 * v - 1);
            q.label(2 * v, saysLine(e.text, sound)).stopAt(2 * v);
        }
        // Slightly larger than the dashed place, 180 against 170, and centred on it at x = 160.
        q.place(mb.shape(build::roundRect({-90, -90, 180, 180}, 0, pal::white)), "txt",
                At(160, 0).fade(0));
        bg.place(q, "clipQues", At(0, -80));
        // The wrong list's animals are dealt as cards too.
        std::vector<std::string> animals = texts();
        animals.insert(animals.end(), d.wrong.begin(), d.wrong.end());
        // unique() runs over both lists together, so an animal that is right in one question and
        // wrong in another still has a single frame.
        row(captionedCard({170, 190}, unique(animals)), "optn", cardsOf(a), 230, 210);
        bg.place(kit::hintHand(mb), "hand1", At(0, 230));
    }

    void grid()
    {
        auto entries = entriesOf(d);
        // Cells, cards and question slots are all made from this one list, so a picture has the
        // same index in each of them.
        std::vector<std::string> pics = texts();
        ClipBuilder g = mb.clip();
        const double cell = 170;
        const char* rows = "ABC";
        for (int r = 0; r < 3; ++r) {
            g.place(kit::label(mb, std::string(1, rows[r]), 40, pal::ink, movie::Align::Centre,
                               {-30, -24, 60, 48}),
                    "rowName", At(-cell * 1.5 - 36, (r - 1) * cell));
            for (int c = 0; c < 3; ++c) {
                // Letters go down and digits across: r = 1 and c = 2 give "grid_B3", one cell to
                // the right of the centre.
                std::string name = fmt::format("{}{}", rows[r], c + 1);
                ClipBuilder cl = mb.clip({}, 1 + int(pics.size()));
                cl.place(
                    drag::panel(mb, {cell - 10, cell - 10}, pal::mintPanel, pal::rightLip, 12));
                // Frame 1 of a cell stays a bare panel; the first picture is on frame 2, as on the
                // cards below.
                for (size_t i = 0; i < pics.size(); ++i) {
                    int f = int(i) + 2;
                    cl.place(picture(pics[i], {-60, -60, 120, 120}), "picture", {}, f, f);
                }
                for (int f = 1; f <= cl.frameCount(); ++f) cl.stopAt(f);
                g.place(cl, "grid_" + name, At((c - 1) * cell, (r - 1) * cell));
            }
        }
        for (int c = 0; c < 3; ++c)
            g.place(kit::label(mb, std::to_string(c + 1), 40, pal::ink, movie::Align::Centre,
                               {-30, -24, 60, 48}),
                    "columnName", At((c - 1) * cell, -cell * 1.5 - 36));
        bg.place(g, "grid", At(-10, 80));
        // Cards and question slots are pictures: a frame each after a plain frame 1, numbered as
        // the cells' frames.
        ClipBuilder cd = mb.clip({}, 1 + int(pics.size()));
        cd.place(drag::card(mb, {112, 112}), "face");
        for (size_t i = 0; i < pics.size(); ++i) {
            int f = int(i) + 2;
            cd.place(picture(pics[i], {-42, -42, 84, 84}), "picture", {}, f, f);
            cd.label(f, pics[i]);
        }
        cd.place(drag::textField(mb, 32, {-50, -20, 100, 40}), "txt", At().fade(0));
        for (int f = 1; f <= cd.frameCount(); ++f) cd.stopAt(f);
        // Cards go down the left side from a fixed top, at -165, -15 and 135 for three. The column
        // is not centred, so further cards extend it downwards.
        for (int i = 0; i < cardsOf(a); ++i)
            bg.place(cd, fmt::format("optn{}", i + 1), At(-420, -165 + 150 * i));
        // query() has two plain frames, so its pictures begin at 3 while those of the cards begin
        // at 2. The labels, being the picture names, are the same in both. The visible key is
        // turned on here, below the picture.
        SymbolId q = query({170, 150}, pics, 36, true);
        for (int i = 0; i < slotsOf(a); ++i)
            bg.place(q, fmt::format("query{}", i + 1), At(390, -160 + 160 * i));
    }

    void facts()
    {
        // There is no empty frame in this clip: the first animal is on frame 1, so frame numbers
        // here are one lower than in the card clips.
        ClipBuilder img = mb.clip({}, int(frames().size()));
        img.place(kit::signBoard(mb, {250, 200}), "sign");
        auto f = frames();
        for (size_t i = 0; i < f.size(); ++i) {
            int fr = int(i) + 1;
            img.place(picture(f[i], {-110, -90, 220, 180}), "picture", {}, fr, fr);
            img.label(fr, f[i]).stopAt(fr);
        }
        bg.place(img, "clipImage", At(-270, -60));
        bg.place(query({250, 90}, {}, 48), "query1", At(-270, -250));
        auto captions = games::splitAt(a.arg("captions", "Legs,Body"), ',');
        // d.K - 2 slots are made, the number that check() passes on as answers. For a K of 4 they
        // stand at -170 and 20. A slot beyond the captions given gets an empty one, and answer()
        // then draws none.
        for (int j = 0; j < d.K - 2; ++j)
            bg.place(answer({260, 110}, {}, j < int(captions.size()) ? captions[size_t(j)] : ""),
                     fmt::format("ans{}", j + 1), At(230, -170 + 190 * j));
        row(card({220, 110}, {}, 43), "optn", cardsOf(a), 250, 250);
    }

    void build()
    {
        bg.place(kit::backdrop(mb, a.arg("backdrop", "meadow")), "backdrop");
        // The cheering pair stands in the bottom corners of the central 4:3, clear of the cards.
        bg.place(character("egg", "purple"), "mainChar1", At(-440, 352).scale(0.4));
        bg.place(character("blob", "orange"), "mainChar2", At(440, 352).scale(0.4));
        const dd::Type& t = dd::typeOf(d.type);
        // The order of these tests decides when a type answers to several: letters win over a
        // single picture, that over the grid, and that over the lists of facts. slots() takes
        // whatever is left.
        if (t.show == dd::Show::Letters)
            word();
        else if (t.onePicture)
            onePicture();
        else if (t.show == dd::Show::Grid)
            grid();
        else if (t.answerLists)
            facts();
        else
            slots();
        ClipBuilder q = mb.clip();
        // Bar and text must be given the same width, since barText() measures its margins from it.
        q.place(drag::barArt(mb, 900));
        q.place(drag::barText(mb, 900), "txt");
        // barArt() draws downwards from its own y = 0, so at -384 the bar covers -384 to -280.
        bg.place(q, "question", At(0, -384));
        bg.place(kit::star(mb, 170), "starAnim");

        ClipBuilder root = mb.clip();
        // The celebration is placed beside "bg" in the root, not inside it, so it is no part of
        // what happens to that clip.
        root.place(bg, "bg");
        root.place(kit::roundCelebration(mb, 300), "vicAnim");
        mb.setRoot(root);
    }
};

void makeMovie(const Activity& a, MovieBuilder& mb)
{
    // Must come before the Scene is made, as its initialiser already dereferences a.game.
    if (!a.game) throw std::runtime_error("it has no Game element");
    Scene{a, mb}.build();
}

// The rozuv-2 voices say their file's phrase, as every rozuv-2 game makes them.
SoundNeed pryl(const std::string& name, std::string)
{
    // The name is used twice: voiceFile() makes the file from it, and it is passed on unchanged as
    // the words.
    return {SoundNeed::Kind::Voice, games::voiceFile(name, games::pryl), name, VoiceStyle::Pryl};
}

// Lists the music first, then the voices that ask, then those that follow an answer. Which of them
// apply depends on PLAY, the type and the subtype. Entries that repeat a word add its voice again,
// as nothing is filtered here. The Game element has to exist.
std::vector<SoundNeed> sounds(const Activity& a)
{
    const XmlElement& g = *a.game;
    dd::Data d = dd::dataOf(g);
    const dd::Type& t = dd::typeOf(d.type);
    std::vector<SoundNeed> out{drag::music(g.attr("bgSnd"))};
    // Takes the name exactly as given, while say() below lower-cases it first. The choice changes
    // the voice's file name, so the two cannot be swapped freely.
    auto said = [&](std::string name, std::string text) {
        out.push_back(pryl(name, std::move(text)));
    };
    std::string play = g.attr("PLAY"), q = g.attr("QUESTION");
    auto entries = entriesOf(d);
    auto say = [&](const std::string& w) { said(games::lowerCase(w), w); };
    auto sounds = soundsOf(g);
    if (play == "1") {
        said(games::lowerCase(g.attr("instructionsnd")), g.attr("instructionsnd"));
    } else if (play == "2") {
        // The question up to its blank, then the round's first word, then what to do with it.
        said(games::lowerCase(q), spokenBefore(q, '1'));
        // Letter games ask by the first letter alone: a frame of "cat" adds the voice "c".
        for (auto& e : entries) say(t.deal == dd::Deal::Letters ? e.frame.substr(0, 1) : e.frame);
        // Both a missing nextInstruction and the word "no" mean that nothing follows.
        if (std::string next = g.attr("nextInstruction"); !next.empty() && next != "no") say(next);
    } else if (play == "3") {
        said(games::lowerCase(q), spokenBefore(q, '_'));
        for (auto& [who, sound] : sounds) said(sound, sound + "!");
    } else {
        // One voice per set, with the header joined straight to the question. A blank between them
        // has to come from the data.
        for (auto& s : d.sets) said(games::lowerCase(q + s.header), q + s.header);
    }
    const dd::Subtype& sub = dd::subtypeOf(d.subtype);
    if (sub.saysFirstSlot || a.game->attr("SAYWORD") == "true") {
        for (auto& e : entries) say(e.frame);
    }
    if (t.onePicture) {
        bool pair = a.arg("places") == "2";
        for (auto& e : entries) {
            if (pair) {
                int first = std::atoi(e.text.c_str());
                std::vector<std::string> shown;
                // The same five numbers that onePicture() writes into the frame's label: "3_5"
                // gives "2 3 4 5 6".
                for (int k = -1; k <= 3; ++k) shown.push_back(std::to_string(first + k));
                say(fmt::format("{}", fmt::join(shown, " ")));
            }
        }
        if (!sounds.empty()) {
            for (auto& [who, sound] : sounds) say(saysLine(who, sound));
        } else if (!pair) {
            for (auto& e : entries) {
                auto [l, r] = comparisonOf(a, std::atoi(e.frame.c_str()));
                // Built like the label of the answered frame, so "7 3" with ">" becomes "7 is more
                // than 3".
                say(fmt::format("{} {} {}", l, verbOf(e.text), r));
            }
        }
    } else if (t.show == dd::Show::Grid || sub.rightVoice == dd::RightVoice::Praise) {
        // These kinds answer with the shared phrases, so no voice is added for the single entries.
        for (auto& p : games::rightArrayPhrases) said(p, p);
    } else if (sub.rightVoice == dd::RightVoice::WholeWord ||
               sub.rightVoice == dd::RightVoice::WholeWordAtLast) {
        for (auto& e : entries) said(e.frame, e.frame);
    } else if (sub.rightVoice == dd::RightVoice::SlotAndCard) {
        // Slot and card are joined without a blank, so "c" and "at" make "cat".
        for (auto& e : entries) said(e.frame + e.text, e.frame + e.text);
    } else if (t.answerLists) {
        for (auto& l : d.answerLists) {
            // Starts at 1 because the first item of each list is not voiced, and the same goes for
            // d.wrong in this branch. The last branch reads d.wrong from its beginning.
            for (size_t i = 1; i < l.size(); ++i) say(l[i]);
        }
        for (size_t i = 1; i < d.wrong.size(); ++i) say(d.wrong[i]);
    } else {
        for (auto& e : entries) say(e.text);
        if (d.K == 2) {
            for (auto& w : d.wrong) say(w);
        }
    }
    return out;
}

// Gathers all the problems it finds instead of stopping at the first; an empty list means the
// activity passes. Without a Game element it returns at once, since everything after reads from
// it.
std::vector<std::string> check(const Activity& a)
{
    if (!a.game) return {"it has no Game element"};
    const XmlElement& g = *a.game;
    dd::Data d = dd::dataOf(g);
    int cards = cardsOf(a), slots = slotsOf(a);
    const dd::Type& t = dd::typeOf(d.type);
    // Counts the places as the layouts do: d.K - 2 for facts, and otherwise the slots. The grid is
    // the exception, where the number of cards is used.
    int answers = t.answerLists ? d.K - 2 : t.show == dd::Show::Grid ? cards : slots;
    // A LOOP below 1 is checked as a single round.
    int rounds = std::max(1, g.intAttr("LOOP"));
    std::vector<std::string> out = dd::checkData(d, cards, answers, slots, rounds,
                                                 a.arg("places") == "2", g.intAttr("OPTIONS"));
    // drag::music() would turn an empty name into plain ".mp3", so it is caught here.
    if (g.attr("bgSnd").empty()) out.push_back("it names no music (bgSnd)");
    drag::checkLook(a, out);
    auto needs = [&](const std::string& w) {
        if (!drag::hasPictureFor(w)) out.push_back(fmt::format("no picture for {}", w));
    };
    for (auto& e : entriesOf(d)) {
        // Asks just for what the layouts draw: the frame's picture for picture questions and
        // facts, the text's picture for picture cards and the grid.
        if (t.show == dd::Show::Frames || t.answerLists) needs(e.frame);
        if (t.pictureCards || t.show == dd::Show::Grid) needs(e.text);
    }
    auto sounds = soundsOf(g);
    for (auto& e : entriesOf(d)) {
        if (sounds.empty()) break;
        if (!sounds.count(e.text)) out.push_back(fmt::format("{} makes no sound", e.text));
        needs(e.text);
    }
    for (auto& w : d.wrong) {
        // In a question of sounds the wrong animals are dealt as cards too, so they need pictures
        // as much as the right ones.
        if (!sounds.empty()) needs(w);
    }
    // This test and the next tie the two together in both directions: sounds need PLAY 3, and PLAY
    // 3 needs a single picture with sounds.
    if (!sounds.empty() && g.attr("PLAY") != "3")
        out.push_back("a question of sounds reads them with PLAY 3");
    if (g.attr("PLAY") == "3" && (!t.onePicture || sounds.empty()))
        out.push_back("PLAY 3 reads its question from a picture of sounds");
    if (t.onePicture && a.arg("places") != "2" && sounds.empty()) {
        auto pairs = games::splitAt(a.arg("numbers"), ',');
        for (auto& e : entriesOf(d)) {
            size_t v = size_t(std::atoi(e.frame.c_str()));
            // Text that is no number becomes 0, and a negative one turns into a huge size_t, so
            // both are reported here before pairs is indexed.
            if (v == 0 || v > pairs.size()) {
                out.push_back(fmt::format("no numbers for comparison {}", e.frame));
                continue;
            }
            // The zeros matter: sscanf leaves a number it cannot read untouched, and it then
            // counts as 0.
            int l = 0, r = 0;
            std::sscanf(pairs[v - 1].c_str(), "%d %d", &l, &r);
            // For "4 9" the truth is "<", so an entry with ">" is reported as "4 9 is not >".
            std::string truth = l > r ? ">" : l < r ? "<" : "=";
            if (truth != e.text) out.push_back(fmt::format("{} is not {}", pairs[v - 1], e.text));
        }
    }
    return out;
}

ContentClass GR2DragDropContent()
{
    // Given by position: the class name, then the functions that build the movie, list its sounds
    // and check its data.
    return {"Gen_GR2DragDrop", makeMovie, sounds, check};
}

}  // namespace

ROZUV_CONTENT_CLASS(GR2DragDropContent)

}  // namespace rz::content
