// The short-vowel scene: two picture cards over their places and two vowel labels; the pictures
// are the words of words/short-vowels.xml, three a vowel, on the frames the game draws from. The
// blend scene: three words on a board, each a picture over its slot, which shows the rest of the
// word after a gap for the blend; three blend labels. The blend words are the activity's data
// (the attribute "array" of the Game element's first child: "fr,og#tr,ee#..."), a picture a word
// on the frame of its place in the list. Each picture holds a child named after its word, which
// is how a child who looks at it knows it.

#include <fmt/format.h>
#include <cctype>
#include <set>

#include "../drag/DragScene.h"
#include "games/Gen/label/phonics.h"
#include "games/base/game_base.h"
#include "label_art.h"
#include "scene.h"

namespace rz::content::label {

namespace {

using build::At;
using build::ClipBuilder;
using build::MovieBuilder;
using build::SymbolId;
namespace pal = kit::palette;
namespace phonics = games::label::phonics;

constexpr kit::Size pictureCard{250, 200};
constexpr kit::Size vowelCard{240, 72};

struct VowelWord
{
    std::string word, vowel;
};

std::vector<VowelWord> vowelWords()
{
    std::vector<VowelWord> out;
    for (const XmlElement* w : sharedData("words/short-vowels.xml").childrenNamed("word"))
        out.push_back({w->attr("text"), w->attr("vowel")});
    return out;
}

// A picture card, one word a frame (none on `frame` 0 of `frames`), each frame holding a child
// named after its word.
SymbolId pictures(MovieBuilder& mb, const std::vector<std::pair<int, std::string>>& words,
                  int frames, kit::Size card)
{
    ClipBuilder mc = mb.clip({}, frames);
    mc.place(drag::panel(mb, card), "card");
    const double side = std::min(card.w, card.h) * 0.8;
    for (const auto& [f, word] : words) {
        ClipBuilder shown = mb.clip();
        shown.place(kit::picture(mb, drag::pictureName(word), {-side / 2, -side / 2, side, side}));
        mc.place(shown, word, {}, f, f);
    }
    for (int f = 1; f <= frames; ++f) mc.stopAt(f);
    return mc;
}

void drawVowels(const Activity&, MovieBuilder& mb, ClipBuilder& bg)
{
    const std::vector<VowelWord> words = vowelWords();
    std::vector<std::pair<int, std::string>> frames;
    for (size_t v = 0; v < phonics::shortVowels.size(); ++v)
        for (size_t i = 0; i < 3 && v * 3 + i < words.size(); ++i)
            frames.push_back({phonics::shortVowels[v].frames[i], words[v * 3 + i].word});
    SymbolId picture = pictures(mb, frames, phonics::shortVowelFrames, pictureCard);
    SymbolId label = hitLabel(mb, vowelCard, 1);
    constexpr double xs[] = {-230, 230};
    for (int k = 1; k <= 2; ++k) {
        double x = xs[k - 1];
        bg.place(picture, fmt::format("mc{}", k), At(x, -150));
        bg.place(dropPlace(mb, vowelCard), fmt::format("target{}", k), At(x, 30));
        bg.place(label, fmt::format("object{}", k), At(x, 190));
    }
    bg.place(buddy(mb, "blue"), "buddy", At(0, 60).scale(0.26));
}

void vowelSounds(const Activity&, std::vector<SoundNeed>& out)
{
    for (const auto& v : phonics::shortVowels) out.push_back(voice(v.label));
}

void checkVowels(const Activity&, std::vector<std::string>& out)
{
    const std::vector<VowelWord> words = vowelWords();
    if (words.size() != 12)
        out.push_back(fmt::format("{} short-vowel words, not 12", words.size()));
    constexpr std::string_view order = "aiuo";
    for (size_t i = 0; i < words.size(); ++i) {
        if (i / 3 < order.size() && words[i].vowel != std::string(1, order[i / 3]))
            out.push_back(
                fmt::format("{} stands among the short {} words", words[i].word, order[i / 3]));
        if (!drag::hasPictureFor(words[i].word))
            out.push_back(fmt::format("no picture of {}", words[i].word));
    }
}

// --- Blends ---

constexpr kit::Size slotCard{270, 86};
constexpr kit::Size blendCard{150, 72};
constexpr int boards = 3;

std::vector<phonics::Blend> blendsOf(const Activity& a)
{
    const XmlElement* d = a.game && !a.game->children.empty() ? &a.game->children.front() : nullptr;
    return d ? phonics::blendsOf(d->attr("array")) : std::vector<phonics::Blend>{};
}

// A word's slot: the gap for its blend, where the blend ("txt") appears once it is found, and the
// rest of the word ("txt2") after it. Frame 1 while open, frame 2, in another colour, once done.
SymbolId slot(MovieBuilder& mb)
{
    ClipBuilder c = mb.clip({}, 2);
    c.place(drag::panel(mb, slotCard), {}, {}, 1, 1);
    c.place(drag::panel(mb, slotCard, pal::mintPanel), {}, {}, 2, 2);
    c.place(drag::dashed(mb, {86, 62}), {}, At(-62, 0), 1, 1);
    c.place(drag::textField(mb, labelText, {-110, -labelText * 0.7, 100, labelText * 1.4},
                            movie::Align::Right),
            "txt", At(0, 0), 1, 2);
    c.place(drag::textField(mb, labelText, {-8, -labelText * 0.7, 130, labelText * 1.4},
                            movie::Align::Left),
            "txt2", At(0, 0), 1, 2);
    c.stopAt(1).stopAt(2);
    return c;
}

void drawBlends(const Activity& a, MovieBuilder& mb, ClipBuilder& bg)
{
    const std::vector<phonics::Blend> blends = blendsOf(a);
    bg.place(roundBoards(mb, {950, 470}, boards), "bg", At(0, -60));
    std::vector<std::pair<int, std::string>> frames;
    for (size_t i = 0; i < blends.size(); ++i) frames.push_back({int(i) + 1, blends[i].word()});
    SymbolId picture = pictures(mb, frames, std::max<int>(1, int(blends.size())), {230, 190});
    SymbolId place = slot(mb);
    SymbolId label = hitLabel(mb, blendCard, 1);
    constexpr double xs[] = {-320, 0, 320};
    for (int k = 1; k <= 3; ++k) {
        double x = xs[k - 1];
        bg.place(picture, fmt::format("mc{}", k), At(x, -150));
        bg.place(place, fmt::format("target{}", k), At(x, 40));
        bg.place(label, fmt::format("object{}", k), At(x, 220));
    }
    // Below the labels, clear of them and of the screen's edges at every shape.
    bg.place(buddy(mb, "orange"), "buddy", At(0, 352).scale(0.22));
}

void blendSounds(const Activity& a, std::vector<SoundNeed>& out)
{
    std::set<std::string> said;
    for (const phonics::Blend& b : blendsOf(a))
        if (said.insert(b.word()).second) out.push_back(voice(b.word()));
}

bool consonants(std::string_view s)
{
    for (char c : s)
        if (!std::isalpha(static_cast<unsigned char>(c)) ||
            std::string_view("aeiou").find(char(std::tolower(c))) != std::string_view::npos)
            return false;
    return !s.empty();
}

void checkBlends(const Activity& a, std::vector<std::string>& out)
{
    const std::vector<phonics::Blend> blends = blendsOf(a);
    std::set<std::string> different;
    for (const phonics::Blend& b : blends) {
        different.insert(b.blend);
        if (b.blend.size() < 2 || !consonants(b.blend))
            out.push_back(fmt::format("{} is no consonant blend", b.blend));
        if (b.rest.empty()) out.push_back(fmt::format("the blend {} has no word", b.blend));
        if (!drag::hasPictureFor(b.word()))
            out.push_back(fmt::format("no picture of {}", b.word()));
        if (!fitsCard(b.blend, blendCard)) out.push_back(fmt::format("{} is too long", b.blend));
        if (!fitsCard(b.rest, {130 + 16, 72})) out.push_back(fmt::format("{} is too long", b.rest));
    }
    // Each round takes three words of different blends, none again: two rounds can use up the
    // words of six blends, and the third still finds three.
    if (different.size() < 9)
        out.push_back(fmt::format("{} different blends are too few for three rounds; it needs 9",
                                  different.size()));
}

}  // namespace

ROZUV_LABEL_SCENES(phonics, {"shortVowel", drawVowels, vowelSounds, checkVowels},
                   {"consantblends02", drawBlends, blendSounds, checkBlends})

}  // namespace rz::content::label
