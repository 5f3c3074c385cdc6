// The built site as the example settings reach it: every address they give the app answers from
// the local server, and the pages a parent opens are HTML in the app's look.

#include <gtest/gtest.h>
#include <httplib.h>
#include <spdlog/spdlog.h>

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "platform/settings.h"
#include "site_server.h"

namespace {

namespace fs = std::filesystem;

const fs::path builtSite = ROZUV_SITE_DIR;
const fs::path exampleSettings = ROZUV_EXAMPLE_SETTINGS;

TEST(BuiltSite, AnswersEveryAddressOfTheExampleSettings)
{
    if (!fs::exists(builtSite / "promo")) GTEST_SKIP() << "the content build has not run";
    spdlog::set_level(spdlog::level::warn);
    const rz::Settings s = rz::Settings::load(exampleSettings);
    // The example names the server's default address; this one listens on any free port, as
    // scripts/run starts it, and is asked for each address's path.
    const std::string origin = s.links.siteBase;
    rz::site::SiteServer server(builtSite, "127.0.0.1");
    const int port = server.bind(0);
    std::thread serving([&] { server.serve(); });
    httplib::Client http("127.0.0.1", port);

    const struct
    {
        std::string url;
        std::string type;  // the start of the answer's content type
    } addresses[] = {
        {s.content.lookupUrl(), "text/plain"},
        {s.probes[0], "text/plain"},
        {s.probes[1], "text/plain"},
        {s.probes[2], "text/plain"},
        {s.remoteConfig.url, "application/json"},
        {s.links.termsUrl(), "text/html"},
        {s.links.privacyUrl(), "text/html"},
        {s.promo.iconListUrl(), "application/json"},
        {s.promo.sidePanelVersionUrl(), "text/plain"},
        {s.promo.sidePanelListUrl(), "application/xml"},
    };
    for (const auto& a : addresses) {
        SCOPED_TRACE(a.url);
        ASSERT_TRUE(a.url.starts_with(origin)) << "an address of the local server";
        const auto res = http.Get(a.url.substr(origin.size()));
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 200);
        EXPECT_TRUE(res->get_header_value("Content-Type").starts_with(a.type))
            << res->get_header_value("Content-Type");
        EXPECT_FALSE(res->body.empty());
    }

    // The two pages for parents: each its own, in the app's paper and type.
    for (const std::string& url : {s.links.termsUrl(), s.links.privacyUrl()}) {
        SCOPED_TRACE(url);
        const auto res = http.Get(url.substr(origin.size()));
        ASSERT_TRUE(res);
        const std::string& page = res->body;
        EXPECT_NE(page.find("<h1>"), std::string::npos);
        EXPECT_NE(page.find("Tamsel Rozuv 2"), std::string::npos);
        EXPECT_NE(page.find("font-family: Andika"), std::string::npos);
        EXPECT_NE(page.find("#FFFDF6"), std::string::npos);
    }
    EXPECT_NE(http.Get("/terms_of_service.php")->body, http.Get("/privacypolicy.php")->body);

    server.stop();
    serving.join();
}

}  // namespace
