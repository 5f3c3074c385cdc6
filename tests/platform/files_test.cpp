/*
 * Exercises the file helpers on real directories: whole-file reads, atomic replacement, tree
 * removal, free space and the choice of the user data directory. The file tests each work inside
 * their own TempDir and read files or listings back to show what changed and what did not. The
 * last test changes environment variables, which belong to the whole process, and relies on
 * EnvGuard to put them back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "platform/files.h"
#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;
using namespace rz::platform;
using rz::test::slurp;
using rz::test::TempDir;
using rz::test::writeFile;

// Sorted, because directory_iterator promises no order. Hidden names are included, so a forgotten
// temporary file shows up in the comparison.
std::vector<std::string> listing(const fs::path& dir)
{
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(ReadFile, ReadsBytesExactlyAndNothingElse)
{
    TempDir dir;
    std::string binary(200000, '\0');
    // Since 7 is odd, the bytes run through all 256 values, zero and line ends included; a read
    // that stopped at a zero or translated text would differ.
    for (size_t i = 0; i < binary.size(); ++i) binary[i] = char(i * 7);
    writeFile(dir / "blob", binary);
    writeFile(dir / "empty", "");
    fs::create_directory(dir / "folder");

    EXPECT_EQ(readFile(dir / "blob"), binary);
    // An empty file gives an empty string, while a missing one gives nullopt, so callers can tell
    // them apart.
    EXPECT_EQ(readFile(dir / "empty"), std::string());
    EXPECT_EQ(readFile(dir / "missing"), std::nullopt);
    EXPECT_EQ(readFile(dir / "folder"), std::nullopt);
}

TEST(WriteFileAtomic, ReplacesWholeAndLeavesNoTemporaryFile)
{
    TempDir dir;
    const fs::path file = dir / "what equals to...._Tovian!'°.json";
    // The longer text goes first: overwriting in place without truncating would leave its tail
    // behind "second".
    ASSERT_TRUE(writeFileAtomic(file, "first, and longer than the second"));
    ASSERT_TRUE(writeFileAtomic(file, "second"));
    EXPECT_EQ(slurp(file), "second");
    EXPECT_EQ(listing(dir.path()), std::vector<std::string>{file.filename()});
}

TEST(WriteFileAtomic, FailureLeavesTheFolderAsItWas)
{
    TempDir dir;
    fs::create_directory(dir / "taken");  // a folder where the file should go
    EXPECT_FALSE(writeFileAtomic(dir / "taken", "x"));
    EXPECT_FALSE(writeFileAtomic(dir / "no such folder" / "f", "x"));
    EXPECT_EQ(listing(dir.path()), std::vector<std::string>{"taken"});
    EXPECT_TRUE(fs::is_empty(dir / "taken"));
}

TEST(RemoveTree, RemovesLinksWithoutFollowingThem)
{
    TempDir dir;
    const fs::path outside = dir / "outside";
    fs::create_directories(outside / "keep");
    writeFile(outside / "keep" / "precious", "do not lose");
    writeFile(outside / "alone", "do not lose either");

    const fs::path tree = dir / "pack";
    fs::create_directories(tree / "a" / "b..c" / "d");
    writeFile(tree / "a" / "b..c" / "d" / "what equals to...._Tovian.mp3", "x");
    writeFile(tree / "top", "y");
    // Following this link would delete "precious". The dangling link below is a different trap:
    // fs::exists calls it absent, so a removal relying on that would leave it behind.
    fs::create_directory_symlink(outside / "keep", tree / "a" / "to-folder");
    fs::create_symlink(outside / "alone", tree / "a" / "b..c" / "to-file");
    fs::create_symlink(dir / "nowhere", tree / "dangling");

    EXPECT_TRUE(removeTree(tree));
    // symlink_status looks at the path itself; plain exists would follow a leftover link and could
    // report it gone.
    EXPECT_FALSE(fs::exists(fs::symlink_status(tree)));
    EXPECT_EQ(slurp(outside / "keep" / "precious"), "do not lose");
    EXPECT_EQ(slurp(outside / "alone"), "do not lose either");

    // Given a link itself, only the link goes.
    fs::create_directory_symlink(outside / "keep", dir / "link");
    EXPECT_TRUE(removeTree(dir / "link"));
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir / "link")));
    EXPECT_TRUE(fs::exists(outside / "keep" / "precious"));

    // Removing what does not exist counts as success.
    EXPECT_TRUE(removeTree(dir / "never was"));
}

TEST(FreeSpace, KnownForAFolderUnknownForNothing)
{
    TempDir dir;
    EXPECT_GT(freeSpace(dir.path()).value_or(0), 0u);
    EXPECT_EQ(freeSpace(dir / "missing"), std::nullopt);
}

// Puts an environment variable back when the scope ends, unsetting it if it was unset before. It
// keeps just the name pointer, so the name must outlive the guard; string literals do.
class EnvGuard
{
  public:
    explicit EnvGuard(const char* name) : name_(name)
    {
        if (const char* v = std::getenv(name)) old_ = v;
    }
    ~EnvGuard() { set(old_); }
    void set(const std::optional<std::string>& v) const
    {
        // nullopt unsets the variable and "" sets it to empty; the cases below need both.
        if (v) {
            setenv(name_, v->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(UserDataDir, FollowsTheBaseDirectoryRules)
{
    EnvGuard xdg("XDG_DATA_HOME"), home("HOME");
    struct Case
    {
        std::optional<std::string> xdg, home;
        fs::path expected;
    };
    const Case cases[] = {
        {"/data/me", "/home/kid", "/data/me/TamselRozuv2"},
        {std::nullopt, "/home/kid", "/home/kid/.local/share/TamselRozuv2"},
        {"", "/home/kid", "/home/kid/.local/share/TamselRozuv2"},
        {"relative/path", "/home/kid", "/home/kid/.local/share/TamselRozuv2"},
    };
    for (const auto& c : cases) {
        xdg.set(c.xdg);
        home.set(c.home);
        EXPECT_EQ(userDataDir(), c.expected) << c.xdg.value_or("(unset)");
    }
}

}  // namespace
