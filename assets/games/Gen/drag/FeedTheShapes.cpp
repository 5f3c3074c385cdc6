// The feed-the-monsters movie: two monsters on a backdrop, each with a sign on its belly for the
// game to write a category on, and a row of four items above them. A monster walks in, idles,
// eats, droops and walks out, each state a frame of its own; picture items have a frame per item.

#include <fmt/format.h>
#include <algorithm>
#include <set>

#include "DragScene.h"
#include "content/content_class.h"
#include "games/Gen/drag/FeedTheShapesRounds.h"
#include "games/base/game_base.h"
#include "kit/fit.h"
#include "kit/kit.h"

namespace rz::content {
namespace {

using build::At;
using build::ClipBuilder;
using build::Ease;
using build::MovieBuilder;
using build::SymbolId;
using kit::Size;
namespace pal = kit::palette;
namespace feed = games::feed;

const feed::Activity& rowOf(const Activity& a)
{
    const feed::Activity* row =
        games::findActivity(feed::activities(), a.game ? a.game->attr("TYPE") : "");
    if (!row) throw std::runtime_error("its TYPE names no activity of the feeding game");
    return *row;
}

feed::Lists listsOf(const Activity& a)
{
    std::vector<std::string> options;
    for (auto& c : a.game->children) options.push_back(c.attr("OPTIONS"));
    return feed::listsOf(options);
}

bool isShape(std::string_view name)
{
    return kit::drawnAsShape(name);
}

// Every item a round can show, in list order.
std::vector<std::string> itemsOf(const feed::Lists& lists)
{
    std::vector<std::string> out;
    for (auto& l : lists) {
        for (size_t i = 1; i < l.size(); ++i) out.push_back(l[i]);
    }
    return out;
}

constexpr Size textItem{210, 110}, pictureItem{214, 196};
constexpr double itemY = -175, monsterX = 300, monsterY = 340;
// The monsters stand a little larger than the kit draws them, so that the sign sits on the belly.
constexpr double bodyScale = 1.12, signY = -72;

struct Feed
{
    const Activity& a;
    const feed::Activity& row;
    feed::Lists lists;
    MovieBuilder& mb;
    std::vector<std::string> pictures = row.pictures ? itemsOf(lists) : std::vector<std::string>{};

    SymbolId pictureOf(const std::string& item, Rect box)
    {
        SymbolId art = 0;
        if (isShape(item)) {
            static const Color colours[] = {pal::blue, pal::coral,  pal::sun,
                                            pal::teal, pal::purple, pal::orange};
            Color c = colours[std::hash<std::string>{}(item) % std::size(colours)];
            auto& planes = kit::planeShapeNames();
            art = std::find(planes.begin(), planes.end(), item) != planes.end()
                      ? kit::planeShape(mb, item, c, 200)
                      : kit::solid(mb, item, c, 200);
        } else {
            art = kit::picture(mb, drag::pictureName(item), {-100, -100, 200, 200});
        }
        ClipBuilder c = mb.clip();
        c.place(art, "art", kit::fitInto(kit::boundsOf(mb.movie(), art), box));
        return c;
    }

    // An item: a word tile, or a card with a frame per picture and the word under it. Its text
    // field spans every frame, so that what the game writes stays when it changes frame.
    SymbolId item()
    {
        bool pics = row.pictures;
        Size s = pics ? pictureItem : textItem;
        ClipBuilder c = mb.clip({}, 1 + int(pictures.size()));
        c.place(kit::card(mb, s), "card");
        for (size_t i = 0; i < pictures.size(); ++i) {
            int f = int(i) + 2;
            c.place(pictureOf(pictures[i], {-72, -88, 144, 112}), "picture", {}, f, f);
            c.label(f, pictures[i]);
        }
        Rect box = pics ? Rect{-103, 34, 206, 50} : Rect{-98, -30, 196, 60};
        c.place(drag::textField(mb, pics ? 35 : 42, box), "txt");
        for (int f = 1; f <= c.frameCount(); ++f) c.stopAt(f);
        return c;
    }

