#pragma once

// Reading zip archives entry by entry. This knows entries, not paths: which names may be written
// where is the pack code's decision, helped by safeRelativePath.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rz::platform {

struct ZipEntry
{
    std::uint64_t index = 0;
    std::string name;        // as stored, in UTF-8
    std::uint64_t size = 0;  // declared, uncompressed
    std::uint64_t compressedSize = 0;
    std::uint32_t crc = 0;
    bool isDirectory = false;
    bool isLink = false;
};

enum class ExtractResult
{
    Ok,
    TooLarge,  // inflates beyond its declared size or the cap
    BadSize,   // ends before its declared size
    BadCrc,
    ReadFailed,  // damaged or unsupported data
    WriteFailed,
    NotAFile,  // a folder or a link: nothing to extract
};
std::string_view toString(ExtractResult r);

class ZipReader
{
  public:
    // nullptr when the file is missing or not a readable zip, or when its end declares more than
    // `maxEntries` entries (judged before the directory is taken in, which costs memory for
    // each); `error` then says why.
    static std::unique_ptr<ZipReader> open(const std::filesystem::path& file,
                                           std::string* error = nullptr,
                                           std::uint64_t maxEntries = UINT64_MAX);
    ~ZipReader();
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    const std::vector<ZipEntry>& entries() const;

    // Inflates one entry into `target` (through a temporary file beside it, renamed when the data
    // proved whole), reading no more than min(declared size, maxBytes).
    ExtractResult extract(const ZipEntry& entry, const std::filesystem::path& target,
                          std::uint64_t maxBytes);

  private:
    struct Impl;
    explicit ZipReader(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

// A relative path made of plain steps: no empty, "." or ".." step, no leading "/", no drive
// letter, no backslash, no NUL or other control character. "what equals to...._Tovian.mp3" passes.
bool safeRelativePath(std::string_view path);

}  // namespace rz::platform
