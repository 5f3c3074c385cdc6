#include "content/download_data.h"

#include <spdlog/spdlog.h>
#include <cstdlib>

#include "engine/engine.h"

namespace rz::content {

namespace fs = std::filesystem;

namespace {

// Story-game packs are kept together in one folder of their own.
fs::path packFolder(const fs::path& root, std::string_view pack)
{
    if (pack.find("_StGm") != std::string_view::npos)
        return root / "StoryGames_Purchase" / std::string(pack);
    return root / std::string(pack);
}

long countEntries(const fs::path& dir)
{
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return -1;
    long n = 0;
    for (auto it = fs::directory_iterator(dir, ec); !ec && it != fs::directory_iterator();
         it.increment(ec))
        ++n;
    return ec ? -1 : n;
}

bool packPresent(const fs::path& root, std::string_view pack, std::string_view count)
{
    std::error_code ec;
    fs::path folder = packFolder(root, pack);
    if (pack.empty() || !fs::is_directory(folder, ec)) return false;
    if (count.empty()) return true;
    char* end = nullptr;
    std::string c(count);
    long want = std::strtol(c.c_str(), &end, 10);
    if (end != c.c_str() + c.size()) return false;
    return countEntries(folder / "SWF") == want;
}

}  // namespace

bool checkingFileInDevice(const fs::path& root, std::string_view entry,
                          std::string_view expectedCount)
{
    if (entry.find(',') != std::string_view::npos || entry.find('$') != std::string_view::npos) {
        size_t start = 0;
        while (start <= entry.size()) {
            size_t comma = entry.find(',', start);
            std::string_view part = entry.substr(
                start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
            size_t dollar = part.find('$');
            if (dollar == std::string_view::npos) return false;
            if (!packPresent(root, part.substr(0, dollar), part.substr(dollar + 1))) return false;
            if (comma == std::string_view::npos) break;
            start = comma + 1;
        }
        return true;
    }
    if (auto caret = entry.find('^'); caret != std::string_view::npos) {
        std::string_view pack = entry.substr(0, caret);
        std::string movie(entry.substr(caret + 1));
        std::error_code ec;
        return packPresent(root, pack, {}) &&
               fs::is_regular_file(packFolder(root, pack) / "SWF" / movie, ec);
    }
    return packPresent(root, entry, expectedCount);
}

DownloadDataDocClass::DownloadDataDocClass(Engine& engine) : engine_(engine) {}
DownloadDataDocClass::~DownloadDataDocClass() = default;

fs::path DownloadDataDocClass::root() const
{
    return engine_.storageDir() / std::string(swfPathString);
}

bool DownloadDataDocClass::checkingFileInDevice(std::string_view entry,
                                                std::string_view expectedCount) const
{
    return content::checkingFileInDevice(root(), entry, expectedCount);
}

// The transfer itself belongs to the packs' own engine; until it stands, a download button
// starts nothing and the topic screen stays as it is.
void DownloadDataDocClass::DownloadFiles(std::string_view entry, bool, bool, std::string_view)
{
    spdlog::info("downloads are not available in this build: {}", entry);
}

void DownloadDataDocClass::DownloadFilestory(std::string_view entry, std::string_view)
{
    spdlog::info("downloads are not available in this build: {}", entry);
}

void DownloadDataDocClass::abandonTransfer() {}

}  // namespace rz::content
