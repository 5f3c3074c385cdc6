#include "zip_maker.h"

#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace rz::test {

namespace fs = std::filesystem;

ZipMaker& ZipMaker::file(std::string name, std::string bytes, bool deflate)
{
    entries_.push_back({std::move(name), std::move(bytes), Entry::Kind::File, deflate});
    return *this;
}

ZipMaker& ZipMaker::folder(std::string name)
{
    entries_.push_back({std::move(name), {}, Entry::Kind::Folder, false});
    return *this;
}

ZipMaker& ZipMaker::link(std::string name, std::string target)
{
    entries_.push_back({std::move(name), std::move(target), Entry::Kind::Link, false});
    return *this;
}

ZipMaker& ZipMaker::zeros(std::string name, std::uint64_t size)
{
    entries_.push_back({std::move(name), {}, Entry::Kind::Zeros, true, size});
    return *this;
}

ZipMaker& ZipMaker::tree(const fs::path& dir)
{
    for (auto& e : fs::recursive_directory_iterator(dir)) {
        if (!e.is_regular_file()) continue;
        std::ifstream in(e.path(), std::ios::binary);
        file(fs::relative(e.path(), dir).generic_string(),
             {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
    }
    return *this;
}

namespace {

struct Zeros
{
    std::uint64_t size, at = 0;
    zip_error_t error{};
};

zip_int64_t readZeros(void* state, void* data, zip_uint64_t len, zip_source_cmd_t cmd)
{
    auto* z = static_cast<Zeros*>(state);
    switch (cmd) {
        case ZIP_SOURCE_OPEN:
            z->at = 0;
            return 0;
        case ZIP_SOURCE_READ: {
            zip_uint64_t n = std::min<zip_uint64_t>(len, z->size - z->at);
            std::memset(data, 0, n);
            z->at += n;
            return zip_int64_t(n);
        }
        case ZIP_SOURCE_CLOSE:
            return 0;
        case ZIP_SOURCE_STAT: {
            auto* st = static_cast<zip_stat_t*>(data);
            zip_stat_init(st);
            st->size = z->size;
            st->valid |= ZIP_STAT_SIZE;
            return sizeof(*st);
        }
        case ZIP_SOURCE_ERROR:
            return zip_error_to_data(&z->error, data, len);
        case ZIP_SOURCE_FREE:
            delete z;
            return 0;
        case ZIP_SOURCE_SUPPORTS:
            return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ,
                                                  ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                                  ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
        default:
            return -1;
    }
}

}  // namespace

void ZipMaker::write(const fs::path& file) const
{
    int code = 0;
    zip_t* z = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!z) throw std::runtime_error("cannot make " + file.string());
    fill(z);
    if (zip_close(z) != 0) throw std::runtime_error("cannot write " + file.string());
}

void ZipMaker::fill(zip_t* z) const
{
    for (const Entry& e : entries_) {
        zip_int64_t i = -1;
        if (e.kind == Entry::Kind::Folder) {
            i = zip_dir_add(z, e.name.c_str(), ZIP_FL_ENC_UTF_8);
        } else {
            zip_source_t* data = e.kind == Entry::Kind::Zeros
                                     ? zip_source_function(z, readZeros, new Zeros{e.zeros})
                                     : zip_source_buffer(z, e.bytes.data(), e.bytes.size(), 0);
            i = zip_file_add(z, e.name.c_str(), data, ZIP_FL_ENC_UTF_8);
            if (i >= 0)
                zip_set_file_compression(z, zip_uint64_t(i),
                                         e.deflate ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 6);
        }
        if (i < 0) throw std::runtime_error("cannot add " + e.name);
        if (e.kind == Entry::Kind::Link)
            zip_file_set_external_attributes(z, zip_uint64_t(i), 0, ZIP_OPSYS_UNIX,
                                             zip_uint32_t(S_IFLNK | 0777) << 16);
    }
}

std::string ZipMaker::bytes() const
{
    zip_error_t err;
    zip_error_init(&err);
    zip_source_t* src = zip_source_buffer_create(nullptr, 0, 0, &err);
    zip_t* z = zip_open_from_source(src, ZIP_TRUNCATE, &err);
    if (!z) throw std::runtime_error("cannot make a zip");
    zip_source_keep(src);
    fill(z);
    if (zip_close(z) != 0) throw std::runtime_error("cannot write a zip");
    zip_source_open(src);
    zip_source_seek(src, 0, SEEK_END);
    std::string out(size_t(zip_source_tell(src)), '\0');
    zip_source_seek(src, 0, SEEK_SET);
    zip_source_read(src, out.data(), out.size());
    zip_source_close(src);
    zip_source_free(src);
    return out;
}

namespace {

std::uint16_t u16(const std::string& z, size_t at)
{
    return std::uint16_t(std::uint8_t(z[at]) | std::uint8_t(z[at + 1]) << 8);
}

void put32(std::string& z, size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i) z[at + size_t(i)] = char(v >> (8 * i));
}

// Patches a field of the named entry: `local` is its offset in the local header, the central
// directory's is 2 further on.
std::string forge(std::string zip, std::string_view entry, size_t local, std::uint32_t v)
{
    int patched = 0;
    for (size_t at = 0; at + 46 < zip.size(); ++at) {
        if (zip.compare(at, 4, "PK\x03\x04") == 0) {
            size_t len = u16(zip, at + 26);
            if (zip.compare(at + 30, len, entry) == 0 && len == entry.size()) {
                put32(zip, at + local, v);
                ++patched;
            }
        } else if (zip.compare(at, 4, "PK\x01\x02") == 0) {
            size_t len = u16(zip, at + 28);
            if (zip.compare(at + 46, len, entry) == 0 && len == entry.size()) {
                put32(zip, at + local + 2, v);
                ++patched;
            }
        }
    }
    if (patched != 2) throw std::runtime_error("no such entry to forge");
    return zip;
}

}  // namespace

std::string forgeSize(std::string zip, std::string_view entry, std::uint32_t size)
{
    return forge(std::move(zip), entry, 22, size);
}

std::string forgeCrc(std::string zip, std::string_view entry, std::uint32_t crc)
{
    return forge(std::move(zip), entry, 14, crc);
}

}  // namespace rz::test
