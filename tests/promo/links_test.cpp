// Reading what servers send: addresses, the icon list and the side panel's description.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/url.h"
#include "promo/icon_list.h"
#include "promo/more_apps.h"
#include "promo/services.h"
#include "promo/side_panel.h"

namespace {

using namespace rz;

TEST(Addresses, WhatMayBeFetched)
{
    // 127.0.0.1.example.org starts with the loopback address as text but is another host, so
    // comparing only the start of an address would let it through. The user@ row is refused
    // although its host is loopback.
    const std::pair<const char*, bool> cases[] = {
        {"https://cdn.example.org/icons/a.png", true},
        {"http://127.0.0.1:8642/promo/a.png", true},
        {"http://localhost/a", true},
        {"http://[::1]:80/a", true},
        {"http://example.org/a.png", false},
        {"http://127.0.0.1.example.org/a", false},
        {"http://user@127.0.0.1/a", false},
        {"file:///etc/passwd", false},
        {"ftp://127.0.0.1/a", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"", false},
    };
    for (auto [url, ok] : cases) EXPECT_EQ(platform::fetchableUrl(url), ok) << url;
}

// A served file names no host: its addresses are read against where it came from.
TEST(Addresses, RelativeOnesAreReadAgainstTheirFile)
{
    // The last part is a file name and drops out when a reference is joined on: panel1.movie lands
    // in /promo/xmlForThumbs/, and one ../ leads to /promo/.
    const std::string list = "http://127.0.0.1:40123/promo/xmlForThumbs/panel.xml";
    // Three steps up from a file two folders deep stop at the root, giving /x. Dot parts fold away
    // while query and fragment stay, and a reference with its own scheme comes back unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"../sidepanel/panel1.movie", "http://127.0.0.1:40123/promo/sidepanel/panel1.movie"},
        {"panel1.movie", "http://127.0.0.1:40123/promo/xmlForThumbs/panel1.movie"},
        {"/config.json", "http://127.0.0.1:40123/config.json"},
        {"../../../x", "http://127.0.0.1:40123/x"},
        {"./a/../b/?asin=B01#top", "http://127.0.0.1:40123/promo/xmlForThumbs/b/?asin=B01#top"},
        {"?asin=B01", "http://127.0.0.1:40123/promo/xmlForThumbs/panel.xml?asin=B01"},
        {"https://cdn.example.org/a.png", "https://cdn.example.org/a.png"},
        {"market://details?id=com.tamsel.a", "market://details?id=com.tamsel.a"},
    };
    for (auto [ref, want] : cases) EXPECT_EQ(platform::resolveUrl(list, ref), want) << ref;
}

TEST(Addresses, WhatMayBeOpened)
{
    // A good scheme is not enough by itself: the last row is https and still fails, for the space
    // in its host.
    const std::pair<const char*, bool> cases[] = {
        {"https://example.com/store/apps/details?id=com.tamsel.a&referrer=x", true},
        {"market://details?id=com.tamsel.a", true},
        {"amzn://apps/android?asin=B0TEST", true},
        {"mailto:someone@example.org", false},
        {"file:///sdcard/secret", false},
        {"intent://scan#Intent;end", false},
        {"javascript:alert(1)", false},
        {"https://exa mple.org", false},
    };
    for (auto [url, ok] : cases) EXPECT_EQ(promo::isWebOrStoreLink(url), ok) << url;
}

TEST(Addresses, NamesAreEncodedAndQueriesDecoded)
{
    // Slashes are escaped and dots are not, so a name holding ../ stays one path segment.
    EXPECT_EQ(platform::percentEncode("Bug Hunt!/../x.movie"), "Bug%20Hunt%21%2F..%2Fx.movie");
    // The query is split at & before values are decoded, so %26 ends up inside the value instead
    // of ending it. Of two asin keys the first counts.
    EXPECT_EQ(platform::queryValue("a=1&asin=B01%26x&asin=two", "asin"), "B01&x");
    EXPECT_EQ(platform::queryValue("a=1", "asin"), std::nullopt);
    EXPECT_EQ(platform::queryValue("asin=%zz", "asin"), std::nullopt);
}

// The deep link is made only for the store's own host, and the id in it is encoded.
TEST(SidePanelLinks, OnlyTheStoreHostMakesAnAppStoreLink)
{
    const std::string store = "https://promo.example.org/bucket/";
    // Letter case and the default port 443 make no difference to the host, and the path need not
    // lie under /bucket/. The id is decoded and encoded again: B0%26evil%3D1 stays one value,
    // where the decoded text would add a second parameter, evil=1.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"https://promo.example.org/app?asin=B0CASTLE", "amzn://apps/android?asin=B0CASTLE"},
        {"https://PROMO.example.org:443/a?x=1&asin=B0%26evil%3D1",
         "amzn://apps/android?asin=B0%26evil%3D1"},
        {"https://promo.example.org.evil.example/app?asin=B0CASTLE", std::nullopt},
        {"https://evil.example/https://promo.example.org/?asin=B0", std::nullopt},
        {"https://evil.example/?u=https://promo.example.org&asin=B0", std::nullopt},
        {"http://promo.example.org/app?asin=B0CASTLE", std::nullopt},
        {"https://promo.example.org/app", std::nullopt},
        {"https://promo.example.org/app?asin=", std::nullopt},
    };
    for (const auto& [target, want] : cases)
        EXPECT_EQ(promo::appStoreLinkFor(target, store), want) << target;
}

// One served list and the three arrays it must give. They can differ in length, so an index into
// one need not fit the others.
struct ListCase
{
    const char* json;
    std::vector<std::string> swf, video, links;
};

