/*
 * Reads zip archives through libzip. Opening first takes the declared entry count from the file's
 * raw bytes, then lets libzip parse the archive and copies each entry's metadata into a list.
 * Extraction streams one entry to disk by the index stored in it, so an entry must go back to the
 * reader it came from. Failing to open gives null and an optional message, while extraction
 * reports a result code. The path check stands apart: extract() does not call it and writes to the
 * target it is given.
 */
#include "platform/zip.h"

#include <spdlog/spdlog.h>
#include <unistd.h>
#include <zip.h>

#include <sys/stat.h>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <system_error>

namespace rz::platform {

namespace fs = std::filesystem;

struct ZipReader::Impl
{
    zip_t* archive = nullptr;
    std::vector<ZipEntry> entries;
    ~Impl()
    {
        // Closes without writing anything back. This also runs when open() gives up halfway
        // through the entries.
        if (archive) zip_discard(archive);
    }
};

namespace {

std::string describe(int code)
{
    // A failed zip_open leaves only a code and no archive to ask. The text belongs to the error
    // object, so it is copied before zip_error_fini.
    zip_error_t e;
    zip_error_init_with_code(&e, code);
    std::string text = zip_error_strerror(&e);
    zip_error_fini(&e);
    return text;
}

ZipEntry readEntry(zip_t* archive, zip_uint64_t i, const zip_stat_t& st)
{
    ZipEntry e;
    e.index = i;
    // libzip flags the fields it filled in; the others keep their ZipEntry defaults.
    if (st.valid & ZIP_STAT_NAME) e.name = st.name;
    if (st.valid & ZIP_STAT_SIZE) e.size = st.size;
    if (st.valid & ZIP_STAT_COMP_SIZE) e.compressedSize = st.comp_size;
    if (st.valid & ZIP_STAT_CRC) e.crc = st.crc;
    e.isDirectory = !e.name.empty() && e.name.back() == '/';
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, i, 0, &system, &attributes) == 0) {
        if (system == ZIP_OPSYS_UNIX) {
            // Unix archivers keep st_mode in the upper 16 bits: 0xA1FF0000 gives 0xA1FF, octal
            // 120777, a symbolic link.
            mode_t mode = attributes >> 16;
            e.isLink = S_ISLNK(mode);
            e.isDirectory = e.isDirectory || S_ISDIR(mode);
        } else if (system == ZIP_OPSYS_DOS) {
            e.isDirectory = e.isDirectory || (attributes & 0x10);
        }
    }
    return e;
}

std::uint64_t little(const std::string& b, size_t at, int bytes)
{
    std::uint64_t v = 0;
    // Starts at the highest byte: 34 12 gives 0x12, then 0x1234. The cast stops bytes from 0x80 up
    // from being sign-extended. The caller keeps at + bytes within b.
    for (int i = bytes; i-- > 0;) v = v << 8 | std::uint8_t(b[at + size_t(i)]);
    return v;
}

// The most entries any end record in the archive's tail declares (a comment may hold a forged one,
// and the reader might pick either), following the large-archive record where a count overflows.
std::uint64_t declaredEntries(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    // An unreadable file counts as zero entries, which passes the limit and leaves zip_open to
    // report the failure.
    if (!in) return 0;
    std::uint64_t size = std::uint64_t(in.tellg());
    // An end record is 22 bytes plus a comment of up to 65535, and the large-archive locator
    // before it takes 20.
    std::string tail(size_t(std::min<std::uint64_t>(size, 22 + 65535 + 20)), '\0');
    in.seekg(std::streamoff(size - tail.size()));
    in.read(tail.data(), std::streamsize(tail.size()));
    std::uint64_t most = 0;
    for (size_t at = 0; at + 22 <= tail.size(); ++at) {
        if (tail.compare(at, 4, "PK\x05\x06") != 0) continue;
        std::uint64_t count = little(tail, at + 10, 2);
        // 0xFFFF says the real count is elsewhere: the locator just before holds, at byte 8, the
        // offset of the record with a 64-bit count. If that trail breaks, 65535 stands.
        if (count == 0xFFFF && at >= 20 && tail.compare(at - 20, 4, "PK\x06\x07") == 0) {
            std::string record(40, '\0');
            // A failed read for an earlier candidate would otherwise make this seek fail too.
            in.clear();
            in.seekg(std::streamoff(little(tail, at - 20 + 8, 8)));
            if (in.read(record.data(), 40) && record.compare(0, 4, "PK\x06\x06") == 0)
                count = little(record, 32, 8);
        }
        most = std::max(most, count);
    }
    return most;
}

}  // namespace

