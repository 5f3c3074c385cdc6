// The surprise gift: six places to play, five clocks to set, a present box with the time on it,
// forty gifts that each sound like themselves, and the counter they fly into.

#include <fmt/format.h>

#include "content/content_class.h"
#include "games/Gen/clock/SurpriseGift.h"
#include "games/Gen/clock/clock_art.h"
#include "games/Gen/clock/clock_sounds.h"

namespace rz::clockart {

namespace {

using namespace kit::svg;
using games::clock::SurpriseGift;

// The dial, both sets of hands and both caps take this radius, so the loose hands on the root and
// the ones inside the watch are drawn to the same size.
constexpr double dialR = 170;

// Gift n matches row n of the game's sound table.
constexpr std::string_view gifts[40] = {
    "guitar",
    "yo-yo",
    "trumpet",
    "magic-wand",
    "clown-face",
    "basketball",
    "musical-keyboard",
    "drum",
    "violin",
    "crystal-ball",
    "puzzle-piece",
    "dog",
    "rolling-on-the-floor-laughing",
    "racing-car",
    "cat",
    "grinning-squinting-face",
    "sparkles",
    "face-with-tears-of-joy",
    "teddy-bear",
    "glowing-star",
    "bell",
    "bellhop-bell",
    "crayon",
    "beaming-face-with-smiling-eyes",
    "grinning-face",
    "artist-palette",
    "balloon",
    "robot",
    "video-game",
    "soccer-ball",
    "mobile-phone",
    "kite",
    "rainbow",
    "lollipop",
    "cupcake",
    "gem-stone",
    "bicycle",
    "radio",
    "ship",
    "confetti-ball",
};

// Root frame f shows places[f - 2], because frame 1 has no place: frame 4 shows "town". A new
// place needs a longer root clip and longer loops in makeMovie.
constexpr std::string_view places[6] = {"meadow", "beach", "town", "snow", "park", "farm"};

// What sits on the rim of a clock of colour `rim`.
std::string bells(Color rim)
{
    std::string art;
    for (double s : {-1.0, 1.0})
        art += circle({s * 120, -178}, 46, fill(darker(rim, 0.1))) +
               rect({s * 120 - 8, -150, 16, 30}, 4, fill(pal::ink));
    return art + rect({-40, -232, 80, 22}, 10, fill(pal::ink));
}

// The leaves have fixed colours, but the unused parameter must stay, since Look::extra calls its
// functions with the rim colour.
std::string leaves(Color)
{
    std::string art;
    // One leaf is drawn at the top and turned about the dial's centre in steps of 45 degrees, so i
    // = 2 lands at the right. Odd and even leaves differ in colour so that neighbours stand apart.
    for (int i = 0; i < 8; ++i)
        art += ellipse({0, -206}, 26, 52, fill(i % 2 ? pal::leaf : pal::leafDark),
                       fmt::format(" transform=\"rotate({} 0 0)\"", i * 45));
    return art;
}

std::string petals(Color)
{
    std::string art;
    // Twelve petals stand 30 degrees apart, clockwise from the top: i = 3 gives (206, 0), at the
    // right. Their centres lie just outside the body's disc of radius 200, which covers their
    // inner parts.
    for (int i = 0; i < 12; ++i)
        art += circle({206 * std::sin(i * M_PI / 6), -206 * std::cos(i * M_PI / 6)}, 38,
                      fill(i % 2 ? pal::pink : pal::rosePanel));
    return art;
}

std::string ears(Color rim)
{
    std::string art;
    // The factor s mirrors the ear from right to left. Its first corner, at (80, -140), is about
    // 161 from the centre and so is hidden behind the body's disc.
    for (double s : {-1.0, 1.0})
        art +=
            path(fmt::format("M{} -140 L{} -250 L{} -190 Z", s * 80, s * 150, s * 175), fill(rim));
    return art;
}

struct Look
{
    Color rim;
    std::string (*extra)(Color rim);  // what sits on the rim
};
// Look f - 1 belongs to frame f of the watch's "action" clip: frame 3 has the green rim with
// leaves.
constexpr Look looks[5] = {{pal::blue, bells},
                           {pal::orange, bells},
                           {pal::right, leaves},
                           {pal::pink, petals},
                           {pal::purple, ears}};

// The rim ornaments and the feet go in before the discs, so that the body hides their inner ends.
// Drawn later, they would lie across it.
SymbolId clockBody(MovieBuilder& mb, const Look& l)
{
    std::string art = l.extra(l.rim);
    for (double s : {-1.0, 1.0})
        art += rect({s * 120 - 18, 170, 36, 60}, 14, fill(darker(l.rim, 0.3)));
    // The darker disc sits 8 lower and shows as a lower edge. The front disc has radius 200 and
    // the white-rimmed dial reaches about 182, so a coloured band some 18 wide stays in view.
    art += circle({0, 8}, dialR + 30, fill(darker(l.rim, 0.25))) +
           circle({0, 0}, dialR + 30, fill(l.rim));
    // The leaves reach up to 206 + 52 = 258 and the feet down to 230, inside the picture's 260
    // above and 240 below. A larger ornament needs larger bounds here.
    return picture(mb, {-260, -260, 520, 500}, art);
}

// Two clips are nested so that look and motion stay independent: the frame of "action" picks one
// of five bodies, while the outer clip's 24 frames swing the whole clock.
SymbolId watch(MovieBuilder& mb)
{
    SymbolId dialArt = dial(mb, dialR, {.rim = pal::white, .numberSize = 50});
    SymbolId hourArt = hourHandShape(mb, dialR), minuteArt = minuteHandShape(mb, dialR);
    ClipBuilder action = mb.clip({}, 5);
    // Each body lives on its own frame alone. The dial, hands, cap and star are placed once,
    // without a frame range, and serve all five looks.
    for (int f = 1; f <= 5; ++f) action.place(clockBody(mb, looks[f - 1]), {}, At(), f, f);
    action.place(dialArt);
    action.place(minuteArt, "minHand");
    action.place(hourArt, "hourHand");
    action.place(capShape(mb, dialR), "cover");
    action.place(starBurst(mb, 40, 300), "star", At(150, -150));
    for (int f = 1; f <= 5; ++f) action.stopAt(f);
    ClipBuilder w = mb.clip({}, 24);
    // Frame 2 repeats the upright pose, so the swing starts from rest. The turns then shrink from
    // 9 degrees to 2 and end upright on frame 24.
    w.place(action, "action", At())
        .key(2, At())
        .key(5, At().rotate(-9), Ease::QuadOut)
        .key(9, At().rotate(9), Ease::QuadInOut)
        .key(13, At().rotate(-7), Ease::QuadInOut)
        .key(17, At().rotate(5), Ease::QuadInOut)
        .key(21, At().rotate(-2), Ease::QuadInOut)
        .key(24, At());
    // An invisible marker at 60 percent of the radius towards one o'clock, about (51, -88). It
    // belongs to the outer clip, so it does not swing with the clock, and it refuses input so that
    // it cannot catch a touch.
    w.place(room(mb, {-6, -6, 12, 12}), "startHand",
            At(0.6 * dialR * std::sin(M_PI / 6), -0.6 * dialR * std::cos(M_PI / 6)))
        .refuseInput();
    w.stopAt(1);
    return w;
}

// A present with the time on its tag; from frame 2 its lid flies off and the gift comes out.
SymbolId timeBox(MovieBuilder& mb)
{
    SymbolId box = picture(mb, {-150, -80, 300, 240},
                           rect({-140, -70, 280, 220}, 24, fill(pal::coral)) +
                               rect({-22, -70, 44, 220}, 0, fill(pal::sun)) +
                               rect({-140, 140, 280, 10}, 5, fill(darker(pal::coral, 0.25))));
    SymbolId lid = picture(
        mb, {-170, -150, 340, 90},
        rect({-160, -130, 320, 64}, 18, fill(darker(pal::coral, 0.1))) +
            rect({-22, -130, 44, 64}, 0, fill(pal::sun)) +
            path("M0 -130 C-60 -190 -100 -120 0 -130 C100 -120 60 -190 0 -130Z", fill(pal::sun)));
    Rect tag{-120, -20, 240, 110};
    SymbolId tagArt = picture(mb, lippedBounds(tag), lipped(tag, 22, pal::paper, pal::paperLip));
    // One label serves both states of the box, but its path changes: the time is at "timeb" >
    // "timeLabel" > "timeTxt" on frame 1 and at "timeLabel" > "timeTxt" from frame 2.
    ClipBuilder label = mb.clip();
    label.place(tagArt);
    label.place(field(mb, "", 80, pal::ink, {-118, -8, 236, 92}), "timeTxt");
    ClipBuilder timeb = mb.clip();
    timeb.place(label, "timeLabel");
    ClipBuilder b = mb.clip({}, 30);
    b.place(box);
    // The lid squashes first, flies up to the left until frame 13, then drops while it fades, and
    // is gone by frame 20.
    b.place(lid, {}, At(), 1)
        .key(2, At())
        .key(6, At(0, 10).scale(1.1, 0.9), Ease::QuadOut)
        .key(13, At(-40, -220).rotate(-30), Ease::QuadOut)
        .key(20, At(-90, -120).rotate(-60).fade(0), Ease::QuadIn);
    b.place(timeb, "timeb", At(), 1, 1);
    b.place(label, "timeLabel", At(), 2, 30).key(6, At().scale(1.06)).key(12, At());
    b.stopAt(1);
    return b;
}

SymbolId gift(MovieBuilder& mb)
{
    // The inner clip stops on each frame, so the chosen gift holds still while the outer clip
    // moves it. Gift n is on frame n + 1: "drum", number 7, is on frame 8.
    ClipBuilder all = mb.clip({}, 40);
    for (int n = 0; n < 40; ++n) {
        all.place(kit::picture(mb, gifts[n], {-50, -50, 100, 100}), {}, At(), n + 1, n + 1);
        all.stopAt(n + 1);
    }
    // The gift pops up and grows until frame 10, rests there until frame 30 so that it can be
    // seen, then begins to rise again.
    ClipBuilder g = mb.clip({}, 36);
    g.place(all, "gift1", At().scale(0.4))
        .key(10, At(0, -110).scale(1.2), Ease::BackOut)
        .key(30, At(0, -110).scale(1.2))
        .key(36, At(0, -125).scale(1.15));
    return g;
}

SymbolId giftCounter(MovieBuilder& mb)
{
    Rect face{-90, -50, 180, 100};
    ClipBuilder bag = mb.clip({}, 16);
    bag.place(kit::picture(mb, "wrapped-gift", {-40, -40, 80, 80}), {}, At())
        .key(5, At().scale(1.3), Ease::BackOut)
        .key(16, At(), Ease::QuadOut);
    ClipBuilder c = mb.clip();
    c.place(picture(mb, lippedBounds(face), lipped(face, 30, pal::paper, pal::paperLip)));
    // The bag covers -80 to 0 at rest and the number's box starts at 0, so they meet without
    // overlapping. At the peak of its pulse the bag reaches about 12 into that box.
    c.place(bag, "giftanim", At(-40, 0));
    c.place(field(mb, "0", 80, pal::ink, {0, -48, 90, 96}), "giftcount");
    return c;
}

SymbolId question(MovieBuilder& mb)
{
    // The game sizes the plate, air and shadow included, to a tenth of the screen's height: the
    // words fill the plate, so that they stay large at that size.
    Rect face{-700, -45, 1400, 90};
    ClipBuilder q = mb.clip();
    q.place(picture(mb, lippedBounds(face), lipped(face, 40, pal::paper, pal::paperLip)));
    q.place(field(mb, "Set the clock to the time on the box", 86, pal::ink, {-685, -44, 1370, 88}));
    return q;
}

void makeMovie(const content::Activity&, build::MovieBuilder& mb)
{
    // Frame 1 holds only the plain sky; frames 2 to 7 share the clock, box and counters and differ
    // only in the place behind them.
    ClipBuilder root = mb.clip({}, 7);
    root.place(mb.shape(build::roundRect({-960, -400, 1920, 800}, 0, pal::skyLow)), "bg");
    // The root is not scaled, so each place is drawn wide enough for every screen.
    for (int f = 2; f <= 7; ++f)
        root.place(kit::backdrop(mb, places[f - 2]), {}, At(896, 384).scale(1.05), f, f);
    SymbolId hour = grabbable(mb, hourHandShape(mb, dialR), dialR, false);
    SymbolId minute = grabbable(mb, minuteHandShape(mb, dialR), dialR, true);
    root.place(kit::monster(mb, "square", "pink"), "buddy", At(), 2);
    root.place(scorePanel(mb, 200, 60, "scoreTxt"), "levelpanel", At(), 2);
    root.place(watch(mb), "watch", At(), 2);
    // These hands are separate from the two inside the watch. The minute hand goes over the hour
    // hand, and the cap after both, so that it hides the pivot.
    root.place(hour, "hourHand", At(), 2);
    root.place(minute, "minHand", At(), 2);
    root.place(capShape(mb, dialR), "cover", At(), 2);
    root.place(timeBox(mb), "time_Box", At(), 2);
    root.place(gift(mb), "gift", At(), 2);
    root.place(giftCounter(mb), "giftcollect", At(), 2);
    root.place(question(mb), "question", At(), 2);
    root.place(kit::hintHand(mb), "tapHand", At(), 2);
    root.place(kit::finalCelebration(mb, {1400, 768}), "confetti", At(), 2);
    for (int f = 1; f <= 7; ++f) root.stopAt(f);
    mb.setRoot(root);
}

std::vector<SoundNeed> sounds(const content::Activity&)
{
    std::vector<SoundNeed> s = timeVoices();
    s.push_back(music("surpriseGiftBG.mp3", "Tick Tock Tower"));
    s.push_back(voice("Set the correct time to get a surprise gift.mp3",
                      "Set the correct time to get a surprise gift!"));
    s.push_back(packEffect("ClockTikTik1.mp3", "SfxClockTick"));
    s.push_back(packEffect("Cheerkids2.mp3", "Cheerkids2"));
    s.push_back(packEffect("Sfx pick.mp3", "Sfx pick"));
    std::vector<std::string_view> paths = {"/Sfx/SfxWindChime16.mp3", "/whistle/Whistle5.mp3",
                                           "/emotions/UhohLady1.mp3"};
    // The gifts name their sounds from the app folder.
    constexpr std::string_view common = "CommonSounds";
    // The prefix is cut by its length, 12, without being compared, so each entry must begin with
    // it. "CommonSounds/a.mp3" becomes "/a.mp3", with the leading slash that the paths above have.
    for (auto path : SurpriseGift::soundArray) paths.push_back(path.substr(common.size()));
    // Gifts may share a sound with one another or with the fixed paths. Sorting brings equal paths
    // together, which std::unique needs, so that each is asked for once.
    std::sort(paths.begin(), paths.end());
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    for (auto path : paths) s.push_back(commonEffect(path, effectFor(path)));
    return s;
}

std::vector<std::string> check(const content::Activity&)
{
    // Every missing gift picture is collected instead of stopping at the first. An empty list
    // means that all forty were found; the places are not looked at here.
    std::vector<std::string> problems;
    for (auto name : gifts) {
        if (!kit::hasPicture(name)) problems.push_back(fmt::format("no picture {}", name));
    }
    return problems;
}

content::ContentClass SurpriseGiftContent()
{
    return {"SurpriseGift", makeMovie, sounds, check};
}

}  // namespace

ROZUV_CONTENT_CLASS(SurpriseGiftContent)

}  // namespace rz::clockart
