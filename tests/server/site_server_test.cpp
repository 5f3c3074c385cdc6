/*
 * Starts a SiteServer on a loopback port and checks over real HTTP what it serves, what it
 * refuses, and how it answers HEAD and byte ranges. The fixture's suite set-up builds a temporary
 * folder tree, binds, and only then runs serve() on a thread of its own; its tests share that one
 * server and only read from it. The later tests build servers of their own, since they are about
 * construction, taking a port and giving it up.
 */
#include "site_server.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <spdlog/spdlog.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

void write(const fs::path& file, const std::string& text)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// A site folder with neighbours that must stay out of reach, and a server on a free port.
class SiteServerTest : public ::testing::Test
{
  protected:
    static void SetUpTestSuite()
    {
        spdlog::set_level(spdlog::level::warn);
        // The process id keeps two runs on one machine from sharing, and later deleting, the same
        // tree.
        base = fs::temp_directory_path() / ("rozuv-site-" + std::to_string(::getpid()));
        const fs::path site = base / "site";
        write(site / "config.json", R"({"show_ads": false})");
        write(site / "TamselZoradAvarod/pack one.zip", "PK-pack-bytes");
        write(site / "bucket/pack one.zip", "PK-bucket-bytes");
        write(site / "promo/icon.PNG", "png");
        write(site / "sub/what equals to...._Tovian.mp3", "mp3");
        // The request spells the two escaped bytes as %C2%B0. The space after them also ends the
        // hex escape, which would otherwise take in any hex digits that followed.
        write(site / "sub/\xC2\xB0 it's fun!.movie", "movie");
        write(site / "file..with..dots.xml", "<x/>");
        write(site / "empty.html", "");
        write(base / "outside/secret.txt", "secret");
        // The folder name begins with the root's own name, so a containment check that compares
        // plain string prefixes would take it for part of the site.
        write(base / "site-twin/secret.txt", "secret");
        fs::create_directory_symlink(base / "outside", site / "out");
        fs::create_symlink(base / "outside/secret.txt", site / "link-to-secret.txt");
        // A relative target is resolved from the link's own folder, so this one leads to
        // base/site-twin.
        fs::create_directory_symlink("../site-twin", site / "twin");
        fs::create_symlink("config.json", site / "inner-link.json");

        server = new rz::site::SiteServer(site, "127.0.0.1");
        // Port 0 lets the system pick a free port. Binding comes before the thread starts, so
        // origin() can already name the port when the first test asks.
        server->bind(0);
        thread = new std::thread([] { server->serve(); });
    }

    static void TearDownTestSuite()
    {
        // The order matters: stop() lets serve() return, join() waits for that, and only then may
        // the thread object and the server it uses be deleted. Deleting a thread that is still
        // joinable would end the process.
        server->stop();
        thread->join();
        delete thread;
        delete server;
        fs::remove_all(base);
    }

    static httplib::Client client() { return httplib::Client(server->origin()); }

    static inline fs::path base;
    static inline rz::site::SiteServer* server = nullptr;
    static inline std::thread* thread = nullptr;
};

// One request and its expected answer. Body and type are compared only for status 200, so the 404
// rows leave them empty.
struct Served
{
    const char* path;
    int status;
    const char* body;  // expected body of a 200 answer
    const char* type;
};

TEST_F(SiteServerTest, ServesFilesLookupAndProbes)
{
    // Beyond plain files, the rows pin down that an upper-case extension still finds its type, an
    // unknown one falls back to application/octet-stream, doubled slashes are tolerated, and a
    // folder or the root gives 404, not a listing.
    const Served cases[] = {
        {"/config.json", 200, R"({"show_ads": false})", "application/json"},
        {"/TamselZoradAvarod/pack%20one.zip", 200, "PK-pack-bytes", "application/zip"},
        {"/bucket/pack%20one.zip", 200, "PK-bucket-bytes", "application/zip"},
        {"/promo/icon.PNG", 200, "png", "image/png"},
        {"/sub/what%20equals%20to...._Tovian.mp3", 200, "mp3", "audio/mpeg"},
        {"/sub/%C2%B0%20it's%20fun!.movie", 200, "movie", "application/octet-stream"},
        {"/file..with..dots.xml", 200, "<x/>", "application/xml"},
        {"/empty.html", 200, "", "text/html; charset=utf-8"},
        {"/inner-link.json", 200, R"({"show_ads": false})", "application/json"},
        {"//sub//what%20equals%20to...._Tovian.mp3", 200, "mp3", "audio/mpeg"},
        {"/probe/1", 200, "ok", "text/plain; charset=utf-8"},
        {"/probe/3", 200, "ok", "text/plain; charset=utf-8"},
        {"/probe/4", 404, "", ""},
        {"/missing.zip", 404, "", ""},
        {"/promo", 404, "", ""},
        {"/", 404, "", ""},
    };
    auto http = client();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const auto res = http.Get(c.path);
        // A failed connection yields an empty result, so the test must end here before res is
        // dereferenced.
        ASSERT_TRUE(res) << httplib::to_string(res.error());
        EXPECT_EQ(res->status, c.status);
        if (c.status == 200) {
            EXPECT_EQ(res->body, c.body);
            EXPECT_EQ(res->get_header_value("Content-Type"), c.type);
        }
    }

    // The site folder holds no such file: the server makes up this answer, its own origin followed
    // by the requested folder.
    const auto lookup = http.Get("/TamselZoradAvarod/download.php");
    ASSERT_TRUE(lookup);
    EXPECT_EQ(lookup->status, 200);
    EXPECT_EQ(lookup->body, server->origin() + "/TamselZoradAvarod/");
    EXPECT_EQ(lookup->body.rfind("http://127.0.0.1:", 0), 0u);
}