std::unique_ptr<ZipReader> ZipReader::open(const fs::path& file, std::string* error,
                                           std::uint64_t maxEntries)
{
    // Checked before zip_open, so an excessive count is refused before libzip builds its own entry
    // list. A count equal to the limit passes.
    if (std::uint64_t declared = declaredEntries(file); declared > maxEntries) {
        if (error)
            *error = std::to_string(declared) + " entries, more than " + std::to_string(maxEntries);
        return nullptr;
    }
    int code = 0;
    zip_t* archive = zip_open(file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!archive) {
        if (error) *error = describe(code);
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->archive = archive;
    zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        if (zip_stat_index(archive, zip_uint64_t(i), 0, &st) != 0) {
            if (error) *error = zip_strerror(archive);
            return nullptr;
        }
        impl->entries.push_back(readEntry(archive, zip_uint64_t(i), st));
    }
    return std::unique_ptr<ZipReader>(new ZipReader(std::move(impl)));
}

ZipReader::ZipReader(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
ZipReader::~ZipReader() = default;

const std::vector<ZipEntry>& ZipReader::entries() const
{
    return impl_->entries;
}

ExtractResult ZipReader::extract(const ZipEntry& entry, const fs::path& target,
                                 std::uint64_t maxBytes)
{
    if (entry.isDirectory || entry.isLink) return ExtractResult::NotAFile;
    // Limits the declared size; the loop below holds the data to that size, so together they keep
    // the output within maxBytes.
    if (entry.size > maxBytes) return ExtractResult::TooLarge;

    zip_file_t* in = zip_fopen_index(impl_->archive, entry.index, 0);
    if (!in) return ExtractResult::ReadFailed;
    // In the target's own directory, so the rename stays on one file system: out/a.txt is first
    // written as out/.a.txt.part.
    fs::path temp = target.parent_path() / ("." + target.filename().string() + ".part");
    std::FILE* out = std::fopen(temp.c_str(), "wb");
    if (!out) {
        zip_fclose(in);
        return ExtractResult::WriteFailed;
    }

    ExtractResult result = ExtractResult::Ok;
    std::uint64_t total = 0;
    char buf[65536];
    for (;;) {
        // Never ask for more than one byte past the declared size: that byte alone proves a lie.
        std::uint64_t want = std::min<std::uint64_t>(sizeof buf, entry.size - total + 1);
        // With 10 bytes declared, the first read asks for 11. After 10 arrive, the next asks for
        // 1: getting none ends the loop, getting one makes total 11 and TooLarge. Reading up to
        // the end is also what lets libzip compare the checksum.
        zip_int64_t n = zip_fread(in, buf, want);
        if (n < 0) {
            int code = zip_error_code_zip(zip_file_get_error(in));
            result = code == ZIP_ER_CRC ? ExtractResult::BadCrc : ExtractResult::ReadFailed;
            break;
        }
        if (n == 0) break;
        total += std::uint64_t(n);
        if (total > entry.size) {
            result = ExtractResult::TooLarge;
            break;
        }
        if (std::fwrite(buf, 1, size_t(n), out) != size_t(n)) {
            result = ExtractResult::WriteFailed;
            break;
        }
    }
    zip_fclose(in);
    if (result == ExtractResult::Ok && total < entry.size) result = ExtractResult::BadSize;
    // Closing flushes buffered data, so a full disk may show only here; it must come before the
    // rename. An earlier error is kept.
    if (std::fclose(out) != 0 && result == ExtractResult::Ok) result = ExtractResult::WriteFailed;

    std::error_code ec;
    if (result == ExtractResult::Ok) {
        fs::rename(temp, target, ec);
        if (!ec) return result;
        result = ExtractResult::WriteFailed;
    }
    ::unlink(temp.c_str());
    spdlog::warn("cannot extract {}: {}", entry.name, toString(result));
    return result;
}

std::string_view toString(ExtractResult r)
{
    switch (r) {
        case ExtractResult::Ok:
            return "ok";
        case ExtractResult::TooLarge:
            return "larger than allowed";
        case ExtractResult::BadSize:
            return "shorter than declared";
        case ExtractResult::BadCrc:
            return "wrong checksum";
        case ExtractResult::ReadFailed:
            return "unreadable data";
        case ExtractResult::WriteFailed:
            return "cannot write";
        case ExtractResult::NotAFile:
            return "not a file";
    }
    return "?";
}

// Accepts steps joined by single slashes, such as a/b.txt. It looks at the text alone, not at the
// disk.
bool safeRelativePath(std::string_view path)
{
    if (path.empty()) return false;
    // Unsigned, so UTF-8 bytes from 0x80 up don't compare as negative and get rejected as control
    // characters.
    for (unsigned char c : path) {
        if (c < 0x20 || c == 0x7f || c == '\\') return false;
    }
    // A first step like "C:" names a drive on some systems.
    if (path.size() >= 2 && path[1] == ':' &&
        ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'))) {
        return false;
    }
    size_t start = 0;
    for (;;) {
        size_t end = path.find('/', start);
        // On the last step end is npos, and substr clips the oversized length to what remains.
        std::string_view step = path.substr(start, end - start);
        // The empty-step test also rejects a leading slash, a trailing one and a doubled one: /a,
        // a/ and a//b.
        if (step.empty() || step == "." || step == "..") return false;
        if (end == std::string_view::npos) return true;
        start = end + 1;
    }
}

}  // namespace rz::platform
