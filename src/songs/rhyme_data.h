#pragma once

// "RhymeData.xml": per song its id, how many times it plays in a row, its type and its lines.
//
//     <RHYMEDATA>
//       <SWF NAME="Rozuv2_SongId" NUMTIMES="2" TYPE="CONTINUE"/>
//       <LYRICS>1.25$3.5$Count with me$ ... 36.0$37.0$ $</LYRICS>
//     </RHYMEDATA>
//
// The n-th SWF pairs with the n-th LYRICS.

#include <string>
#include <string_view>
#include <vector>

namespace rz::songs {

struct SongRecord
{
    std::string name;    // the song id
    std::string lyrics;  // start$end$text$ per line
    int numTimes = 1;    // a fraction is cut, text that is no number is 0 (which plays once too)
    std::string type;    // "CONTINUE": the movie's frames are scenes
};

// Throws rz::XmlError when the text is no XML document.
std::vector<SongRecord> readRhymeData(std::string_view xml);
// The first record of that name, or none.
const SongRecord* findSong(const std::vector<SongRecord>& records, std::string_view name);

std::string writeRhymeData(const std::vector<SongRecord>& records);

}  // namespace rz::songs
