// The rozuv-2 labelling movies: a question hangs from the top, the board fills the middle, the
// labels wait along the bottom, and a monster friend stands in the corner. The board is a drawn
// plant with places pointing at its parts, or a row of picture clips with a place under each:
// pictures of things, thermometers, or animals of a group.

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <set>

#include "../drag/DragScene.h"
#include "content/content_class.h"
#include "games/Gen/label/GR2LabellingRules.h"
#include "games/base/helpers.h"
#include "games/base/sounds.h"
#include "games/base/text_parts.h"
#include "kit/kit.h"
#include "label_art.h"

namespace rz::content {
namespace {

using build::At;
using build::ClipBuilder;
using build::MovieBuilder;
using build::SymbolId;
using kit::Size;
namespace pal = kit::palette;
namespace gl = games::gr2label;

// Builds the movie of a labelling activity, lists the sounds it needs and checks its data. The
// three jobs are separate functions handed over together at the end, and each reads the activity's
// arguments afresh, through groupsOf where the board has groups. makeMovie first has sizeLabels
// set these two sizes, which the whole unit shares, and then lets Scene draw everything into one
// clip, so the sizes must be settled before the first card or place is made. Places and labels get
// matching kinds of names, "_target_1_" and "_object_1_" in a row, "_target_leaf_" and
// "_object_leaf_" on the plant.
Size labelSize{200, 84}, placeSize{208, 92};

// A group of the board and its members: "mammal:lion cow bat=bat" is the group "mammal" with
// three members, each a word or a word and its kit picture.
struct Member
{
    std::string word, picture;
};
struct Group
{
    std::string name;
    std::vector<Member> members;
};

// Members keep the order of the data, and so do groups: pictures() numbers its frames by that
// order.
std::vector<Group> groupsOf(const Activity& a)
{
    std::vector<Group> out;
    for (auto& g : games::splitAt(a.arg("groups"), ',')) {
        // Without a colon, find gives npos: the name is then the whole text, and npos + 1 wraps to
        // 0, so the members are read from the whole text too. Thus "cat" becomes the group "cat"
        // with the single member "cat".
        size_t colon = g.find(':');
        Group group{g.substr(0, colon), {}};
        for (auto& m : games::splitAt(g.substr(colon + 1), ' ')) {
            // Two spaces in a row, or one after the colon, would otherwise make a member with no
            // word and no picture.
            if (m.empty()) continue;
            // "bat=bat2" gives the word "bat" and the picture "bat2"; a bare "cow" serves as both.
            size_t eq = m.find('=');
            group.members.push_back(
                eq == std::string::npos ? Member{m, m} : Member{m.substr(0, eq), m.substr(eq + 1)});
        }
        out.push_back(std::move(group));
    }
    return out;
}

std::string board(const Activity& a)
{
    return a.arg("board");
}

// The labels are as wide as the longest one needs, and their places a little wider.
void sizeLabels(const Activity& a)
{
    // Six letters is the least width reckoned with, which is also the length of "Flower", the
    // longest label of the plant, whose names don't come from the groups.
    size_t longest = 6;
    for (auto& grp : groupsOf(a)) longest = std::max(longest, grp.name.size());
    // The width is an estimate from the letter count, 0.56 of the text size for a letter plus 40
    // for the margins, and never under 200. Only group names are measured, not the members' words.
    double w = std::max(200.0, double(longest) * 0.56 * label::labelText + 40);
    // Both sizes are set anew for each movie, so a wide label of one activity doesn't linger in
    // the next. The place stays 8 larger each way, a rim of 4 around a dropped card.
    labelSize = {w, 84};
    placeSize = {w + 8, 92};
}

// A thin bar from a to b: the pointer from a place to the part it names.
SymbolId pointer(MovieBuilder& mb, Point a, Point b)
{
    // (nx, ny) is the bar's direction turned a quarter and cut to 2.5, so the bar is 5 thick. From
    // (-216, -100) to (-8, -100), dx is 208 and dy 0, which puts the long edges at y -97.5 and
    // -102.5. The two points must differ, since the length divides.
    double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy), w = 2.5;
    double nx = -dy / len * w, ny = dx / len * w;
    ClipBuilder c = mb.clip();
    c.place(mb.shape(
        build::fill(fmt::format("M {} {} L {} {} L {} {} L {} {} Z", a.x + nx, a.y + ny, b.x + nx,
                                b.y + ny, b.x - nx, b.y - ny, a.x - nx, a.y - ny),
                    pal::ink)));
    // The dot sits on the tip, b; the end at a is left plain because it meets the edge of a place.
    c.place(mb.shape(build::ellipse(b, 7, 7, pal::ink)));
    return c;
}

struct Scene
{
    // bg is made from mb by its initialiser, and members are initialised in the order they are
    // declared, so mb has to stay above bg.
    const Activity& a;
    MovieBuilder& mb;
    ClipBuilder bg = mb.clip();

