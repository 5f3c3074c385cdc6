#pragma once

// What the song movies share: scenes at 3:2 and the things in them that a child taps, each made
// with the labels the song player reads.
//
// A scene is 1152 x 768 around its centre. Screens up to 3:2 show its middle 1024 across; wider
// ones show all of its width and a band of its middle down to 21:9 (about 494 high). So what
// matters lies within 500 of the centre across and 240 up and down; the lyric line covers the
// screen's bottom edge, and the home and pause buttons its top corners.

#include <string>
#include <string_view>
#include <vector>

#include "kit/kit.h"
#include "movie/builder.h"

namespace rz::songs::art {

using build::At;
using build::ClipBuilder;
using build::Ease;
using build::MovieBuilder;
using build::SymbolId;
using build::TrackBuilder;

inline constexpr Rect sceneRect{-576, -384, 1152, 768};
inline constexpr double sceneLeft = -576;

// A backdrop painted at 3:2 with its own idle motion: "meadow", "pond", "garden", "classroom",
// "sky", "desert", "hills", "harbour", "space". It fills sceneRect exactly, so that the song
// player's scaling by bounds fits it to the screen.
SymbolId backdrop(MovieBuilder& mb, std::string_view name);

// How a thing moves when it reacts.
enum class Move
{
    Hop,     // jumps up with a squash on landing
    Spin,    // turns once round, growing a little
    Wiggle,  // rocks side to side
    Puff,    // swells and settles
    Loop,    // flies a small loop
};

// Keys `t` from `from` to `to` with `move` around `at`, ending where it began.
void keyMove(TrackBuilder t, int from, int to, Move move, At at, double size);

// A clip holding `art` centred, its own symbol. Pictures are wrapped so that a named child of a
// scene is always a clip.
SymbolId holder(MovieBuilder& mb, SymbolId art);
// A clip holding `art`, drawn in `r`, with the middle of `r` on its registration point: how a
// top-level clip of a song must stand.
SymbolId centred(MovieBuilder& mb, SymbolId art, Rect r);

// A tap clip: rests at "stop" on frame 1; a tap plays `move` once. A cue label, when given, sits
// three frames in.
ClipBuilder tapThing(MovieBuilder& mb, SymbolId art, Move move, double size,
                     std::string_view cue = {}, int frames = 18);

// A loop clip: bobs gently between "idleStart" and "idleStop"; a tap plays "tapStart", a big
// `move`, to its last frame, and then it idles again.
ClipBuilder loopThing(MovieBuilder& mb, SymbolId art, Move move, double size, std::string_view cue);

// A tap clip that a lyric tick also starts: frame 1 "stop", then its tap reaction, then a section
// labelled with each tick in `ticks`, in which it plays `sung`. Name it with "_TAP_ONLYR".
ClipBuilder sungThing(MovieBuilder& mb, SymbolId art, Move tapped, Move sung, double size,
                      const std::vector<int>& ticks, std::string_view cue = {});

// A tap clip that another clip starts: frame 1 "stop", its tap reaction, then a section labelled
// `starter` (the other clip's instance name) in which it plays `started`, ending at "SYNCPLAY".
ClipBuilder startedThing(MovieBuilder& mb, SymbolId art, Move tapped, Move started, double size,
                         std::string_view starter, std::string_view cue = {});

// A sync clip, to be named "<name>_SYNC": frame 1 "stop"; a tap plays `move` over 24 frames,
// with its cue on `cueFrame` and "SYNCPLAY" on `syncFrame`, where it starts the clips that carry a
// section labelled with its name. `at` is where `art` stands in the clip.
ClipBuilder syncThing(MovieBuilder& mb, SymbolId art, Move move, double size, std::string_view cue,
                      int cueFrame, int syncFrame, At at = {});

// The tick of a moment of the music: half seconds, as the song player counts them.
int tickAt(double seconds);

// A scene marker: an empty clip to be named "scene_<tick>".
SymbolId marker(MovieBuilder& mb);

// A big letter or number on a lipped card, for songs about letters.
SymbolId letterCard(MovieBuilder& mb, std::string_view letter, Color face, double size);

}  // namespace rz::songs::art
