// The block games' movies in their two skins. The dino's slots are stones in the meadow and its
// pieces tiles below them, the dino watching from the front after a windy intro; the train's
// slots are cargo on its wagons and its pieces cubes beside the track.

#include <fmt/format.h>
#include <algorithm>
#include <set>

#include "BlockCharacters.h"
#include "DragScene.h"
#include "content/content_class.h"
#include "games/Gen/drag/BlockPuzzles.h"
#include "games/Gen/phonics.h"
#include "games/base/game_base.h"
#include "games/base/table.h"
#include "games/base/text_parts.h"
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
namespace bk = games::block;

bk::Skin skinOf(const Activity& a)
{
    return a.className == "Gen_SpellingTrain" ? bk::Skin::Train : bk::Skin::Dino;
}

int slotsOf(const Activity& a)
{
    return std::atoi(a.arg("slots", "5").c_str());
}

std::vector<std::string> wordsOf(const Activity& a)
{
    if (a.game->children.empty()) return {};
    std::string list = a.game->children.front().attr("WORDLIST");
    return list.empty() ? std::vector<std::string>{} : games::splitAt(list, ',');
}

bk::Input inputOf(const Activity& a)
{
    return bk::inputOf(skinOf(a), *a.game, slotsOf(a));
}

const bk::Kind& kindOf(const Activity& a)
{
    const bk::Kind* k = games::findActivity(bk::puzzles(skinOf(a)), a.game->attr("TYPE"));
    if (!k) throw std::runtime_error("its TYPE names no puzzle of its skin");
    return *k;
}

// The dino's intros that blow with the wind; the others walk.
bool windy(const Activity& a)
{
    return a.game->attr("INTRO") == "wind";
}

struct Board;

// What the two skins draw differently.
struct SkinArt
{
    bk::Skin skin;
    std::string_view backdrop;  // where the activity names none
    Color face, lip;            // of the slots and their text
    double cell;                // from one slot to the next; 0: as many as fit
    double slotY, pieceY;
    std::string_view slotWord, pieceWord;
    bool litPieces;  // a dragged piece can light up
    bool intro;      // the character comes in before each round, to the sounds of its INTRO
    bool cheers;     // a finished round cheers
    // Places the character; the first slot's x follows from where it stands.
    void (*character)(Board&, ClipBuilder& area, double& firstSlot, double slotY);
};

const SkinArt& artOf(bk::Skin skin);

struct Board
{
    const Activity& a;
    MovieBuilder& mb;
    bk::Skin skin = skinOf(a);
    const SkinArt& art = artOf(skin);
    const bk::Kind& kind = kindOf(a);
    bool words = kind.wholeWords;
    int n = slotsOf(a);
    // Rows stand well inside the central 4:3 (1024 wide, less the play area's growth), also
    // when the dino spells eight letters.
    double cell = words ? 172 : art.cell > 0 ? art.cell : std::min(116.0, 880.0 / n);
    Size tile = words ? Size{146, 96} : n >= 8 ? Size{96, 96} : Size{104, 104};

    SymbolId field(double size)
    {
        return drag::textField(mb, size, {-tile.w / 2 + 6, -size * 0.68, tile.w - 12, size * 1.36},
                               movie::Align::Centre, pal::ink, art.face);
    }

    // A slot: frame 1 the filled look, frame 2 the empty look, where the shadow of its text
    // waits; "hitArea" is where a piece must land.
    SymbolId slot()
    {
        using namespace kit::svg;
        ClipBuilder s = mb.clip({}, 2);
        s.place(drag::panel(mb, tile, art.face, art.lip, 16), {}, {}, 1, 1);
        Rect r{-tile.w / 2, -tile.h / 2, tile.w, tile.h};
        s.place(picture(mb, {r.x - 5, r.y - 5, r.w + 10, r.h + 10},
                        rect(r, 16, fill(pal::rgb(0xFFFFFF, 205)),
                             " stroke=\"#2b2a4c\" stroke-opacity=\"0.45\" stroke-width=\"5\" "
                             "stroke-dasharray=\"12 9\"")),
                {}, {}, 2, 2);
        s.place(field(words ? 36 : 60), "txt");
        s.place(mb.shape(build::roundRect(
                    {-tile.w / 2 + 10, -tile.h / 2 + 10, tile.w - 20, tile.h - 20}, 0, pal::white)),
                "hitArea", At().fade(0));
        s.stopAt(1).stopAt(2);
        return s;
    }

