// The movie and sounds of the card-sorting games: a backdrop with two trays at the top, each under
// a target card that shows its number and gathers the cards sorted onto it, six cards that are
// dealt face down and turn over, the friend between the trays, the hint hand, the star of a right
// card and the celebrations.

#include <fmt/format.h>

#include "content/content_class.h"
#include "games/math/cards/SortTheCards.h"
#include "games/math/rows.h"
#include "games/math/scenes.h"
#include "games/math/sounds.h"
#include "kit/kit.h"
#include "kit/svg.h"

namespace rz::art {

namespace {

using namespace kit::svg;
namespace pal = kit::palette;
using build::At;
using build::ClipBuilder;
using build::Ease;
using build::MovieBuilder;
using build::SymbolId;

using games::math::SortTheCardsVariant;

// What the declaration gives: the backdrop and the friend.
using Look = BackdropAndMonster;

Look lookOf(const SortTheCardsVariant&, const content::Activity& a)
{
    return backdropAndMonster(a);
}

// A card, 175 by 250 about its middle.
constexpr Rect cardFace{-87.5, -125, 175, 250};
constexpr double cardText = 60;

std::string starPath(Point c, double outer, double inner, Color colour)
{
    std::string d;
    auto pts = starPoints(5, c, outer, inner);
    for (size_t k = 0; k < pts.size(); ++k)
        d += fmt::format("{}{} {}", k == 0 ? "M" : "L", num(pts[k].x), num(pts[k].y));
    return path(d + "Z", fill(colour));
}

// The back of a card: a blue panel in a white frame, sprinkled with small stars.
std::string backArt()
{
    std::string art =
        lipped(cardFace, 20, pal::blue, pal::blueLip) +
        rect({-70, -108, 140, 216}, 14, " fill=\"none\"", " stroke=\"#ffffff\" stroke-width=\"6\"");
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 3; ++col)
            art += starPath({-44.0 + 44 * col, -72.0 + 48 * row}, 13, 6, pal::sunHalo);
    }
    return art;
}

// The face: paper with the text field "txt" across its middle.
SymbolId cardFaceArt(MovieBuilder& mb)
{
    return picture(mb, lippedBounds(cardFace), lipped(cardFace, 20, pal::paper, pal::paperLip));
}

SymbolId cardFaceWithText(MovieBuilder& mb)
{
    ClipBuilder c = mb.clip();
    c.place(cardFaceArt(mb));
    c.place(kit::label(mb, "", cardText, pal::ink, movie::Align::Centre,
                       {-82, -cardText * 0.7, 164, cardText * 1.4}, pal::paper),
            "txt");
    return c;
}

// A card that lies face down on frame 1, turns over on frames 2 to 11 and shows its face, with
// the child "card" holding the text, on its last frame, labelled "card".
constexpr int flipFrames = 12;

SymbolId playingCard(MovieBuilder& mb)
{
    ClipBuilder c = mb.clip({}, flipFrames);
    SymbolId back = picture(mb, lippedBounds(cardFace), backArt());
    c.place(back, {}, At(0, 0), 1, 6).key(6, At(0, 0).scale(0.04, 1), Ease::QuadIn);
    c.place(cardFaceArt(mb), {}, At(0, 0).scale(0.04, 1), 7, flipFrames - 1)
        .key(flipFrames - 1, At(0, 0), Ease::QuadOut);
    c.place(cardFaceWithText(mb), "card", At(0, 0), flipFrames, flipFrames);
    c.label(flipFrames, "card").stopAt(1).stopAt(flipFrames);
    return c;
}

// A target, 380 by 270 about its middle: the number card "card1" at the left and, at the right,
// the place where sorted cards gather: an empty outline on frame 1, then one, two and three
// cards, the top one "card" showing the value.
constexpr Rect targetBox{-190, -135, 380, 270};

SymbolId target(MovieBuilder& mb, Color face, Color lip)
{
    ClipBuilder number = mb.clip();
    const Rect plate{-80, -115, 160, 230};
    number.place(picture(mb, lippedBounds(plate), lipped(plate, 24, face, lip)));
    number.place(
        kit::label(mb, "", 100, pal::ink, movie::Align::Centre, {-76, -70, 152, 140}, face), "txt");
    ClipBuilder c = mb.clip({}, 4);
    c.place(picture(mb, targetBox, ""));
    const Rect slot{10, -100, 140, 200};
    c.place(picture(mb, {slot.x - 4, slot.y - 4, slot.w + 8, slot.h + 8},
                    rect(slot, 18, fill(pal::rgb(0xFFFFFF, 140)),
                         " stroke=\"#2b2a4c\" stroke-width=\"5\" stroke-dasharray=\"14 10\"")),
            {}, {}, 1, 1);
    SymbolId small = cardFaceWithText(mb);
    for (int n = 1; n <= 3; ++n) {
        for (int k = 0; k < n; ++k) {
            At at = At(80 + 8.0 * k, -8.0 * k).scale(0.8);
            c.place(k == n - 1 ? small : cardFaceArt(mb), k == n - 1 ? "card" : "", at, n + 1,
                    n + 1);
        }
    }
    c.place(number, "card1", At(-95, 0));
    for (int f = 1; f <= 4; ++f) c.stopAt(f);
    return c;
}

