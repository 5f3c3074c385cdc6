#pragma once

// The pack list "filemanager.xml" as the download engine keeps it: per pack its name, the name
// the panel shows, and its size, in document order.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rz::content {

struct PackList
{
    std::vector<std::string> fileNameArr2;      // fileName
    std::vector<std::string> fileNameDispArr2;  // downloadName
    std::vector<std::string> fileSize2;         // size, as text

    // Replaces the lists with the document's; a document that cannot be read leaves them empty.
    void read(std::string_view xml);
    // The first entry of that name, or -1.
    int findInArray2(std::string_view name) const;
    // What the panel shows after "Downloading ": the display name, or the name itself when the
    // list does not know it.
    std::string displayName(std::string_view name) const;
    // The size the list declares for the pack, in bytes of its archive.
    std::optional<std::uint64_t> declaredSize(std::string_view name) const;
};

// A size as the list writes it: a plain number of bytes, maybe with white space after; anything
// else gives none.
std::optional<std::uint64_t> parseSize(const std::string& text);

}  // namespace rz::content
