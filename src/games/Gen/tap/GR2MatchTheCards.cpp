/*
 * Deals a board of picture and word cards, takes taps two at a time, and repeats the board for
 * LOOP + 1 rounds with a character animation after each. The gr2match functions hold the dealing,
 * phrase and data rules and touch no clips; the class methods apply their results to the movie.
 * startGame reads the settings and collects the clips, then startRound, deal and onClick lead to
 * rightPair or wrongPair, whose animation callbacks turn taps back on or move the game to its next
 * round. The lists of used pictures and frames outlast a round, so later deals can avoid earlier
 * ones.
 */
#include "games/Gen/tap/GR2MatchTheCards.h"

#include <fmt/format.h>
#include <algorithm>
#include <map>
#include <set>

#include "games/base/table.h"
#include "games/base/tap_listening.h"
#include "games/base/text_parts.h"

namespace rz::games {

ROZUV_GAME(Gen, Gen_GR2MatchTheCards, RootHomeElementAndFolder)

namespace gr2match {

// Without an OPTION child ARR stays empty; itemsOf then returns no items and dealPairs answers
// with a trouble message instead of pairs.
Settings settingsOf(const XmlElement& g)
{
    Settings s;
    s.bgSnd = g.attr("bgSnd");
    s.TYPE = g.attr("TYPE");
    s.SUBTYPE = g.attr("SUBTYPE");
    s.QUESTION = g.attr("QUESTION");
    s.transitionSnd = g.attr("transitionSnd");
    s.LOOP = g.intAttr("LOOP");
    if (auto* o = g.child("OPTION")) s.ARR = o->attr("ARR");
    s.also = Meanings::parse(g.attr("ALSO"));
    return s;
}

// ARR holds item sets joined by '$', items joined by ',' and an optional text after '#'. With
// "cat#Cat,dog#Dog$sun#Sun", set 0 gives cat/Cat and dog/Dog, and set 1 gives sun/Sun. A set
// number past the end is clamped to the last set, so data with a single set serves either
// question. An entry without '#' gets an empty text.
std::vector<Item> itemsOf(const Settings& s, int set)
{
    auto sets = splitAt(s.ARR, '$');
    std::vector<Item> out;
    if (s.ARR.empty()) return out;
    for (auto& entry : splitAt(sets[std::min(size_t(set), sets.size() - 1)], ',')) {
        size_t hash = entry.find('#');
        if (hash == std::string::npos) {
            out.push_back({entry, {}});
        } else {
            out.push_back({entry.substr(0, hash), entry.substr(hash + 1)});
        }
    }
    return out;
}

// Both reference arguments are game state that this call may rewrite. With "Find A#Find B" and a
// draw of 1, questionMain becomes "Find B" and the flag 1; the next round finds no '#' left and
// keeps both. Two or more marks mean a highlighted part instead: questionMain keeps its marks, so
// each round works out the text and the blue range afresh.
Shown showQuestion(std::string& questionMain, int& flagForQuestion, Random& r)
{
    Shown shown;
    size_t marks = std::count(questionMain.begin(), questionMain.end(), '#');
    if (marks >= 2) {
        shown.text = makeItBlue(questionMain, &shown.blue);
        return shown;
    }
    if (marks == 1) {
        // One alternative for the whole game, and with it one item set.
        auto parts = splitAt(questionMain, '#');
        flagForQuestion = randomRange(r, 0, 1);
        questionMain = parts[size_t(flagForQuestion)];
    }
    shown.text = questionMain;
    return shown;
}

// The returned reference must outlive the call, which is why the table and the fallback are
// static. A TYPE that is not in the table gets the plain kind with every flag false: pictures may
// come back in later rounds and texts may repeat on a board.
const Kind& Settings::kind() const
{
    static constexpr Kind kinds[] = {
        {.type = "NoRepeat", .newPictures = true, .newTexts = true},
        {.type = "Repeat", .newPictures = true},
        {.type = "Maths", .numbers = true},
    };
    static constexpr Kind plain{};
    const Kind* k = findActivity(kinds, TYPE);
    return k ? *k : plain;
}

// A SUBTYPE outside the table speaks the card's own text.
PairVoice Settings::pairVoice() const
{
    struct Row
    {
        std::string_view subtype;
        PairVoice voice;
    };
    static constexpr Row subtypes[] = {{"GEO", PairVoice::PictureLabel},
                                       {"LEO", PairVoice::Praise}};
    const Row* row = findRow(subtypes, SUBTYPE, &Row::subtype);
    return row ? row->voice : PairVoice::CardText;
}

// The caller keeps used across rounds, and each dealt key is appended to it whatever the kind,
// though only kinds with newPictures consult it. A shortage does not stop the deal: the pair is
// dealt anyway and the shortage is described in trouble. Only an empty item list gives no pairs.
Deal dealPairs(const Settings& s, const std::vector<Item>& items, int pairs,
               std::vector<std::string>& used, Random& r)
{
    Deal d;
    if (items.empty()) {
        d.trouble = "no items to deal";
        return d;
    }
    std::vector<std::string> texts, keys;
    for (int i = 0; i < pairs; ++i) {
        // Two pairs alike on one board would leave each card two right partners.
        auto fits = [&](const Item& it) {
            // The overlap is tested both ways, new picture against dealt text and new text against
            // dealt picture, because either one would give a card a second plausible partner.
            bool apart = std::none_of(d.pairs.begin(), d.pairs.end(), [&](const Item& p) {
                return s.also.overlap(it.key, p.text) || s.also.overlap(it.text, p.key);
            });
            return apart && !ChkIsWordPresent(it.key, keys) &&
                   (!s.kind().newTexts || !ChkIsWordPresent(it.text, texts)) &&
                   (!s.kind().newPictures || !ChkIsWordPresent(it.key, used));
        };
        auto draw = [&] { return items[size_t(randomRange(r, 0, int(items.size()) - 1))]; };
        Item it = drawUntil<Item>(draw, fits);
        // drawUntil can hand back an item that does not fit, so the result is tested again. The
        // scan in list order then finds a fitting item if one exists; otherwise the last draw
        // stays and is reported.
        if (!fits(it)) {
            auto found = std::find_if(items.begin(), items.end(), fits);
            if (found != items.end()) {
                it = *found;
            } else {
                d.trouble += fmt::format("no new picture for a pair, took {}; ", it.key);
            }
        }
        texts.push_back(it.text);
        keys.push_back(it.key);
        used.push_back(it.key);
        d.pairs.push_back(it);
    }
    return d;
}

// Deals three frames from 1 to frames - 1, new to the game and with different last digits on the
// board. If this board already has 12 and 7, then 7 fails as used, 22 fails because it ends in 2
// like 12, and 31 fits. Last digits are compared within this deal only, while used covers all
// earlier rounds.
NumberDeal dealNumbers(int frames, std::vector<int>& used, Random& r)
{
    NumberDeal d;
    for (int i = 0; i < 3; ++i) {
        auto fits = [&](int f) {
            if (ChkIsNumPresent(f, used)) return false;
            for (size_t k = 0; k < d.frames.size() && k < 2; ++k) {
                if (d.frames[k] % 10 == f % 10) return false;
            }
            return true;
        };
        int f = drawUntil<int>([&] { return randomRange(r, 1, frames - 1); }, fits);
        if (!fits(f)) {
            // When the random draws gave no fit, the lowest fitting frame is taken, so trouble
            // means that no frame in the range would do.
            for (int c = 1; c < frames; ++c) {
                if (fits(c)) {
                    f = c;
                    break;
                }
            }
            if (!fits(f))
                d.trouble += fmt::format("no new frame with a new last digit, took {}; ", f);
        }
        d.frames.push_back(f);
        used.push_back(f);
    }
    return d;
}

// Labels containing "_t" are spoken as a number followed by the thermometer phrase; others are one
// phrase, with ':' turned into ',', so "3:15_a" gives "3,15".
std::vector<std::string> numberPairPhrases(std::string_view k)
{
    if (k.find("_t") != std::string_view::npos) {
        std::string n = beforeFirst(k, '_');
        // Two-digit numbers from 21 up without a zero are spoken in two parts: "45_t" gives "40
        // with normal inflection", "5" and the thermometer phrase. "15_t" and "40_t" fail this
        // test and keep the number as one phrase.
        if (n.size() == 2 && n.find('0') == std::string::npos && n[0] != '1')
            return {std::string(1, n[0]) + "0 with normal inflection", std::string(1, n[1]),
                    std::string(thermometerPhrase)};
        return {n, std::string(thermometerPhrase)};
    }
    std::string v = beforeFirst(k, '_');
    std::replace(v.begin(), v.end(), ':', ',');
    return {v};
}

// The returned phrases are spoken in order. The card text is the default, and the pair voice may
// replace it with the picture's label or a random praise phrase before the unit endings are
// examined.
std::vector<std::string> pairPhrases(const Settings& s, std::string_view cardText,
                                     std::string_view imageLabel, Random& r)
{
    std::string w = beforeFirst(cardText, '_');
    if (s.pairVoice() == PairVoice::PictureLabel) w = std::string(imageLabel);
    if (s.pairVoice() == PairVoice::Praise) {
        w = rightArrayPhrases[size_t(randomRange(r, 0, int(rightArrayPhrases.size()) - 1))];
    }
    std::replace(w.begin(), w.end(), ':', ',');
    // A unit is split off because number and unit are separate recordings: "2 L" becomes "2" and
    // "liters", "8 OZ" becomes "8" and "liquid ounces".
    if (w.find(" L") != std::string::npos)
        return {beforeFirst(w, ' '), w.find('1') != std::string::npos ? "liter" : "liters"};
    if (w.find(" OZ") != std::string::npos) return {beforeFirst(w, ' '), "liquid ounces"};
    return {w};
}

// Collects every problem it finds rather than stopping at the first; an empty result means none of
// these checks failed. The counts must follow the rules in dealPairs and dealNumbers, so a change
// to dealing needs a matching change here.
std::vector<std::string> checkData(const Settings& s, int cards, int numberFrames)
{
    std::vector<std::string> out;
    if (cards < 2 || cards % 2 != 0)
        out.push_back(fmt::format("{} cards cannot be dealt in pairs", cards));
    int pairs = cards / 2, rounds = s.LOOP + 1;
    if (s.kind().numbers) {
        if (cards != 6) out.push_back("the number variant deals six cards");
        // Each round needs three new frames with three different last digits.
        std::vector<int> usable;
        for (int f = 1; f < numberFrames; ++f) usable.push_back(f);
        // With LOOP 2 there are three rounds, which need nine frames. As the loop above stops
        // before numberFrames, the clip must have at least ten.
        if (int(usable.size()) < 3 * rounds)
            out.push_back(fmt::format("{} frames to draw from, {} rounds need {}", usable.size(),
                                      rounds, 3 * rounds));
        std::set<int> digits;
        for (int f : usable) digits.insert(f % 10);
        if (digits.size() < 3) out.push_back("the frames end in fewer than three digits");
        return out;
    }
    int sets = int(splitAt(s.ARR, '$').size());
    size_t marks = std::count(s.QUESTION.begin(), s.QUESTION.end(), '#');
    // showQuestion draws 0 or 1 for a question with one '#', and that number also picks the item
    // set.
    if (marks == 1 && sets != 2) out.push_back("two questions need two item sets joined by $");
    for (int set = 0; set < sets; ++set) {
        auto items = itemsOf(s, set);
        std::set<std::string> keys, texts;
        std::map<std::string, std::string> textOfKey;
        for (auto& it : items) {
            if (it.text.empty()) out.push_back(fmt::format("{} has no text", it.key));
            keys.insert(it.key);
            texts.insert(it.text);
            // emplace leaves the first text for a key in place, so each later entry is compared
            // with the first one. The same picture listed twice with the same text is accepted.
            auto [at, fresh] = textOfKey.emplace(it.key, it.text);
            if (!fresh && at->second != it.text)
                out.push_back(fmt::format("{} has two texts", it.key));
        }
        if (s.kind().newPictures) {
            if (int(keys.size()) < pairs * rounds)
                out.push_back(fmt::format("set {} holds {} pictures, the game deals {}", set + 1,
                                          keys.size(), pairs * rounds));
        }
        if (s.kind().newTexts && int(texts.size()) < pairs)
            out.push_back(
                fmt::format("set {} holds fewer than {} different texts", set + 1, pairs));
        // A deal keeps pairs apart that one picture or name could both match; every board must
        // still fill, even when each pair already dealt rules out as many others as any can.
        size_t mostAlike = 0;
        for (auto& it : items) {
            size_t alike = size_t(std::count_if(items.begin(), items.end(), [&](const Item& o) {
                return o.key != it.key &&
                       (s.also.overlap(it.key, o.text) || s.also.overlap(it.text, o.key));
            }));
            mostAlike = std::max(mostAlike, alike);
        }
        // For three pairs, three rounds of new pictures and mostAlike 1, dealt is 9 and the set
        // needs 9 + 2 * 1 = 11 pictures: the last pair of a board faces two dealt pairs, each
        // ruling out one more. Without newPictures the start is 1, giving 1 + 2 * 1 = 3.
        size_t dealt = size_t(s.kind().newPictures ? pairs * rounds : 1);
        if (mostAlike > 0 && keys.size() < dealt + size_t(pairs - 1) * mostAlike)
            out.push_back(fmt::format(
                "set {} holds {} pictures, too few to deal {} pairs a board apart from the {} "
                "that one picture may also match",
                set + 1, keys.size(), pairs, mostAlike));
    }
    return out;
}

}  // namespace gr2match

// --- Play ---

void Gen_GR2MatchTheCards::applyHomeButtonRule()
{
    // The base rule runs first so that the show below has the last word on the button.
    GameBase::applyHomeButtonRule();
    if (btnHome) btnHome.show();
}

void Gen_GR2MatchTheCards::startGame()
{
    settings_ = gr2match::settingsOf(myXML);
    maths = settings_.kind().numbers;
    questionMain = settings_.QUESTION;
    rightSoundArray = rightArrayPhrases;
    if (Clip v = _mainMc.find("vicAnim")) {
        v.hide();
        v.gotoAndStop(1);
        // The game ends on it, once the last round's character has hopped across.
        victoryAnimation = v;
    }
    if (Clip v = mainAct.find("vicAnim")) v.hide();
    question = mainAct.at("question.txt");
    // Remembered before the first round, because startRound moves the question and uses this as
    // its resting place every time.
    questionY_ = question.y();
    getArray();
    mainChar1 = mainAct.child("mainChar1");
    mainChar1.gotoAndStop(1);
    mainChar1.hide();
    // The character and the match animations are closed to the mouse so that they do not take taps
    // meant for the cards.
    mainChar1.setMouseEnabled(false);
    mainChar1.setMouseChildren(false);
    for (auto& m : matchAnims) {
        m.setMouseEnabled(false);
        m.setMouseChildren(false);
    }
    startRound();
}

// Card numbers may have gaps, since each number up to the child count is tried and missing ones
// are skipped. The match animations must be numbered without gaps, as the first missing one ends
// the search.
void Gen_GR2MatchTheCards::getArray()
{
    optionArray.clear();
    for (int i = 1; i <= mainAct.numChildren() - 1; ++i) {
        if (Clip c = mainAct.find("optn" + std::to_string(i))) optionArray.push_back(c);
    }
    matchAnims.clear();
    for (int i = 1;; ++i) {
        Clip m = mainAct.find("matchAnim" + std::to_string(i));
        if (!m) break;
        matchAnims.push_back(m);
    }
    for (auto& c : optionArray) {
        c.gotoAndStop(1);
        c.show();
    }
    for (auto& m : matchAnims) {
        m.gotoAndStop(1);
        m.show();
    }
}

// Relies on deal having hidden the image of each word card, so it means something only after a
// deal.
bool Gen_GR2MatchTheCards::isPictureCard(const Clip& card)
{
    return card.child("image").visible();
}

Clip Gen_GR2MatchTheCards::textField(const Clip& card)
{
    return card.at("_inner.txt");
}

// The cards are reset before the deal because the previous round left them hidden and shaded, each
// with one of its halves hidden. Taps are turned on last, when each card has its new content.
void Gen_GR2MatchTheCards::startRound()
{
    ++activityCount;
    auto shown = gr2match::showQuestion(questionMain, m_FlagForQuestion, engine().random());
    question.setText(shown.text);
    // An empty range means the question has no highlighted part.
    if (shown.blue.end > shown.blue.begin)
        question.setTextColor(keyWordBlue, shown.blue.begin, shown.blue.end);
    engine().tweenFromTo(owner, question, 0.5, {.y = questionY_ - question.height()},
                         {.y = questionY_}, {.ease = Easing::Linear});
    questionVoice_.stop();
    questionVoice_ = playSound(voiceInFolder(lowerCase(shown.text)));
    for (auto& c : optionArray) {
        c.gotoAndPlay(1);
        c.show();
        Clip shade = c.child("shade");
        shade.gotoAndStop(1);
        shade.hide();
        c.child("_inner").show();
        c.child("image").show();
    }
    deal();
    listen(true);
}

// Shuffling the cards and then filling them as neighbours, 0 with 1, 2 with 3 and so on, puts the
// pairs in random places. Both cards of a pair get the same picture frame and the same text, and
// only then is one half of each hidden; onClick and rightPair read the hidden half too.
void Gen_GR2MatchTheCards::deal()
{
    ShuffleArray(optionArray);
    int pairs = int(optionArray.size()) / 2;
    std::string trouble;
    std::vector<std::pair<std::string, std::string>> shown;  // picture, text per pair
    std::vector<int> frames;
    if (maths) {
        int count = optionArray.empty() ? 0 : optionArray[0].child("image").totalFrames();
        auto d = gr2match::dealNumbers(count, usedFrames, engine().random());
        frames = d.frames;
        trouble = d.trouble;
    } else {
        auto d = gr2match::dealPairs(settings_, gr2match::itemsOf(settings_, m_FlagForQuestion),
                                     pairs, uniqueFrameArray, engine().random());
        // The card shows the text up to its first underscore. Without one, find returns npos and
        // substr keeps the whole text.
        for (auto& it : d.pairs) shown.push_back({it.key, it.text.substr(0, it.text.find('_'))});
        trouble = d.trouble;
    }
    // Trouble is reported, but the round goes on with whatever was dealt.
    if (!trouble.empty()) engine().report(Problem::Kind::Other, "Gen_GR2MatchTheCards: " + trouble);
    for (size_t i = 0; i + 1 < optionArray.size(); i += 2) {
        size_t pair = i / 2;
        for (size_t k : {i, i + 1}) {
            const Clip& card = optionArray[k];
            Clip image = card.child("image"), inner = card.child("_inner");
            if (maths) {
                if (pair >= frames.size()) continue;
                image.gotoAndStop(frames[pair]);
                inner.gotoAndStop(frames[pair]);
                inner.child("txt").hide();
            } else {
                if (pair >= shown.size()) continue;
                image.gotoAndStop(shown[pair].first);
                inner.child("txt").setText(shown[pair].second);
            }
        }
        // The first of a pair shows its word, the second its picture.
        optionArray[i].child("image").hide();
        optionArray[i + 1].child("_inner").hide();
    }
}

void Gen_GR2MatchTheCards::listen(bool on)
{
    listenForTaps(optionArray, on, owner, "card", [this](const Clip& card) { onClick(card); });
}

// The first tap remembers its card and text; the second decides the pair. Since both cards carry
// the pair's text, equal texts are the test, and flag adds that one card must show a picture and
// the other a word.
void Gen_GR2MatchTheCards::onClick(const Clip& card)
{
    questionVoice_.stop();
    playEffect(sounds::pick);
    // One picture among the two taps leaves flag true. Two pictures toggle it back to false and
    // two words leave it false, so two cards of the same sort do not match even with equal texts.
    if (isPictureCard(card)) flag = !flag;
    if (!tempOption) {
        tempOption = card;
        tempText = textField(card).text();
        Clip shade = card.child("shade");
        shade.gotoAndStop(1);
        shade.show();
        if (!matchAnims.empty()) matchAnims[0].moveTo(card.position());
        // The first card cannot be its own partner.
        card.off(Pointer::Tap, owner, "card");
        return;
    }
    // The state is copied out and cleared before the pair is judged, so that the next tap starts a
    // new pair.
    Clip first = tempOption;
    bool match = textField(card).text() == tempText && flag;
    flag = false;
    tempOption = Clip();
    tempText.clear();
    match ? rightPair(first, card) : wrongPair(first, card);
}

// Either card can be second, as both hold the same picture frame and text. The first match
// animation was already placed at the first tap, so only the second one is moved here.
void Gen_GR2MatchTheCards::rightPair(const Clip& first, const Clip& second)
{
    playEffect(sounds::rightGR2);
    buddiesAct("cheer");
    words_.stop();
    std::string label = second.child("image").currentLabel().value_or("");
    playWords(maths ? gr2match::numberPairPhrases(label)
                    : gr2match::pairPhrases(settings_, textField(second).text(), label,
                                            engine().random()));
    for (auto& c : {first, second}) {
        Clip shade = c.child("shade");
        shade.show();
        shade.gotoAndStop(2);
    }
    if (matchAnims.size() >= 2) matchAnims[1].moveTo(second.position());
    // Counted before the animations start, because their callbacks compare doneCount with the
    // number of pairs.
    ++doneCount;
    listen(false);
    if (matchAnims.size() >= 2) {
        correctAnimation(matchAnims[0], first);
        correctAnimation(matchAnims[1], second);
    }
}

void Gen_GR2MatchTheCards::playWords(std::vector<std::string> phrases)
{
    std::vector<std::filesystem::path> files;
    // The number cards and the places name themselves by their picture's label.
    for (auto& p : phrases) files.push_back(voiceFromMovie(lowerCase(p)));
    words_ = sayInOrder(std::move(files));
}

// Halfway through, the animation disappears together with its card: with 21 frames that is 21 / 2
// + 1 = 11. It runs once for each card of a pair, so its callback also comes twice.
void Gen_GR2MatchTheCards::correctAnimation(const Clip& anim, const Clip& card)
{
    anim.show();
    anim.gotoAndPlay(1);
    // The middle frame, counted from 0, is half the frame count rounded down.
    anim.onceAt(anim.totalFrames() / 2 + 1, owner, [this, card](const Clip& a) {
        a.hide();
        a.gotoAndStop(1);
        card.hide();
        if (doneCount == int(optionArray.size()) / 2) {
            // Reset before the character starts, so the callback of the pair's other card sees 0
            // and does not start the character a second time.
            doneCount = 0;
            characterAnimation();
        } else {
            listen(true);
        }
    });
}

void Gen_GR2MatchTheCards::wrongPair(const Clip& first, const Clip& second)
{
    playEffect(sounds::wrong);
    buddiesAct("droop");
    for (auto& c : {first, second}) {
        Clip shade = c.child("shade");
        shade.show();
        shade.gotoAndStop(3);
    }
    // Taps stay off while the cards swing; the callback passed for the second card turns them on
    // again, including the first card, which lost its handler when it was picked.
    listen(false);
    wrongAnimation(first, false);
    wrongAnimation(second, true);
}

// Three swings each way, then back to upright; a second after the tap every card takes taps.
void Gen_GR2MatchTheCards::wrongAnimation(const Clip& card, bool last)
{
    auto ease = Easing::ExpoInOut;
    // Each swing lasts 0.2 seconds and plays three times. The second starts at 0.2 and ends at 0.2
    // + 3 * 0.2 = 0.8, exactly when the return to upright begins, so a changed duration or repeat
    // count needs a new delay there.
    engine().tweenTo(owner, card, 0.2, {.rotation = 5}, {.ease = ease, .delay = 0.1, .repeat = 2});
    engine().tweenTo(owner, card, 0.2, {.rotation = -5}, {.ease = ease, .delay = 0.2, .repeat = 2});
    TweenOptions back{.ease = ease, .delay = 0.8};
    // Both cards move on the same schedule, so one of them carrying the callback is enough, and
    // the reset runs once.
    if (last) {
        back.onComplete = [this] {
            for (auto& c : optionArray) {
                Clip shade = c.child("shade");
                shade.gotoAndStop(1);
                shade.hide();
            }
            listen(true);
        };
    }
    engine().tweenTo(owner, card, 0.2, {.rotation = 0}, back);
}

void Gen_GR2MatchTheCards::characterAnimation()
{
    mainChar1.show();
    mainChar1.setMouseEnabled(false);
    mainChar1.gotoAndPlay(1);
    characterSound();
    // The direct call above covers the label on the first frame, and this handler covers the
    // frames that follow. A negative cueWatch_ means no handler is registered, which prevents a
    // second one.
    if (cueWatch_ < 0) cueWatch_ = engine().onFrame(owner, [this] { characterSound(); });
    mainChar1.onceAtEnd(owner, [this](const Clip& c) {
        // The watch is removed before the clip is rewound, so the labels cue nothing while the
        // character is hidden.
        engine().removeFrameHandler(cueWatch_);
        cueWatch_ = -1;
        c.hide();
        c.gotoAndStop(1);
        // startRound has already counted the round just played, so LOOP 2 ends the game after the
        // third round and LOOP 0 after the first.
        if (activityCount == settings_.LOOP + 1) {
            musicChannel.stop();
            endAnimationPlay();
            return;
        }
        startRound();
    });
}

// The character's frame labels cue its sounds: "DS" one of the game's, "PS" the transition
// sound, "CS" a whistle of the shared sounds.
void Gen_GR2MatchTheCards::characterSound()
{
    auto label = mainChar1.frameLabel();
    if (!label) return;
    // Any label, even one that matches no cue below, cuts off the previous cue and the words of
    // the last pair.
    cueSound_.stop();
    words_.stop();
    const std::string& l = *label;
    std::string part = betweenUnderscores(l);
    // The cue names a file: a downloaded movie must not lead it out of its folder.
    bool plain = platform::isPlainFileName(part);
    // "DS" and "CS" may stand anywhere in a label, while "PS" must be the whole label. A label
    // with both "DS" and "CS" counts as "DS", because that test comes first.
    if (l.find("DS") != std::string::npos) {
        if (plain) cueSound_ = playSound(soundFolderFile(part + ".mp3"));
    } else if (l == "PS") {
        cueSound_ = playSound(soundFolderFile(settings_.transitionSnd + ".mp3"));
    } else if (l.find("CS") != std::string::npos) {
        if (plain) cueSound_ = playSound(appFile("CommonSounds/whistle/" + part + ".mp3"));
    }
}

// Drops the clip handles held by the game and forgets the pictures already dealt, so that a later
// deal does not count them as used.
void Gen_GR2MatchTheCards::teardown()
{
    words_.stop();
    cueWatch_ = -1;
    optionArray.clear();
    matchAnims.clear();
    uniqueFrameArray.clear();
    question = mainChar1 = tempOption = Clip();
}

}  // namespace rz::games
