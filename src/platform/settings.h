#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>

namespace rz {

// Every outside address the app talks to, read from one JSON file so that a build can be pointed
// at the local server, a test host or the real services without recompiling. The keys are
// described in docs/settings.md; defaults point at the local server on 127.0.0.1:8642.
struct Settings
{
    struct Content
    {
        // The app asks webHost + webFolder + "download.php" for the base URL of the packs.
        std::string webHost = "http://127.0.0.1:8642";
        std::string webFolder = "/TamselZoradAvarod/";
        // Where packs lie when that lookup fails; a pack is bucketBase + name + ".zip".
        std::string bucketBase = "http://127.0.0.1:8642/bucket/";

        std::string lookupUrl() const { return webHost + webFolder + "download.php"; }
        std::string webFolderUrl() const { return webHost + webFolder; }

        bool operator==(const Content&) const = default;
    };

    struct Links
    {
        std::string siteBase = "http://127.0.0.1:8642";
        std::string supportMail = "support@example.com";

        std::string termsUrl() const { return siteBase + "/terms_of_service.php"; }
        std::string privacyUrl() const { return siteBase + "/privacypolicy.php"; }

        bool operator==(const Links&) const = default;
    };

    struct RemoteConfig
    {
        // One JSON document; the app reads its "show_ads" switch.
        std::string url = "http://127.0.0.1:8642/config.json";

        bool operator==(const RemoteConfig&) const = default;
    };

    struct Ads
    {
        std::string bannerUnit = "example-banner";
        std::string interstitialUnit = "example-interstitial";

        bool operator==(const Ads&) const = default;
    };

    struct Promo
    {
        // The promotion store: the icon list and its movies under "TamselRozuv2_Android/", the
        // side panel's version under "versionInfo/" and its description under "xmlForThumbs/".
        std::string storeBase = "http://127.0.0.1:8642/promo/";
        // The app-details page of each promoted app, by its name in the promotion tables; the
        // category screen's movies add their own "referrer" to it.
        std::map<std::string, std::string> storeLinks = {
            {"counting-castle",
             "https://example.com/store/apps/details?id=com.tamsel.countingcastle"},
            {"letter-lagoon", "https://example.com/store/apps/details?id=com.tamsel.letterlagoon"},
            {"map-explorers", "https://example.com/store/apps/details?id=com.tamsel.mapexplorers"},
            {"bug-detectives",
             "https://example.com/store/apps/details?id=com.tamsel.bugdetectives"},
            {"shape-bakery", "https://example.com/store/apps/details?id=com.tamsel.shapebakery"},
        };

        std::string iconFolderUrl() const { return storeBase + "TamselRozuv2_Android/"; }
        std::string iconListUrl() const { return iconFolderUrl() + "MoreAppIconData.json"; }
        std::string sidePanelVersionUrl() const
        {
            return storeBase + "versionInfo/velumplay-Bottommoreapps_Android.txt";
        }
        std::string sidePanelListUrl() const
        {
            return storeBase + "xmlForThumbs/velumplay-Bottommoreapps_Android.xml";
        }

        bool operator==(const Promo&) const = default;
    };

    Content content;
    // Reachability is checked against these in turn before a download.
    std::array<std::string, 3> probes = {
        "http://127.0.0.1:8642/probe/1",
        "http://127.0.0.1:8642/probe/2",
        "http://127.0.0.1:8642/probe/3",
    };
    Links links;
    RemoteConfig remoteConfig;
    Ads ads;
    Promo promo;

    static Settings defaults() { return {}; }

    // Missing keys keep their defaults. Malformed JSON, a value of the wrong type or form and an
    // unknown key all throw std::runtime_error naming the file and the key.
    static Settings load(const std::filesystem::path& file);

    bool operator==(const Settings&) const = default;
};

}  // namespace rz
