/*
 * Maps pack names to places under the storage root and decides whether what lies there is
 * complete. Markers inside the name choose the place, and a name may also be a comma-separated
 * list with a movie after '^' and an entry count after '$'. checkingFileInDevice is the way in: it
 * picks the list, single-movie or plain check, and each ends in tests of real folders and readable
 * movies. Links are not followed at the places tested, and names pass plainStep before they become
 * path steps.
 */
#include "content/pack_names.h"

#include <cstdlib>
#include <vector>

#include "engine/movie_loader.h"
#include "platform/files.h"

namespace rz::content {

namespace fs = std::filesystem;

namespace {

bool has(std::string_view s, std::string_view part)
{
    return s.find(part) != std::string_view::npos;
}

std::vector<std::string_view> split(std::string_view s, char sep)
{
    // Empty parts are kept: "a,,b" gives three, and an empty text gives one empty part.
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        size_t end = s.find(sep, start);
        parts.push_back(s.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// Entries are judged by what they are, not by what a link would lead to.
bool isFolder(const fs::path& p)
{
    std::error_code ec;
    return fs::is_directory(fs::symlink_status(p, ec));
}

// A real folder or file; a link in its place counts as nothing.
bool realEntry(const fs::path& p)
{
    std::error_code ec;
    auto st = fs::symlink_status(p, ec);
    return fs::is_directory(st) || fs::is_regular_file(st);
}

std::optional<long> entryCount(const fs::path& folder)
{
    // A missing folder counts as zero entries, so an expected "0" matches it; a listing that
    // breaks off gives no count and matches nothing.
    if (!isFolder(folder)) return 0;
    std::error_code ec;
    long n = 0;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) ++n;
    if (ec) return std::nullopt;
    return n;
}

// The count compares as a number: "3" and "3.0" match three entries, "three" matches none.
bool countMatches(std::string_view expected, const fs::path& swf)
{
    std::string text(expected);
    char* end = nullptr;
    double want = std::strtod(text.c_str(), &end);
    while (end && (*end == ' ' || *end == '\t')) ++end;
    if (text.empty() || end != text.c_str() + text.size()) return false;
    auto n = entryCount(swf);
    return n && double(*n) == want;
}

bool holdsMovie(const fs::path& packDir, std::string_view movie)
{
    std::string file = std::string(movie) + std::string(movieExtension);
    if (!plainStep(movie) || !plainStep(file)) return false;
    return isFolder(packDir) && wholeMovie(packDir / "SWF" / file);
}

// A pack folder whose movies are all whole.
bool folderPresent(const fs::path& root, std::string_view pack)
{
    auto dir = packFolder(root, pack);
    // Tests whether there is a result, not whether it is above zero: a pack with no SWF folder
    // gives 0 and passes, while one damaged movie gives none and fails.
    return dir && isFolder(*dir) && wholeMovies(*dir / "SWF");
}

bool listPresent(const fs::path& root, std::string_view name, bool withMovies)
{
    for (const PackElement& e : packElements(name)) {
        // Once any element names a movie, counts are ignored for the whole list. An element with a
        // movie needs just that movie, the others their complete folder.
        if (withMovies) {
            if (e.movie) {
                auto dir = packFolder(root, e.pack);
                if (!dir || !holdsMovie(*dir, *e.movie)) return false;
            } else if (!folderPresent(root, e.pack)) {
                return false;
            }
            continue;
        }
        if (!folderPresent(root, e.pack)) return false;
        // The count is required here: in "A_Free$3,B_Free" the second element has an empty count,
        // which never matches, so the list is absent.
        if (!countMatches(e.count, *packFolder(root, e.pack) / "SWF")) return false;
    }
    return true;
}

}  // namespace

bool wholeMovie(const fs::path& file)
{
    std::error_code ec;
    // The type is checked before reading, so a link or a folder is turned down without being
    // opened as a movie.
    return fs::is_regular_file(fs::symlink_status(file, ec)) && readMovieFile(file).error.empty();
}

std::optional<int> wholeMovies(const fs::path& swf)
{
    int n = 0;
    if (!isFolder(swf)) return n;
    std::error_code ec;
    for (fs::directory_iterator it(swf, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->path().filename().string().ends_with(movieExtension)) continue;
        if (!wholeMovie(it->path())) return std::nullopt;
        ++n;
    }
    if (ec) return std::nullopt;
    return n;
}

std::vector<PackElement> packElements(std::string_view name)
{
    std::vector<PackElement> out;
    for (std::string_view element : split(name, ',')) {
        // The count is cut off first, then the movie: "A_Free^Intro$2" becomes pack "A_Free",
        // movie "Intro" and count "2".
        size_t dollar = element.find('$');
        PackElement e{element.substr(0, dollar), std::nullopt, {}};
        if (dollar != std::string_view::npos) e.count = element.substr(dollar + 1);
        if (size_t caret = e.pack.find('^'); caret != std::string_view::npos) {
            e.movie = e.pack.substr(caret + 1);
            e.pack = e.pack.substr(0, caret);
        }
        out.push_back(e);
    }
    return out;
}

bool isStoryGame(std::string_view name)
{
    return has(name, "_StGm");
}

bool isOrdinaryPack(std::string_view name)
{
    return has(name, "_Purchase") || has(name, "_Free") || has(name, "DownloadSounds");
}

bool plainStep(std::string_view step)
{
    // Refusing a leading dot keeps ".." and hidden names from becoming path steps.
    return platform::isPlainFileName(step) && step.front() != '.';
}

std::optional<fs::path> packFolder(const fs::path& root, std::string_view name)
{
    if (!plainStep(name)) return std::nullopt;
    if (isStoryGame(name)) return root / storyFolder / std::string(name);
    return root / std::string(name);
}

std::optional<fs::path> packPlace(const fs::path& root, std::string_view name)
{
    // The order decides: a name with both "_Free" and "Bg" is a pack folder, whereas "FarmBg" is a
    // movie under bg/SWF. Whatever matches no marker is looked for under Stories_Purchase.
    if (isOrdinaryPack(name) || isStoryGame(name)) return packFolder(root, name);
    if (!plainStep(name)) return std::nullopt;
    std::string movie = std::string(name) + std::string(movieExtension);
    if (has(name, "Bg")) return root / "bg" / "SWF" / movie;
    if (has(name, "confetti")) return root / "victoryanimations" / "SWF" / movie;
    return root / "Stories_Purchase" / std::string(name);
}

fs::path unpackFolder(const fs::path& root, std::string_view name)
{
    // For ordinary and story packs this is the parent of what packFolder returns.
    return isStoryGame(name) ? root / storyFolder : root;
}

bool checkingFileInDevice(const fs::path& root, std::string_view name,
                          std::string_view expectedCount)
{
    if (name.empty()) return false;
    // Both signs are needed for a list; a name with only one of them goes on to the checks for a
    // single pack.
    bool list = has(name, "$") && has(name, ",");
    if (list) return listPresent(root, name, has(name, "^"));
    // One movie of one pack: only that movie has to be whole, and expectedCount plays no part.
    if (isOrdinaryPack(name) && has(name, "^")) {
        size_t caret = name.find('^');
        auto dir = packFolder(root, name.substr(0, caret));
        return dir && holdsMovie(*dir, name.substr(caret + 1));
    }
    auto place = packPlace(root, name);
    if (!place || !realEntry(*place)) return false;
    if (place->extension() == movieExtension && !wholeMovie(*place)) return false;
    // Even without an expected count, one damaged movie makes the pack absent.
    if (isFolder(*place) && !wholeMovies(*place / "SWF")) return false;
    if (expectedCount.empty()) return true;
    auto dir = packFolder(root, name);
    return dir && countMatches(expectedCount, *dir / "SWF");
}

}  // namespace rz::content