    // What flies into the monster's mouth: the same frames as an item.
    SymbolId morsel()
    {
        ClipBuilder c = mb.clip({}, 1 + int(pictures.size()));
        c.place(drag::panel(mb, {120, 70}), {}, {}, 1, 1);
        for (size_t i = 0; i < pictures.size(); ++i) {
            int f = int(i) + 2;
            c.place(pictureOf(pictures[i], {-70, -70, 140, 140}), "picture", {}, f, f);
        }
        for (int f = 1; f <= c.frameCount(); ++f) c.stopAt(f);
        return c;
    }

    // The sign on the belly that the game writes the category on.
    SymbolId stomach()
    {
        ClipBuilder c = mb.clip();
        c.place(drag::panel(mb, {232, 60}, pal::paper, pal::paperLip, 18));
        c.place(drag::textField(mb, 36, {-110, -24, 220, 48}), "Qtext");
        return c;
    }

    // One state: the monster acting, its sign on its belly, and for eating the morsel, after
    // which it cheers.
    SymbolId state(std::string_view shape, std::string_view colour, std::string_view act,
                   int frames, bool eats = false)
    {
        const int cheer = eats ? 30 : 0;  // the cheer, to where it lands from its hops
        ClipBuilder c = mb.clip({}, frames + cheer);
        c.place(kit::monsterAct(mb, shape, colour, act), "body", At().scale(bodyScale), 1, frames);
        c.label(1, act);
        if (eats) {
            c.place(kit::monsterAct(mb, shape, colour, "cheer"), "body", At().scale(bodyScale),
                    frames + 1, frames + cheer);
            c.label(frames + 1, "cheer");
            c.place(morsel(), "shape", At(0, -250).scale(0.55))
                .key(4, At(0, -230).scale(0.5))
                .key(9, At(0, -140).scale(0.25), Ease::QuadIn)
                .key(11, At(0, -134).scale(0.05).fade(0))
                .key(frames, At(0, -134).scale(0.05).fade(0));
        }
        c.place(stomach(), "stomach", At(0, signY));
        c.stopAt(frames + cheer);
        return c;
    }

    // Walking in from the side (or out to it): hops along, the sign going with it.
    SymbolId walk(std::string_view shape, std::string_view colour, double side, bool in)
    {
        const int frames = 30;
        ClipBuilder c = mb.clip({}, frames);
        SymbolId body = kit::monsterAct(mb, shape, colour, "idle");
        SymbolId sign = stomach();
        double far = side * 560;
        auto keys = [&](build::TrackBuilder t, double dy, double scale = 1) {
            for (int k = 1; k <= 6; ++k) {
                double done = in ? k / 6.0 : 1 - k / 6.0;
                double hop = k % 2 ? -28 : 0;
                t.key(1 + k * 4, At(far * (1 - done), dy + hop).scale(scale), Ease::SineInOut);
            }
            t.key(frames, At(in ? 0 : far, dy).scale(scale));
        };
        keys(c.place(body, "body", At(in ? far : 0, 0).scale(bodyScale)), 0, bodyScale);
        keys(c.place(sign, "stomach", At(in ? far : 0, signY)), signY);
        c.stopAt(frames);
        return c;
    }

    SymbolId monster(std::string_view shape, std::string_view colour, double side)
    {
        ClipBuilder m = mb.clip({}, 5);
        m.place(state(shape, colour, "idle", 1), "idle", {}, 1, 1);
        m.place(state(shape, colour, "eat", 36, true), "eating", {}, 2, 2);
        m.place(state(shape, colour, "droop", 36), "wrong", {}, 3, 3);
        m.place(walk(shape, colour, side, true), "visibles", {}, 4, 4);
        m.place(walk(shape, colour, side, false), "invisibles", {}, 5, 5);
        m.place(mb.shape(build::roundRect({-150, -330, 300, 330}, 0, pal::white)), "hitobject",
                At().fade(0));
        m.label(1, "idle")
            .label(2, "eat")
            .label(3, "droop")
            .label(4, "visible")
            .label(5, "invisible");
        for (int f = 1; f <= 5; ++f) m.stopAt(f);
        return m;
    }

