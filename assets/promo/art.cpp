#include "promo/art.h"

#include <fmt/format.h>

#include "content/content_class.h"
#include "kit/kit.h"
#include "kit/svg.h"

namespace rz::promoart {

using build::At;
using build::MovieBuilder;
using build::SymbolId;

namespace {

constexpr const char* ink = "#2B2A4C";
constexpr const char* paper = "#FFFDF6";

const App apps[] = {
    {"PromoCountingCastle", "Counting Castle", 0x8FD3FF, 0x7CCB5B, 0xF5A623,
     R"(<rect x="40" y="70" width="120" height="110" rx="10" fill="#F5A623"/>
        <rect x="30" y="40" width="40" height="60" rx="8" fill="#E8891A"/>
        <rect x="130" y="40" width="40" height="60" rx="8" fill="#E8891A"/>
        <rect x="82" y="120" width="36" height="60" rx="18" fill="#2B2A4C"/>
        <text x="100" y="105" font-family="Andika" font-size="40" font-weight="bold"
              text-anchor="middle" fill="#FFFDF6">123</text>)",
     "meadow", "square", "orange"},
    {"PromoLetterLagoon", "Letter Lagoon", 0x9BE7F0, 0x3DB9D3, 0x5E60CE,
     R"(<ellipse cx="100" cy="150" rx="80" ry="24" fill="#3DB9D3"/>
        <path d="M60 140 Q100 40 140 140 Z" fill="#5E60CE"/>
        <text x="100" y="130" font-family="Andika" font-size="56" font-weight="bold"
              text-anchor="middle" fill="#FFFDF6">Aa</text>)",
     "beach", "egg", "teal"},
    {"PromoMapExplorers", "Map Explorers", 0xBFE8C3, 0x9BD77F, 0xE94F64,
     R"(<rect x="30" y="40" width="140" height="120" rx="12" fill="#FFF3C4"/>
        <path d="M50 70 Q90 50 110 90 T160 110" stroke="#3DB9D3" stroke-width="10"
              fill="none" stroke-linecap="round"/>
        <path d="M120 60 L140 100 L100 100 Z" fill="#E94F64"/>
        <circle cx="70" cy="130" r="12" fill="#7CCB5B"/>)",
     "park", "pear", "green"},
    {"PromoBugDetectives", "Bug Detectives", 0xD7F5C1, 0x86CF5E, 0xE94F64,
     R"(<ellipse cx="100" cy="115" rx="55" ry="45" fill="#E94F64"/>
        <line x1="100" y1="72" x2="100" y2="160" stroke="#2B2A4C" stroke-width="6"/>
        <circle cx="100" cy="70" r="24" fill="#2B2A4C"/>
        <circle cx="80" cy="105" r="9" fill="#2B2A4C"/><circle cx="122" cy="125" r="9" fill="#2B2A4C"/>
        <circle cx="92" cy="66" r="6" fill="#FFFDF6"/><circle cx="108" cy="66" r="6" fill="#FFFDF6"/>)",
     "jungle", "blob", "yellow"},
    {"PromoShapeBakery", "Shape Bakery", 0xFFE3EC, 0xF7B2C4, 0x8E5CD9,
     R"(<circle cx="70" cy="120" r="38" fill="#F7B2C4"/>
        <rect x="105" y="85" width="70" height="70" rx="10" fill="#8E5CD9"/>
        <path d="M100 30 L135 80 L65 80 Z" fill="#F5A623"/>
        <circle cx="60" cy="110" r="5" fill="#E94F64"/><circle cx="82" cy="128" r="5" fill="#3DB9D3"/>)",
     "kitchen", "tall", "pink"},
};

std::string hex(unsigned c)
{
    return fmt::format("#{:06X}", c);
}

