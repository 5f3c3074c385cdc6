/*
 * Picks what the picture clips show in a round and which voices a right drop speaks, working on
 * labels and frame numbers alone. drawRound chooses frames in a first pass that keeps the outer
 * labels apart, and under Outter redraws them in a second pass that also chooses inner frames. The
 * caller owns the History and must hand in the same one for every round of a game, since labels
 * from earlier rounds are remembered there. Frame numbers are 1-based, so a list index is the
 * frame minus one.
 */
#include "games/Gen/label/GR2LabellingRules.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>

#include "games/base/text_parts.h"

namespace rz::games::gr2label {

// With the tag "_object_", the name "x_object_ab_3" gives "ab". A name that ends without another
// "_" gives the whole rest, and a tag followed at once by "_" gives an empty key, which is not the
// same as none.
std::optional<std::string> keyOf(std::string_view name, std::string_view tag)
{
    size_t at = name.find(tag);
    if (at == std::string_view::npos) return std::nullopt;
    std::string_view rest = name.substr(at + tag.size());
    return std::string(rest.substr(0, rest.find('_')));
}

// The match is exact, so an absent, unknown or differently cased attribute falls back to the
// loosest rule.
Repeat repeatOf(std::string_view attr)
{
    if (attr == "inner") return Repeat::Inner;
    if (attr == "outter") return Repeat::Outter;
    return Repeat::WithinRound;
}

namespace {

bool contains(const std::vector<std::string>& list, const std::string& v)
{
    return std::find(list.begin(), list.end(), v) != list.end();
}

// The list must not be empty: there is no element to return then, so callers test for that first.
template <typename T>
const T& pick(const std::vector<T>& from, Random& random)
{
    return from[size_t(random.below(int(from.size())))];
}

// A frame outside the picture reads as unlabelled. The empty string is static because the function
// returns a reference, which must outlive the call.
const std::string& labelAt(const Picture& p, int frame)
{
    static const std::string none;
    return frame >= 1 && size_t(frame) <= p.frames.size() ? p.frames[size_t(frame - 1)].label
                                                          : none;
}

// The frames of `p` that pass the first test that any frame passes, loosest last.
template <typename... Tests>
std::vector<int> framesWhere(const Picture& p, bool& loosened, Tests... tests)
{
    std::vector<int> out;
    loosened = false;
    // The lambdas all have different types, so they are wrapped in std::function to stand in one
    // list. The order of the arguments is the order of preference, and a later test is tried only
    // when the earlier ones passed no frame.
    for (auto& test : {std::function<bool(int)>(tests)...}) {
        for (int f = 1; f <= int(p.frames.size()); ++f) {
            if (test(f)) out.push_back(f);
        }
        if (!out.empty()) return out;
        loosened = true;
    }
    return out;
}

}  // namespace

Round drawRound(const std::vector<Picture>& pictures, Repeat repeat, History& history,
                Random& random)
{
    Round r;
    r.shown.resize(pictures.size());
    std::vector<std::string> shownLabels;
    for (size_t i = 0; i < pictures.size(); ++i) {
        const Picture& p = pictures[i];
        auto labelled = [&](int f) { return !labelAt(p, f).empty(); };
        // Strictest to loosest, unseen implies fresh and fresh implies labelled. With the labels
        // cat and dog under Inner, a second round of two pictures finds nothing unseen, so it
        // draws from the fresh ones and reports trouble.
        auto fresh = [&](int f) { return labelled(f) && !contains(shownLabels, labelAt(p, f)); };
        auto unseen = [&](int f) {
            return fresh(f) && (repeat != Repeat::Inner || !contains(history.outer, labelAt(p, f)));
        };
        bool loosened = false;
        auto frames = framesWhere(p, loosened, unseen, fresh, labelled);
        if (loosened) r.trouble = "too few different outer labels; one is shown again";
        // A picture without a labelled frame shows frame 1, which also keeps pick away from an
        // empty list.
        r.shown[i].frame = frames.empty() ? 1 : pick(frames, random);
        shownLabels.push_back(labelAt(p, r.shown[i].frame));
    }
    // The history grows after the whole pass; within the round shownLabels already keeps the
    // labels apart.
    if (repeat == Repeat::Inner)
        history.outer.insert(history.outer.end(), shownLabels.begin(), shownLabels.end());
    if (repeat != Repeat::Outter) return r;

    // Each picture is redrawn against the others as they stand now: earlier ones with their new
    // frames, later ones with those of the first pass. A frame accepted by apart therefore stays
    // apart when the later pictures are redrawn by the same test.
    for (size_t i = 0; i < pictures.size(); ++i) {
        const Picture& p = pictures[i];
        // No other picture shows this frame number or this outer label.
        auto apart = [&](int f) {
            for (size_t j = 0; j < pictures.size(); ++j) {
                if (j == i) continue;
                if (r.shown[j].frame == f ||
                    labelAt(pictures[j], r.shown[j].frame) == labelAt(p, f))
                    return false;
            }
            return !labelAt(p, f).empty();
        };
        struct Pair
        {
            int frame, inner;
        };
        // Lists frame and inner frame together, so a frame with three usable inner labels has
        // three entries in the draw against one for a frame with a single label.
        auto pairsWhere = [&](auto frameOk, bool newInner) {
            std::vector<Pair> out;
            for (int f = 1; f <= int(p.frames.size()); ++f) {
                if (!frameOk(f)) continue;
                const auto& inner = p.frames[size_t(f - 1)].inner;
                for (int g = 1; g <= int(inner.size()); ++g) {
                    const std::string& l = inner[size_t(g - 1)];
                    if (!l.empty() && (!newInner || !contains(history.inner, l)))
                        out.push_back({f, g});
                }
            }
            return out;
        };
        // The rules are given up in steps: first the inner label may repeat, then the picture
        // stays on its first-pass frame and only the inner frame is drawn. If that frame holds no
        // labelled inner frame, the picture keeps it with inner 0.
        int kept = r.shown[i].frame;
        auto pairs = pairsWhere(apart, true);
        if (pairs.empty()) {
            r.trouble = "too few new inner labels; one is shown again";
            pairs = pairsWhere(apart, false);
        }
        if (pairs.empty()) {
            r.trouble = "too few frames to show different ones";
            pairs = pairsWhere([kept](int f) { return f == kept; }, false);
        }
        if (pairs.empty()) continue;
        Pair chosen = pick(pairs, random);
        r.shown[i] = {chosen.frame, chosen.inner};
        // Recorded at once, so that the next picture of this same round already avoids the label.
        history.inner.push_back(p.frames[size_t(chosen.frame - 1)].inner[size_t(chosen.inner - 1)]);
    }
    return r;
}

std::optional<int> distractorFrame(const Picture& last, const std::vector<std::string>& taken,
                                   Random& random)
{
    std::vector<int> frames;
    for (int f = 1; f <= int(last.frames.size()); ++f) {
        const std::string& l = labelAt(last, f);
        if (!l.empty() && !contains(taken, l)) frames.push_back(f);
    }
    if (frames.empty()) return std::nullopt;
    return pick(frames, random);
}

// Looks at the first letter alone, in either case. The cast matters because std::tolower is
// undefined for a negative char.
bool takesAn(std::string_view word)
{
    if (word.empty()) return false;
    char c = char(std::tolower(static_cast<unsigned char>(word.front())));
    return std::string_view("aeiou").find(c) != std::string_view::npos;
}

std::vector<std::string> voiceChain(std::string_view sound, std::string_view soundArray,
                                    const std::string& outer, const std::string& inner)
{
    std::vector<std::string> chain = splitAt(soundArray, ',');
    for (auto& item : chain) {
        if (item == "outterLabel")
            item = outer;
        else if (item == "innerLabel")
            item = inner;
    }
    auto has = [&](std::string_view w) { return sound.find(w) != std::string_view::npos; };
    // The rules are matched as substrings and the first match wins; a sound that matches none
    // speaks the filled-in template as it is.
    if (has("thermometer")) {
        // The number is added in reverse and the whole chain is then turned round, so the
        // template's items are spoken last to first. For "47" the template "x" becomes x, 7, 40
        // with upward inflection, and is spoken as 40, 7, x. For "30" the whole label gets the
        // normal inflection, and "15" is spoken plainly.
        int n = std::atoi(outer.c_str());
        if (n % 10 != 0 && n > 20) {
            chain.push_back(std::to_string(n % 10));
            chain.push_back(std::to_string(n - n % 10) + " with upward inflection");
        } else if (n >= 20) {
            chain.push_back(outer + " with normal inflection");
        } else {
            chain.push_back(outer);
        }
        std::reverse(chain.begin(), chain.end());
    } else if (has("vertebrate")) {
        // The sentence replaces the template's last item, so that item is just a placeholder.
        std::string said = !outer.empty() && outer.front() == 'i' ? "the ___ is an invertebrate2"
                                                                  : "the __ is a vertebrate2";
        if (chain.empty())
            chain.push_back(said);
        else
            chain.back() = said;
    } else if (has("classification")) {
        // The last two items give way to the article sentence and the label: a, b, c with "insect"
        // becomes a, "the _ is an_2", insect. A template of fewer than two items is emptied first,
        // which keeps the subtraction from wrapping round.
        chain.resize(chain.size() >= 2 ? chain.size() - 2 : 0);
        chain.push_back(takesAn(outer) ? "the _ is an_2" : "the _ is a_2");
        chain.push_back(outer);
    }
    return chain;
}

}  // namespace rz::games::gr2label