    // A place to drop a label: a dashed outline, and the zone whose overlap counts.
    SymbolId place()
    {
        ClipBuilder c = mb.clip();
        c.place(label::dropPlace(mb, placeSize));
        // The zone is fully transparent and smaller than the outline, 0.8 of its width and 0.7 of
        // its height: a place of 208 by 92 has a zone of about 166 by 64, centred on the same
        // point.
        c.place(mb.shape(build::roundRect(
                    {-placeSize.w * 0.4, -placeSize.h * 0.35, placeSize.w * 0.8, placeSize.h * 0.7},
                    8, pal::rgb(0xFFFFFF, 0))),
                "hit");
        return c;
    }

    // A label whose text the movie gives.
    SymbolId writtenLabel(const std::string& text)
    {
        ClipBuilder c = mb.clip();
        // Card and text are centred on the clip's origin, so the label can be placed by its
        // middle. The text box keeps 8 clear at either side.
        c.place(drag::card(mb, labelSize), "card");
        c.place(kit::label(mb, text, label::labelText, pal::ink, movie::Align::Centre,
                           {-labelSize.w / 2 + 8, -label::labelText * 0.7, labelSize.w - 16,
                            label::labelText * 1.4}),
                "txt");
        return c;
    }

    // The monster friend: idling and reacting to every drop, or jumping for joy at each round's
    // end with its cheer starting at "PS".
    SymbolId helper()
    {
        const char *shape = "egg", *colour = "purple";
        // The two forms differ in their frames. With "idle" the clip has three frames that each
        // stop, and both reactions bear the name "insideBudha", so one name reaches whichever act
        // is on show. Otherwise the cheer fills frames 2 to 30 from the label "PS" on.
        if (a.game->attr("budha") == "idle") {
            ClipBuilder b = mb.clip({}, 3);
            b.place(kit::monsterAct(mb, shape, colour, "idle"), "idleAct", {}, 1, 1);
            b.place(kit::monsterAct(mb, shape, colour, "cheer"), "insideBudha", {}, 2, 2);
            b.place(kit::monsterAct(mb, shape, colour, "droop"), "insideBudha", {}, 3, 3);
            b.label(1, "idle").label(2, "happy").label(3, "sad");
            for (int f = 1; f <= 3; ++f) b.stopAt(f);
            return b;
        }
        ClipBuilder b = mb.clip({}, 30);
        b.place(kit::monsterAct(mb, shape, colour, "idle"), "idleAct", {}, 1, 1);
        b.place(kit::monsterAct(mb, shape, colour, "cheer"), "cheerAct", {}, 2, 30);
        b.label(1, "idle").label(2, "PS");
        return b;
    }