    void build()
    {
        ClipBuilder monsters = mb.clip();
        SymbolId it = item();
        for (int i = 0; i < 4; ++i)
            monsters.place(it, fmt::format("obj{}", i + 1), At((i - 1.5) * 232, itemY));
        monsters.place(monster("egg", "purple", -1), "monster1", At(-monsterX, monsterY));
        monsters.place(monster("square", "orange", 1), "monster2", At(monsterX, monsterY));

        ClipBuilder area = mb.clip({}, 2);
        area.place(kit::backdrop(mb, a.arg("backdrop", "meadow")), "backdrop");
        area.place(monsters, "monsters", {}, 2, 2);
        area.stopAt(1).stopAt(2);

        ClipBuilder header = mb.clip();
        header.place(drag::barArt(mb));
        header.place(drag::field(mb, 52, {-596, 13, 1192, 70}), "question");

        ClipBuilder root = mb.clip();
        root.place(area, "mainAct");
        root.place(header, "topheader");
        root.place(kit::roundCelebration(mb, 600), "miniconfity");
        root.place(kit::finalCelebration(mb, {1843, 768}), "victoryAnimation");
        mb.setRoot(root);
    }
};

void makeMovie(const Activity& a, MovieBuilder& mb)
{
    Feed{a, rowOf(a), listsOf(a), mb}.build();
}

// What a voice says, where the file name is not the words.
std::string spoken(const std::string& instruction)
{
    std::string s =
        instruction.substr(0, instruction.size() - std::string_view("_Tovian.mp3").size());
    s[0] = char(std::toupper(uint8_t(s[0])));
    return s + ".";
}

std::vector<SoundNeed> sounds(const Activity& a)
{
    const feed::Activity& row = rowOf(a);
    feed::Lists lists = listsOf(a);
    std::vector<SoundNeed> out{drag::music(row.music),
                               {SoundNeed::Kind::Voice, std::string(row.instruction),
                                spoken(std::string(row.instruction))}};
    std::string_view arrival = row.arrival;
    out.push_back(drag::effect(
        arrival, arrival.substr(arrival.rfind('/') + 1, arrival.size() - arrival.rfind('/') - 5)));
    for (auto& v : feed::possibleVoices(row, lists)) {
        if (v.shared) continue;  // the shared numbers are made once for every game
        // The file is lower-cased; the voice says the word as the list writes it.
        std::string word = v.file.substr(0, v.file.size() - std::string_view("_Tovian.mp3").size());
        for (auto& w : itemsOf(lists)) {
            if (games::lowerCase(w) == word) word = w;
        }
        out.push_back({SoundNeed::Kind::Voice, v.file, word});
    }
    return out;
}

std::vector<std::string> check(const Activity& a)
{
    if (!a.game) return {"it has no Game element"};
    const feed::Activity* row = games::findActivity(feed::activities(), a.game->attr("TYPE"));
    if (!row) return {"its TYPE names no activity of the feeding game"};
    feed::Lists lists = listsOf(a);
    std::vector<std::string> out =
        feed::checkData(*row, lists, games::Meanings::parse(a.game->attr("ALSO")));
    if (a.game->intAttr("LOOP") < 0) out.push_back("LOOP cannot be negative");
    drag::checkLook(a, out);
    if (row->pictures) {
        for (auto& item : itemsOf(lists)) {
            if (!isShape(item) && !drag::hasPictureFor(item))
                out.push_back(fmt::format("no picture for {}", item));
        }
    }
    return out;
}

ContentClass FeedTheShapesContent()
{
    return {"Gen_FeedTheShapes", makeMovie, sounds, check};
}

}  // namespace

ROZUV_CONTENT_CLASS(FeedTheShapesContent)

}  // namespace rz::content
