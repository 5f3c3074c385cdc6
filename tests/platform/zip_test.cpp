#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <cstring>
#include <functional>
#include <map>

#include "platform/zip.h"
#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;
using namespace rz::platform;
using rz::test::slurp;
using rz::test::TempDir;
using rz::test::writeFile;

struct Item
{
    std::string name;
    std::string data;
    enum Kind
    {
        Deflated,
        Stored,
        Link,
        Folder
    } kind = Deflated;
};

void makeZip(const fs::path& file, const std::vector<Item>& items)
{
    int err = 0;
    zip_t* z = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    ASSERT_NE(z, nullptr);
    for (const Item& it : items) {
        if (it.kind == Item::Folder) {
            ASSERT_GE(zip_dir_add(z, it.name.c_str(), ZIP_FL_ENC_UTF_8), 0);
            continue;
        }
        zip_source_t* src = zip_source_buffer(z, it.data.data(), it.data.size(), 0);
        zip_int64_t i = zip_file_add(z, it.name.c_str(), src, ZIP_FL_ENC_UTF_8);
        ASSERT_GE(i, 0);
        if (it.kind == Item::Stored) zip_set_file_compression(z, zip_uint64_t(i), ZIP_CM_STORE, 0);
        if (it.kind == Item::Link) {
            zip_file_set_external_attributes(z, zip_uint64_t(i), 0, ZIP_OPSYS_UNIX,
                                             zip_uint32_t(S_IFLNK | 0777) << 16);
        }
    }
    ASSERT_EQ(zip_close(z), 0);
}

const std::string song = "songs/what equals to...._Tovian!'°.mp3";

std::map<std::string, ZipEntry> byName(const ZipReader& zip)
{
    std::map<std::string, ZipEntry> out;
    for (const auto& e : zip.entries()) out[e.name] = e;
    return out;
}

TEST(ZipReader, ListsEntriesWithTheirKinds)
{
    TempDir dir;
    makeZip(dir / "pack.zip", {{song, std::string(50000, 'a')},
                               {"check.txt", "123456789", Item::Stored},
                               {"songs/", "", Item::Folder},
                               {"songs/link", "../../etc/passwd", Item::Link}});
    auto zip = ZipReader::open(dir / "pack.zip");
    ASSERT_NE(zip, nullptr);
    auto entries = byName(*zip);
    ASSERT_EQ(entries.size(), 4u);

    EXPECT_EQ(entries[song].size, 50000u);
    EXPECT_LT(entries[song].compressedSize, 1000u);
    EXPECT_EQ(entries["check.txt"].crc, 0xCBF43926u);  // the CRC-32 check value
    EXPECT_EQ(entries["check.txt"].compressedSize, 9u);
    EXPECT_TRUE(entries["songs/"].isDirectory);
    EXPECT_TRUE(entries["songs/link"].isLink);
    for (const char* plain : {song.c_str(), "check.txt"}) {
        EXPECT_FALSE(entries[plain].isDirectory || entries[plain].isLink) << plain;
    }
}

TEST(ZipReader, ExtractsFilesAndRefusesTheRest)
{
    TempDir dir;
    std::string data;
    for (unsigned i = 0; i < 300000; ++i) data += char('a' + i * i % 26);
    makeZip(dir / "pack.zip",
            {{song, data}, {"songs/", "", Item::Folder}, {"songs/link", "target", Item::Link}});
    auto zip = ZipReader::open(dir / "pack.zip");
    ASSERT_NE(zip, nullptr);
    auto entries = byName(*zip);

    const fs::path target = dir / "what equals to...._Tovian!'°.mp3";
    ASSERT_EQ(zip->extract(entries[song], target, 1 << 20), ExtractResult::Ok);
    EXPECT_EQ(slurp(target), data);
    EXPECT_EQ(zip->extract(entries["songs/"], dir / "d", 1 << 20), ExtractResult::NotAFile);
    EXPECT_EQ(zip->extract(entries["songs/link"], dir / "l", 1 << 20), ExtractResult::NotAFile);
    EXPECT_EQ(zip->extract(entries[song], dir / "capped", data.size() - 1),
              ExtractResult::TooLarge);
    EXPECT_FALSE(fs::exists(dir / "capped"));
}

void patch32(std::string& bytes, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i) bytes[at + size_t(i)] = char(v >> (8 * i));
}

// Sets the declared uncompressed size of the only entry, in its local and its central header.
void declareSize(std::string& bytes, uint32_t size)
{
    ASSERT_EQ(bytes.compare(0, 4, "PK\3\4"), 0);
    patch32(bytes, 22, size);
    size_t central = bytes.find("PK\1\2");
    ASSERT_NE(central, std::string::npos);
    patch32(bytes, central + 24, size);
}

TEST(ZipReader, DamagedEntriesNeverBecomeFiles)
{
    const std::string text = "seven little frogs sat on a log";
    struct Case
    {
        const char* what;
        Item item;
        std::function<void(std::string&)> damage;
        ExtractResult expected;
    };
    const Case cases[] = {
        {"a changed byte",
         {"t.txt", text, Item::Stored},
         [&](std::string& z) { z[z.find("frogs")] = 'F'; },
         ExtractResult::BadCrc},
        {"inflates beyond its declared size",
         {"big.bin", std::string(100000, '\0')},
         [](std::string& z) { declareSize(z, 1000); },
         ExtractResult::TooLarge},
        {"ends before its declared size",
         {"big.bin", std::string(100000, '\0')},
         [](std::string& z) { declareSize(z, 200000); },
         ExtractResult::BadSize},
    };
    for (const auto& c : cases) {
        TempDir dir;
        makeZip(dir / "pack.zip", {c.item});
        std::string bytes = slurp(dir / "pack.zip");
        c.damage(bytes);
        writeFile(dir / "pack.zip", bytes);

        auto zip = ZipReader::open(dir / "pack.zip");
        ASSERT_NE(zip, nullptr) << c.what;
        ASSERT_EQ(zip->entries().size(), 1u);
        fs::create_directory(dir / "out");
        EXPECT_EQ(zip->extract(zip->entries()[0], dir / "out" / "f", 1 << 20), c.expected)
            << c.what;
        EXPECT_TRUE(fs::is_empty(dir / "out")) << c.what;
    }
}

TEST(ZipReader, NotAZipSaysWhy)
{
    TempDir dir;
    writeFile(dir / "fake.zip", "PK\3\4 but nothing after");
    std::string error;
    EXPECT_EQ(ZipReader::open(dir / "fake.zip", &error), nullptr);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(ZipReader::open(dir / "missing.zip"), nullptr);
}

TEST(SafeRelativePath, ChecksWholeSteps)
{
    const std::pair<const char*, bool> cases[] = {
        {"what equals to...._Tovian.mp3", true},
        {"songs/Tovian's song!/°C.mp3", true},
        {"a/...b/c..", true},
        {"..hidden", true},
        {"a/../b", false},
        {"..", false},
        {"../x", false},
        {"a/..", false},
        {"./a", false},
        {"/x", false},
        {"a//b", false},
        {"a/", false},
        {"C:\\x", false},
        {"C:x", false},
        {"a\\b", false},
        {"tab\there", false},
        {"", false},
    };
    for (const auto& [path, ok] : cases) EXPECT_EQ(safeRelativePath(path), ok) << path;
    EXPECT_FALSE(safeRelativePath(std::string_view("a\0b", 3)));
}

}  // namespace