// A flat card with a darker lip and a soft shadow, the app's emblem and its title.
std::string cardSvg(const App& a, double w, double h, bool withTitle)
{
    return fmt::format(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 400 300">
  <rect x="14" y="22" width="372" height="270" rx="34" fill="#1E1D38" opacity="0.18"/>
  <rect x="10" y="14" width="380" height="270" rx="34" fill="{lip}"/>
  <rect x="10" y="8" width="380" height="262" rx="34" fill="{paper}"/>
  <rect x="30" y="26" width="340" height="{ph}" rx="24" fill="{sky}"/>
  <ellipse cx="200" cy="{gy}" rx="190" ry="40" fill="{ground}"/>
  <g transform="translate(120 {ey}) scale(0.8)">{emblem}</g>
  {title}
</svg>)svg",
        fmt::arg("w", w), fmt::arg("h", h), fmt::arg("lip", hex(a.accent)),
        fmt::arg("paper", paper), fmt::arg("sky", hex(a.sky)), fmt::arg("ground", hex(a.ground)),
        fmt::arg("ph", withTitle ? 190 : 236), fmt::arg("gy", withTitle ? 215 : 250),
        fmt::arg("ey", withTitle ? 36 : 60), fmt::arg("emblem", a.emblem),
        fmt::arg("title", withTitle ? fmt::format(R"(<text x="200" y="254" font-family="Andika"
              font-size="38" font-weight="bold" text-anchor="middle" fill="{}">{}</text>)",
                                                  ink, a.title)
                                    : ""));
}

// The app's emblem on a round paper badge with a lip of the app's colour, 320 across.
SymbolId emblemBadge(MovieBuilder& mb, const App& a)
{
    return mb.svg(fmt::format(R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 340 350">
  <circle cx="170" cy="184" r="160" fill="#1E1D38" opacity="0.18"/>
  <circle cx="170" cy="176" r="160" fill="{lip}"/>
  <circle cx="170" cy="166" r="160" fill="{paper}"/>
  <circle cx="170" cy="166" r="138" fill="{sky}"/>
  <g transform="translate(50 46) scale(1.2)">{emblem}</g>
</svg>)svg",
                              fmt::arg("lip", hex(a.accent)), fmt::arg("paper", paper),
                              fmt::arg("sky", hex(a.sky)), fmt::arg("emblem", a.emblem)),
                  {-170, -166, 340, 350});
}

// The app's name on a lipped paper plate of its colour.
SymbolId titlePlate(MovieBuilder& mb, const App& a, Rect face, double size)
{
    auto plate = mb.clip();
    const Color lip = Color::rgb(a.accent);
    plate.place(
        kit::svg::picture(mb, kit::svg::lippedBounds(face, 10),
                          kit::svg::lipped(face, face.h / 2, kit::palette::paper, lip, 10)));
    plate.place(kit::label(mb, a.title, size, kit::palette::ink, movie::Align::Centre,
                           {face.x + 10, face.y + 4, face.w - 20, face.h - 8}),
                "label");
    return plate;
}

// The promotion tile's card: a 420 x 400 paper face with the app's world and emblem on it, as
// large as a subject tile's picture card; its lip and shadow lie below.
std::string tileCardSvg(const App& a)
{
    return fmt::format(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 420 416">
  <rect x="4" y="14" width="416" height="400" rx="34" fill="#1E1D38" opacity="0.18"/>
  <rect x="0" y="8" width="420" height="400" rx="34" fill="{lip}"/>
  <rect x="0" y="0" width="420" height="400" rx="34" fill="{paper}"/>
  <clipPath id="face"><rect x="18" y="18" width="384" height="364" rx="24"/></clipPath>
  <g clip-path="url(#face)">
    <rect x="18" y="18" width="384" height="364" fill="{sky}"/>
    <circle cx="340" cy="80" r="34" fill="#FFD45C"/>
    <ellipse cx="210" cy="372" rx="250" ry="92" fill="{ground}"/>
  </g>
  <g transform="translate(100 64) scale(1.25)">{emblem}</g>
</svg>)svg",
        fmt::arg("lip", hex(a.accent)), fmt::arg("paper", paper), fmt::arg("sky", hex(a.sky)),
        fmt::arg("ground", hex(a.ground)), fmt::arg("emblem", a.emblem));
}

