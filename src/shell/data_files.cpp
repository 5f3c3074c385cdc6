/*
 * Reads three XML files into lists and answers lookups by name. load() queues one task per file,
 * and each task passes the text to the method paired with it, which empties its own lists before
 * parsing. Lookups made before a task has run, or after it failed, simply find nothing.
 */
#include "shell/data_files.h"

#include <fmt/format.h>
#include <cstdlib>

#include "content/pack_list.h"
#include "engine/engine.h"
#include "platform/files.h"

namespace rz::shell {

std::optional<std::string> readAppFile(const std::filesystem::path& file)
{
    return platform::readFile(file);
}

int findInGameArray(std::string_view name, const std::vector<std::string>& list)
{
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i] == name) return int(i);
    }
    return -1;
}

void DataFiles::load(Engine& engine)
{
    // Pairs a file with the method that reads it; a further data file needs a row here and a
    // method of this signature.
    struct File
    {
        const char* name;
        bool (DataFiles::*process)(std::string_view);
    };
    static constexpr File files[] = {
        {"filemanager.xml", &DataFiles::onfilemanCompletee},
        {"RhymeData.xml", &DataFiles::onRhmyeDataCompletee},
        {"generalgamesData.xml", &DataFiles::processgameXML},
    };
    for (const File& f : files) {
        // The row is copied, but this and engine are only referred to, so both must still exist
        // when the task runs.
        engine.later([this, &engine, f] {
            auto text = readAppFile(engine.appDir() / f.name);
            if (!text) {
                engine.report(Problem::Kind::BadFile, fmt::format("missing data file {}", f.name));
                return;
            }
            if (!(this->*f.process)(*text))
                engine.report(Problem::Kind::BadFile,
                              fmt::format("malformed data file {}", f.name));
        });
    }
}

bool DataFiles::processgameXML(std::string_view text)
{
    // Emptied before parsing, so a failed reload cannot leave the former games behind.
    gamesXML.reset();
    gameNameArr.clear();
    try {
        gamesXML = parseXml(text);
    } catch (const XmlError&) {
        return false;
    }
    // Names are stored in the order of the children, so one index serves both lists; gameElement()
    // relies on that.
    for (auto& g : gamesXML->children) gameNameArr.push_back(g.attr("name"));
    return true;
}

bool DataFiles::onRhmyeDataCompletee(std::string_view text)
{
    songs.clear();
    try {
        songs = songs::readRhymeData(text);
    } catch (const XmlError&) {
        return false;
    }
    return true;
}

bool DataFiles::onfilemanCompletee(std::string_view text)
{
    packs.clear();
    XmlElement root;
    try {
        root = parseXml(text);
    } catch (const XmlError&) {
        return false;
    }
    for (auto& f : root.children) packs.push_back({f.attr("fileName"), f.attr("size")});
    return true;
}

const XmlElement* DataFiles::gameElement(std::string_view contentId) const
{
    int k = findInGameArray(contentId, gameNameArr);
    // The result points into gamesXML and is good only until processgameXML() runs again.
    if (k < 0 || !gamesXML) return nullptr;
    return &gamesXML->children[size_t(k)];
}

const songs::SongRecord* DataFiles::song(std::string_view songId) const
{
    return songs::findSong(this->songs, songId);
}

// The first entry of that name; a size that is not a number gives none, and no space check.
std::optional<uint64_t> DataFiles::packSize(std::string_view pack) const
{
    for (auto& p : packs) {
        if (p.fileName == pack) return content::parseSize(p.fileSize);
    }
    return std::nullopt;
}

}  // namespace rz::shell