    SymbolId piece()
    {
        ClipBuilder p = mb.clip();
        p.place(drag::panel(mb, {tile.w - 4, tile.h - 4}), "card");
        if (art.litPieces) {
            ClipBuilder glow = mb.clip({}, 2);
            glow.place(drag::panel(mb, {tile.w + 8, tile.h + 8}, pal::sunHalo, pal::sun, 18), {},
                       At().fade(0.8), 2, 2);
            glow.stopAt(1).stopAt(2);
            p.place(glow, "morethg");
        }
        p.place(drag::textField(
                    mb, words ? 36 : 60,
                    {-tile.w / 2 + 6, -(words ? 24.0 : 41.0), tile.w - 12, words ? 48.0 : 82.0}),
                "txt");
        return p;
    }

    // A wagon for every slot the puzzle can fill, each card resting on its own; the whole
    // train, engine included, stands in the middle.
    void train(ClipBuilder& area, double& first, double slotY)
    {
        int from = kind.firstSlot, wagons = kind.slotsUsed > 0 ? kind.slotsUsed : n;
        double firstWagon = -((wagons - 1) * cell + drag::trainEngineLength) / 2;
        first = firstWagon - (from - 1) * cell;
        area.place(drag::train(mb, wagons, cell), "character",
                   At(firstWagon, slotY + tile.h / 2 + drag::wagonDeck));
    }

    void dino(ClipBuilder& area)
    {
        area.place(drag::dino(mb), "character", At(0, 378).scale(0.82));
    }

    void intro(ClipBuilder& area)
    {
        ClipBuilder intro = mb.clip();
        // The intro's sounds stop as late as its frame 74, so it lasts longer than that.
        constexpr int introFrames = 84;
        static_assert(introFrames >= 75);
        int hop = a.game->has("HOP") ? a.game->intAttr("HOP") : 55;
        intro.place(drag::dinoIntro(mb, introFrames, hop, windy(a)), "character");
        intro.refuseInput();
        area.place(intro, "mainMovieClipAnim");
    }

    void build()
    {
        ClipBuilder area = mb.clip();
        area.place(kit::backdrop(mb, a.arg("backdrop", std::string(art.backdrop))), "backdrop");
        double first = -(n - 1) / 2.0 * cell;
        art.character(*this, area, first, art.slotY);
        SymbolId s = slot(), p = piece();
        for (int k = 1; k <= n; ++k)
            area.place(s, fmt::format("{}{}", art.slotWord, k),
                       At(first + (k - 1) * cell, art.slotY));
        double pieceGap = words ? 154 : std::min(122.0, 880.0 / n);
        for (int k = 1; k <= n; ++k)
            area.place(p, fmt::format("{}{}", art.pieceWord, k),
                       At((k - 1 - (n - 1) / 2.0) * pieceGap, art.pieceY));
        if (art.intro) intro(area);
        area.place(kit::hintHand(mb), "tapHand");

        ClipBuilder root = mb.clip();
        root.place(area, "mainAct");
        ClipBuilder q = mb.clip();
        q.place(drag::barArt(mb));
        q.place(drag::barText(mb), "txt");
        root.place(q, "question");
        root.place(kit::roundCelebration(mb, 600), "miniconfity");
        // The game ends on its prize, not on an emptied scene.
        root.place(kit::finalCelebration(mb, {1843, 768}, "trophy"), "finalconfity");
        mb.setRoot(root);
    }
};

const SkinArt skins[] = {
    {.skin = bk::Skin::Dino,
     .backdrop = "meadow",
     .face = pal::paper,
     .lip = pal::paperLip,
     .cell = 0,
     .slotY = -140,
     .pieceY = 60,
     .slotWord = "Targetobj",
     .pieceWord = "obj",
     .litPieces = false,
     .intro = true,
     .cheers = false,
     .character = [](Board& b, ClipBuilder& area, double&, double) { b.dino(area); }},
    {.skin = bk::Skin::Train,
     .backdrop = "farm",
     .face = pal::lemonPanel,
     .lip = pal::orangeLip,
     .cell = 112,
     .slotY = -70,
     .pieceY = 250,
     .slotWord = "block",
     .pieceWord = "cube",
     .litPieces = true,
     .intro = false,
     .cheers = true,
     .character = [](Board& b, ClipBuilder& area, double& first,
                     double slotY) { b.train(area, first, slotY); }},
};