// The full-screen promotion movie: the app's world fades in, its emblem bounces in with a burst
// of stars, its name settles, and its character cheers beside a friend. The scene is as wide as
// any screen and nothing sticks out of it, so that sized to the screen's height it covers all;
// a close button waits in the top-right corner.
std::string promoMovie(const App& a)
{
    MovieBuilder mb;
    constexpr int frames = 96;
    auto scene = mb.clip("clip", frames);
    scene.place(kit::backdrop(mb, a.backdrop), "backdrop", At(0, 0).fade(0.3))
        .key(12, At(0, 0), build::Ease::QuadOut);
    scene.place(emblemBadge(mb, a), "emblem", At(0, -90).scale(0.1))
        .key(18, At(0, -90).scale(1.12), build::Ease::BackOut)
        .key(30, At(0, -90), build::Ease::QuadOut)
        .key(60, At(0, -110), build::Ease::QuadInOut)
        .key(frames, At(0, -90), build::Ease::QuadInOut);
    for (int i = 0; i < 4; ++i) {
        const double x = i % 2 ? 210 : -210, y = i < 2 ? -230 : 20;
        scene.place(kit::star(mb, 90), fmt::format("star{}", i + 1), At(x, y), 16 + 3 * i);
    }
    scene.place(kit::monsterAct(mb, "egg", "purple", "idle"), "friend", At(-370, 330).scale(0.8));
    scene.place(kit::monsterAct(mb, a.monster, a.colour, "idle"), "character",
                At(370, 330).scale(0.8), 1, 35);
    scene.place(kit::monsterAct(mb, a.monster, a.colour, "cheer"), "characterCheer",
                At(370, 330).scale(0.8), 36);
    const At title(0, 240);
    scene.place(titlePlate(mb, a, {-270, -60, 540, 120}, 64), "title", At(title).scale(0.6).fade(0))
        .key(22, At(title).scale(0.6).fade(0))
        .key(34, title, build::Ease::BackOut);
    scene.stopAt(frames);

    auto root = mb.clip("", 1);
    root.place(scene, "clip");
    // The kit's close button, its top-right corner at the origin, inside a clip that takes the
    // press: a picture alone is no target.
    auto close = mb.clip();
    close.place(kit::button(mb, "close", 96), "face", At(-60, 60));
    root.place(close, "closeBtn");
    mb.setRoot(root);
    return mb.bytes();
}

// The home screen's small icon: the app's card with a gentle wobble; "smallvideo" takes taps.
std::string iconMovie(const App& a)
{
    MovieBuilder mb;
    auto root = mb.clip("", 48);
    // A picture alone is no target for a press: the card goes inside a clip that takes the taps.
    auto area = mb.clip();
    area.place(mb.svg(cardSvg(a, 400, 300, true), {0, 0, 400, 300}), "card");
    root.place(area, "smallvideo")
        .key(1, At(0, 0))
        .key(24, At(0, -8).scale(1.03), build::Ease::SineInOut)
        .key(48, At(0, 0), build::Ease::SineInOut);
    mb.setRoot(root);
    return mb.bytes();
}

std::string adSvg(bool banner)
{
    if (banner) {
        return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1228 90">
  <rect width="1228" height="90" fill="#EAF6FF"/>
  <rect x="8" y="8" width="1212" height="74" rx="18" fill="#FFFDF6" stroke="#9BB8D3" stroke-width="2"/>
  <rect x="20" y="20" width="64" height="50" rx="10" fill="#9BB8D3"/>
  <text x="52" y="52" font-family="Andika" font-size="22" font-weight="bold" text-anchor="middle" fill="#2B2A4C">Ad</text>
  <text x="110" y="54" font-family="Andika" font-size="28" fill="#2B2A4C">For grown-ups: a sunny picnic blanket for the whole family</text>
</svg>)";
    }
    // As wide as the widest screen and cut to the screen's shape; what it says stays inside the
    // middle 4:3.
    return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1843 768" preserveAspectRatio="xMidYMid slice">
  <rect width="1843" height="768" fill="#EAF6FF"/>
  <ellipse cx="560" cy="130" rx="90" ry="30" fill="#FFFFFF"/>
  <ellipse cx="1500" cy="110" rx="110" ry="34" fill="#FFFFFF"/>
  <ellipse cx="500" cy="640" rx="700" ry="200" fill="#C4E8A8"/>
  <ellipse cx="1400" cy="650" rx="700" ry="210" fill="#C4E8A8"/>
  <rect x="536" y="400" width="28" height="130" rx="10" fill="#8A5A3B"/>
  <circle cx="550" cy="390" r="70" fill="#5DB043"/>
  <rect x="1276" y="400" width="28" height="130" rx="10" fill="#8A5A3B"/>
  <circle cx="1290" cy="390" r="70" fill="#4FAE4E"/>
  <ellipse cx="921" cy="790" rx="1150" ry="250" fill="#9BD77F"/>
  <rect x="672" y="420" width="500" height="170" rx="24" fill="#E94F64"/>
  <path d="M672 470 H1172 M672 530 H1172 M790 420 V590 M922 420 V590 M1054 420 V590" stroke="#FFFDF6" stroke-width="14" opacity="0.8"/>
  <rect x="522" y="90" width="800" height="250" rx="36" fill="#FFFDF6"/>
  <text x="922" y="160" font-family="Andika" font-size="34" text-anchor="middle" fill="#5A5A7A">Advertisement · for grown-ups</text>
  <text x="922" y="230" font-family="Andika" font-size="56" font-weight="bold" text-anchor="middle" fill="#2B2A4C">Sunny Picnic Blankets</text>
  <text x="922" y="295" font-family="Andika" font-size="34" text-anchor="middle" fill="#2B2A4C">Soft, washable, big enough for everyone.</text>
