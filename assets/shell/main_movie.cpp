// The main movie: the scenes of the main timeline (splash, home, subjects, settings) and the
// library art that the shell makes by name.

#include <fmt/format.h>

#include "content/download_panel_art.h"
#include "kit/svg.h"
#include "promo/art.h"
#include "shell/shell_art.h"

namespace rz::shellart {

namespace pal = kit::palette;
namespace svg = kit::svg;
using movie::Align;
using movie::Ease;

namespace {

// A lipped panel of the given face, centred on the origin unless `face` says otherwise.
SymbolId panel(MovieBuilder& mb, Rect face, Color colour, Color lip, double radius = 28)
{
    // The same depth of 10 goes to the bounds and to the drawing. Change both together, or the
    // picture's bounds no longer match the lip that is drawn.
    return svg::picture(mb, svg::lippedBounds(face, 10),
                        svg::lipped(face, radius, colour, lip, 10));
}

// `on` is the colour of the surface behind the text. Callers that write on a coloured plate pass
// the plate's own colour, as the tile captions do with orange.
SymbolId text(MovieBuilder& mb, std::string_view s, double size, Rect box, Color colour = pal::ink,
              Color on = pal::paper, Align align = Align::Centre)
{
    return kit::label(mb, s, size, colour, align, box, on);
}

// A whole-screen backdrop with a clip around it, so that scaling by height fills 768.
SymbolId scenery(MovieBuilder& mb, std::string_view name)
{
    return kit::backdrop(mb, name);
}

// Splash: the logo grows in, a monster hops beside it, the name follows

SymbolId splash(MovieBuilder& mb)
{
    // 96 frames last 1.6 seconds. Every layer below is placed up to this frame, so a longer splash
    // needs only this number raised, and the closing poses are held for the extra time.
    constexpr int frames = 96;  // at 60 a second
    auto logo = mb.clip({}, frames);
    logo.place(scenery(mb, "meadow"), "sky", At(0, 0), 1, frames);
    for (int i = 0; i < 5; ++i) {
        // Five stars stand at x = -360, -180, 0, 180 and 360 and appear one by one at frames 4, 7,
        // 10, 13 and 16.
        double x = -360 + i * 180;
        logo.place(kit::star(mb, 80), fmt::format("star{}", i), At(x, -250), 4 + i * 3, frames);
    }
    SymbolId board =
        kit::signBoard(mb, {640, 170}, text(mb, "Tamsel Rozuv 2", 84, {-310, -55, 620, 110}));
    // The sign grows from 0.2 to an overshoot of 1.08 at frame 16, as the last star appears, and
    // settles at full size by frame 24. The last key repeats that pose to hold it.
    logo.place(board, "name", At(0, -40).scale(0.2), 1, frames)
        .key(16, At(0, -40).scale(1.08), Ease::BackOut)
        .key(24, At(0, -40))
        .key(frames, At(0, -40));
    // y grows downwards, so 300 is the top of a hop and 330 the ground. This monster fades in
    // during its first rise and hops twice, landing at frames 50 and 72.
    logo.place(kit::monster(mb, "egg", "orange"), "buddy", At(-420, 330).fade(0), 30, frames)
        .key(40, At(-420, 300), Ease::QuadOut)
        .key(50, At(-420, 330), Ease::BounceOut)
        .key(62, At(-420, 300), Ease::QuadOut)
        .key(72, At(-420, 330), Ease::BounceOut)
        .key(frames, At(-420, 330));
    // Starts six frames after the other monster and hops only once, landing at frame 56, so the
    // two do not move in step.
    logo.place(kit::monster(mb, "blob", "purple"), "friend", At(420, 330).fade(0), 36, frames)
        .key(46, At(420, 300), Ease::QuadOut)
        .key(56, At(420, 330), Ease::BounceOut)
        .key(frames, At(420, 330));
    // Holds the finished picture. Without the stop the clip would run round and play the entrance
    // again.
    logo.stopAt(frames);
    return logo;
}

// Home: a tap anywhere plays

SymbolId homeScreen(MovieBuilder& mb)
{
    auto home = mb.clip();
    home.place(scenery(mb, "park"), "scenery");
    SymbolId title = text(mb, "Tamsel Rozuv 2", 88, {-330, -56, 660, 112});
    // Lower and smaller than the splash's sign, so that at 4:3 it stands clear of the small promo
    // video in the top left corner (0.3 H high) and the side panel on the right, and its post
    // still ends above the play button.
    home.place(kit::signBoard(mb, {700, 180}, title), "title", At(0, -78).scale(0.7));
    // Both stand whole inside the middle 4:3, arms and all.
    home.place(kit::monster(mb, "tall", "green"), "left", At(-365, 330));
    // The negative x scale mirrors this monster, so that the pair frames the screen symmetrically.
    home.place(kit::monster(mb, "egg", "pink"), "right", At(365, 330).scale(-1, 1));
    // The pulse has its own clip with no stop, so it repeats every 24 frames. Its first and last
    // poses are equal, which hides the seam, and the scaling is on "face", leaving the scale of
    // "btnPlay" itself alone.
    auto play = mb.clip({}, 24);
    play.place(kit::button(mb, "next", 190), "face", At(0, 0), 1, 24)
        .key(12, At(0, 0).scale(1.08), Ease::SineInOut)
        .key(24, At(0, 0), Ease::SineInOut);
    home.place(play, "btnPlay", At(0, 200));
    return home;
}

// Subjects: the background, the header and the tiles

SymbolId subjectsBackground(MovieBuilder& mb)
{
    // Each frame holds one scenery, so choosing a frame chooses the background.
    auto bg = mb.clip({}, 2);
    bg.place(scenery(mb, "meadow"), "scenery1", At(0, 0), 1, 1);
    bg.place(scenery(mb, "park"), "scenery2", At(0, 0), 2, 2);
    auto header = mb.clip();
    header.place(panel(mb, {-260, -44, 520, 88}, pal::paper, pal::paperLip, 40));
    header.place(text(mb, "", 48, {-240, -32, 480, 64}), "txt");
    bg.place(header, "selectedRozuvName", At(0, -320));
    // Both frames stop, so the clip stays on whichever one it is sent to and does not flicker
    // between the sceneries.
    bg.stopAt(1);
    bg.stopAt(2);
    return bg;
}

// One subject tile: `name` becomes the instance name on the main timeline, `caption` is the text
// on the plate, and the rest pick the art from the kit.
struct Tile
{
    const char* name;
    const char* caption;
    const char* picture;
    const char* monster;
    const char* colour;
};

// mainMovie() places one tile for each row, so a new subject needs only a new row here.
constexpr Tile tiles[] = {
    {"Math_g2", "Math", "abacus", "square", "blue"},
    {"English_g2", "English", "open-book", "egg", "pink"},
    {"Geography_g2", "Geography", "globe-showing-europe-africa", "pear", "teal"},
    {"Science_g2", "Science", "microscope", "blob", "purple"},
};

// Built from back to front: card, plate, caption, then the small monster at the lower right
// corner. The caption box (y 164 to 234) lies inside the plate (y 160 to 240).
SymbolId tile(MovieBuilder& mb, const Tile& t)
{
    auto c = mb.clip();
    c.place(kit::pictureCard(mb, t.picture, "", {420, 400}), "card", At(0, -30));
    c.place(panel(mb, {-190, 160, 380, 80}, pal::orange, pal::orangeLip, 36), "plate");
    c.place(text(mb, t.caption, 56, {-185, 164, 370, 70}, pal::ink, pal::orange), "label");
    c.place(kit::monster(mb, t.monster, t.colour), "monster", At(170, 250).scale(0.42));
    return c;
}

// Settings: a board with the music switch and three links for grown-ups

SymbolId linkButton(MovieBuilder& mb, std::string_view picture, std::string_view caption)
{
    // The caption box is 280 wide and the settings screen sets these links 290 apart, which leaves
    // 10 units between neighbours. A wider box would overlap the next one.
    auto c = mb.clip();
    c.place(kit::pictureCard(mb, picture, "", {220, 170}), "card", At(0, -40));
    c.place(text(mb, caption, 34, {-140, 56, 280, 84}), "label");
    return c;
}

SymbolId settingsScreen(MovieBuilder& mb)
{
    auto s = mb.clip();
    s.place(scenery(mb, "classroom"), "scenery");
    s.place(panel(mb, {-470, -360, 940, 715}, pal::paper, pal::paperLip, 36), "board");
    s.place(text(mb, "Settings", 64, {-300, -345, 600, 80}), "title");
    // The two states are frames as well as labels: frame 1 is "ON" and frame 2 is "OFF", each with
    // its own face. Both stop, so the switch shows one state until it is sent to the other.
    auto toggle = mb.clip({}, 2).label(1, "ON").label(2, "OFF");
    toggle.place(kit::button(mb, "music on", 150), "on", At(0, 0), 1, 1);
    toggle.place(kit::button(mb, "music off", 150), "off", At(0, 0), 2, 2);
    toggle.stopAt(1).stopAt(2);
    s.place(toggle, "soundControlButton", At(0, -175));
    s.place(text(mb, "Music", 40, {-150, -88, 300, 56}), "musicLabel");
    s.place(text(mb, "For grown-ups", 38, {-300, -12, 600, 52}), "grownUps");
    // The row fits the board: the outer captions reach x = 430 of 470 on either side, and the
    // captions end at y = 335, above the board's edge at 355.
    s.place(linkButton(mb, "scroll", "Terms of service"), "mathtos", At(-290, 195));
    s.place(linkButton(mb, "locked", "Privacy policy"), "mathpp", At(0, 195));
    s.place(linkButton(mb, "envelope", "Write to us"), "supportemail", At(290, 195));
    return s;
}

// Library art

// A kit button whose registration point is its top-left (or top-right) corner.
void cornerButton(MovieBuilder& mb, std::string_view exportName, std::string_view icon,
                  bool right = false)
{
    auto c = mb.clip(exportName);
    // Half of the 96-unit face is 48, so an offset of 56 leaves an 8-unit margin at the corner.
    // For the right-hand form only x changes sign, and the button extends leftwards from its
    // corner.
    c.place(kit::button(mb, icon, 96), "face", At(right ? -56 : 56, 56));
}

void parentalLock(MovieBuilder& mb)
{
    auto pad = mb.clip();
    // The panel is 0.6 W wide, so at 4:3 its units are 0.68 pixels: text of 46 stays 0.04 H.
    pad.place(panel(mb, {-450, -330, 900, 580}, pal::paper, pal::paperLip, 36), "board");
    pad.place(text(mb, "For grown-ups", 54, {-380, -312, 760, 70}), "title");
    pad.place(text(mb, "Type the year you were born", 46, {-400, -244, 800, 62}), "question");
    pad.place(panel(mb, {-180, -168, 360, 86}, pal::lemonPanel, pal::paperLip, 20), "entry");
    pad.place(text(mb, "_ _ _ _", 56, {-170, -160, 340, 72}, pal::ink, pal::lemonPanel),
              "wrongAnsTxt");
    // The order must follow the digits drawn below, (i + 1) % 10: index 0 is "one" and shows 1,
    // index 9 is "zero" and shows 0.
    const char* names[] = {"one", "two",   "three", "four", "five",
                           "six", "seven", "eight", "nine", "zero"};
    for (int i = 0; i < 10; ++i) {
        auto key = mb.clip();
        key.place(panel(mb, {-62, -52, 124, 104}, pal::skyPanel, pal::blueLip, 22));
        key.place(text(mb, std::to_string((i + 1) % 10), 56, {-56, -40, 112, 72}, pal::ink,
                       pal::skyPanel));
        // Two rows of five: i = 7, the key "eight", falls in column 2 of row 1, at (0, 150). Keys
        // are 124 wide at a pitch of 150, so 26 units stay free between them.
        pad.place(key, names[i], At(-300 + (i % 5) * 150, 10 + (i / 5) * 140));
    }
    auto close = mb.clip({}, 2);
    close.place(kit::button(mb, "close", 90), "up", At(0, 0), 1, 1);
    // The pressed look is the same button, slightly smaller and 4 units lower, on its own frame.
    close.place(kit::button(mb, "close", 90), "down", At(0, 4).scale(0.92), 2, 2);
    close.stopAt(1).stopAt(2);
    pad.place(close, "cancelBtn", At(400, -270));
    // The exported clip is only a wrapper. The keys, the entry text and the cancel button are all
    // one level down, inside "parental_lock".
    auto gate = mb.clip("parentalLock");
    gate.place(pad, "parental_lock");
}

void loadingCover(MovieBuilder& mb)
{
    // The clip has no stop, so it repeats for as long as it is shown. Each moving part therefore
    // ends on the pose it began with.
    constexpr int frames = 24;
    auto c = mb.clip("loadingCover", frames);
    c.place(svg::picture(mb, {-maxW / 2, -H / 2, maxW, H},
                         svg::rect({-maxW / 2, -H / 2, maxW, H}, 0, svg::fill(pal::skyLow))),
            "sky", At(0, 0), 1, frames);
    c.place(kit::monster(mb, "egg", "purple"), "buddy", At(0, 120), 1, frames)
        .key(8, At(0, 80), Ease::QuadOut)
        .key(16, At(0, 120), Ease::BounceOut)
        .key(frames, At(0, 120));
    for (int i = 0; i < 3; ++i) {
        SymbolId dot =
            svg::picture(mb, {-18, -18, 36, 36}, svg::circle({0, 0}, 18, svg::fill(pal::orange)));
        // The dots swell in turn, starting at frames 1, 7 and 13. The last is small again at frame
        // 23, just inside the 24; a fourth dot at this spacing would end at 29 and need a longer
        // clip.
        int at = 1 + i * 6;
        auto t = c.place(dot, fmt::format("dot{}", i), At(-60 + i * 60, 220).scale(0.6), 1, frames);
        // Holds a later dot small until its turn. Without this key it would start growing at frame
        // 1. The first dot needs none, as its placement is already that pose.
        if (at > 1) t.key(at, At(-60 + i * 60, 220).scale(0.6));
        t.key(at + 4, At(-60 + i * 60, 220).scale(1.1), Ease::QuadOut)
            .key(at + 10, At(-60 + i * 60, 220).scale(0.6), Ease::QuadIn)
            .key(frames, At(-60 + i * 60, 220).scale(0.6));
    }
}

// These clips are exported by name and not placed on the main timeline, so the names must match
// what the shell asks for.
void library(MovieBuilder& mb)
{
    cornerButton(mb, "btnHome", "home");
    cornerButton(mb, "btnBack", "home");
    cornerButton(mb, "btnPause", "pause");
    cornerButton(mb, "SettingButton", "settings", true);
    // Unlike the corner buttons, this one is placed with no offset from its registration point.
    auto resume = mb.clip("btnResume");
    resume.place(kit::button(mb, "resume", 160), "face");

    auto cover = mb.clip("cover");
    cover.place(svg::picture(mb, {0, 0, 100, 100},
                             svg::rect({0, 0, 100, 100}, 0, svg::fill(pal::rgb(0x2B2A4C, 150)))));
    loadingCover(mb);

    // Fully transparent, so it shows nothing while still having a size of 10 by 10.
    auto spacer = mb.clip("extraspace");
    spacer.place(svg::picture(mb, {0, 0, 10, 10},
                              svg::rect({0, 0, 10, 10}, 0, svg::fill(Color{0, 0, 0, 0}))));
    // The second rectangle is painted over the first, making the bottom tenth a darker lip.
    // Stretching the clip in height stretches the lip too.
    auto tabs = mb.clip("tabsBG");
    tabs.place(svg::picture(mb, {0, 0, 100, 100},
                            svg::rect({0, 0, 100, 100}, 0, svg::fill(pal::blue)) +
                                svg::rect({0, 90, 100, 10}, 0, svg::fill(pal::blueLip))));
    // The hand sweeps from x = 60 to -120 and back in 36 frames, ending where it began so that the
    // loop runs on smoothly.
    auto hand = mb.clip("main_indicator", 36);
    hand.place(kit::hintHand(mb), "hand", At(60, 0), 1, 36)
        .key(18, At(-120, 0), Ease::QuadInOut)
        .key(36, At(60, 0), Ease::QuadInOut);
    // The hand is only a pointer and must not take the taps meant for what lies under it.
    hand.refuseInput();

    content::addDownloadPanelArt(mb);
    parentalLock(mb);
}

}  // namespace

std::string mainMovie()
{
    MovieBuilder mb(maxW, H);
    // The length must reach the highest frame labelled or filled below, which is 13.
    auto root = mb.clip({}, 13);
    const std::pair<int, const char*> scenes[] = {
        {1, "SplashScreen"},          {3, "HomeScreen"},    {4, "LoadMainXml"},
        {6, "LoadCategorySelection"}, {7, "LoadScrollBtn"}, {8, "LoadGames"},
        {10, "ReloadMainBtns"},       {11, "LoadNRRhymes"}, {13, "SettingPanel"}};
    // Art is placed on the root at frames 1, 3, 6 and 13 only. The other labels mark frames that
    // get none here.
    for (auto& [f, name] : scenes) root.label(f, name);
    root.place(splash(mb), "wob_main", {}, 1, 1);
    root.place(homeScreen(mb), "homeScreen", {}, 3, 3);
    root.place(subjectsBackground(mb), "homebg", {}, 6, 6);
    // All the tiles share frame 6 with the background and go in at the default position; the strip
    // is not laid out here.
    for (const Tile& t : tiles) root.place(tile(mb, t), t.name, {}, 6, 6);
    // The two promotion tiles sit in the strip among the subjects, drawn by the promotion art.
    root.place(promoart::promoTile(mb, 1), "moreapp1", {}, 6, 6);
    root.place(promoart::promoTile(mb, 2), "moreapp2", {}, 6, 6);
    root.place(settingsScreen(mb), "settingScreenTamselZoradAvarod", {}, 13, 13);
    // The library art must be in the builder before bytes() is called, although nothing on the
    // root refers to it.
    library(mb);
    mb.setRoot(root);
    return mb.bytes();
}

}  // namespace rz::shellart
