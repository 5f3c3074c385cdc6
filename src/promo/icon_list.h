#pragma once

// The list of animated promotion icons that the home screen shows in turn: for each icon its
// movie, perhaps a video movie, and the link a tap opens, with the list's version. It comes from
// the promotion store and is kept in "downloads/MoreAppIconData.json" for offline starts.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace rz::promo {

// Promotion movies are named after their list names with this extension, in storage and on the
// store alike.
inline constexpr std::string_view movieExtension = ".movie";

// What one list may bring. The home screen shows one icon a visit, so a handful make a round;
// past these the entries are dropped and the list shows those that fit.
inline constexpr std::size_t maxListedIcons = 8;
inline constexpr std::uint64_t maxIconMovieBytes = 1u << 20;  // each movie, icon or video
inline constexpr std::uint64_t maxIconListBytes = 4u << 20;   // all the movies of one list

struct IconList
{
    std::vector<std::string> swfArr;       // icon movie names, in list order
    std::vector<std::string> videoArr;     // video movie names of the entries that carry one
    std::vector<std::string> iconDataArr;  // links; link i belongs to icon i
    std::optional<double> version;  // none until a list has been read: any number may be served
};

// One list text: a JSON object with the entries in "swfsName" ("icon" or "icon_video", joined
// by ","), a link under each entry's own name, and a numeric "version". Anything else is
// unreadable. An entry whose names cannot be file names is left out with its link, so that the
// links of the others stay with them; entries past maxListedIcons are left out.
std::optional<IconList> readIconList(std::string_view text);

// A movie name of the list as a file name in storage and on the store.
std::string movieFile(std::string_view name);

class moreAppIconData  // NOLINT(readability-identifier-naming): the name the shell knows
{
  public:
    // Starts the download at once; the lists stay empty until a list has been read.
    explicit moreAppIconData(Engine& stage);
    ~moreAppIconData();
    moreAppIconData(const moreAppIconData&) = delete;
    moreAppIconData& operator=(const moreAppIconData&) = delete;

    void check();

    // The lists themselves; positions correspond as readIconList says.
    std::vector<std::string>& getSwfArr() { return list_.swfArr; }
    std::vector<std::string>& getVideoArr() { return list_.videoArr; }
    std::vector<std::string>& getIconDataArr() { return list_.iconDataArr; }
    std::optional<double> getLatestVersion() const { return list_.version; }

    // No download is under way.
    bool settled() const { return request_ == 0; }

    static std::filesystem::path cacheFile();

  private:
    bool read(std::string_view text);
    void firstArrived(std::string body, bool ok);
    void secondArrived(std::string body, bool ok);
    void loadCached();
    void fetch(std::function<void(std::string, bool)> done);

    Engine& stage_;
    Owner owner_;
    IconList list_;
    int request_ = 0;
};

// The version whose movies lie in "downloads/" (the store "moreAppVideo", key "currVersion").
std::optional<double> recordedIconVersion();
void recordIconVersion(double version);

}  // namespace rz::promo