const SkinArt& artOf(bk::Skin skin)
{
    const SkinArt* art = games::findRow(skins, skin, &SkinArt::skin);
    return art ? *art : skins[0];
}

void makeMovie(const Activity& a, MovieBuilder& mb)
{
    if (!a.game) throw std::runtime_error("it has no Game element");
    Board{a, mb}.build();
}

std::string musicOf(const Activity& a)
{
    return a.game->attr("BGMP3");
}

std::string said(const std::string& name)
{
    static const std::map<std::string, std::string> phrases = {
        {"collect the words that rhyme with...", "Collect the words that rhyme with"},
        {"collect the words with a .. sound part1", "Collect the words with a"},
        {"collect the words with a .. sound part2", "sound."},
        {"collect the words from the word family...", "Collect the words from the word family"},
        {"skip counting by...", "Skip counting by"},
        {"<", "less than"},
        {">", "more than"},
        {"=", "equals"}};
    if (auto it = phrases.find(name); it != phrases.end()) return it->second;
    if (std::string p = spokenPhonics(name); !p.empty()) return p;
    return name;
}

std::vector<SoundNeed> sounds(const Activity& a)
{
    bk::Input in = inputOf(a);
    std::vector<SoundNeed> out;
    if (std::string m = musicOf(a); !m.empty()) out.push_back(drag::music(m));
    auto voice = [&](const std::string& name, bool shared) {
        SoundNeed n{SoundNeed::Kind::Voice, games::voiceFile(name), said(name)};
        if (shared) {
            n.file = std::string(games::sounds::sharedVoices) + n.file;
            n.shared = true;
        }
        out.push_back(n);
    };
    for (auto& v : bk::possibleVoices(in)) {
        // The shared letters and numbers are made once for every game.
        bool shared = v.folder == games::Folder::Shared;
        if (shared && (v.name.size() == 1 || std::isdigit(uint8_t(v.name[0])))) continue;
        voice(v.name, shared);
    }
    for (auto& w : wordsOf(a)) voice(w, false);
    const bk::Kind& kind = kindOf(a);
    if (kind.wholeWords) {
        for (auto& g : in.groups) {
            for (size_t k = 1; k < g.size(); ++k) voice(g[k], false);
        }
    }
    for (char sign : kind.signs) voice(std::string(1, sign), true);
    using drag::effect;
    out.push_back(effect("CommonSounds/Sfx/SfxWindChime4.mp3", "SfxWindChime4"));
    out.push_back(effect("CommonSounds/other sounds/BalloonBurst2.mp3", "SfxBalloonBurst"));
    const SkinArt& art = artOf(in.skin);
    if (art.cheers)
        out.push_back(effect("CommonSounds/emotions/WooHooCartoon4.mp3", "WooHooCartoon4"));
    static const std::map<std::string, std::vector<std::pair<const char*, const char*>>> intro = {
        {"wind", {{"CommonSounds/Sfx/windsound.mp3", "windsound"}}},
        {"walk",
         {{"CommonSounds/actions/Walking4.mp3", "Walking4"},
          {"CommonSounds/boing/boing hit2.mp3", "boing hit2"},
          {"CommonSounds/whistle/Whistle18.mp3", "Whistle18"}}}};
    if (art.intro) {
        for (auto& [file, name] : intro.at(windy(a) ? "wind" : "walk"))
            out.push_back(effect(file, name));
    }
    return out;
}

std::vector<std::string> check(const Activity& a)
{
    if (!a.game) return {"it has no Game element"};
    bk::Input in = inputOf(a);
    int rounds = std::max(1, a.game->intAttr("LOOP"));
    std::vector<std::string> out = bk::checkData(in, wordsOf(a), rounds);
    if (auto b = drag::checkBackdrop(a); !b.empty()) out.push_back(b);
    if (!a.picture.empty() && !kit::hasPicture(a.picture))
        out.push_back(fmt::format("the thumbnail picture {} does not exist", a.picture));
    return out;
}

ContentClass ClumsyDinoContent()
{
    return {"Gen_ClumsyDino", makeMovie, sounds, check};
}
ContentClass SpellingTrainContent()
{
    return {"Gen_SpellingTrain", makeMovie, sounds, check};
}

}  // namespace

ROZUV_CONTENT_CLASS(ClumsyDinoContent)
ROZUV_CONTENT_CLASS(SpellingTrainContent)

}  // namespace rz::content
