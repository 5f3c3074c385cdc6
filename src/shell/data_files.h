#pragma once

// The app folder's three data files, loaded once at start-up and indexed by name:
// "generalgamesData.xml" (a Game element per activity), "RhymeData.xml" (a record per song) and
// "filemanager.xml" (a record per content pack, with its size).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/xml.h"
#include "songs/rhyme_data.h"

namespace rz {
class Engine;
}

namespace rz::shell {

struct PackRecord
{
    std::string fileName;  // the pack name
    std::string fileSize;  // bytes, as text
};

// The text of an app-folder file, or nullopt when it cannot be read.
std::optional<std::string> readAppFile(const std::filesystem::path& file);

class DataFiles
{
  public:
    // Starts the three loads; each completes on a later turn. A file that is missing or not
    // well-formed is logged by name and leaves its lists empty.
    void load(Engine& engine);

    // Each parses its text and rebuilds its lists from empty; false, with the lists empty, when
    // the text is not well-formed.
    bool processgameXML(std::string_view text);
    bool onRhmyeDataCompletee(std::string_view text);
    bool onfilemanCompletee(std::string_view text);

    // The Game element whose name is the content id (the first one), or nullptr.
    const XmlElement* gameElement(std::string_view contentId) const;
    const songs::SongRecord* song(std::string_view songId) const;
    std::optional<uint64_t> packSize(std::string_view pack) const;

    std::optional<XmlElement> gamesXML;
    std::vector<std::string> gameNameArr;
    std::vector<songs::SongRecord> songs;
    std::vector<PackRecord> packs;
};

// The position of the first entry equal to the name, or -1.
int findInGameArray(std::string_view name, const std::vector<std::string>& list);

}  // namespace rz::shell
