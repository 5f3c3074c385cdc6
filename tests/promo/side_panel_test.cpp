// The side panel's data and view against a real server.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/render/png.h"
#include "harness.h"
#include "platform/store.h"
#include "platform/web_view.h"
#include "promo/more_apps.h"
#include "promo/side_panel.h"

namespace {

using namespace rz;
using namespace rz::test;

const std::string versionPath = "/promo/versionInfo/velumplay-Bottommoreapps_Android.txt";
const std::string xmlPath = "/promo/xmlForThumbs/velumplay-Bottommoreapps_Android.xml";

struct Entry
{
    std::string link, name, type = "appstore", click = "https://example.com/app";
};

std::string description(const std::vector<Entry>& entries)
{
    std::string lists, imgs;
    for (const auto& e : entries) {
        lists += "<list>" + e.link + "</list>";
        imgs += "<Img Image=\"" + e.name + "\" type=\"" + e.type +
                "\" scale=\"0.2\" autoplay=\"\" "
                "ImageClicklink=\"" +
                e.click + "\"/>";
    }
    return "<apps><download>" + lists + "</download><functions>" + imgs +
           "</functions><section><set><subset>a,b</subset></set></section></apps>";
}

// A tiny PNG: the icon pictures the store serves.
std::string png()
{
    static const unsigned char bytes[] = {
        0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48,
        0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00,
        0x00, 0x1F, 0x15, 0xC4, 0x89, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x44, 0x41, 0x54, 0x78,
        0x9C, 0x63, 0xF8, 0xCF, 0xC0, 0xF0, 0x1F, 0x00, 0x05, 0x00, 0x01, 0xFF, 0x89, 0x99,
        0x3D, 0x1D, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
    return {reinterpret_cast<const char*>(bytes), sizeof bytes};
}

class SidePanelTest : public PromoTest
{
  protected:
    SidePanelTest()
    {
        build::MovieBuilder mb;
        mb.clip("MoreAppsPanelBG")
            .place(mb.shape(build::roundRect({0, 0, 200, 768}, 0, {80, 160, 230, 255})));
        mb.clip("Ads").place(
            mb.shape(build::roundRect({-100, 0, 200, 60}, 10, {250, 200, 60, 255})));
        mb.setRoot(mb.clip());
        put(app / "allswfs/MoreAppsPanel.movie", mb.bytes());
    }

    std::unique_ptr<AppRun> refresh(int version, const std::vector<Entry>& entries)
    {
        server.serve(versionPath, std::to_string(version));
        server.serve(xmlPath, description(entries));
        auto r = start();
        promo::MoreApps::init();
        r->run(500);
        return r;
    }

    double storedVersion() const
    {
        return platform::NamedStore::open(stores, "DynamicMoreApps")
            .getNumber("versionNumber")
            .value_or(-1);
    }

    std::string icon(const std::string& name) const
    {
        return server.origin() + "/promo/icons/" + name;
    }
};

// The first run's version 0 is written once the version's answer is in, not during the start.
TEST_F(SidePanelTest, TheFirstRunRecordsVersionZeroOnceTheAnswerIsIn)
{
    server.serve(versionPath, "0");
    auto r = start();
    promo::MoreApps::init();
    EXPECT_EQ(storedVersion(), -1);
    r->run(500);
    EXPECT_EQ(storedVersion(), 0);
}

TEST_F(SidePanelTest, ANewVersionIsStoredOnlyWhenEveryIconArrived)
{
    server.serve("/promo/icons/a.png", png());
    {
        auto r = refresh(3, {{icon("a.png"), "a.png"}, {icon("b.png"), "b.png"}});
        EXPECT_EQ(storedVersion(), 0);
        EXPECT_FALSE(promo::MoreApps::isLoadingDone());
    }
    server.serve("/promo/icons/b.png", png());
    auto r = refresh(3, {{icon("a.png"), "a.png"}, {icon("b.png"), "b.png"}});
    EXPECT_EQ(storedVersion(), 3);
    EXPECT_TRUE(promo::MoreApps::isLoadingDone());
    EXPECT_EQ(promo::MoreApps::getLoadedImages().size(), 2u);
}

// Icons come over https or from this machine, redirects included, and a name that cannot be a
// file in the panel's folder fails the refresh; nothing outside the folder changes.
TEST_F(SidePanelTest, HostileDescriptionsFailTheRefresh)
{
    server.serve("/promo/icons/a.png", png());
    server.serveInTurn("/promo/away", {{"", 302, "file:///etc/passwd"}});
    server.serveInTurn("/promo/far", {{"", 302, "http://example.org/a.png"}});
    put(storage / "keep.txt", "keep");
    put(root.path / "outside.png", "keep");
    const auto before = tree(root.path, {"storage/DynamicMoreApps", "stores"});
    // Plain http to this machine, but not by a loopback name: refused before it goes out.
    const std::string mapped = "http://[::ffff:127.0.0.1]" +
                               server.origin().substr(std::string("http://127.0.0.1").size());
    const std::vector<std::vector<Entry>> hostile = {
        {{mapped + "/promo/icons/a.png", "a.png"}},
        {{"file:///etc/passwd", "a.png"}},
        {{"ftp://127.0.0.1/a.png", "a.png"}},
        {{"http://example.org/a.png", "a.png"}},
        {{server.origin() + "/promo/away", "a.png"}},
        {{server.origin() + "/promo/far", "a.png"}},
        {{icon("a.png"), "../outside.png"}},
        {{icon("a.png"), "../storage/keep.txt"}},
        {{icon("a.png"), "DynamicMoreApps.xml"}},
        {{icon("a.png"), "a.png"}, {icon("a.png"), "/abs.png"}},
    };
    for (const auto& entries : hostile) {
        auto r = refresh(5, entries);
        EXPECT_EQ(storedVersion(), 0) << entries.back().link << " " << entries.back().name;
    }
    EXPECT_EQ(tree(root.path, {"storage/DynamicMoreApps", "stores"}), before);
    EXPECT_TRUE(fs::exists(storage / "DynamicMoreApps/DynamicMoreApps.xml"));
}

// A description brings at most sixteen entries, each icon within 1 MiB and all within 4 MiB:
// what is over is dropped, the version still moves on, and icons of earlier versions go.
TEST_F(SidePanelTest, ADescriptionBringsNoMoreThanItsCaps)
{
    put(storage / "DynamicMoreApps/old.png", png());
    std::vector<Entry> entries;
    auto add = [&](const std::string& name, std::string bytes) {
        server.serve("/promo/icons/" + name, std::move(bytes));
        entries.push_back({icon(name), name});
    };
    add("big.png", std::string(1'100'000, 'x'));
    for (auto name : {"j1.png", "j2.png", "j3.png", "j4.png"}) add(name, std::string(950'000, 'x'));
    add("late.png", std::string(500'000, 'x'));
    for (int i = 0; i < 14; ++i) add(fmt::format("s{}.png", i), png());
    auto r = refresh(6, entries);
    EXPECT_EQ(storedVersion(), 6);
    ASSERT_TRUE(promo::MoreApps::isLoadingDone());
    std::vector<std::string> names;
    for (const auto& e : promo::MoreApps::getLoadedImages()) names.push_back(e.name);
    EXPECT_EQ(names, (std::vector<std::string>{"j1.png", "j2.png", "j3.png", "j4.png", "s0.png",
                                               "s1.png", "s2.png", "s3.png", "s4.png", "s5.png",
                                               "s6.png", "s7.png", "s8.png", "s9.png"}));
    EXPECT_EQ(server.count("/promo/icons/s10.png"), 0);
    for (auto name : {"big.png", "late.png", "old.png"})
        EXPECT_FALSE(fs::exists(storage / "DynamicMoreApps" / name)) << name;
    EXPECT_LE(bytesIn(storage / "DynamicMoreApps"), (4u << 20) + 4000);
    EXPECT_LT(r->longestTurn, std::chrono::milliseconds(50));
}

// A refresh that fails takes away the icons it brought, so that a store whose descriptions never
// complete cannot fill storage a few megabytes a run; the stored panel keeps its own.
TEST_F(SidePanelTest, AFailedRefreshLeavesNoIconsBehind)
{
    server.serve("/promo/icons/a.png", png());
    refresh(2, {{icon("a.png"), "a.png"}});
    ASSERT_EQ(storedVersion(), 2);
    for (int run = 0; run < 3; ++run) {
        std::vector<Entry> entries;
        for (int i = 0; i < 3; ++i) {
            const std::string name = fmt::format("r{}i{}.png", run, i);
            server.serve("/promo/icons/" + name, std::string(900'000, 'x'));
            entries.push_back({icon(name), name});
        }
        entries.push_back({icon("missing.png"), "missing.png"});
        refresh(3 + run, entries);
    }
    EXPECT_EQ(storedVersion(), 2);
    EXPECT_LE(bytesIn(storage / "DynamicMoreApps"), 4000u);
    EXPECT_TRUE(fs::exists(storage / "DynamicMoreApps/a.png"));
}

// Icons stored before the caps were kept are held to them too; what lies past the count is not
// looked at, so a file gone there leaves the panel whole.
TEST_F(SidePanelTest, StoredIconsOverTheCapsAreDropped)
{
    put(storage / "DynamicMoreApps/big.png", std::string(1'100'000, 'x'));
    put(storage / "DynamicMoreApps/a.png", png());
    std::string data = R"([{"name":"big.png","scale":"0.2"})";
    for (std::size_t i = 0; i < promo::maxPanelIcons; ++i) data += R"(,{"name":"a.png"})";
    data += R"(,{"name":"gone.png"}])";
    auto store = platform::NamedStore::open(stores, "DynamicMoreApps");
    store.setNumber("versionNumber", 4);
    store.setJson("Data", data);
    store.flush();
    auto r = refresh(4, {});
    ASSERT_TRUE(promo::MoreApps::isLoadingDone());
    const auto& loaded = promo::MoreApps::getLoadedImages();
    EXPECT_EQ(loaded.size(), promo::maxPanelIcons);
    EXPECT_TRUE(std::all_of(loaded.begin(), loaded.end(),
                            [](const promo::AppEntry& e) { return e.name == "a.png"; }));
}

TEST_F(SidePanelTest, StoredDataWithABadNameLoadsNoPanel)
{
    put(storage / "DynamicMoreApps/a.png", png());
    auto store = platform::NamedStore::open(stores, "DynamicMoreApps");
    store.setNumber("versionNumber", 4);
    store.setJson("Data",
                  R"([{"name":"a.png","type":"appstore","scale":"0.2"},{"name":"../../x"}])");
    store.flush();
    auto r = refresh(4, {});
    EXPECT_FALSE(promo::MoreApps::isLoadingDone());
}

class PanelViewTest : public SidePanelTest
{
  protected:
    AppRun* withPage(const std::string& page, const std::string& click)
    {
        server.serve("/promo/icons/a.png", png());
        server.serve("/page.html", page);
        run = refresh(1, {{icon("a.png"), "a.png", "html", click}});
        EXPECT_TRUE(promo::MoreApps::isLoadingDone());
        panel = std::make_unique<promo::DynamicMoreAppsAmazon>(run->engine, promo::PanelHost{});
        run->run(300);
        return run.get();
    }
    std::unique_ptr<AppRun> run;
    std::unique_ptr<promo::DynamicMoreAppsAmazon> panel;  // goes before the run
};

// A long column holds the pictures of the icons near the view only, and those scrolled to are
// loaded as they come near; the rest of the column keeps its places.
TEST_F(SidePanelTest, ThePanelHoldsOnlyTheIconsNearTheView)
{
    server.serve("/promo/icons/a.png", png());
    std::vector<Entry> entries;
    for (int i = 0; i < 16; ++i) entries.push_back({icon("a.png"), fmt::format("i{}.png", i)});
    auto r = refresh(2, entries);
    ASSERT_TRUE(promo::MoreApps::isLoadingDone());
    Clip content;
    Rect window;
    promo::PanelHost host{[&](const Clip& c, const Clip& box, Rect viewport, const std::string&) {
                              r->engine.stage().addChild(box);
                              box.addChild(c);
                              window = {0, 0, viewport.w, viewport.h};
                              c.setScrollRect(window);
                              content = c;
                          },
                          {}};
    promo::DynamicMoreAppsAmazon panel(r->engine, host);
    const auto& apps = panel.apps();
    // The place of an icon and, while held, its picture.
    auto held = [&] {
        std::vector<int> out;
        for (std::size_t k = 0; k < apps.size(); ++k)
            if (apps[k].icon.numChildren() > 1) out.push_back(int(k));
        return out;
    };
    r->run(100);
    const double height = apps[0].icon.height();
    const auto first = held();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.front(), 0);
    EXPECT_LE(first.size(), 8u);
    r->longestTurn = {};
    for (double y = 0; y <= 1600; y += 40) {
        window.y = y;
        content.setScrollRect(window);
        r->run(20);
    }
    const auto last = held();
    ASSERT_FALSE(last.empty());
    EXPECT_EQ(last.back(), 15);
    EXPECT_LE(last.size(), 8u);
    EXPECT_GT(last.front(), first.back()) << "the first ones were let go";
    EXPECT_NEAR(apps[0].icon.height(), height, 0.5) << "its place keeps its size";
    EXPECT_LT(r->longestTurn, std::chrono::milliseconds(50));
}

// A picture whose pixels would take far more memory than an icon needs is not shown, however few
// bytes it comes in: a handful of them held at once would fill memory.
TEST_F(SidePanelTest, APictureTooLargeForAnIconIsNotShown)
{
    const int side = 2048;
    std::vector<std::uint32_t> pixels(std::size_t(side) * side, 0xFF40A0E0);
    const fs::path file = root.path / "big.png";
    ASSERT_TRUE(
        writePng({reinterpret_cast<std::uint8_t*>(pixels.data()), side, side, side * 4}, file));
    const std::string big = slurp(file);
    ASSERT_LT(big.size(), promo::maxPanelIconBytes);
    server.serve("/promo/icons/big.png", big);
    server.serve("/promo/icons/a.png", png());
    auto r = refresh(2, {{icon("big.png"), "big.png"}, {icon("a.png"), "a.png"}});
    ASSERT_EQ(promo::MoreApps::getLoadedImages().size(), 2u);
    promo::DynamicMoreAppsAmazon panel(r->engine, promo::PanelHost{});
    r->run(100);
    EXPECT_EQ(panel.apps()[0].icon.numChildren(), 1) << "its place only";
    EXPECT_EQ(panel.apps()[1].icon.numChildren(), 2) << "its place and its picture";
}

// Links in the page into the store open the app's deep link; the page's back link closes it.
TEST_F(PanelViewTest, StoreLinksInThePageOpenTheAppStore)
{
    auto r = withPage(
        "<html><body><h1>Our apps</h1>"
        "<p><a href=\"/promo/app?asin=B0%26x\">Counting Castle</a></p>"
        "<p><a href=\"https://evil.example/promo/?asin=B0EVIL\">Elsewhere</a></p>"
        "<p><a href=\"back\">Back</a></p><script>document.write('x')</script>"
        "</body></html>",
        server.origin() + "/page.html");
    auto* view = dynamic_cast<platform::PageView*>(panel->webView());
    ASSERT_TRUE(view);
    EXPECT_EQ(view->location(), server.origin() + "/page.html");
    EXPECT_FALSE(panel->pageShown());

    // Down the page until a tap follows a link: the first is the store's.
    auto tapFirstLink = [&] {
        for (int y = 0; y < 300; y += 4) {
            for (int x = 20; x < 200; x += 20) {
                const auto before = r->device.opened;
                view->tap(x, y);
                if (!panel->pageShown() || r->device.opened != before) return;
            }
        }
    };
    // An icon tap shows the page over the whole screen.
    const Point at = panel->apps()[0].icon.bounds(r->engine.stage()).centre();
    r->engine.pointerDown(at);
    r->engine.pointerUp(at);
    r->run(100);
    ASSERT_TRUE(panel->pageShown());
    tapFirstLink();
    EXPECT_EQ(r->device.opened, std::vector<std::string>{"amzn://apps/android?asin=B0%26x"});
    EXPECT_TRUE(panel->pageShown());
}

TEST_F(PanelViewTest, APageThatFailsToLoadCloses)
{
    auto r = withPage("", server.origin() + "/missing.html");
    const Point at = panel->apps()[0].icon.bounds(r->engine.stage()).centre();
    r->engine.pointerDown(at);
    r->engine.pointerUp(at);
    r->run(100);
    EXPECT_FALSE(panel->pageShown());
    EXPECT_FALSE(r->services->views.clipOf(platform::view::webPage));
}

TEST_F(PanelViewTest, OnlyWebPagesAreLoaded)
{
    withPage("", "file:///etc/passwd");
    EXPECT_TRUE(server.requests().size() > 0);
    EXPECT_EQ(panel->webView()->location(), "");
}

}  // namespace
