// The rozuv-2 labelling game's draws and voice chains, without a screen.

#include <gtest/gtest.h>

#include <set>

#include "games/Gen/label/GR2LabellingRules.h"

namespace rz::games::gr2label {
namespace {

using Chain = std::vector<std::string>;

// Checks the labelling game's rules as plain functions: reading keys from clip names, building the
// voices for a drop, and drawing which frames the pictures show. A Picture lists its frames'
// labels, and drawRound() picks from them under a repeat rule while a History remembers earlier
// rounds. The same History must therefore be passed through all rounds of a game.
TEST(GR2LabellingRules, KeysFollowTheirTagUpToTheNextUnderscore)
{
    EXPECT_EQ(keyOf("_object_heart_", objectTag), "heart");
    // The tag may stand anywhere in the name, and what follows the key is ignored. A name without
    // the tag gives no key at all.
    EXPECT_EQ(keyOf("big_target_3_copy", targetTag), "3");
    EXPECT_EQ(keyOf("_mc_lung_", objectTag), std::nullopt);
}

TEST(GR2LabellingRules, ChainsFollowTheirRule)
{
    struct Case
    {
        // The sound picks the rule, the template is a comma list, and outer is the label of the
        // place; the inner label is "frog" in each row.
        const char *sound, *templ, *outer;
        Chain chain;
    };
    // The thermometer rows split only numbers above 20 that are not round tens: 35 becomes 30 with
    // a rising voice, then 5. The template then follows from last to first. The vertebrate and
    // classification rows use only its first entry, and "innerLabel" is replaced by "frog".
    const Case cases[] = {
        {"multiple thermometer", "A,B", "35", {"30 with upward inflection", "5", "B", "A"}},
        {"multiple thermometer", "A,B", "21", {"20 with upward inflection", "1", "B", "A"}},
        {"multiple thermometer", "A,B", "40", {"40 with normal inflection", "B", "A"}},
        {"multiple thermometer", "A,B", "20", {"20 with normal inflection", "B", "A"}},
        {"multiple thermometer", "A,B", "15", {"15", "B", "A"}},
        {"multiple vertebrate", "A,B", "invertebrate", {"A", "the ___ is an invertebrate2"}},
        {"multiple vertebrate", "innerLabel,B", "vertebrate", {"frog", "the __ is a vertebrate2"}},
        {"multiple classification", "A,B,C", "amphibian", {"A", "the _ is an_2", "amphibian"}},
        {"multiple classification", "A,B,C", "mammal", {"A", "the _ is a_2", "mammal"}},
        // "an" goes before every vowel, not only before "a".
        {"multiple classification", "A,B,C", "insect", {"A", "the _ is an_2", "insect"}},
        {"multiple", "outterLabel,innerLabel,is here", "heart", {"heart", "frog", "is here"}},
    };
    for (auto& c : cases)
        EXPECT_EQ(voiceChain(c.sound, c.templ, c.outer, "frog"), c.chain)
            << c.sound << " " << c.outer;
}

Picture framesLabelled(std::vector<std::string> labels, std::vector<std::string> inner = {})
{
    Picture p;
    for (auto& l : labels) p.frames.push_back({l, inner});
    return p;
}

TEST(GR2LabellingRules, UnderInnerNoOuterLabelComesBack)
{
    // Two pictures over three rounds need six labels, exactly as many as there are, so a single
    // repeat would leave fewer than six in the set.
    std::vector<Picture> pics(2, framesLabelled({"a", "b", "c", "d", "e", "f"}));
    Random r(7);
    History h;
    std::set<std::string> seen;
    for (int round = 0; round < 3; ++round) {
        Round d = drawRound(pics, Repeat::Inner, h, r);
        EXPECT_TRUE(d.trouble.empty());
        for (size_t i = 0; i < pics.size(); ++i)
            seen.insert(pics[i].frames[size_t(d.shown[i].frame - 1)].label);
    }
    EXPECT_EQ(seen.size(), 6u);
}

// Three rounds ask for six new inner labels where the movie has four: every draw still ends,
// frames and outer labels still differ, and the shortage is told.
TEST(GR2LabellingRules, OutterWithTooFewInnerLabelsEndsAndSaysSo)
{
    std::vector<Picture> pics(2, framesLabelled({"a", "b", "c"}, {"x", "y"}));
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        Random r(seed);
        History h;
        std::string trouble;
        for (int round = 0; round < 3; ++round) {
            Round d = drawRound(pics, Repeat::Outter, h, r);
            // Messages are gathered over all rounds, as the shortage need not show in the first
            // one.
            trouble += d.trouble;
            EXPECT_NE(d.shown[0].frame, d.shown[1].frame);
            // Even when labels run short, a usable inner frame, counted from 1, must come back.
            EXPECT_GE(d.shown[0].inner, 1);
        }
        EXPECT_FALSE(trouble.empty());
    }
}

// Different frames may carry one label; two pictures showing it would leave the second's object
// without its own target.
TEST(GR2LabellingRules, OutterShowsDifferentOuterLabelsNotOnlyDifferentFrames)
{
    std::vector<Picture> pics(2, framesLabelled({"bird", "bird", "fish", "fish"},
                                                {"p", "q", "r", "s", "t", "u", "v", "w"}));
    for (uint64_t seed = 1; seed <= 50; ++seed) {
        Random r(seed);
        History h;
        for (int round = 0; round < 3; ++round) {
            Round d = drawRound(pics, Repeat::Outter, h, r);
            // Labels are compared, not frame numbers: frames 1 and 2 differ, yet both show "bird".
            EXPECT_NE(pics[0].frames[size_t(d.shown[0].frame - 1)].label,
                      pics[1].frames[size_t(d.shown[1].frame - 1)].label)
                << "seed " << seed;
        }
        // Three rounds of two pictures use six inner labels, and the set would be smaller if one
        // came back.
        std::set<std::string> inner(h.inner.begin(), h.inner.end());
        EXPECT_EQ(inner.size(), 6u);
    }
}

TEST(GR2LabellingRules, TheDistractorShowsALabelNoObjectShows)
{
    Picture last = framesLabelled({"a", "b", "c"});
    Random r(3);
    // Only "b" is free, so the result is frame 2 whatever the random draw. With all three labels
    // taken, there is no frame to give.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(distractorFrame(last, {"a", "c"}, r), 2);
    EXPECT_EQ(distractorFrame(last, {"a", "b", "c"}, r), std::nullopt);
}

}  // namespace
}  // namespace rz::games::gr2label
