#pragma once

// Zip archives made in tests, hostile ones too: entries stored or deflated, folders, links, and
// archives whose headers lie about what they hold.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

struct zip;  // libzip's archive

namespace rz::test {

class ZipMaker
{
  public:
    ZipMaker& file(std::string name, std::string bytes, bool deflate = true);
    ZipMaker& folder(std::string name);
    ZipMaker& link(std::string name, std::string target);
    // `size` zero bytes, deflated as they are written: a bomb of any size that is never held.
    ZipMaker& zeros(std::string name, std::uint64_t size);
    // Every regular file under `dir`, named by its path relative to `dir`.
    ZipMaker& tree(const std::filesystem::path& dir);
    std::string bytes() const;
    // Straight into the file, so that a large archive is never held either.
    void write(const std::filesystem::path& file) const;

  private:
    struct Entry
    {
        std::string name, bytes;
        enum class Kind
        {
            File,
            Folder,
            Link,
            Zeros
        } kind;
        bool deflate;
        std::uint64_t zeros = 0;
    };
    void fill(::zip* z) const;
    std::vector<Entry> entries_;
};

// Rewrites, in both the local header and the central directory, the declared size or the CRC of
// the entry of that name.
std::string forgeSize(std::string zip, std::string_view entry, std::uint32_t size);
std::string forgeCrc(std::string zip, std::string_view entry, std::uint32_t crc);

}  // namespace rz::test
