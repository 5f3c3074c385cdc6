// Plays the rozuv-2 card matching as a child: looks at the face-up cards, pairs each word with its
// picture (a picture is known by what it shows: its frame label) and taps the two; with mistakes,
// one wrong pair first in every round.

#include <fmt/format.h>

#include "playtest/player.h"
#include "playtest/players/Gen/tap/knowledge.h"

namespace rz::play {
namespace {

std::string lower(std::string_view s)
{
    std::string out(s);
    for (char& c : out) c = char(std::tolower(uint8_t(c)));
    return out;
}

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
            if (card.picture) {
                card.shows = image.currentLabel().value_or("");
            } else {
                Clip txt = inner.child("txt");
                card.shows = s.seen(txt) ? txt.text() : inner.currentLabel().value_or("");
            }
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

    // Whether the picture goes with the word, as a child would know it.
    static bool matches(const std::string& picture, const std::string& word)
    {
        std::string p = lower(picture), w = lower(word);
        if (p == w) return true;  // the same thing, or a number card's value
        if (w.size() == 1) return p[0] == w[0];
        if (p.rfind("jug", 0) == 0) return p.substr(3) + " l" == w;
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
