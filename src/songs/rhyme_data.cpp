/*
 * Reads the song records from their XML text, finds one by song id and writes them back.
 */
#include "songs/rhyme_data.h"

#include <cmath>

#include "engine/xml.h"
#include "songs/words.h"

namespace rz::songs {

std::vector<SongRecord> readRhymeData(std::string_view xml)
{
    XmlElement root = parseXml(xml);
    auto swfs = root.childrenNamed("SWF");
    auto lyrics = root.childrenNamed("LYRICS");
    std::vector<SongRecord> out;
    for (size_t n = 0; n < swfs.size(); ++n) {
        SongRecord r;
        r.name = swfs[n]->attr("NAME");
        // A song with no LYRICS at its place keeps empty lines.
        if (n < lyrics.size()) r.lyrics = lyrics[n]->text;
        double times = readNumber(swfs[n]->attr("NUMTIMES"));
        // 2.9 becomes 2. NaN and infinity are sorted out first, because converting them to int is
        // undefined.
        r.numTimes = std::isfinite(times) ? int(std::trunc(times)) : 0;
        r.type = swfs[n]->attr("TYPE");
        out.push_back(std::move(r));
    }
    return out;
}

const SongRecord* findSong(const std::vector<SongRecord>& records, std::string_view name)
{
    for (auto& r : records) {
        // The pointer leads into the caller's vector and is good only until that vector changes.
        if (r.name == name) return &r;
    }
    return nullptr;
}

std::string writeRhymeData(const std::vector<SongRecord>& records)
{
    XmlElement root{.name = "RHYMEDATA"};
    for (auto& r : records) {
        root.children.push_back(
            {.name = "SWF",
             .attributes = {
                 {"NAME", r.name}, {"NUMTIMES", std::to_string(r.numTimes)}, {"TYPE", r.type}}});
        // Written even when empty; leaving one out would shift the lines of the songs after it.
        root.children.push_back({.name = "LYRICS", .text = r.lyrics});
    }
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n" + toXml(root);
}

}  // namespace rz::songs