</svg>)";
}

// The side panel: a tall rounded panel and a ribbon with "More apps" across its top.
std::string panelMovie()
{
    MovieBuilder mb;
    mb.clip("MoreAppsPanelBG")
        .place(mb.svg(
            R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 220 768">
  <rect x="0" y="0" width="220" height="768" rx="28" fill="#5E60CE"/>
  <rect x="10" y="10" width="200" height="748" rx="22" fill="#7C7EE8"/>
  <circle cx="40" cy="700" r="8" fill="#FFFDF6" opacity="0.5"/><circle cx="180" cy="650" r="6" fill="#FFFDF6" opacity="0.5"/>
</svg>)",
            {-110, -384, 220, 768}));
    mb.clip("Ads").place(mb.svg(
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 220 70">
  <rect x="0" y="6" width="220" height="64" rx="18" fill="#E8891A"/>
  <rect x="0" y="0" width="220" height="60" rx="18" fill="#F5A623"/>
  <text x="110" y="42" font-family="Andika" font-size="30" font-weight="bold" text-anchor="middle" fill="#2B2A4C">More apps</text>
</svg>)",
        {-110, 0, 220, 70}));
    mb.setRoot(mb.clip());
    return mb.bytes();
}

std::string sideIconMovie(const App& a)
{
    MovieBuilder mb;
    auto root = mb.clip("", 1);
    root.place(mb.svg(cardSvg(a, 200, 150, false), {0, 0, 200, 150}), "card");
    mb.setRoot(root);
    return mb.bytes();
}

// A page for parents in the app's paper and type: `style` adds to the rules every such page has.
std::string parentPage(std::string_view title, std::string_view style, std::string_view body)
{
    return fmt::format(R"(<!DOCTYPE html>
<html><head><title>{title}</title><style>
body {{ background-color: {paper}; color: {ink}; font-family: Andika; margin: 0; padding: 18px 40px; }}
.page {{ max-width: 920px; margin: 0 auto; text-align: center; }}
h1 {{ font-size: 48px; margin: 0; }}
.note {{ font-size: 26px; margin: 0 0 20px 0; }}
a {{ text-decoration: none; color: {ink}; }}
{style}</style></head><body><div class="page">
{body}
</div></body></html>
)",
                       fmt::arg("title", title), fmt::arg("paper", paper), fmt::arg("ink", ink),
                       fmt::arg("style", style), fmt::arg("body", body));
}

