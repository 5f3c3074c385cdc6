/*
 * Loads rz::Settings from JSON files and checks that the keys given replace defaults, while a
 * faulty file ends in a std::runtime_error that names the file and the key. The tests that need a
 * file of their own share a fixture with a scratch folder, where each table row is written and
 * then loaded. Accepted rows are compared as whole objects with edited defaults, refused rows by
 * parts of the message. The last two tests work without that folder: one checks the addresses
 * joined from their parts, the other holds the shipped example against the defaults and the
 * settings document.
 */
#include "platform/settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Owns one scratch folder for the length of a test; write() depends on SetUp having created it.
class SettingsFile : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // The process id and the test name together keep the folders apart, so tests running at
        // the same time in separate processes don't overwrite each other's settings.json.
        dir = fs::temp_directory_path() /
              ("rozuv-settings-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    // Runs after a failed assertion too, so a failing test doesn't leave its folder behind.
    void TearDown() override { fs::remove_all(dir); }

    // Reuses one file name: a second call overwrites the first text, and a path returned earlier
    // then leads to the new one. Load a row before writing the next.
    fs::path write(const std::string& text)
    {
        fs::path file = dir / "settings.json";
        // The stream is a temporary, closed and flushed at the end of this statement, so the text
        // is in the file before the caller loads it.
        std::ofstream(file) << text;
        return file;
    }

    fs::path dir;
};

struct GoodCase
{
    const char* json;
    // Applied to a fresh set of defaults, so a field it leaves alone must come out of the file
    // with its default value.
    std::function<void(rz::Settings&)> change;  // what the file changes against the defaults
};

