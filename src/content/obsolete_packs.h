#pragma once

// Earlier editions kept packs of old games under another storage root. At every start the
// folders of those games go; nothing else there is touched, and the current root never is.

#include <filesystem>
#include <string_view>

namespace rz::content {

inline constexpr std::string_view olderRoot = "com.halvernia.download";

// Removes the listed pack folders under `storageDir`/com.halvernia.download. A link in their
// place is removed as a link; the older root is never entered through a link. A folder that
// cannot be removed is logged, and the others still go.
void deleteoldgames(const std::filesystem::path& storageDir);

}  // namespace rz::content
