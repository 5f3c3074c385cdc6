#pragma once

// What a song's movie builder is given: the song's lines as its score times them.

#include <cmath>
#include <string>

#include "songs/song_art.h"
#include "songs/song_lines.h"

namespace rz::songs::art {

struct SongPlan
{
    lines::SongSheet sheet;

    // The tick on which the line's first syllable is sung.
    int lineTick(size_t line) const { return tickAt(sheet.lines.at(line).start); }
    // The tick at which the scene of a verse comes in: a bar's breath before its first line.
    int sceneTick(size_t firstLine, double ahead = 2.0) const
    {
        return tickAt(sheet.lines.at(firstLine).start - ahead);
    }
    static std::string markerName(int tick) { return "scene_" + std::to_string(tick); }
};

// One movie builder per song, named by the song's activity id.
using SongMovie = void (*)(const SongPlan&, MovieBuilder&);
void countToTen(const SongPlan& plan, MovieBuilder& mb);
void vowelSong(const SongPlan& plan, MovieBuilder& mb);
void aroundTheWorld(const SongPlan& plan, MovieBuilder& mb);
void planetsInARow(const SongPlan& plan, MovieBuilder& mb);

}  // namespace rz::songs::art