// The page behind the side panel's last icon: a card for each app in its own colours, and the
// back link as one of the kit's orange buttons. The web view draws no pictures, so the cards
// carry the apps' colours and a line on what each teaches.
std::string ourAppsPage()
{
    static const char* const teaches[] = {"Numbers and counting", "Letters and their sounds",
                                          "Maps, countries and seas", "Minibeasts and plants",
                                          "Shapes and patterns"};
    static_assert(std::size(teaches) == std::size(apps));
    std::string cards;
    for (int i = 0; i < appCount(); ++i) {
        const App& a = apps[i];
        cards += fmt::format(
            "<a class=\"app\" href=\"../app?asin=B0TAMSEL{:02}\"><div class=\"shadow\">"
            "<div class=\"lip\" style=\"background-color: {}\">"
            "<div class=\"face\" style=\"background-color: {}\">"
            "<span class=\"name\">{}</span><span class=\"what\">{}</span>"
            "</div></div></div></a>",
            i + 1, hex(a.accent), hex(a.sky), a.title, teaches[i]);
    }
    return parentPage(
        "Our apps",
        R"(.app { display: inline-block; width: 47%; margin: 0 1.5% 18px 1.5%; vertical-align: top;
  text-align: left; }
.shadow { background-color: rgba(30, 29, 56, 0.16); border-radius: 28px; padding: 0 0 6px 0; }
.lip { border-radius: 28px; padding: 0 0 8px 0; }
.face { border-radius: 28px; padding: 12px 26px 14px 26px; }
.name { display: block; font-size: 38px; font-weight: bold; }
.what { display: block; font-size: 26px; }
.back { display: inline-block; margin: 6px 0 0 0; }
.back .lip { background-color: #E8891A; border-radius: 36px; }
.back .face { background-color: #F5A623; border-radius: 36px; padding: 10px 48px 12px 48px;
  font-size: 34px; font-weight: bold; }
)",
        "<h1>More apps from Tamsel</h1>\n"
        "<p class=\"note\">For parents: each card opens the app's page in the store.</p>\n" +
            cards +
            "<br><a class=\"back\" href=\"back\"><div class=\"shadow\"><div class=\"lip\">"
            "<div class=\"face\">Back to the app</div></div></div></a>");
}

// The terms and the privacy policy the settings screen opens in the browser: short sections on
// a paper card. They say only what this app does: no accounts, nothing asked of the child, and
// nothing kept beyond what the app stores on the device.
std::string policyPage(std::string_view title, std::string_view sections)
{
    return parentPage(title,
                      ".text { text-align: left; font-size: 26px; background-color: #FFFFFF; "
                      "border-radius: 28px; padding: 8px 32px 16px 32px; }\n"
                      "h2 { font-size: 32px; margin: 18px 0 4px 0; }\n"
                      "p { margin: 0 0 10px 0; }\n",
                      fmt::format("<h1>{}</h1>\n<p class=\"note\">Tamsel Rozuv 2, for parents and "
                                  "carers</p>\n<div class=\"text\">\n{}</div>",
                                  title, sections));
}

constexpr std::string_view termsSections =
    R"(<h2>The app</h2>
<p>Tamsel Rozuv 2 is a learning app for children of six to eight: mini-games and songs, chosen by subject and topic.</p>
<h2>No account</h2>
<p>The app needs no account and no sign-in. It asks for no name, no e-mail address and no other details of your child. Its question for grown-ups asks for a year of birth, which the app checks at once and keeps nowhere.</p>
<h2>Games and songs</h2>
<p>Some games and songs are downloaded the first time they are chosen, and kept on the device so that they play again without waiting.</p>
<h2>Grown-ups only</h2>
<p>The settings screen and the links on it, this page among them, open only after a question for grown-ups, so that a child does not leave the app by chance.</p>
<h2>Help</h2>
<p>If something does not work as it should, write to us with the support mail on the settings screen.</p>
)";

constexpr std::string_view privacySections =
    R"(<h2>Nothing about your child</h2>
<p>The app has no accounts and asks your child for nothing: no name, no age, no e-mail address, no photos and no recordings. The question for grown-ups asks for a year of birth; the app checks it at once and keeps it nowhere.</p>
<h2>What stays on the device</h2>
<p>The app keeps on the device only what it needs to work: the games and songs it has downloaded, the list and pictures of our other apps, and a few settings of its own.</p>
<h2>What the app fetches</h2>
<p>To download games and songs and the list of our other apps, the app asks our server for files. It sends nothing about you or your child with these requests, and it records nothing of what your child plays.</p>
<h2>The support mail</h2>
<p>A mail you send us from the settings screen carries what you write and the app's version number, which helps us answer.</p>
)";

