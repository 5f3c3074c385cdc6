// Flip the cards: five places, eight cards in four pairs (a time in digits and a clock that shows
// it), card faces in five designs, and what marks a match, a miss and a won board.

#include <fmt/format.h>

#include "content/content_class.h"
#include "games/Gen/clock/FlipTheCards.h"
#include "games/Gen/clock/clock_art.h"
#include "games/Gen/clock/clock_sounds.h"

namespace rz::clockart {

namespace {

using namespace kit::svg;
using games::clock::FlipTheCards;

// The dial fits the card with 24 to spare on every side: half of 440 is 220, less 196. A larger
// dial needs a larger card.
constexpr double cardW = 440, cardH = 440, dialR = 196;
// The turn in faceClip has fixed keys up to frame 43 and uses this as its last one, so it has to
// stay above 43.
constexpr int faceFrames = 50;

// The order is the order of the frames in "bg": "meadow" is frame 1 and "snow" frame 5.
constexpr std::string_view places[5] = {"meadow", "under water", "space", "jungle", "snow"};
constexpr Color designs[5] = {pal::skyPanel, pal::lemonPanel, pal::mintPanel, pal::rosePanel,
                              pal::lilacPanel};

SymbolId back(MovieBuilder& mb)
{
    // Centred on the origin, so that the sideways scaling in faceClip folds the card about its own
    // middle. The rectangle in frames is the same, which lets one side take the other's place
    // without a jump in size.
    Rect face{-cardW / 2, -cardH / 2, cardW, cardH};
    std::string art = lipped(face, 36, pal::blue, pal::blueLip);
    art += rect({-cardW / 2 + 24, -cardH / 2 + 24, cardW - 48, cardH - 48}, 24, "",
                " fill=\"none\" stroke=\"#ffffff\" stroke-width=\"8\" stroke-dasharray=\"18 14\"");
    art += circle({0, 0}, 80, fill(pal::rgb(0xFFFFFF, 60))) + text({0, 40}, "?", 120, pal::white);
    // The box comes from lippedBounds, not from the face, since the lip needs room beyond the
    // face's own rectangle.
    return picture(mb, lippedBounds(face), art);
}

// "frm": the card's face in five designs.
SymbolId frames(MovieBuilder& mb)
{
    Rect face{-cardW / 2, -cardH / 2, cardW, cardH};
    ClipBuilder c = mb.clip({}, 5);
    for (int d = 0; d < 5; ++d) {
        std::string art = lipped(face, 36, designs[d], darker(designs[d], 0.12));
        // The signs give the four corners: the stars sit at 186 either way from the middle (220
        // less 34) and reach 200, still inside the card's edge.
        for (double x : {-1.0, 1.0})
            for (double y : {-1.0, 1.0})
                art += path(
                    polygon(starPoints(5, {x * (cardW / 2 - 34), y * (cardH / 2 - 34)}, 14, 6)),
                    fill(darker(designs[d], 0.25)));
        c.place(picture(mb, lippedBounds(face), art), {}, At(), d + 1, d + 1);
        // Every design frame is a stop, so a card keeps the design it was sent to.
        c.stopAt(d + 1);
    }
    return c;
}

// The face clip: the back on frame 1, turning up by frame 19, held face up to 35, down again by
// the last frame.
SymbolId faceClip(MovieBuilder& mb, SymbolId backArt, SymbolId frm, SymbolId blank)
{
    // No stop is set on this clip, so the playhead has to be held from outside at the resting
    // frames, face down or face up.
    ClipBuilder c = mb.clip({}, faceFrames);
    // The back narrows to nothing, then the face widens; the way back is the same reversed.
    auto narrow = [](double sx) { return At().scale(std::max(sx, 0.001), 1).fade(sx > 0 ? 1 : 0); };
    // The back is at zero width from frame 9 to 43, just the span in which the faces are open.
    // These two frames are shared with the loop below and have to be moved in both places, or the
    // two sides would overlap or leave a gap. The fade is keyed with the width, so the card also
    // grows fainter as it narrows.
    c.place(backArt, {}, narrow(1))
        .key(2, narrow(1))
        .key(9, narrow(0), Ease::QuadIn)
        .key(43, narrow(0))
        .key(faceFrames, narrow(1), Ease::QuadOut);
    // The design goes in before the time, so the digits or the clock lie on top of it. Both get
    // the same keys and turn as one card.
    for (auto [symbol, name] : {std::pair{frm, "frm"}, std::pair{blank, "blankMc"}}) {
        c.place(symbol, name, narrow(0))
            .key(9, narrow(0))
            .key(18, narrow(1), Ease::QuadOut)
            .key(36, narrow(1))
            .key(43, narrow(0), Ease::QuadIn)
            .key(faceFrames, narrow(0));
    }
    return c;
}

void makeMovie(const content::Activity&, build::MovieBuilder& mb)
{
    // Its frames follow the places list, shifted by one, and each is a stop, so a board stays in
    // the place it was given.
    ClipBuilder bg = mb.clip({}, 5);
    for (int f = 0; f < 5; ++f) {
        bg.place(kit::backdrop(mb, places[f]), {}, At(), f + 1, f + 1);
        bg.stopAt(f + 1);
    }
    // Drawn once and shared by every card; just the clips that hold them are made anew for each
    // card.
    SymbolId backArt = back(mb), frm = frames(mb);
    SymbolId digits = field(mb, "", 110, pal::ink, {-190, -70, 380, 140});
    SymbolId dialArt = dial(mb, dialR, {.rim = pal::orange, .numberSize = 60});
    SymbolId hour = hourHandShape(mb, dialR), minute = minuteHandShape(mb, dialR);

    // Frame 1 is empty: everything below is placed from frame 2 on, so nothing can be reached by
    // name until the root has gone there.
    ClipBuilder root = mb.clip({}, 2);
    root.place(bg, "bg", At(), 2);
    root.place(kit::monster(mb, "blob", "orange"), "buddy", At(), 2);
    // Each entry yields two cards, one with the time in digits and one with a clock, and the
    // shared entry in their names is what ties them together.
    for (auto pair : FlipTheCards::boxNameAry) {
        ClipBuilder words = mb.clip();
        words.place(digits, "timeTxt");
        ClipBuilder hands = mb.clip();
        // Back to front: dial, minute hand, hour hand, then the cap over their joint.
        hands.place(dialArt);
        hands.place(minute, "minHand");
        hands.place(hour, "hourHand");
        hands.place(capShape(mb, dialR));
        // The explicit SymbolId makes both entries the same type, which a braced list in a
        // range-for needs.
        for (auto [kind, blank] :
             {std::pair{"Txt", SymbolId(words)}, std::pair{"dox", SymbolId(hands)}}) {
            // For an entry p the cards are "doxpTxt" and "doxpdox", and the turning clip inside
            // has the card's name with "1" added, as in "doxpTxt1".
            std::string name = fmt::format("dox{}{}", pair, kind);
            ClipBuilder card = mb.clip();
            card.place(faceClip(mb, backArt, frm, blank), name + "1");
            root.place(card, name, At(), 2);
        }
    }
    root.place(kit::hintHand(mb), "tapHand", At(), 2);
    // Marks and stars come in twos, one for each card of a turned pair. They are placed after the
    // cards and so show above them.
    root.place(wrongMark(mb, 40, 120), "wrongAnim1", At(), 2);
    root.place(wrongMark(mb, 40, 120), "wrongAnim2", At(), 2);
    root.place(starBurst(mb, 20, 300), "_star1", At(), 2);
    root.place(starBurst(mb, 20, 300), "_star2", At(), 2);
    root.place(scorePanel(mb, 200, 60, "scoreTxt"), "panel", At(), 2);
    // The game ends on its prize once the last pair has gone.
    root.place(kit::finalCelebration(mb, {1024, 768}, "trophy"), "victoryAnimation", At(), 2);
    // Without the stop on 1 the root would run straight on from the empty frame to the board.
    root.stopAt(1).stopAt(2);
    mb.setRoot(root);
}

std::vector<SoundNeed> sounds(const content::Activity&)
{
    std::vector<SoundNeed> s = timeVoices();
    s.push_back(music("fliptheCardsBG.mp3", "Tick Tock Tower"));
    s.push_back(voice("Tap to match the pairs.mp3", "Tap to match the pairs!"));
    // The phrase is used as file name and as spoken text, so the two change together.
    for (auto p : FlipTheCards::praise) s.push_back(voice(std::string(p) + ".mp3", std::string(p)));
    for (auto path : {"/Sfx/Sfx pick.mp3", "/Sfx/SfxComputerError28.mp3", "/Sfx/SfxWindChime4.mp3",
                      "/Sfx/SfxWindChime16.mp3"})
        s.push_back(commonEffect(path, effectFor(path)));
    return s;
}

content::ContentClass FlipTheCardsContent()
{
    return {"FlipTheCards", makeMovie, sounds, {}};
}

}  // namespace

// Takes a function from the unnamed namespace, so it has to stay in this file, below that
// function.
ROZUV_CONTENT_CLASS(FlipTheCardsContent)

}  // namespace rz::clockart
