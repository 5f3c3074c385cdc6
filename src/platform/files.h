#pragma once

// Plain file work the rest of the app leans on: whole-file reads, writes that never leave a
// half-written file behind, free space, and tree removal that cannot be led outside the tree.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace rz::platform {

// The file's bytes, or nullopt when it cannot be read (missing, a folder, no permission).
std::optional<std::string> readFile(const std::filesystem::path& file);

// Writes a temporary file beside `file`, syncs it and renames it over `file`, so a reader sees
// either the old content or the new, even after a crash. The folder must exist. Logs failures.
bool writeFileAtomic(const std::filesystem::path& file, std::string_view bytes);

// Bytes available to this user on the file system holding `path`.
std::optional<std::uint64_t> freeSpace(const std::filesystem::path& path);

// Removes `path` and, when it is a real folder, everything under it. Links are removed as
// links and never followed. True when nothing is left at `path`.
bool removeTree(const std::filesystem::path& path);

// One plain file name: not empty, not "." or "..", no "/" or "\\", no control characters, and
// short enough for any file system. Names from outside must pass this before they join a path.
bool isPlainFileName(std::string_view name);

// Where the user's records and downloads live: $XDG_DATA_HOME/TamselRozuv2, else
// ~/.local/share/TamselRozuv2. Not created here.
std::filesystem::path userDataDir();

}  // namespace rz::platform