// What the promotion store serves on this machine. Its own addresses are relative, so that the
// store works on whatever host and port serves it; the version moved on when they became so, and
// a panel stored with the old absolute ones is fetched again.
void siteFiles(content::ArtOutput& out)
{
    std::string names, links;
    for (int i : {0, 1, 2}) {
        const App& a = apps[i];
        const std::string icon = fmt::format("Icon{}", i + 1);
        const std::string entry = i == 0 ? icon + "_Video1" : icon;
        names += (names.empty() ? "" : ",") + entry;
        links += fmt::format(R"(,"{}":"https://example.com/store/apps/details?id=com.tamsel.{}")",
                             entry, std::string(a.movie).substr(5));
        out.siteFile("promo/TamselRozuv2_Android/" + icon + ".movie", iconMovie(a));
    }
    out.siteFile("promo/TamselRozuv2_Android/Video1.movie", iconMovie(apps[0]));
    out.siteFile("promo/TamselRozuv2_Android/MoreAppIconData.json",
                 fmt::format(R"({{"swfsName":"{}"{},"version":1}})", names, links) + "\n");

    out.siteFile("promo/versionInfo/velumplay-Bottommoreapps_Android.txt", "2\n");
    std::string lists, imgs;
    for (int i = 0; i < appCount(); ++i) {
        const std::string file = fmt::format("panel{}.movie", i + 1);
        out.siteFile("promo/sidepanel/" + file, sideIconMovie(apps[i]));
        lists += fmt::format("    <list>../sidepanel/{}</list>\n", file);
        const bool page = i == appCount() - 1;
        imgs += fmt::format(
            "    <Img Image=\"{}\" type=\"{}\" scale=\"0.16\" autoplay=\"false\" "
            "ImageClicklink=\"{}\"/>\n",
            file, page ? "html" : "appstore",
            page ? std::string("../pages/our-apps.html")
                 : fmt::format("https://example.com/store/apps/details?id=com.tamsel.{}",
                               std::string(apps[i].movie).substr(5)));
    }
    out.siteFile("promo/xmlForThumbs/velumplay-Bottommoreapps_Android.xml",
                 "<moreapps>\n  <download>\n" + lists + "  </download>\n  <functions>\n" + imgs +
                     "  </functions>\n  <section>\n    "
                     "<set><subset>panel1.movie,panel2.movie</subset></set>\n"
                     "  </section>\n</moreapps>\n");

    out.siteFile("promo/pages/our-apps.html", ourAppsPage());
    out.siteFile("terms_of_service.php", policyPage("Terms of service", termsSections));
    out.siteFile("privacypolicy.php", policyPage("Privacy policy", privacySections));
    out.siteFile("config.json", "{\"show_ads\": false}\n");
}

void make(const content::Catalogue&, content::ArtOutput& out)
{
    for (const App& a : apps) out.file(fmt::format("MoreAppFlas/{}.movie", a.movie), promoMovie(a));
    out.file("ads/banner.svg", adSvg(true));
    out.file("ads/interstitial.svg", adSvg(false));
    out.file("allswfs/MoreAppsPanel.movie", panelMovie());
    siteFiles(out);
}

const bool registered = [] {
    content::ContentRegistry::instance().add(content::AppArt{"promotion", make});
    return true;
}();

}  // namespace

const App& app(int index)
{
    return apps[index];
}

int appCount()
{
    return int(std::size(apps));
}

SymbolId promoTile(MovieBuilder& mb, int tile)
{
    const App& a = apps[tile == 2 ? 3 : 0];
    // Inside a clip, so that the tile itself is what a press targets. The card and the plate
    // stand where a subject tile has them; the app's character waits on the card's grass.
    auto c = mb.clip();
    c.place(mb.svg(tileCardSvg(a), {-210, -200, 420, 416}), "card", At(0, -30));
    c.place(kit::monster(mb, a.monster, a.colour), "monster", At(-145, 136).scale(0.34));
    // A little wider than a subject's plate: an app's name is longer than a subject's.
    c.place(titlePlate(mb, a, {-205, 160, 410, 80}, 50), "plate");
    return c;
}

}  // namespace rz::promoart