    // Frames of a picture clip, each labelled with what it shows.
    SymbolId pictures()
    {
        std::string kind = board(a);
        if (kind == "thermometers") {
            auto degrees = games::splitAt(a.arg("degrees"), ',');
            // One frame for each temperature, labelled with the text as the data writes it; only
            // the drawing uses the number made from it.
            ClipBuilder c = mb.clip({}, int(degrees.size()));
            for (size_t i = 0; i < degrees.size(); ++i) {
                int f = int(i) + 1;
                c.place(kit::thermometer(mb, std::atof(degrees[i].c_str()), 0, 40, 300),
                        "thermometer", {}, f, f);
                c.label(f, degrees[i]).stopAt(f);
            }
            return c;
        }
        auto groups = groupsOf(a);
        ClipBuilder c = mb.clip({}, int(groups.size()));
        // The panel is given no frame span, unlike the pictures, so it isn't bound to one group's
        // frame.
        c.place(drag::panel(mb, {230, 230}, pal::paper, pal::paperLip, 26), "panel");
        for (size_t i = 0; i < groups.size(); ++i) {
            int f = int(i) + 1;
            const Group& g = groups[i];
            if (kind == "things") {
                // Only the first member of a group is drawn on this board, so its other members
                // have no frame.
                c.place(kit::picture(mb, g.members.front().picture, {-95, -95, 190, 190}),
                        "picture", {}, f, f);
            } else {
                // The group is not drawn: the animal shows, its group is the child's to say.
                ClipBuilder inner = mb.clip({}, int(g.members.size()));
                // This makes two levels of frames: the outer frame picks the group, the inner one
                // the animal. With "mammal:lion cow" the outer label "mammal" holds an inner clip
                // whose frames are labelled "lion" and "cow".
                for (size_t m = 0; m < g.members.size(); ++m) {
                    int mf = int(m) + 1;
                    inner.place(kit::picture(mb, g.members[m].picture, {-95, -95, 190, 190}),
                                "animal", {}, mf, mf);
                    inner.label(mf, g.members[m].word).stopAt(mf);
                }
                c.place(inner, "insideMC", {}, f, f);
            }
            c.label(f, g.name).stopAt(f);
        }
        return c;
    }

    // Lays out the board of pictures with numbered names: picture i, "_mc_i_", stands above its
    // place, "_target_i_", and the labels "_object_i_" share one line below them.
    void row()
    {
        int n = std::atoi(a.arg("pictures", "2").c_str());
        bool thermo = board(a) == "thermometers";
        double gap = thermo   ? 400
                     : n == 2 ? 360
                              : 300,
               pictureY = thermo ? 62 : -120, placeY = thermo ? 196 : 75,
               labelY = thermo ? 302 : 292;
        // One picture symbol holds every choice and is placed n times, so what a spot shows
        // depends on the frame its instance is sent to, not on its number.
        SymbolId pic = pictures(), spot = place();
        for (int i = 0; i < n; ++i) {
            // Centres the row on x = 0: three pictures 300 apart stand at -300, 0 and 300, and two
            // 360 apart at -180 and 180.
            double x = (i - (n - 1) / 2.0) * gap;
            std::string key = std::to_string(i + 1);
            bg.place(pic, fmt::format("_mc_{}_", key), At(x, pictureY).scale(thermo ? 0.95 : 1));
            bg.place(spot, fmt::format("_target_{}_", key), At(x, placeY));
        }
        // The distractor is one more label than there are pictures, so one is left over when all
        // the places are filled.
        int labels = n + (a.arg("distractor") == "true" ? 1 : 0);
        SymbolId card = label::hitLabel(mb, labelSize, 1);
        // Up to three labels keep at least 250 between centres; more are packed with gaps of 16.
        // At a width of 200, three stand 250 apart and four stand 216 apart.
        double lgap = labels > 3 ? labelSize.w + 16 : std::max(250.0, labelSize.w + 24);
        for (int i = 0; i < labels; ++i)
            bg.place(card, fmt::format("_object_{}_", i + 1),
                     At((i - (labels - 1) / 2.0) * lgap, labelY));
    }

