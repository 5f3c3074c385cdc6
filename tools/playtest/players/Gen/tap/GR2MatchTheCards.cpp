// Plays the rozuv-2 card matching as a child: looks at the face-up cards, pairs each word with its
// picture (a picture is known by what it shows: its frame label; clocks, thermometers and jugs are
// read) and taps the two; with mistakes, one wrong pair first in every round.

#include <fmt/format.h>
#include <cmath>

#include "playtest/player.h"
#include "playtest/players/Gen/tap/knowledge.h"
#include "playtest/players/Gen/tap/reading.h"

namespace rz::play {
namespace {

using knowledge::lower;

struct Card
{
    Clip clip;
    bool picture = false;
    std::string shows;  // the picture's label, or the word on the card
};

class GR2MatchTheCardsPlayer : public Player
{
  public:
    void frame(Screen& s) override
    {
        if (second_) {
            // The partner, once the first tap has been taken.
            if (!s.seen(second_) || s.tap(second_)) second_ = Clip();
            return;
        }
        Clip bg = s.findDeep("bg");
        if (!bg) return;
        if (Clip dancer = bg.find("mainChar1"); dancer && s.seen(dancer)) {
            mistakeMade_ = false;
            return;
        }
        Clip line = bg.at("question.txt");
        double y = line.localToGlobal({0, 0}).y;
        stable_ = y == lastY_ ? stable_ + 1 : 0;
        lastY_ = y;
        if (stable_ < 3) return;

        std::vector<Card> cards;
        std::optional<size_t> picked;
        for (auto& c : bg.children()) {
            if (c.name().rfind("optn", 0) != 0 || !s.seen(c)) continue;
            // Wait while a pair is judged: it shows right or wrong, or a card still rocks.
            Clip shade = c.child("shade");
            bool shaded = s.seen(shade);
            if ((shaded && shade.currentFrame() != 1) || std::abs(c.rotation()) > 0.01) return;
            if (shaded) picked = cards.size();  // a card already chosen, waiting for its partner
            Card card{c};
            Clip image = c.child("image"), inner = c.child("_inner");
            card.picture = s.seen(image);
            card.shows = card.picture ? pictureShows(image) : reading::visibleText(s, inner);
            cards.push_back(card);
        }
        if (cards.empty()) return;
        const std::string asked = line.text();
        if (picked) {
            const Card& first = cards[*picked];
            for (auto& other : cards) {
                if (other.picture == first.picture) continue;
                const Card& pic = first.picture ? first : other;
                const Card& word = first.picture ? other : first;
                if (matches(pic.shows, word.shows) && s.tap(other.clip)) {
                    s.right();
                    return;
                }
            }
            s.fail(fmt::format("nothing on the table goes with the chosen \"{}\"", first.shows));
            return;
        }
        for (auto& word : cards) {
            if (word.picture) continue;
            for (auto& pic : cards) {
                if (!pic.picture) continue;
                bool match = matches(pic.shows, word.shows);
                if (s.mistakes() && !mistakeMade_ && !match) {
                    mistakeMade_ = true;
                    tapPair(s, word.clip, pic.clip);
                    s.wrong();
                    return;
                }
                if (match) {
                    tapPair(s, word.clip, pic.clip);
                    s.right();
                    return;
                }
            }
            s.fail(fmt::format("no picture on the table goes with \"{}\" ({})", word.shows, asked));
            return;
        }
    }

  private:
    void tapPair(Screen& s, const Clip& a, const Clip& b)
    {
        if (s.tap(a)) second_ = b;
    }

    // What a picture side shows: a measure read off the picture, written as its word card would
    // write it, or else the thing it is known by.
    static std::string pictureShows(const Clip& image)
    {
        if (std::string time = reading::clockTime(image); !time.empty()) return time;
        if (auto degrees = reading::levelOf(image, "level"))
            return fmt::format("{} °C", std::lround(*degrees));
        if (auto litres = reading::levelOf(image, "water"))
            return fmt::format("{} L", std::lround(*litres));
        return image.currentLabel().value_or("");
    }

    // Whether the picture goes with the word, as a child would know it.
    static bool matches(const std::string& picture, const std::string& word)
    {
        std::string p = lower(picture), w = lower(word);
        if (p == w) return true;  // the same thing, or the same measure
        if (w.size() == 1) return p[0] == w[0];
        if (knowledge::flagOf(word) == p) return true;
        if (lower(knowledge::countryOf(picture)) == w) return true;
        if (knowledge::clueOf(picture) == w) return true;
        return false;
    }

    Clip second_;
    double lastY_ = -1e9;
    int stable_ = 0;
    bool mistakeMade_ = false;
};

}  // namespace

ROZUV_PLAYER(Gen_GR2MatchTheCards, GR2MatchTheCardsPlayer)

}  // namespace rz::play