TEST_F(SettingsFile, ReadsWhatIsGivenAndKeepsTheRest)
{
    // An empty document and empty sections both leave the defaults untouched. Other rows set one
    // or two keys of a section, and the rest of that section must survive.
    const GoodCase cases[] = {
        {"{}", [](rz::Settings&) {}},
        {R"({"content": {}, "promo": {}})", [](rz::Settings&) {}},
        {R"({"content": {"webHost": "https://content.example.org"}})",
         [](rz::Settings& s) { s.content.webHost = "https://content.example.org"; }},
        {R"({"content": {"webFolder": "/packs/", "bucketBase": "https://bucket.example.org/p/"}})",
         [](rz::Settings& s) {
             s.content.webFolder = "/packs/";
             s.content.bucketBase = "https://bucket.example.org/p/";
         }},
        {R"({"probes": ["https://a.example.org", "http://b.example.org", "http://c.example.org"]})",
         [](rz::Settings& s) {
             s.probes = {"https://a.example.org", "http://b.example.org", "http://c.example.org"};
         }},
        {R"({"links": {"siteBase": "https://www.example.org", "supportMail": "help@example.org"}})",
         [](rz::Settings& s) {
             s.links.siteBase = "https://www.example.org";
             s.links.supportMail = "help@example.org";
         }},
        {R"({"promo": {"storeLinks": {"quiz": "https://store.example.org/quiz"}}})",
         [](rz::Settings& s) {
             s.promo.storeLinks = {{"quiz", "https://store.example.org/quiz"}};
         }},
        {R"({"promo": {"storeLinks": {}}, "ads": {"bannerUnit": "b-1"}})",
         [](rz::Settings& s) {
             // An empty storeLinks object replaces the default links with none, whereas the empty
             // "promo" section in the second row keeps them.
             s.promo.storeLinks.clear();
             s.ads.bannerUnit = "b-1";
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        rz::Settings expected = rz::Settings::defaults();
        c.change(expected);
        // Comparing whole objects also catches a key that lands in the wrong field or resets a
        // neighbour.
        EXPECT_EQ(rz::Settings::load(write(c.json)), expected);
    }
}

struct BadCase
{
    const char* json;
    // Nested keys are written as a dotted path and array elements with a zero-based index: a null
    // third probe is reported as probes[2].
    const char* key;      // the key the message must name, or "" for whole-file problems
    const char* problem;  // a part of the message
};

TEST_F(SettingsFile, RefusesBadFilesNamingFileAndKey)
{
    // The rows go from whole-file faults through misspelled keys and wrong types to values of the
    // right type but the wrong form. Key names are case-sensitive, so webhost is unknown although
    // webHost exists. A host must not end in '/', while bucketBase must.
    const BadCase cases[] = {
        {R"({"content": {)", "", "not valid JSON"},
        {R"(["http://127.0.0.1"])", "", "expected a JSON object"},
        {R"({"contnet": {}})", "contnet", "unknown key"},
        {R"({"content": {"webhost": "http://a.example.org"}})", "content.webhost", "unknown key"},
        {R"({"content": "http://a.example.org"})", "content", "expected an object"},
        {R"({"content": {"webHost": 8642}})", "content.webHost", "expected a string"},
        {R"({"content": {"webHost": "ftp://a.example.org"}})", "content.webHost", "http://"},
        {R"({"content": {"webHost": "http://"}})", "content.webHost", "http://"},
        {R"({"content": {"webHost": "http://a.example.org/"}})", "content.webHost", "no '/'"},
        {R"({"content": {"bucketBase": "http://a.example.org/b"}})", "content.bucketBase",
         "a '/' at the end"},
        {R"({"content": {"webFolder": "TamselZoradAvarod/"}})", "content.webFolder", "starts"},
        {R"({"probes": ["http://a.example.org", "http://b.example.org"]})", "probes", "array of 3"},
        {R"({"probes": "http://a.example.org"})", "probes", "array of 3"},
        {R"({"probes": ["http://a.example.org", "http://b.example.org", null]})", "probes[2]",
         "expected a string"},
        {R"({"links": {"supportMail": "support.example.com"}})", "links.supportMail", "mail"},
        {R"({"links": {"supportMail": "support @example.com"}})", "links.supportMail", "mail"},
        {R"({"ads": {"interstitialUnit": ""}})", "ads.interstitialUnit", "non-empty"},
        {R"({"promo": {"storeLinks": {"quiz": "store"}}})", "promo.storeLinks.quiz", "http://"},
        {R"({"promo": {"storeLinks": ["https://store.example.org"]}})", "promo.storeLinks",
         "expected an object"},
        {R"({"remoteConfig": {"url": true}})", "remoteConfig.url", "expected a string"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        const fs::path file = write(c.json);
        try {
            rz::Settings::load(file);
            // Records the failure without leaving the function, so the remaining rows are still
            // tried. An exception of a type not derived from std::runtime_error would pass the
            // handler below and fail the test.
            ADD_FAILURE() << "loaded";
        } catch (const std::runtime_error& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(file.string()), std::string::npos) << message;
            // Rows about the whole file have no key to look for, and searching for an empty pair
            // of quotes would fail them.
            if (*c.key) {
                // The quotes pin the full path: a message that names "content.webHost" doesn't
                // satisfy a row that expects "content".
                EXPECT_NE(message.find('"' + std::string(c.key) + '"'), std::string::npos)
                    << message;
            }
            EXPECT_NE(message.find(c.problem), std::string::npos) << message;
        }
    }
}

TEST_F(SettingsFile, MissingFileIsNamed)
{
    // The folder exists and only the file is absent, so the error is about the file itself.
    const fs::path file = dir / "absent.json";
    try {
        rz::Settings::load(file);
        FAIL() << "loaded";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
    }
}

TEST(SettingsDefaults, AddressesAreBuiltFromTheirParts)
{
    // webFolder is not set here, so the folder in the expected addresses is the one a new Settings
    // starts with. The host ends without a slash and the folder brings its own, which gives
    // exactly one between them.
    rz::Settings s;
    s.content.webHost = "https://content.example.org";
    s.links.siteBase = "https://www.example.org";
    EXPECT_EQ(s.content.lookupUrl(), "https://content.example.org/TamselZoradAvarod/download.php");
    EXPECT_EQ(s.content.webFolderUrl(), "https://content.example.org/TamselZoradAvarod/");
    EXPECT_EQ(s.links.termsUrl(), "https://www.example.org/terms_of_service.php");
    EXPECT_EQ(s.links.privacyUrl(), "https://www.example.org/privacypolicy.php");
}

// The shipped example is the documented default set, and every key in it has its entry in the
// settings document.
TEST(SettingsExample, MatchesDefaultsAndEveryKeyIsDocumented)
{
    const fs::path source = ROZUV_SOURCE_DIR;
    const fs::path example = source / "data/settings.example.json";
    EXPECT_EQ(rz::Settings::load(example), rz::Settings::defaults());

    std::stringstream doc;
    // If the document can't be opened, doc stays empty and every key lookup below fails, so a
    // missing document can't pass unnoticed.
    doc << std::ifstream(source / "docs/settings.md").rdbuf();
    const nlohmann::json json = nlohmann::json::parse(std::ifstream(example));
    // A std::function with a name lets the lambda call itself; it captures by reference, so visit
    // and doc must outlive the walk.
    std::function<void(const nlohmann::json&, const std::string&)> visit =
        [&](const nlohmann::json& object, const std::string& prefix) {
            for (const auto& [name, value] : object.items()) {
                const std::string key = prefix.empty() ? name : prefix + "." + name;
                // Sections are walked into and not looked up themselves: for webHost inside
                // content, the key sought is content.webHost. The entries under promo.storeLinks
                // are data, not fixed setting names, so that object counts as one key.
                if (value.is_object() && key != "promo.storeLinks") {
                    visit(value, key);
                } else {
                    // The backticks keep a key from being found merely as part of a longer one.
                    EXPECT_NE(doc.str().find('`' + key + '`'), std::string::npos) << key;
                }
            }
        };
    visit(json, "");
}

}  // namespace