TEST_F(SiteServerTest, NothingOutsideTheRootIsReached)
{
    // Three ways out are tried: dot segments, plain or percent-encoded in either case, an encoded
    // slash, and links whose target lies outside. The config.json path would end inside the root
    // and is still expected to be refused.
    const char* paths[] = {
        "/../outside/secret.txt",
        "/%2e%2e/outside/secret.txt",
        "/sub/%2E%2E/%2e%2e/outside/secret.txt",
        "/..%2foutside%2fsecret.txt",
        "/sub/./../config.json",
        "/out/secret.txt",
        "/link-to-secret.txt",
        "/twin/secret.txt",
    };
    auto http = client();
    for (const char* path : paths) {
        SCOPED_TRACE(path);
        const auto res = http.Get(path);
        ASSERT_TRUE(res) << httplib::to_string(res.error());
        EXPECT_TRUE(res->status == 404 || res->status == 403 || res->status == 400) << res->status;
        // All but the config.json path contain this word themselves, so an error page that echoes
        // the path fails here too.
        EXPECT_EQ(res->body.find("secret"), std::string::npos);
    }
}

TEST_F(SiteServerTest, HeadAndRangesOfAFile)
{
    auto http = client();
    const auto head = http.Head("/TamselZoradAvarod/pack%20one.zip");
    ASSERT_TRUE(head);
    EXPECT_EQ(head->status, 200);
    EXPECT_EQ(head->get_header_value("Content-Length"), "13");
    EXPECT_TRUE(head->body.empty());

    // Both ends of a range are inclusive: in "PK-pack-bytes" offsets 3 to 6 are the four letters
    // "pack", out of 13 bytes.
    const auto part = http.Get("/TamselZoradAvarod/pack%20one.zip", {{"Range", "bytes=3-6"}});
    ASSERT_TRUE(part);
    EXPECT_EQ(part->status, 206);
    EXPECT_EQ(part->body, "pack");
    EXPECT_EQ(part->get_header_value("Content-Range"), "bytes 3-6/13");
}

TEST(SiteServerSetUp, RefusesWhatItMustNotServe)
{
    const fs::path existing = fs::temp_directory_path();
    const struct
    {
        fs::path root;
        const char* host;
    } cases[] = {
        {existing, "0.0.0.0"},
        {existing, "192.0.2.1"},
        {existing, "::"},
        {existing, "example.com"},
        {existing / "rozuv-no-such-folder", "127.0.0.1"},
    };
    // The first four rows name an existing folder, so only the host can be the reason to throw;
    // the last has a good host and a missing folder.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.host);
        EXPECT_THROW(rz::site::SiteServer(c.root, c.host), std::invalid_argument);
    }
    for (const char* host : {"127.0.0.1", "127.8.0.1", "::1", "localhost"}) {
        EXPECT_TRUE(rz::site::isLoopback(host)) << host;
    }
}

TEST(SiteServerSetUp, TakenPortIsReportedAsSuch)
{
    spdlog::set_level(spdlog::level::warn);
    const fs::path root = fs::temp_directory_path();
    rz::site::SiteServer first(root, "127.0.0.1");
    // The first server is never served: binding alone must hold the port against the second.
    const int port = first.bind(0);
    rz::site::SiteServer second(root, "127.0.0.1");
    try {
        second.bind(port);
        FAIL() << "bound a taken port";
    } catch (const rz::site::SiteServer::PortInUse& e) {
        EXPECT_EQ(std::string(e.what()), "port " + std::to_string(port) +
                                             " is already in use; choose another with --port");
    }
}

// The soak run takes the server away and brings it back on its port; a stop that comes before the
// loop runs, or a server that is never served, must still give the port up.
TEST(SiteServerSetUp, GivesItsPortUpWhenStoppedBeforeServingOrNeverServed)
{
    spdlog::set_level(spdlog::level::warn);
    const fs::path root = fs::temp_directory_path();
    int port = 0;
    {
        rz::site::SiteServer early(root, "127.0.0.1");
        port = early.bind(0);
        early.stop();
        // With the stop already made, serve() has to return true at once; if it waited for
        // requests, the join below would hang.
        std::thread serving([&] { EXPECT_TRUE(early.serve()); });
        serving.join();
    }
    {
        rz::site::SiteServer again(root, "127.0.0.1");
        EXPECT_NO_THROW(again.bind(port)) << "after a stop before serving";
    }
    rz::site::SiteServer last(root, "127.0.0.1");
    EXPECT_NO_THROW(last.bind(port)) << "after a server that never served";
    // The stop may come before or after the loop starts on the other thread, and serve() must end
    // either way.
    std::thread serving([&] { last.serve(); });
    last.stop();
    serving.join();
    // Even a 404 would count as an answer here; only a failed request converts to false.
    EXPECT_FALSE(httplib::Client("127.0.0.1", port).Get("/")) << "still answering after its stop";
}

}  // namespace