TEST(IconList, EntriesNamesAndLinks)
{
    const ListCase cases[] = {
        {R"({"swfsName":"p_q,r","p_q":"https://a","r":"https://b","version":3})",
         {"p", "r"},
         {"q"},
         {"https://a", "https://b"}},
        {R"({"swfsName":"p,r,s","p":"https://a","s":"https://c","version":"4"})",
         {"p", "r", "s"},
         {},
         {"https://a"}},
        {R"({"swfsName":"p_q_r,t ","p_q_r":"https://a","t ":"https://t","version":1})",
         {"p", "t "},
         {"q"},
         {"https://a", "https://t"}},
        // Names that are no file names go, with their links, and the others keep theirs.
        {R"({"swfsName":"../../evil,a,b_..,c/d,c","../../evil":"https://x","a":"https://a",
             "b_..":"https://y","c/d":"https://z","c":"https://c","version":2})",
         {"a", "c"},
         {},
         {"https://a", "https://c"}},
        {R"({"swfsName":"_q,p_,ok","_q":"https://1","p_":"https://2","ok":"https://3","version":2})",
         {"ok"},
         {},
         {"https://3"}},
        {R"({"swfsName":"","version":5})", {}, {}, {}},
    };
    for (const auto& c : cases) {
        auto list = promo::readIconList(c.json);
        ASSERT_TRUE(list) << c.json;
        EXPECT_EQ(list->swfArr, c.swf) << c.json;
        EXPECT_EQ(list->videoArr, c.video) << c.json;
        EXPECT_EQ(list->iconDataArr, c.links) << c.json;
    }
}

// A list without a numeric version would look new at every visit, so it is not read at all.
TEST(IconList, UnreadableLists)
{
    // The version "new" fails where the string "4" in the test above is read. The last three rows
    // fail on their shape instead.
    for (const char* text : {
             R"({"swfsName":"a","a":"https://a"})",
             R"({"swfsName":"a","version":"new"})",
             R"({"swfsName":"a","version":""})",
             R"({"swfsName":"a","version":null})",
             R"({"swfsName":"a","version":[1]})",
             R"({"swfsName":7,"version":1})",
             R"(["swfsName","version"])",
             "not json",
         })
        EXPECT_FALSE(promo::readIconList(text)) << text;
}

TEST(PanelDescription, IconNamesMustBeStorable)
{
    // All but the name is fixed, so the good name read first shows that each refusal in the loop
    // comes from the name.
    auto doc = [](const std::string& name) {
        return "<r><download><list>https://x/a.png</list></download><functions><Img Image=\"" +
               name +
               "\" type=\"appstore\" scale=\"0.2\" ImageClicklink=\"https://s\"/></functions></r>";
    };
    EXPECT_TRUE(promo::readPanelDescription(doc("castle.png")));
    // DynamicMoreApps.xml is a plain file name, but the panel keeps a file of its own under it in
    // the icons' folder, which such an icon would replace.
    for (const char* bad : {"../castle.png", "a/b.png", "..", "", "DynamicMoreApps.xml"})
        EXPECT_FALSE(promo::readPanelDescription(doc(bad))) << bad;
    EXPECT_FALSE(
        promo::readPanelDescription("<r><download><list>a</list><list>b</list></download>"
                                    "<functions><Img Image=\"a\"/></functions></r>"));
}

}  // namespace

namespace {

// What the content build serves as the promotion store reads as the app reads it.
TEST(PromotionSite, TheBuiltFilesRead)
{
    const std::filesystem::path site = ROZUV_SITE_DIR;
    auto read = [&](const char* rel) {
        std::ifstream in(site / rel, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    if (!std::filesystem::exists(site / "promo")) GTEST_SKIP() << "no site built";
    auto list = promo::readIconList(read("promo/TamselRozuv2_Android/MoreAppIconData.json"));
    ASSERT_TRUE(list);
    // Links end at the first name without one, so equal sizes mean that each name kept has its
    // link.
    EXPECT_EQ(list->swfArr.size(), list->iconDataArr.size());
    for (const auto& name : list->swfArr)
        EXPECT_TRUE(
            std::filesystem::exists(site / "promo/TamselRozuv2_Android" / promo::movieFile(name)));
    auto panel = promo::readPanelDescription(
        read("promo/xmlForThumbs/velumplay-Bottommoreapps_Android.xml"));
    ASSERT_TRUE(panel);
    // Its addresses name no host: read against the description's address on any server, each
    // icon and our page lie in the site.
    const std::string origin = "http://127.0.0.1:49152";
    const std::string listUrl = origin + "/promo/xmlForThumbs/velumplay-Bottommoreapps_Android.xml";
    for (const auto& e : panel->entries) {
        const std::string icon = platform::resolveUrl(listUrl, e.downloadLink);
        ASSERT_TRUE(icon.starts_with(origin + "/")) << e.downloadLink;
        // The check before this makes the cut valid. The extra 1 drops the slash too: with it left
        // on, the path would count as absolute and replace the site folder instead of extending
        // it.
        EXPECT_TRUE(std::filesystem::exists(site / icon.substr(origin.size() + 1))) << icon;
        const std::string link = platform::resolveUrl(listUrl, e.clickLink);
        EXPECT_TRUE(promo::isWebOrStoreLink(link)) << e.clickLink;
        if (e.type == "html") {
            ASSERT_TRUE(link.starts_with(origin + "/")) << e.clickLink;
            EXPECT_TRUE(std::filesystem::exists(site / link.substr(origin.size() + 1))) << link;
        }
    }
    EXPECT_NE(read("config.json").find("\"show_ads\": false"), std::string::npos);
}

}  // namespace
