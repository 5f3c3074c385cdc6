/*
 * Runs a tapping game in which a round shows a question and a board of objects, and is solved once
 * as many right objects have been tapped as were drawn. A row of the activity table decides how
 * the objects look and how their values are drawn. The functions in the inner namespace draw,
 * judge and check a round as plain data, and the class methods put the result on the stage.
 * generateRound keeps the drawn Round in round_, and later taps are judged by the value read back
 * from the tapped object, not by its place. Rights are drawn ahead of wrongs, so the options must
 * be shuffled before they are shown.
 */
#include "games/Gen/tap/TOMCA.h"

#include <fmt/format.h>
#include <algorithm>
#include <set>

#include "games/base/text_parts.h"

namespace rz::games {

ROZUV_GAME(Gen, Gen_TOMCA, RootHomeElementAndFolder)

namespace tomca {

namespace {

using L = Look;
using D = Draw;

// clang-format off
constexpr Activity table[] = {
    {"EvenOdd",         L::Marked,  D::EvenOdd},
    {"NUMBER50",        L::Marked,  D::Threshold},
    {"2DShapes",        L::Picture, D::Lists},
    {"3DShapes",        L::Picture, D::Lists},
    {"carnivores",      L::Picture, D::Lists},
    {"herbivores",      L::Picture, D::Lists},
    {"unhealthyfood",   L::Picture, D::Lists},
    {"healthyfood",     L::Picture, D::Lists},
    {"nonlivingthings", L::Picture, D::Lists},
    {"livingthings",    L::Picture, D::Lists},
    {"vegetable",       L::Picture, D::Lists},
    {"fruits",          L::Picture, D::Lists},
    {"blends",          L::Marked,  D::Blend},
    {"Singular",        L::Marked,  D::Lists},
    {"plural",          L::Marked,  D::Lists},
    {"present",         L::Marked,  D::Lists},
    {"past",            L::Marked,  D::Lists},
    {"future",          L::Marked,  D::Lists},
};
// clang-format on

const std::vector<std::string>& list(const Data& d, size_t i)
{
    // Static, so that a reference can be returned for a list that does not exist; callers then see
    // an empty list.
    static const std::vector<std::string> none;
    return i < d.lists.size() ? d.lists[i] : none;
}

// Reads the first list as a range with both ends included. A list of the wrong form leaves lo and
// hi untouched, so callers that ignore the result set both to 0 beforehand; a reversed pair is
// stored but still gives false.
bool rangeOf(const Data& d, int& lo, int& hi)
{
    auto& l = list(d, 0);
    if (l.size() != 2 || !wholeNumber(l[0]) || !wholeNumber(l[1])) return false;
    lo = std::stoi(l[0]);
    hi = std::stoi(l[1]);
    return lo <= hi;
}

// Both ends are included, and lo above hi gives an empty list: numbers(1, 0) holds nothing.
std::vector<std::string> numbers(int lo, int hi)
{
    std::vector<std::string> out;
    for (int v = lo; v <= hi; ++v) out.push_back(std::to_string(v));
    return out;
}

// The instruction's file name: lower-cased, its first "-" read as a blank.
Voice spokenEntry(std::string_view entry)
{
    std::string name = lowerCase(entry);
    if (size_t dash = name.find('-'); dash != std::string::npos) name[dash] = ' ';
    return {name, Folder::Game};
}

const std::string lessThan = "Tap on all the numbers which are less than ";
const std::string moreThan = "Tap on all the numbers which are more than ";
// These name the sentence without its number. The number follows as a second voice, so one
// recording serves all thresholds.
const Voice lessVoice{"tap on all the numbers which are less than...", Folder::Game};
const Voice moreVoice{"tap on all the numbers which are more than...", Folder::Game};

// Draws a value of `from` that is not yet among the round's values and passes `ok`. A draw the
// data cannot satisfy is not retried for ever: after a bounded number of tries the first value
// that fits is taken, and when none fits the round says so and takes the last draw.
template <typename Ok>
std::string drawNew(Random& r, const std::vector<std::string>& from, Round& round, Ok ok,
                    std::string_view what)
{
    // Must come before any draw, since there would be no index to pick. The empty string returned
    // is still added as an option, so the round keeps its number of values.
    if (from.empty()) {
        round.trouble += fmt::format("{}: nothing to draw from; ", what);
        return {};
    }
    // Looks at all options so far, rights and wrongs alike, so that a value does not appear twice
    // on the board.
    auto fits = [&](const std::string& v) {
        return ok(v) && !ChkIsNumPresent(v, round.optionArray);
    };
    auto draw = [&] { return from[size_t(randomRange(r, 0, int(from.size()) - 1))]; };
    // drawUntil may give up and hand back a value that does not fit, which is why the result is
    // tested again.
    std::string v = drawUntil<std::string>(draw, fits);
    if (fits(v)) return v;
    // Walking the list in order finds a last remaining value that the random tries happened to
    // miss.
    for (auto& c : from) {
        if (fits(c)) return c;
    }
    round.trouble += fmt::format("{}: no new value fits, took {}; ", what, v);
    return v;
}

// Adds n values to the options. Each is stored before the next is drawn, which is how drawNew
// knows what is already taken.
void drawSome(Random& r, const std::vector<std::string>& from, int n, Round& round,
              std::string_view what, const std::function<bool(const std::string&)>& ok)
{
    for (int i = 0; i < n; ++i) round.optionArray.push_back(drawNew(r, from, round, ok, what));
}

// For sources that are already sorted into right and wrong, where a value need only be new.
const auto any = [](const std::string&) { return true; };

// Each draw adds the round's rights and then its wrongs to the options, and writes its header
// with the key words to colour and its instruction.

void drawEvenOdd(Random& r, const Data& d, int wrongs, Round& round)
{
    int lo = 0, hi = 0;
    rangeOf(d, lo, hi);
    bool even = randomRange(r, 0, 1) == 1;
    round.ODDEVENTYPE = even ? "EVEN" : "ODD";
    auto all = numbers(lo, hi);
    auto parity = [](bool wantEven) {
        // wantEven is captured by value because the returned test outlives the call that made it.
        return [wantEven](const std::string& v) { return (std::stoi(v) % 2 == 0) == wantEven; };
    };
    drawSome(r, all, round.rights, round, "a right number", parity(even));
    drawSome(r, all, wrongs, round, "a wrong number", parity(!even));
    std::string mode = lowerCase(round.ODDEVENTYPE);
    // No blank is put between the parts, so Question has to end with its own. The header also
    // becomes the name of the instruction voice below, so a change of wording here asks for a
    // different recording.
    round.header = d.Question + mode + " numbers";
    int at = characters(d.Question);
    // The colour starts one character before the word, or at 0 when Question is empty. With a
    // Question of 15 characters and the mode "even", the key is {14, 19}.
    round.key = {std::max(0, at - 1), at + characters(mode)};
    round.instArr = {spokenEntry(round.header)};
}

void drawThreshold(Random& r, const Data& d, int wrongs, Round& round)
{
    int lo = 0, hi = 0;
    rangeOf(d, lo, hi);
    // The range counts tens: a draw of 4 gives the threshold 40.
    int n = 10 * randomRange(r, lo, hi);
    bool above = randomRange(r, 0, 1) == 1;
    round.ODDEVENTYPE = above ? "above" : "below";
    round.MultipleOF = n;
    // The threshold itself is in neither list, as it is neither more nor less. For 40 the lists
    // are 41 to 99 and 1 to 39.
    auto high = numbers(n + 1, 99), low = numbers(1, n - 1);
    drawSome(r, above ? high : low, round.rights, round, "a right number", any);
    drawSome(r, above ? low : high, wrongs, round, "a wrong number", any);
    round.header = (above ? moreThan : lessThan) + std::to_string(n);
    const std::string& prefix = above ? moreThan : lessThan;
    // Finds where "more" or "less" begins, so that the colour runs from there through the number.
    // Either word starts after 33 characters, so with the threshold 40 the key is {33, 45}.
    int from = characters(prefix.substr(0, prefix.find(above ? "more" : "less")));
    round.key = {from, characters(round.header)};
    round.instArr = {above ? moreVoice : lessVoice, {std::to_string(n), Folder::Shared}};
}

void drawFromLists(Random& r, const Data& d, int wrongs, Round& round)
{
    // The whole first list is kept, not just the words drawn, because isRight searches it. A word
    // standing in both lists would therefore be judged right even when it was drawn as a wrong
    // one; checkData reports such words.
    round.Array1 = list(d, 0);
    drawSome(r, list(d, 0), round.rights, round, "a right word", any);
    drawSome(r, list(d, 1), wrongs, round, "a wrong word", any);
    round.header = d.Question + d.Question2;
    int at = characters(d.Question);
    // Colours from one character before Question2 to the end of the header.
    round.key = {std::max(0, at - 1), characters(round.header)};
    round.instArr = {spokenEntry(round.header)};
}

void drawBlend(Random& r, const Data& d, int wrongs, Round& round)
{
    int count = int(d.lists.size());
    int first = randomRange(r, 0, count - 1);
    // The wrong words come from a different group than the right ones. With a single group no draw
    // can differ, so the same group serves for both and the round notes it as trouble.
    int second = drawUntil<int>([&] { return randomRange(r, 0, count - 1); },
                                [&](int g) { return g != first; });
    if (second == first) round.trouble += "a second blend: there is only one; ";
    auto& asked = list(d, size_t(first));
    auto& other = list(d, size_t(second));
    std::string blend = asked.empty() ? std::string() : asked[0];
    // A group's first entry is the blend itself and the rest are its words: "bl,blue,black" leaves
    // blue and black. The min keeps the iterator within an empty group.
    round.Array1.assign(asked.begin() + std::min<size_t>(1, asked.size()), asked.end());
    std::vector<std::string> others(other.begin() + std::min<size_t>(1, other.size()), other.end());
    drawSome(r, round.Array1, round.rights, round, "a word with the blend", any);
    drawSome(r, others, wrongs, round, "a word without it", any);
    round.header = d.Question + " " + blend;
    int at = characters(d.Question);
    round.key = {at, characters(round.header)};
    // The blend is spoken as a voice of its own after the question, so the question's recording is
    // shared by all blends.
    round.instArr = {spokenEntry(strip(d.Question, "rstrip") + "..."), {blend, Folder::Shared}};
}

}  // namespace

std::span<const Activity> activities()
{
    return table;
}

Data dataOf(const XmlElement& game)
{
    Data d;
    // The order of the children matters: for plain lists the first holds the right words and the
    // second the wrong ones, while for blends each child is one group.
    for (auto& c : game.children) d.lists.push_back(splitAt(c.attr("OPTIONS"), ','));
    d.Question = game.attr("Question");
    d.Question2 = game.attr("Question2");
    d.also = Meanings::parse(game.attr("ALSO"));
    return d;
}

Round drawRound(const Activity& a, Random& r, const Data& d, int objects)
{
    Round round;
    // Leaves at least three right and two wrong objects: eight objects give 3 to 6 rights and 5 to
    // 2 wrongs. This needs five objects or more, which checkData tests.
    round.rights = randomRange(r, 3, objects - 2);
    int wrongs = objects - round.rights;
    switch (a.draw) {
        case Draw::EvenOdd:
            drawEvenOdd(r, d, wrongs, round);
            break;
        case Draw::Threshold:
            drawThreshold(r, d, wrongs, round);
            break;
        case Draw::Lists:
            drawFromLists(r, d, wrongs, round);
            break;
        case Draw::Blend:
            drawBlend(r, d, wrongs, round);
            break;
    }
    return round;
}

// Numbers are judged by the round's rule and words by the round's list of right words, so the
// round passed in must be the one that filled the board.
bool isRight(const Activity& a, const Round& round, std::string_view value)
{
    switch (a.draw) {
        case Draw::EvenOdd: {
            // Text that is not a number counts as wrong and never reaches stoi, which throws on
            // text it cannot read.
            if (!wholeNumber(value)) return false;
            bool even = std::stoi(std::string(value)) % 2 == 0;
            return even == (round.ODDEVENTYPE == "EVEN");
        }
        case Draw::Threshold: {
            if (!wholeNumber(value)) return false;
            int v = std::stoi(std::string(value));
            // Both comparisons are strict, matching the draw: the threshold itself is wrong
            // whichever side is asked.
            return round.ODDEVENTYPE == "above" ? v > round.MultipleOF : v < round.MultipleOF;
        }
        case Draw::Lists:
        case Draw::Blend:
            return ChkIsWordPresent(value, round.Array1);
    }
    return false;
}

Voice objectVoice(const Activity& a, std::string_view value)
{
    // Numbers are spoken from the shared folder, words from the game's own.
    bool number = a.draw == Draw::EvenOdd || a.draw == Draw::Threshold;
    return {std::string(value), number ? Folder::Shared : Folder::Game};
}

// Must keep in step with the instArr built by the draw functions and with objectVoice. Wrong taps
// play an effect and no word, so the second list of a Lists activity is left out.
std::vector<Voice> possibleVoices(const Activity& a, const Data& d)
{
    std::vector<Voice> out;
    auto keep = [&](const Voice& v) {
        // Drops empty names and repeats, so the cases below may offer the same voice more than
        // once.
        if (!v.name.empty() && std::find(out.begin(), out.end(), v) == out.end()) out.push_back(v);
    };
    int lo = 0, hi = 0;
    switch (a.draw) {
        case Draw::EvenOdd:
            keep(spokenEntry(d.Question + "even numbers"));
            keep(spokenEntry(d.Question + "odd numbers"));
            rangeOf(d, lo, hi);
            for (auto& v : numbers(lo, hi)) keep(objectVoice(a, v));
            break;
        case Draw::Threshold:
            keep(lessVoice);
            keep(moreVoice);
            rangeOf(d, lo, hi);
            // A range of 2 to 4 gives 20, 30 and 40. The loop below offers the same tens again as
            // object values, and keep drops them.
            for (int t = lo; t <= hi; ++t) keep({std::to_string(10 * t), Folder::Shared});
            for (auto& v : numbers(1, 99)) keep(objectVoice(a, v));
            break;
        case Draw::Lists:
            keep(spokenEntry(d.Question + d.Question2));
            for (auto& w : list(d, 0)) keep(objectVoice(a, w));
            break;
        case Draw::Blend:
            keep(spokenEntry(strip(d.Question, "rstrip") + "..."));
            for (auto& g : d.lists) {
                if (!g.empty()) keep({g[0], Folder::Shared});
                for (size_t i = 1; i < g.size(); ++i) keep(objectVoice(a, g[i]));
            }
            break;
    }
    return out;
}

std::vector<std::string> checkData(const Activity& a, const Data& d, int objects, int loop)
{
    std::vector<std::string> out;
    if (loop < 1) out.push_back("LOOP must be a whole number of rounds, at least 1");
    if (objects < 5) out.push_back(fmt::format("{} objects: a round needs at least five", objects));
    // The most values a round can ask for, from the limits in drawRound: eight objects need up to
    // 6 rights, or up to 5 wrongs when there are only 3 rights.
    int right = objects - 2, wrong = objects - 3;
    // Repeats are not counted, because a round does not show the same value twice when it can
    // avoid it.
    auto distinct = [](const std::vector<std::string>& v) {
        return int(std::set<std::string>(v.begin(), v.end()).size());
    };
    auto need = [&](std::string_view what, int have, int n) {
        if (have < n)
            out.push_back(fmt::format("{} holds {} values, a round may need {}", what, have, n));
    };
    int lo = 0, hi = 0;
    switch (a.draw) {
        case Draw::EvenOdd: {
            if (!rangeOf(d, lo, hi)) {
                out.push_back("the first list must be two whole numbers, the lower first");
                break;
            }
            int evens = 0;
            for (int v = lo; v <= hi; ++v) evens += v % 2 == 0;
            need("the even numbers of the range", evens, right);
            // Either parity may be the one asked, so both must cover the larger need. The range 1
            // to 20 holds 20 numbers, of which 10 are even, leaving 10 odd.
            need("the odd numbers of the range", hi - lo + 1 - evens, right);
            break;
        }
        case Draw::Threshold:
            if (!rangeOf(d, lo, hi)) {
                out.push_back("the first list must be two whole numbers, the lower first");
                break;
            }
            if (lo < 1 || hi > 9) out.push_back("the range of tens must lie within 1 to 9");
            // Counts only for the tens inside 1 to 9; a range reaching beyond them has just been
            // reported. For 90 there are 89 numbers below and 9 above, and either side may be the
            // one asked.
            for (int t = std::max(lo, 1); t <= std::min(hi, 9); ++t) {
                need(fmt::format("the numbers below {}", 10 * t), 10 * t - 1, right);
                need(fmt::format("the numbers above {}", 10 * t), 99 - 10 * t, right);
            }
            break;
        case Draw::Lists: {
            need("the first list", distinct(list(d, 0)), right);
            need("the second list", distinct(list(d, 1)), wrong);
            // Every wrong object can be shown beside the right ones: none may also be of the
            // kind asked, or one of the right ones.
            for (auto& w : list(d, 1)) {
                if (ChkIsWordPresent(w, list(d, 0)))
                    out.push_back(fmt::format("{} stands in both lists", w));
                if (d.also.alsoIs(w, d.Question2))
                    out.push_back(fmt::format("{} is also one of the {}", w, d.Question2));
                for (auto& r : list(d, 0)) {
                    if (d.also.alsoIs(w, r)) out.push_back(fmt::format("{} is also {}", w, r));
                }
            }
            if (d.Question2.empty()) out.push_back("Question2, the coloured kind, is empty");
            break;
        }
        case Draw::Blend: {
            if (d.lists.size() < 2) out.push_back("needs at least two blends");
            std::set<std::string> seen;
            for (auto& g : d.lists) {
                if (g.empty()) continue;
                std::vector<std::string> words(g.begin() + 1, g.end());
                // Any group can be the one asked, so each must hold enough words for the largest
                // number of rights.
                need(fmt::format("the words of {}", g[0]), distinct(words), right);
                for (auto& w : words) {
                    // The set spans all groups, so this catches a word repeated within one group
                    // as well as one shared by two.
                    if (!seen.insert(w).second) out.push_back(fmt::format("{} stands twice", w));
                    for (auto& other : d.lists) {
                        if (other.empty()) continue;
                        // Compared by address, so two groups with the same blend still count as
                        // different and their words are reported.
                        bool own = &other == &g;
                        // Searching backwards from position 0 can match only at the start, which
                        // makes this a test for a prefix.
                        bool begins = w.rfind(other[0], 0) == 0;
                        if (own && !begins)
                            out.push_back(fmt::format("{} does not begin with {}", w, g[0]));
                        if (!own && begins)
                            out.push_back(fmt::format("{} begins with {} too", w, other[0]));
                    }
                    if (w == g[0])
                        out.push_back(fmt::format("the blend {} is one of its words", w));
                }
            }
            break;
        }
    }
    return out;
}

}  // namespace tomca

// --- Play ---

void Gen_TOMCA::startGame()
{
    activity_ = findActivity(tomca::activities(), typeOfGame);
    if (!activity_) {
        endForUnknownType("Gen_TOMCA");
        return;
    }
    data_ = tomca::dataOf(myXML);
    finalconfity = victoryAnimation;
    for (auto& c : {finalconfity, miniconfity}) {
        if (!c) continue;
        c.moveTo({_width / 2, _height / 2});
        scalingheight(c, 1.01);
        c.gotoAndStop(1);
        c.hide();
        c.raise();  // the round's burst ends on top of the final one
    }
    // The number of these clips sets the size of a round, and options are dealt to them in this
    // order.
    ShapeArray = mainAct.childrenNamedLike("obj");
    topheader = _mainMc.child("topheader");
    scalingheight(topheader, 0.1);
    placing(topheader, _width / 2, 0);
    question = topheader.child("question");
    // The resting height is read once, before any slide moves the question, so that later rounds
    // return to the same place.
    questionY_ = question.y();
    generateRound();
}

// A picture's frame label is its value, with the text as a fallback. A marked object's frames show
// its state instead, so there the text alone counts.
std::string Gen_TOMCA::valueOf(const Clip& object) const
{
    if (activity_->look == tomca::Look::Picture) {
        if (auto label = object.frameLabel()) return *label;
    }
    return object.child("txt").text();
}

void Gen_TOMCA::generateRound()
{
    // Everything below reads round_, so it is drawn first. A draw that had to make do is reported,
    // and the round is played all the same.
    round_ = tomca::drawRound(*activity_, engine().random(), data_, int(ShapeArray.size()));
    if (!round_.trouble.empty())
        engine().report(Problem::Kind::Other, fmt::format("{}: {}", typeOfGame, round_.trouble));
    showHeader();
    playInstructions();
    // Without this the right objects would always fill the first places. It has to run before
    // showObjects copies the values out.
    ShuffleArray(round_.optionArray);
    showObjects();
    ClickCounter = 0;
}

void Gen_TOMCA::showHeader()
{
    Clip txt = question.child("txt");
    txt.setText(round_.header);
    // The key counts characters of the header, so the text must be set first.
    txt.setTextColor(keyWordBlue, round_.key.begin, round_.key.end);
    // Only a question that has arrived can be answered.
    engine().tweenFromTo(owner, question, 0.5, {.y = -topheader.height()}, {.y = questionY_},
                         {.ease = Easing::Linear, .onComplete = [this] { takeTaps(true); }});
}

void Gen_TOMCA::playInstructions()
{
    std::vector<std::filesystem::path> files;
    for (auto& v : round_.instArr)
        files.push_back(v.folder == Folder::Shared ? sharedVoiceOf(v.name) : voiceInFolder(v.name));
    // The voices of the round before may still be playing when a new question comes.
    instruction_.stop();
    instruction_ = sayInOrder(std::move(files));
}

void Gen_TOMCA::showObjects()
{
    bool pictures = activity_->look == tomca::Look::Picture;
    for (size_t i = 0; i < ShapeArray.size(); ++i) {
        const Clip& o = ShapeArray[i];
        std::string value = i < round_.optionArray.size() ? round_.optionArray[i] : std::string();
        if (pictures) {
            // Marks left by the round before are cleared here, as the same clips are used again.
            o.child("tap").hide();
            o.child("wrong").hide();
            // The value is used as a frame label, so the entries of a picture list must match the
            // labels of the clip.
            o.gotoAndStop(value);
        } else {
            // Frame 1 is the unmarked state; right and wrong taps move the object to frames 2 and
            // 3.
            o.gotoAndStop(1);
        }
        o.child("txt").setText(value);
    }
}

// Adds or removes the press handler on all objects. The name "object" ties the two together, and
// onRight uses it to silence a single object.
void Gen_TOMCA::takeTaps(bool on)
{
    for (auto& o : ShapeArray) {
        if (on) {
            o.on(
                Pointer::Press, owner, [this](const PointerEvent& e) { onPress(e.current); },
                "object");
        } else {
            o.off(Pointer::Press, owner, "object");
        }
    }
}

void Gen_TOMCA::onPress(const Clip& object)
{
    std::string value = valueOf(object);
    if (tomca::isRight(*activity_, round_, value)) {
        onRight(object, value);
    } else {
        onWrong(object);
    }
}

void Gen_TOMCA::onRight(const Clip& object, const std::string& value)
{
    wrongSound_.stop();
    // Cleared by hand along with the stop, so that the next wrong tap sounds at once.
    wrongPlaying_ = false;
    instruction_.stop();
    playEffect(sounds::right);
    buddiesAct("cheer");
    Voice v = tomca::objectVoice(*activity_, value);
    // A picture names itself by its frame label, which a downloaded movie chose.
    rightVoice_ =
        playSound(v.folder == Folder::Shared ? sharedVoiceOf(v.name) : voiceFromMovie(v.name));
    ++ClickCounter;
    // A right object can be tapped once only. The count below relies on this: two taps on the same
    // object would otherwise end the round early.
    object.off(Pointer::Press, owner, "object");
    // A picture must stay on its frame, since that frame is the picture; it shows just the tap
    // mark.
    if (activity_->look == tomca::Look::Marked) object.gotoAndStop(2);
    object.child("tap").show();
    // Wrong taps still mark while the last voice plays; the round ends when it has been heard.
    if (ClickCounter == round_.rights) rightVoice_.onComplete(owner, [this] { roundSolved(); });
}

void Gen_TOMCA::onWrong(const Clip& object)
{
    // Quick wrong taps share one sound: while it plays, further ones still mark their object but
    // do not start it again.
    if (!wrongPlaying_) {
        wrongPlaying_ = true;
        wrongSound_ = playEffect(sounds::wrong);
        wrongSound_.onComplete(owner, [this] { wrongPlaying_ = false; });
    }
    buddiesAct("droop");
    if (activity_->look == tomca::Look::Marked) object.gotoAndStop(3);
    Clip mark = object.child("wrong");
    mark.show();
    mark.gotoAndPlay(1);
    lastWrong_ = object;
    // One frame handler watches all the marks; a negative id means that none is running.
    if (wrongCheck_ < 0) wrongCheck_ = engine().onFrame(owner, [this] { checkWrongMarks(); });
}

void Gen_TOMCA::checkWrongMarks()
{
    bool pictures = activity_->look == tomca::Look::Picture;
    for (auto& o : ShapeArray) {
        Clip mark = o.find("wrong");
        // A mark is caught one frame before its end and parked on the last, so it does not start
        // over: one of 10 frames is caught on 9 and stopped on 10. On pictures it is then hidden,
        // on marked objects it stays.
        if (!mark || mark.currentFrame() != mark.totalFrames() - 1) continue;
        mark.gotoAndStop(mark.totalFrames());
        if (pictures) mark.hide();
    }
    // Watching ends when the mark tapped last rests on its final frame, or is gone. The loop above
    // parks that mark first, so both can happen in the same call.
    Clip mark = lastWrong_ ? lastWrong_.find("wrong") : Clip();
    if (!mark || mark.currentFrame() == mark.totalFrames()) {
        engine().removeFrameHandler(wrongCheck_);
        wrongCheck_ = -1;
    }
}

void Gen_TOMCA::roundSolved()
{
    // The wrong objects still listen at this point, so taps are shut off before the celebration
    // starts.
    takeTaps(false);
    playConfity();
}

// The bursts stay where the start put them, the round's above the final one.
GameBase::Celebration Gen_TOMCA::roundEndCelebration()
{
    chimeChannel = playEffect(sounds::chime);
    if (!miniconfity) return {};
    return {.shown = miniconfity, .onTop = false, .atEnd = [this] { chimeChannel.stop(); }};
}

// No cheering here, and the home button stays where it is.
GameBase::Celebration Gen_TOMCA::gameEndCelebration()
{
    chimeChannel = playEffect(sounds::chime);
    praise_ = playSound(sharedVoice(pickOne(praiseSet) + ".mp3"));
    if (!finalconfity) return {};
    return {.shown = finalconfity, .onTop = false, .atEnd = [this] {
                chimeChannel.stop();
                praise_.stop();
            }};
}

void Gen_TOMCA::teardown()
{
    instruction_.stop();
    // Back to the value for no handler, so that a wrong tap after another start would register one
    // again.
    wrongCheck_ = -1;
    ShapeArray.clear();
    finalconfity = topheader = question = lastWrong_ = Clip();
    data_ = {};
}

}  // namespace rz::games