    // A flowering plant in its soil, each part a clip named after it, with a place pointing at
    // each part.
    void plant()
    {
        // The plant is drawn around its own origin, with the ground line at y 110, and the
        // finished clip is set 30 higher in bg. Roots, stem, leaf and flower are clips of their
        // own so that each can be reached by name.
        ClipBuilder p = mb.clip();
        p.place(mb.shape(build::roundRect({-250, 110, 500, 120}, 30, pal::rgb(0x8D6238))), "soil");
        ClipBuilder roots = mb.clip();
        const char* rootPaths[] = {
            "M -6 112 C -20 140 -50 160 -80 196 L -74 200 C -40 168 -14 150 6 118 Z",
            "M -3 112 C -4 150 -2 176 -6 214 L 2 214 C 6 176 6 150 5 112 Z",
            "M 4 112 C 24 140 52 162 84 190 L 78 196 C 46 170 20 150 -4 118 Z",
            "M -40 150 C -56 160 -70 164 -92 166 L -90 172 C -66 170 -50 166 -36 156 Z",
            "M 40 150 C 58 164 74 170 98 170 L 96 176 C 70 176 54 170 36 156 Z"};
        for (auto* d : rootPaths) roots.place(mb.shape(build::fill(d, pal::rgb(0xF1E3C6))));
        p.place(roots, "part_roots");
        ClipBuilder stem = mb.clip();
        stem.place(mb.shape(build::roundRect({-9, -150, 18, 266}, 8, pal::leafDark)));
        p.place(stem, "part_stem");
        ClipBuilder leaf = mb.clip();
        leaf.place(mb.shape(
            build::fill("M 6 10 C 50 -40 120 -40 170 -20 C 130 30 60 50 6 24 Z", pal::leaf)));
        leaf.place(
            mb.shape(build::fill("M 10 18 C 60 -6 110 -18 160 -20 L 160 -16 C 110 -12 "
                                 "60 0 12 22 Z",
                                 pal::leafDark)));
        leaf.place(mb.shape(
            build::fill("M -6 50 C -50 0 -120 0 -170 20 C -130 70 -60 90 -6 64 Z", pal::leaf)));
        p.place(leaf, "part_leaf");
        ClipBuilder flower = mb.clip();
        // Six petals stand 60 degrees apart on a circle of 44 around (0, -190). Each is turned by
        // the same angle, so its long side points outwards; cos and sin take radians, rotate takes
        // degrees.
        for (int k = 0; k < 6; ++k) {
            double t = k * M_PI / 3;
            flower.place(mb.shape(build::ellipse({0, 0}, 34, 20, pal::pink)), "",
                         At(44 * std::cos(t), -190 + 44 * std::sin(t)).rotate(k * 60));
        }
        // Comes after the petals so that it covers their inner ends, which reach to 10 from the
        // centre while this disc has a radius of 30.
        flower.place(mb.shape(build::ellipse({0, -190}, 30, 30, pal::sun)));
        p.place(flower, "part_flower");
        bg.place(p, "plant", At(0, -30));

        // Both points are in bg's units, so the tips already include the plant's shift of -30: the
        // flower's centre at -190 lies at -220, the y of its tip. Moving the plant means moving
        // the tips with it.
        struct Part
        {
            const char* name;
            Point place, tip;
        };
        // Two places a side, clear of the soil and of the friend in the right corner.
        const Part parts[] = {{"flower", {300, -230}, {60, -220}},
                              {"leaf", {300, -60}, {110, -20}},
                              {"stem", {-320, -100}, {-8, -100}},
                              {"roots", {-360, 150}, {-60, 145}}};
        SymbolId spot = place();
        for (auto& part : parts) {
            // The pointer starts at the middle of the edge that faces the plant. With places 208
            // wide, the flower's at x 300 gives 196 and the stem's at -320 gives -216.
            Point from{part.place.x + (part.place.x < 0 ? 1 : -1) * placeSize.w / 2, part.place.y};
            bg.place(pointer(mb, from, part.tip), fmt::format("pointer_{}", part.name));
            bg.place(spot, fmt::format("_target_{}_", part.name), At(part.place.x, part.place.y));
        }
        for (size_t i = 0; i < std::size(parts); ++i) {
            std::string name = parts[i].name;
            // The capital is for the eye only; the instance keeps the small letters, so "Flower"
            // is written on "_object_flower_" and pairs with "_target_flower_".
            name[0] = char(std::toupper(name[0]));
            bg.place(writtenLabel(name), fmt::format("_object_{}_", parts[i].name),
                     At(-345 + 230 * double(i), 300));
        }
    }

