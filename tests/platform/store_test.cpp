/*
 * Exercises NamedStore, which keeps typed values under string keys in a JSON file named after the
 * store. Most tests set values through one store, let them reach the disk by flush() or by the end
 * of its scope, and then reopen the store or parse the file itself. The others cover damaged
 * files, absent folders, and input that must be refused. Each test works in its own TempDir.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/store.h"
#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;
using rz::platform::NamedStore;
using rz::test::slurp;
using rz::test::TempDir;
using rz::test::writeFile;

TEST(NamedStore, KeepsEachTypeAcrossReopening)
{
    TempDir dir;
    {
        auto s = NamedStore::open(dir.path(), "UserDetails");
        s.setString("name", "Aïda O'Neil!");
        s.setNumber("age", 7);
        s.setBool("music", false);
        ASSERT_TRUE(s.setJson("apps", R"([{"id": "rain", "shown": 2}])"));
        s.setString("gone", "soon");
        s.remove("gone");
    }  // unsaved changes are flushed on the way out
    auto s = NamedStore::open(dir.path(), "UserDetails");
    EXPECT_EQ(s.getString("name"), "Aïda O'Neil!");
    EXPECT_EQ(s.getNumber("age"), 7.0);
    EXPECT_EQ(s.getBool("music"), false);
    // Both sides are parsed, so spacing and key order in the stored text don't matter.
    EXPECT_EQ(nlohmann::json::parse(s.getJson("apps").value()),
              nlohmann::json::parse(R"([{"id": "rain", "shown": 2}])"));
    EXPECT_FALSE(s.has("gone"));
    // name, age, music and apps remain; gone was removed before the flush.
    EXPECT_EQ(s.keys().size(), 4u);

    // Asked for as another type, a value reads as missing.
    EXPECT_EQ(s.getNumber("name"), std::nullopt);
    EXPECT_EQ(s.getString("age"), std::nullopt);
    EXPECT_EQ(s.getBool("apps"), std::nullopt);
    EXPECT_EQ(s.getString("never set"), std::nullopt);
}

TEST(NamedStore, DamagedFileReadsAsEmptyAndIsRepairedByTheNextWrite)
{
    // Besides text that doesn't parse, valid JSON whose top level is not an object, such as [1, 2]
    // or null, counts as damaged.
    const char* damaged[] = {
        "", "{", "[1, 2]", "null", "\"text\"", "{\"a\": 1} trailing", "\xFF\xFE\x00garbage"};
    for (const char* content : damaged) {
        TempDir dir;
        writeFile(dir / "moreAppVideo.json", content);
        auto s = NamedStore::open(dir.path(), "moreAppVideo");
        EXPECT_TRUE(s.keys().empty()) << content;
        s.setBool("seen", true);
        ASSERT_TRUE(s.flush());
        // The whole file is compared, so nothing of the damaged content may remain beside the new
        // key.
        EXPECT_EQ(nlohmann::json::parse(slurp(dir / "moreAppVideo.json")),
                  nlohmann::json({{"seen", true}}));
    }
}

TEST(NamedStore, MissingFolderAndFileStartEmpty)
{
    TempDir dir;
    // Two folder levels are absent; opening must still succeed, and both must exist once flush()
    // has returned.
    auto s = NamedStore::open(dir / "new" / "folder", "DynamicMoreApps");
    EXPECT_TRUE(s.keys().empty());
    s.setString("k", "v");
    ASSERT_TRUE(s.flush());
    EXPECT_TRUE(fs::exists(dir / "new" / "folder" / "DynamicMoreApps.json"));
}

TEST(NamedStore, TextThatIsNotUtf8StillSaves)
{
    TempDir dir;
    auto s = NamedStore::open(dir.path(), "UserDetails");
    // \xC3 opens a two-byte UTF-8 sequence and the space can't complete it. One such value must
    // not stop the whole store from being saved, though only its presence, not its exact text, is
    // checked afterwards.
    s.setString("name", "bad \xC3 byte");
    s.setString("other", "fine");
    ASSERT_TRUE(s.flush());
    auto again = NamedStore::open(dir.path(), "UserDetails");
    EXPECT_EQ(again.getString("other"), "fine");
    EXPECT_TRUE(again.getString("name").has_value());
}

TEST(NamedStore, RefusesBadJsonAndBadNames)
{
    TempDir dir;
    auto s = NamedStore::open(dir.path(), "UserDetails");
    s.setNumber("n", 1);
    // A refused setJson must leave the earlier value in place, so n still reads as 1.
    EXPECT_FALSE(s.setJson("n", "{not json"));
    EXPECT_EQ(s.getNumber("n"), 1.0);

    // The name becomes part of a file name, so separators, dot steps, control characters and an
    // empty name are refused by exception.
    for (const char* name : {"", ".", "..", "a/b", "../UserDetails", "a\\b", "tab\there"}) {
        EXPECT_THROW(NamedStore::open(dir.path(), name), std::invalid_argument) << name;
    }
}

}  // namespace
