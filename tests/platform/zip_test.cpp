/*
 * Builds archives with ZipMaker, sometimes damages their bytes, and checks what ZipReader lists,
 * extracts or refuses. An archive is written to a TempDir, opened, and its entries passed back to
 * extract() with a target path and a size cap. Refusals are checked on disk too: no file may be
 * left behind. The final test covers safeRelativePath, which judges path strings without touching
 * any file.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>

#include "platform/zip.h"
#include "temp_dir.h"
#include "zip_maker.h"

namespace {

namespace fs = std::filesystem;
using namespace rz::platform;
using rz::test::forgeSize;
using rz::test::slurp;
using rz::test::TempDir;
using rz::test::writeFile;
using rz::test::ZipMaker;

// Spaces, a run of dots, punctuation and a non-ASCII character in one name, which has to survive
// listing and lookup unchanged.
const std::string song = "songs/what equals to...._Tovian!'°.mp3";

// Looking up an absent name with [] on the result adds an empty entry, so tests should check the
// count or use known names. Of two entries with the same name, the later one wins.
std::map<std::string, ZipEntry> byName(const ZipReader& zip)
{
    std::map<std::string, ZipEntry> out;
    for (const auto& e : zip.entries()) out[e.name] = e;
    return out;
}

TEST(ZipReader, ListsEntriesWithTheirKinds)
{
    TempDir dir;
    // Entries are deflated unless the third argument is false. So 50000 equal letters shrink below
    // 1000 bytes, while check.txt is stored at its full 9 bytes.
    ZipMaker()
        .file(song, std::string(50000, 'a'))
        .file("check.txt", "123456789", false)
        .folder("songs/")
        .link("songs/link", "../../etc/passwd")
        .write(dir / "pack.zip");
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
    // Unsigned arithmetic makes the wraparound of i * i well defined for large i, so the data is
    // the same on each run. For i = 6, 36 % 26 = 10 gives 'k'.
    for (unsigned i = 0; i < 300000; ++i) data += char('a' + i * i % 26);
    ZipMaker()
        .file(song, data)
        .folder("songs/")
        .link("songs/link", "target")
        .write(dir / "pack.zip");
    auto zip = ZipReader::open(dir / "pack.zip");
    ASSERT_NE(zip, nullptr);
    auto entries = byName(*zip);

    const fs::path target = dir / "what equals to...._Tovian!'°.mp3";
    // The cap is 1048576 bytes, well above the 300000 in the entry.
    ASSERT_EQ(zip->extract(entries[song], target, 1 << 20), ExtractResult::Ok);
    EXPECT_EQ(slurp(target), data);
    EXPECT_EQ(zip->extract(entries["songs/"], dir / "d", 1 << 20), ExtractResult::NotAFile);
    EXPECT_EQ(zip->extract(entries["songs/link"], dir / "l", 1 << 20), ExtractResult::NotAFile);
    // One byte under the real size: the smallest overrun must already be refused, and no partial
    // file may stay.
    EXPECT_EQ(zip->extract(entries[song], dir / "capped", data.size() - 1),
              ExtractResult::TooLarge);
    EXPECT_FALSE(fs::exists(dir / "capped"));
}

TEST(ZipReader, DamagedEntriesNeverBecomeFiles)
{
    const std::string text = "seven little frogs sat on a log";
    struct Case
    {
        const char* what;
        std::string name, data;
        bool deflate;
        std::function<void(std::string&)> damage;
        ExtractResult expected;
    };
    // The first text is stored, not deflated, so "frogs" can be found in the raw archive; changing
    // one letter keeps the size and breaks only the checksum. The other two rows inflate to 100000
    // bytes against declared sizes of 1000 and 200000. Both are below the cap given to extract(),
    // so TooLarge here comes from the declared size.
    const Case cases[] = {
        {"a changed byte", "t.txt", text, false, [&](std::string& z) { z[z.find("frogs")] = 'F'; },
         ExtractResult::BadCrc},
        {"inflates beyond its declared size", "big.bin", std::string(100000, '\0'), true,
         [](std::string& z) { z = forgeSize(z, "big.bin", 1000); }, ExtractResult::TooLarge},
        {"ends before its declared size", "big.bin", std::string(100000, '\0'), true,
         [](std::string& z) { z = forgeSize(z, "big.bin", 200000); }, ExtractResult::BadSize},
    };
    for (const auto& c : cases) {
        TempDir dir;
        ZipMaker().file(c.name, c.data, c.deflate).write(dir / "pack.zip");
        std::string bytes = slurp(dir / "pack.zip");
        c.damage(bytes);
        writeFile(dir / "pack.zip", bytes);

        auto zip = ZipReader::open(dir / "pack.zip");
        ASSERT_NE(zip, nullptr) << c.what;
        ASSERT_EQ(zip->entries().size(), 1u);
        // A folder of its own makes any leftover visible, including one under a name other than
        // the target.
        fs::create_directory(dir / "out");
        EXPECT_EQ(zip->extract(zip->entries()[0], dir / "out" / "f", 1 << 20), c.expected)
            << c.what;
        EXPECT_TRUE(fs::is_empty(dir / "out")) << c.what;
    }
}

TEST(ZipReader, NotAZipSaysWhy)
{
    TempDir dir;
    // Starts with the signature of a local file header but has no end record, so looking at the
    // first bytes alone isn't enough.
    writeFile(dir / "fake.zip", "PK\3\4 but nothing after");
    std::string error;
    EXPECT_EQ(ZipReader::open(dir / "fake.zip", &error), nullptr);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(ZipReader::open(dir / "missing.zip"), nullptr);
}

// The count an archive's end declares is judged before its directory is read: in the plain end
// record, or in the large archive's record behind it once the count passes 65535.
TEST(ZipReader, RefusesMoreEntriesThanAllowedBeforeReadingThem)
{
    // One count fits the 16-bit field of the plain end record and the other exceeds its 65535.
    // Each archive is refused with a limit of count - 1 and opened with exactly count, so the
    // limit is inclusive.
    for (int count : {10, 70000}) {
        TempDir dir;
        ZipMaker many;
        for (int i = 0; i < count; ++i) many.file(std::to_string(i), "", false);
        many.write(dir / "many.zip");
        std::string error;
        EXPECT_EQ(ZipReader::open(dir / "many.zip", &error, std::uint64_t(count - 1)), nullptr);
        // Expecting "70000 entries" also shows that the count was read from the large archive's
        // record and not from the plain field.
        EXPECT_NE(error.find(std::to_string(count) + " entries"), std::string::npos) << error;
        auto zip = ZipReader::open(dir / "many.zip", &error, std::uint64_t(count));
        ASSERT_NE(zip, nullptr) << count;
        EXPECT_EQ(zip->entries().size(), size_t(count));
    }
}

TEST(SafeRelativePath, ChecksWholeSteps)
{
    // Only a whole step equal to "." or ".." is refused, so "..hidden" and "a/...b/c.." pass.
    // Empty steps fail too, which rules out a leading, doubled or trailing slash. Backslashes and
    // drive prefixes are refused as well.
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
    // The explicit length of 3 keeps the zero byte inside the view; as a plain C string the path
    // would end after "a".
    EXPECT_FALSE(safeRelativePath(std::string_view("a\0b", 3)));
}

}  // namespace