    // Fills bg from back to front: backdrop, board, question and friends, then the star and the
    // celebration, so that these last two play over everything else.
    void build()
    {
        bg.place(kit::backdrop(mb, a.arg("backdrop", "meadow")), "backdrop");
        if (board(a) == "plant")
            plant();
        else
            row();
        ClipBuilder q = mb.clip();
        q.place(drag::barArt(mb, 900));
        q.place(drag::barText(mb, 900), "txt");
        bg.place(q, "question", At(0, -384));
        bg.place(helper(), "budha", At(415, 240).scale(0.32));
        // A friend who celebrates only at a round's end has a second one beside it that
        // answers every drop.
        if (a.game->attr("budha") != "idle")
            bg.place(kit::monster(mb, "blob", "orange"), "buddy", At(-415, 240).scale(0.3));
        bg.place(kit::star(mb, 170), "starAnim");
        bg.place(kit::roundCelebration(mb, 300), "victoryAnimation");
        ClipBuilder root = mb.clip();
        root.place(bg, "bg");
        mb.setRoot(root);
    }
};

void makeMovie(const Activity& a, MovieBuilder& mb)
{
    // helper and build read the Game element through a bare pointer, so its absence has to end the
    // build here.
    if (!a.game) throw std::runtime_error("it has no Game element");
    // Must come before Scene draws, as every place and card takes its size from what this sets.
    sizeLabels(a);
    Scene{a, mb}.build();
}

// The file comes from the name and the spoken words from the text, because the two differ for the
// names that spoken() translates.
SoundNeed pryl(const std::string& name, std::string text)
{
    return {SoundNeed::Kind::Voice, games::voiceFile(name, games::pryl), std::move(text),
            VoiceStyle::Pryl};
}

// How a voice of the chains is said where its file's name is not what it says.
std::string spoken(const std::string& name)
{
    if (name == "the _ is a_2") return "is a";
    if (name == "the _ is an_2") return "is an";
    if (name == "the __ is a vertebrate2") return "is a vertebrate";
    if (name == "the ___ is an invertebrate2") return "is an invertebrate";
    for (std::string_view tail : {" with upward inflection", " with normal inflection"}) {
        // Strips the tail and keeps a rise in the voice as a question mark: "lion with upward
        // inflection" is said "lion?", and with the normal tail just "lion".
        if (name.ends_with(tail)) {
            std::string n = name.substr(0, name.size() - tail.size());
            return tail.find("upward") != std::string_view::npos ? n + "?" : n;
        }
    }
    return name;
}

std::vector<SoundNeed> sounds(const Activity& a)
{
    const XmlElement& g = *a.game;
    std::vector<SoundNeed> out{drag::music(g.attr("bgSound"))};
    // Keeps a voice from being listed twice. It compares names, not spoken words, so two files
    // that say the same thing both stay in the list.
    std::set<std::string> said;
    auto say = [&](const std::string& name) {
        if (said.insert(name).second) out.push_back(pryl(name, spoken(name)));
    };
    say(games::lowerCase(g.attr("instructionsnd")));
    for (auto& p : games::oopsArrayPhrases) say(games::lowerCase(p));
    // This one goes round say(), as its file is named outright by the attribute and its words are
    // fixed.
    if (g.attr("budha") != "idle" && g.has("budhaSound"))
        out.push_back(
            {SoundNeed::Kind::Voice, g.attr("budhaSound") + ".mp3", "Hooray!", VoiceStyle::Pryl});
    std::string sound = g.attr("sound");
    bool single = sound.find("single") != std::string::npos;
    // The plant needs just the names of its parts, so the groups and the voice chain are passed
    // over.
    if (board(a) == "plant") {
        for (auto* p : {"flower", "leaf", "stem", "roots"}) say(p);
        return out;
    }
    std::vector<std::pair<std::string, std::string>> shown;  // outer and inner labels
    if (board(a) == "thermometers") {
        for (auto& d : games::splitAt(a.arg("degrees"), ',')) shown.push_back({d, ""});
    } else {
        for (auto& grp : groupsOf(a)) {
            // A group is listed once for each member, so its name comes up repeatedly; say() lets
            // it through once. All groups are listed, not just as many as one round shows.
            for (auto& m : grp.members) shown.push_back({grp.name, m.word});
        }
    }
    for (auto& [outer, inner] : shown) {
        // A "single" sound says the label alone, without the member or the joining phrases of a
        // chain.
        if (single) {
            say(games::lowerCase(outer));
            continue;
        }
        for (auto& v : gl::voiceChain(sound, g.attr("soundArray"), games::lowerCase(outer),
                                      games::lowerCase(inner)))
            say(v);
    }
    return out;
}

std::vector<std::string> check(const Activity& a)
{
    // Returned at once because every test below reads the Game element.
    if (!a.game) return {"it has no Game element"};
    std::vector<std::string> out;
    const XmlElement& g = *a.game;
    for (auto* attr : {"type", "question", "instructionsnd", "sound", "bgSound"}) {
        if (!g.has(attr)) out.push_back(fmt::format("it has no {}", attr));
    }
    drag::checkLook(a, out);
    int n = std::atoi(a.arg("pictures", "2").c_str());
    // A "FIXED" activity counts as one round whatever its loop says.
    int rounds = g.attr("type") == "FIXED" ? 1 : g.intAttr("loop");
    auto groups = groupsOf(a);
    for (auto& grp : groups) {
        for (auto& m : grp.members) {
            if (!kit::hasPicture(m.picture)) out.push_back(fmt::format("no picture {}", m.picture));
        }
    }
    std::string repeat = g.attr("repeat");
    if (board(a) == "thermometers") {
        // One temperature more than the pictures use is asked for, with or without a distractor.
        // With two pictures and three rounds, "inner" needs 2 * 3 + 1 = 7, and other settings need
        // 3.
        size_t need = size_t(repeat == "inner" ? n * rounds : n) + 1;
        if (games::splitAt(a.arg("degrees"), ',').size() < need)
            out.push_back("too few temperatures for the rounds");
    } else if (board(a) != "plant") {
        if (int(groups.size()) < n + (a.arg("distractor") == "true"))
            out.push_back("too few groups for the pictures and the distractor");
        // The value is spelt "outter" and compared as such. Here the animals of all groups are
        // added up: two pictures over five rounds need ten, however they are spread among the
        // groups.
        if (repeat == "outter") {
            size_t members = 0;
            for (auto& grp : groups) members += grp.members.size();
            if (members < size_t(n * rounds)) out.push_back("too few animals for the rounds");
        }
        // With "inner" it is the groups that may not return, so there must be one for every
        // picture of every round.
        if (repeat == "inner" && int(groups.size()) < n * rounds)
            out.push_back("too few groups for new ones every round");
    }
    return out;
}

ContentClass GR2LabellingContent()
{
    return {"Gen_GR2Labelling", makeMovie, sounds, check};
}

}  // namespace

ROZUV_CONTENT_CLASS(GR2LabellingContent)

}  // namespace rz::content