// A tray the cards are dropped on: it takes them over 500 by 600 about its middle, and is drawn
// a little lower than its top, which stands above the screen.
SymbolId tray(MovieBuilder& mb, Color tint)
{
    const Rect r{-240, -222, 480, 510};
    return picture(mb, {-250, -300, 500, 600},
                   rect(r, 40, fill(pal::rgb(0xFFFFFF, 120)),
                        fmt::format(" stroke=\"{}\" stroke-width=\"10\"", hex(tint))));
}

// The star of a right card. The game places it on the target's middle; it bursts over the
// target's stack, where the card lands, clear of the target's number. The stack's middle stands
// 88 of the target's 270 units right of its middle, the target is shown 0.27 H high and the
// star's 160 units 0.15 H. Frame 1 holds its full bounds and shows nothing.
constexpr double starOverStack = 88.0 / 270 * 0.27 / 0.15 * 160;

SymbolId rightStar(MovieBuilder& mb)
{
    ClipBuilder c = mb.clip({}, 27);
    c.place(picture(mb, {starOverStack - 80, -80, 160, 160}, ""));
    c.place(kit::star(mb, 150), {}, At(starOverStack, 0), 2, 27);
    c.stopAt(27).refuseInput();
    return c;
}

// The two layers of the celebration between the rounds, 500 across, each over two seconds: a
// confetti burst, and stars popping around it. Frame 1 holds the bounds and shows nothing.
SymbolId burstLayer(MovieBuilder& mb)
{
    constexpr int frames = 56;
    ClipBuilder c = mb.clip({}, frames);
    c.place(picture(mb, {-250, -250, 500, 500}, ""));
    c.place(kit::roundCelebration(mb, 500), {}, At(0, 0), 2, frames);
    c.stopAt(frames).refuseInput();
    return c;
}

SymbolId starsLayer(MovieBuilder& mb)
{
    constexpr int frames = 52;
    ClipBuilder c = mb.clip({}, frames);
    c.place(picture(mb, {-250, -250, 500, 500}, ""));
    const Point at[] = {{-150, -120}, {150, -110}, {0, -170}, {-170, 90}, {160, 100}, {0, 150}};
    for (int k = 0; k < 6; ++k)
        c.place(kit::star(mb, 110), {}, At(at[k].x, at[k].y), 2 + 4 * k, frames);
    c.stopAt(frames).refuseInput();
    return c;
}

void sortTheCardsMovie(MovieBuilder& mb, const SortTheCardsVariant&, const Look& look)
{
    ClipBuilder root = mb.clip("root");
    root.place(kit::backdrop(mb, look.backdrop), "bg");
    root.place(tray(mb, pal::orange), "carBg2");
    root.place(tray(mb, pal::blue), "carBg1");
    // The first target stands over carBg2, so the movie holds ques2 first.
    root.place(target(mb, pal::lemon, pal::orangeLip), "ques2");
    root.place(target(mb, pal::skyPanel, pal::blueLip), "ques1");
    root.place(kit::monster(mb, look.monsterShape, look.monsterColour), "buddy");
    SymbolId card = playingCard(mb);
    for (int k = 1; k <= 6; ++k) root.place(card, fmt::format("card{}", k));
    root.place(rightStar(mb), "starAnim").refuseInput();
    root.place(kit::hintHand(mb), "tapHand").refuseInput();
    root.place(kit::hintHand(mb), "tapHand1").refuseInput();
    root.place(starsLayer(mb), "victoryAnimation1").refuseInput();
    root.place(burstLayer(mb), "victoryAnimation").refuseInput();
    // The final celebration is shown 1.01 H high; its trophy rises in the cards' row, empty by
    // then, 0.28 H below the middle and 0.3 H across, under the friend, who cheers above it.
    const double unit = kit::backdropSize.h / 1.01;
    root.place(kit::finalCelebration(mb, kit::backdropSize, "trophy", {0, 0.28 * unit}, 0.3 * unit),
               "victoryAnimationEnd")
        .refuseInput();
    mb.setRoot(root);
}

std::vector<content::SoundNeed> sortTheCardsSounds()
{
    return {dragToTargetMusic(),
            voice("arrange the cards according to their sums_Tovian.mp3",
                  "Arrange the cards according to their sums."),
            sortThemCorrectly(),
            sharedEffect("CommonSounds/whistle/Whistle17.mp3", "Whistle17"),
            sharedEffect("CommonSounds/whistle/Whistle18.mp3", "Whistle18"),
            sharedEffect("CommonSounds/Sfx/SfxComputerError3.mp3", "SfxComputerError3"),
            sharedEffect("CommonSounds/other sounds/BalloonBurst2.mp3", "SfxBalloonBurst"),
            sharedEffect("CommonSounds/emotions/Cheerkids1.mp3", "Cheerkids1")};
}

const bool registered = registerRows(games::math::sortTheCardsVariants(), lookOf, sortTheCardsMovie,
                                     sortTheCardsSounds);

}  // namespace

}  // namespace rz::art
