/*
 * Checks which links the platform layer agrees to open, how a desktop device hands one to an
 * opener program, what the fake device records, and the local year. The desktop case uses a real
 * shell script in a temporary directory as the opener; it writes down the arguments it got, and
 * the test waits for that file and compares it with the link.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "platform/device.h"
#include "temp_dir.h"

namespace {

using namespace rz::platform;
using rz::test::slurp;
using rz::test::TempDir;
using rz::test::writeFile;

TEST(OpenableUrl, OnlyWebMailAndStoreLinks)
{
    const std::pair<const char*, bool> cases[] = {
        {"https://example.org/apps?id=7&from=rozuv", true},
        {"HTTP://example.org", true},
        {"mailto:hello@example.org?subject=Hi", true},
        {"market://details?id=org.example.rozuv", true},
        {"amzn://apps/android?asin=B0EXAMPLE1", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"intent://scan#Intent;end", false},
        {"-help", false},
        {"https:", false},
        {"https:/one-slash", false},
        {"https:///no-host", false},
        {"https://exa mple.org", false},
        {"https://example.org/\nsecond-line", false},
        {"mailto:", false},
        {"", false},
        {"example.org", false},
    };
    for (const auto& [url, ok] : cases) EXPECT_EQ(openableUrl(url), ok) << url;
}

// The link reaches the opener as exactly one argument, untouched by any shell.
TEST(DesktopDevice, HandsTheLinkOverAsOneArgument)
{
    TempDir dir;
    const auto out = dir / "args";
    const auto opener = dir / "opener";
    // The script writes under a .tmp name and then renames, so the wait below, which looks for the
    // final name, can't see a half-written file. One argument gives "1|" followed by the link.
    writeFile(opener, "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" + out.string() + ".tmp'\nmv '" +
                          out.string() + ".tmp' '" + out.string() + "'\n");
    ::chmod(opener.c_str(), 0755);

    DesktopDevice device(opener.string());
    // ${IFS} stands in for a space, which openableUrl refuses; a shell that parsed this link would
    // create a file named pwned.
    const std::string quiet = "https://example.org/a?b=1&c=$(touch${IFS}pwned);'x'`id`\"q\"|more";
    ASSERT_TRUE(device.openUrl(quiet, "_blank"));

    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The opener may still be running when openUrl returns, so the test polls, but gives up after
    // ten seconds.
    while (!std::filesystem::exists(out) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(slurp(out), "1|" + quiet);
    EXPECT_FALSE(std::filesystem::exists(dir / "pwned"));
    EXPECT_FALSE(std::filesystem::exists("pwned"));

    EXPECT_FALSE(device.openUrl("file:///etc/passwd", ""));
    EXPECT_FALSE(DesktopDevice((dir / "no such opener").string()).openUrl("https://e.org", ""));
}

TEST(FakeDevice, RecordsOnlyAcceptedLinks)
{
    FakeDevice ios;
    ios.platform = "IOS";
    Device& d = ios;
    EXPECT_TRUE(d.openUrl("market://details?id=x", "store"));
    EXPECT_FALSE(d.openUrl("tel:123", "phone"));
    EXPECT_EQ(ios.opened, std::vector<std::string>{"market://details?id=x"});
}

TEST(DesktopDevice, YearIsLocalCalendarYear)
{
    DesktopDevice d;
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900: 2030 is stored as 130.
    EXPECT_EQ(d.localYear(), local.tm_year + 1900);
}

}  // namespace
