// Pack names, the presence test, the addresses packs may come from, the panel's numbers, the
// clean-up of old packs and which items a finished pack makes playable.

#include <gtest/gtest.h>

#include "content/download_panel.h"
#include "content/obsolete_packs.h"
#include "content/pack_names.h"
#include "content/pack_transfer.h"
#include "fixture.h"
#include "platform/url.h"
#include "shell/item_launcher.h"

namespace rz::test {
namespace {

using content::checkingFileInDevice;

// Makes a pack with movies m0, m1 and so on, each readable. Zero entries still leaves an empty SWF
// folder, which the linked movie below needs.
void swf(const fs::path& root, const std::string& pack, int entries)
{
    fs::create_directories(root / pack / "SWF");
    for (int i = 0; i < entries; ++i)
        writeFile(root / pack / "SWF" / ("m" + std::to_string(i) + ".movie"), movieBytes());
}

// Builds one root holding every kind of pack the table asks about, then checks each name and count
// against it. The pack sizes 2, 3 and 4 differ so that a count taken from the wrong pack shows up.
TEST(Presence, AnswersForEveryNameForm)
{
    TempDir dir;
    fs::path root = dir.path / "root";
    swf(root, "A_Purchase", 2);
    swf(root, "B_Purchase", 3);
    swf(root, "Four_Purchase", 4);
    // This pack has no SWF folder at all. With an empty count the folder alone is enough to be
    // present, while a count of "1" fails.
    fs::create_directories(root / "Empty_Purchase");
    // A name with the _StGm_ marker is looked up inside StoryGames_Purchase, so the table can ask
    // for the story without naming its parent.
    fs::create_directories(root / "StoryGames_Purchase" / "Tale_StGm_Purchase");
    fs::create_directories(root / "Stories_Purchase" / "Odd_purchase");
    // Movies in these two shared folders are found by bare movie name, with no pack in front.
    writeFile(root / "bg" / "SWF" / "SkyBg.movie", movieBytes());
    writeFile(root / "victoryanimations" / "SWF" / "bigconfetti.movie", movieBytes());
    // Movies the engine cannot read, as a pack of an older run may have left them.
    std::string movie = movieBytes();
    // An empty file and one cut in half both exist under the right name. They show that presence
    // depends on a readable movie, not on a file count.
    writeFile(root / "Hollow_Purchase" / "SWF" / "m0.movie", "");
    writeFile(root / "Cut_Purchase" / "SWF" / "m0.movie", movie.substr(0, movie.size() / 2));
    swf(root, "Linked_Movie_Purchase", 0);
    // The link's target is a good movie, so a refusal can come only from its being a link.
    fs::create_symlink(root / "A_Purchase" / "SWF" / "m0.movie",
                       root / "Linked_Movie_Purchase" / "SWF" / "m0.movie");
    writeFile(root / "bg" / "SWF" / "CutBg.movie", movie.substr(0, movie.size() / 2));
    // Folders beside the root that an escaping name would find.
    swf(dir.path, "Outside_Purchase", 1);
    // The outside pack is complete and really there. Names that climb out of the root, and this
    // link to it, must therefore fail for where they lead and not because nothing is found.
    fs::create_directory_symlink(dir.path / "Outside_Purchase", root / "Linked_Purchase");

    // In a name, "$" precedes a pack's expected movie count, "^" names one movie, and commas join
    // packs that must all be present. The separate count applies to a single pack and is compared
    // as a number, so "4.0" matches four movies and "four" matches nothing. A list ignores it:
    // "A_Purchase$2,B_Purchase$3" passes with "9". When the list opens with a "^" entry, the
    // counts in it don't decide either: "A_Purchase^m1$7,B_Purchase$9" passes with 2 and 3 movies
    // there.
    struct Case
    {
        const char* name;
        const char* count;
        bool present;
    } cases[] = {
        {"Four_Purchase", "4", true},
        {"Four_Purchase", "3", false},
        {"Four_Purchase", "5", false},
        {"Four_Purchase", "4.0", true},
        {"Four_Purchase", "four", false},
        {"Empty_Purchase", "", true},
        {"Empty_Purchase", "1", false},
        {"Missing_Purchase", "", false},
        {"A_Purchase$2,B_Purchase$3", "", true},
        {"A_Purchase$2,B_Purchase$3", "9", true},
        {"A_Purchase$2,B_Purchase$2", "", false},
        {"A_Purchase$2,Missing_Purchase$0", "", false},
        {"A_Purchase^m1$7,B_Purchase$9", "", true},
        {"A_Purchase^m9$1,B_Purchase$3", "", false},
        {"B_Purchase$3,A_Purchase^m1$1,Missing_Purchase$1", "", false},
        {"A_Purchase^m1", "", true},
        {"A_Purchase^m5", "", false},
        {"Tale_StGm_Purchase", "", true},
        {"Odd_purchase", "", true},  // no marker in these capitals: a story of Stories_Purchase/
        {"SkyBg", "", true},
        {"bigconfetti", "", true},
        {"../Outside_Purchase", "", false},
        {"A_Purchase/../../Outside_Purchase", "", false},
        {"..\\Outside_Purchase", "", false},
        {"A_Purchase^../../../Outside_Purchase/SWF/m0", "", false},
        {"Linked_Purchase", "", false},
        {"Hollow_Purchase", "", false},
        {"Hollow_Purchase", "1", false},
        {"Cut_Purchase", "1", false},
        {"Cut_Purchase^m0", "", false},
        {"Linked_Movie_Purchase", "1", false},
        {"Linked_Movie_Purchase^m0", "", false},
        {"A_Purchase$2,Cut_Purchase$1", "", false},
        {"A_Purchase^m1$2,Cut_Purchase$1", "", false},
        {"CutBg", "", false},
        {"", "", false},
    };
    // EXPECT carries on after a mismatch, so one run reports every failing row with its name and
    // count.
    for (const Case& c : cases) {
        EXPECT_EQ(checkingFileInDevice(root, c.name, c.count), c.present)
            << c.name << " with count '" << c.count << "'";
    }
}

TEST(Presence, StoryPacksLieWhereTheirNameSays)
{
    // Nothing exists at this root; the folders are worked out from the names alone.
    fs::path root = "/r";
    EXPECT_EQ(*content::packFolder(root, "Tale_StGm_Purchase"),
              "/r/StoryGames_Purchase/Tale_StGm_Purchase");
    // An archive carries its pack's folder as its top entry, so it is unpacked into the parent.
    // Unpacking into the pack's own folder would nest the name twice.
    EXPECT_EQ(content::unpackFolder(root, "Tale_StGm_Purchase"), "/r/StoryGames_Purchase");
    EXPECT_EQ(content::unpackFolder(root, "Frogs_Purchase"), "/r");
    // This name is refused as a pack: the result is an empty optional, not a path.
    EXPECT_FALSE(content::packFolder(root, ".unpacking"));
}

TEST(PackAddresses, OnlySecureOrLoopback)
{
    struct Case
    {
        const char* url;
        bool ok;
    } cases[] = {
        {"https://packs.example.com/TamselZoradAvarod/", true},
        {"HTTPS://packs.example.com/x.zip", true},
        {"http://127.0.0.1:8642/TamselZoradAvarod/", true},
        {"http://127.1.2.3/x.zip", true},
        {"http://localhost/x.zip", true},
        {"http://LOCALHOST:8642/x.zip", true},
        {"http://[::1]:80/x.zip", true},
        {"http://example.com/x.zip", false},
        {"http://10.0.0.1/x.zip", false},
        {"http://128.0.0.1/x.zip", false},
        {"http://127.0.0.1.evil.example/x.zip", false},
        {"http://127.0.0.1@evil.example/x.zip", false},
        {"https://user@packs.example.com/x.zip", false},
        {"http://127.0.0.1:80x/x.zip", false},
        {"https://packs.example.com:80x/x.zip", false},
        {"https://packs.example.com/\n", false},
        {"https://packs.example.com/a b.zip", false},
        {"ftp://127.0.0.1/x.zip", false},
        {"file:///etc/passwd", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::fetchableUrl(c.url), c.ok) << c.url;
    // The base is joined as it stands, with no slash added, so callers must pass one that ends in
    // a slash.
    EXPECT_EQ(content::packUrl("https://h/b", "Frogs_Purchase"), "https://h/bFrogs_Purchase.zip");
    // The name is percent-encoded, slash included, so it stays a single path segment.
    EXPECT_EQ(content::packUrl("https://h/", "a b/c"), "https://h/a%20b%2Fc.zip");
}

TEST(PanelNumbers, SizeAndPercent)
{
    // Sizes are cut down to whole units of 1048576 bytes: 8556544 / 1048576 is about 8.16 and
    // shows as 8. One byte below a full unit gets the "< 1 MB" text instead of a zero.
    EXPECT_EQ(content::sizeText(8556544), "8 MB");
    EXPECT_EQ(content::sizeText(1048575), "< 1 MB");
    EXPECT_EQ(content::sizeText(1048576), "1 MB");
    // Halves round up: 99.5 becomes 100, 99.4 becomes 99 and 0.5 becomes 1. The panel can thus
    // show 100 before the last byte is in.
    EXPECT_EQ(content::percentOf(995, 1000), 100);
    EXPECT_EQ(content::percentOf(994, 1000), 99);
    EXPECT_EQ(content::percentOf(5, 1000), 1);
}

TEST(ObsoletePacks, OnlyTheListedFoldersGoAndNoLinkIsFollowed)
{
    TempDir dir;
    fs::path storage = dir.path / "storage", old = storage / "com.halvernia.download";
    writeFile(old / "PreK_ShootTheNumbers_Purchase" / "SWF" / "deep" / "a.movie", "x");
    writeFile(old / "PreK_ShapePuzzles_Purchase" / "b.mp3", "x");
    writeFile(old / "Unlisted_Purchase" / "c.movie", "x");
    writeFile(old / "notes.txt", "x");
    // Same pack name as a listed one, but under the other root, where it must stay.
    writeFile(storage / "com.TamselZoradAvarod.download" / "PreK_ShapePuzzles_Purchase" / "d", "x");
    writeFile(dir.path / "elsewhere" / "precious.txt", "x");
    // The link bears a listed name and points at a folder with a file in it, so the clean-up has
    // to remove the link and leave the target's content.
    fs::create_directory_symlink(dir.path / "elsewhere", old / "PreK_ColorFactory_Purchase");

    content::deleteoldgames(storage);

    EXPECT_FALSE(fs::exists(old / "PreK_ShootTheNumbers_Purchase"));
    EXPECT_FALSE(fs::exists(old / "PreK_ShapePuzzles_Purchase"));
    // symlink_status looks at the link itself. A plain exists() follows it, and would also report
    // false for a link left dangling.
    EXPECT_FALSE(fs::exists(fs::symlink_status(old / "PreK_ColorFactory_Purchase")));
    EXPECT_TRUE(fs::exists(dir.path / "elsewhere" / "precious.txt"));
    EXPECT_TRUE(fs::exists(old / "Unlisted_Purchase" / "c.movie"));
    EXPECT_TRUE(fs::exists(old / "notes.txt"));
    EXPECT_TRUE(fs::exists(storage / "com.TamselZoradAvarod.download" /
                           "PreK_ShapePuzzles_Purchase" / "d"));

    // An older root that is itself a link is not entered.
    TempDir other;
    writeFile(other.path / "target" / "PreK_FarmVsWild_Purchase" / "e.movie", "x");
    fs::create_directories(other.path / "storage");
    fs::create_directory_symlink(other.path / "target",
                                 other.path / "storage" / "com.halvernia.download");
    content::deleteoldgames(other.path / "storage");
    EXPECT_TRUE(fs::exists(other.path / "target" / "PreK_FarmVsWild_Purchase" / "e.movie"));
    content::deleteoldgames(dir.path / "never-made");  // nothing there: nothing happens
}

TEST(FinishedPack, MakesItsOwnItemsPlayable)
{
    shell::Catalogue cat;
    // Items are known by their index: A is 0, B is both 1 and 4, the item without a pack is 2 and
    // C is 3.
    for (const char* pack : {"A_Purchase", "B_Purchase", "", "C_Purchase", "B_Purchase"}) {
        shell::CatalogueItem item;
        item.downloadname = pack;
        item.openfile = "Gen_TapOnCorrectAnswer";
        cat.items.push_back(item);
    }
    // The list holds indices of playable items in ascending order, and songPos is a position in
    // that list, not an item index.
    cat.alldownloadedsongs = {2, 3};
    int songPos = 1;  // item 3 plays; its prefetch asked for item 4's pack, B

    // A's download finishes instead (a quiet request replaced, or a late one): A's item joins,
    // not the one after the item playing.
    shell::addPackPlayable(cat, "A_Purchase", songPos);
    // Item 0 goes in ahead of the one playing, so songPos moves from 1 to 2 and still points at
    // item 3.
    EXPECT_EQ(cat.alldownloadedsongs, (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(songPos, 2);

    // B brings in two items. Item 1 lands before the one playing and shifts songPos by one; item 4
    // lands after it and shifts nothing.
    shell::addPackPlayable(cat, "B_Purchase", songPos);
    EXPECT_EQ(cat.alldownloadedsongs, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(songPos, 3);
    EXPECT_EQ(cat.alldownloadedsongs[size_t(songPos)], 3);

    // Neither an empty name nor one that no item carries may add an entry, so the size stays at
    // five.
    shell::addPackPlayable(cat, "", songPos);
    shell::addPackPlayable(cat, "Z_Purchase", songPos);
    EXPECT_EQ(cat.alldownloadedsongs.size(), 5u);
}

}  // namespace
}  // namespace rz::test
