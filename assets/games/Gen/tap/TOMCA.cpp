// The movies, voices and data checks of tap-on-all-the-correct-answers. The scene: a backdrop,
// two monsters keeping the child company, the header, and two rows of objects, cards with a
// number or a word (a plain, a right and a wrong frame) or pictures (a frame per word).

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <set>

#include "content/content_class.h"
#include "games/Gen/tap/TOMCA.h"
#include "games/Gen/tap/quiz_art.h"
#include "games/base/game_base.h"
#include "kit/kit.h"

namespace rz::content {
namespace {

namespace tomca = games::tomca;
using build::At;
using build::ClipBuilder;
using build::MovieBuilder;
using build::SymbolId;
using kit::Size;

const tomca::Activity& rowOf(const Activity& a)
{
    const tomca::Activity* row =
        games::findActivity(tomca::activities(), a.game ? a.game->attr("TYPE") : "");
    if (!row) throw std::runtime_error("its TYPE names no activity of tap-on-all");
    return *row;
}

int objectsOf(const Activity& a)
{
    return std::atoi(a.arg("objects", "8").c_str());
}

// Every value an object may show.
std::vector<std::string> values(const tomca::Data& d)
{
    std::set<std::string> seen;
    std::vector<std::string> out;
    for (auto& l : d.lists) {
        for (auto& v : l) {
            if (seen.insert(v).second) out.push_back(v);
        }
    }
    return out;
}

struct Scene
{
    const Activity& a;
    const tomca::Activity& row;
    tomca::Data data;
    MovieBuilder& mb;
    int n;

    bool pictures() const { return row.look == tomca::Look::Picture; }

    Size objectSize() const
    {
        int cols = (n + 1) / 2;
        if (pictures()) {
            double s = std::min(210.0, (920.0 - (cols - 1) * 26) / cols);
            return {s, s};
        }
        return {std::min(230.0, (920.0 - (cols - 1) * 26) / cols), 130};
    }

    // A number or word on a card: plain, then right with its tick, then wrong with its cross.
    SymbolId markedObject(Size s)
    {
        ClipBuilder o = mb.clip({}, 3);
        o.place(quiz::face(mb, s, quiz::Look::Paper), {}, {}, 1, 1);
        o.place(quiz::face(mb, s, quiz::Look::Right), {}, {}, 2, 2);
        o.place(quiz::face(mb, s, quiz::Look::Wrong), {}, {}, 3, 3);
        o.place(quiz::text(mb, "", 44, {-s.w / 2 + 12, -30, s.w - 24, 60}), "txt");
        o.place(quiz::rightMark(mb, s, false), "tap", {}, 2, 2);
        o.place(quiz::wrongMark(mb, s, false), "wrong", {}, 3, 3);
        o.stopAt(1).stopAt(2).stopAt(3);
        return o;
    }

    // A picture card with a frame per word, its caption under the picture.
    SymbolId pictureObject(Size s)
    {
        auto all = values(data);
        ClipBuilder o = mb.clip({}, int(all.size()));
        o.place(quiz::face(mb, s, quiz::Look::Paper), "card");
        Rect room{-s.w / 2 + 18, -s.h / 2 + 14, s.w - 36, s.h - 70};
        for (size_t i = 0; i < all.size(); ++i) {
            int f = int(i) + 1;
            o.place(quiz::wordPicture(mb, all[i], room), "picture", {}, f, f);
            o.label(f, all[i]).stopAt(f);
        }
        o.place(quiz::text(mb, "", 36, {-s.w / 2 + 6, s.h / 2 - 58, s.w - 12, 50}), "txt");
        o.place(quiz::rightMark(mb, s, true), "tap");
        o.place(quiz::wrongMark(mb, s, true), "wrong");
        return o;
    }

    void build()
    {
        Size s = objectSize();
        SymbolId object = pictures() ? pictureObject(s) : markedObject(s);
        ClipBuilder bg = mb.clip();
        bg.place(kit::backdrop(mb, a.arg("backdrop", "meadow")), "backdrop");
        // The monsters stand in the front corners under the rows, inside a 4:3 screen, so that
        // every screen shows them cheer and droop.
        bg.place(kit::monster(mb, "egg", "purple"), "buddyLeft", At(-410, 372).scale(0.5));
        bg.place(kit::monster(mb, "tall", "teal"), "buddyRight", At(410, 372).scale(0.5));
        int top = (n + 1) / 2, bottom = n - top;
        double gap = 26, rowGap = pictures() ? 34 : 60;
        double y0 = pictures() ? -150 : -95, y1 = y0 + s.h + rowGap;
        for (int i = 0; i < n; ++i) {
            bool first = i < top;
            int count = first ? top : bottom, k = first ? i : i - top;
            double x = (k - (count - 1) / 2.0) * (s.w + gap);
            bg.place(object, "obj" + std::to_string(i + 1), At(x, first ? y0 : y1));
        }
        quiz::requireWithinBackdrop(mb, bg);
        ClipBuilder root = mb.clip();
        root.place(bg, "bg");
        // Wide enough that the longest question keeps its size at 4:3.
        root.place(quiz::header(mb, 1600), "topheader");
        root.place(kit::finalCelebration(mb, {1843, 768}), "finalconfity");
        root.place(kit::roundCelebration(mb, 600), "miniconfity");
        mb.setRoot(root);
    }
};

void makeMovie(const Activity& a, MovieBuilder& mb)
{
    if (!a.game) throw std::runtime_error("it has no Game element");
    Scene{a, rowOf(a), tomca::dataOf(*a.game), mb, objectsOf(a)}.build();
}

// --- Voices ---

// What a voice says where its file name is not the words to say.
std::string spoken(const games::Voice& v)
{
    std::string s = v.name;
    if (s.ends_with("...")) s.resize(s.size() - 3);
    if (s.starts_with("tap on")) s[0] = 'T';
    if (s == "tap on all the 2d shapes") return "Tap on all the 2 D shapes";
    if (s == "Tap on all the 2d shapes") return "Tap on all the 2 D shapes";
    if (s == "Tap on all the 3d shapes") return "Tap on all the 3 D shapes";
    if (std::string b = quiz::blendSaid(s, v.folder == games::Folder::Shared); !b.empty()) return b;
    return s;
}

std::vector<SoundNeed> sounds(const Activity& a)
{
    const tomca::Activity& row = rowOf(a);
    tomca::Data d = tomca::dataOf(*a.game);
    std::vector<SoundNeed> out;
    for (auto& v : tomca::possibleVoices(row, d))
        out.push_back(quiz::voiceNeed(v.name, v.folder == games::Folder::Shared, spoken(v)));
    if (std::string tune = a.game->attr("bg"); !tune.empty())
        out.push_back({SoundNeed::Kind::Music, tune, tune.substr(0, tune.rfind('.'))});
    return out;
}

// --- Checks ---

std::vector<std::string> check(const Activity& a)
{
    if (!a.game) return {"it has no Game element"};
    const tomca::Activity* row = games::findActivity(tomca::activities(), a.game->attr("TYPE"));
    if (!row) return {"its TYPE names no activity of tap-on-all"};
    tomca::Data d = tomca::dataOf(*a.game);
    int n = objectsOf(a);
    auto out = tomca::checkData(*row, d, n, a.game->intAttr("LOOP"));
    if (n > 8) out.push_back("more than eight objects do not fit on the screen");
    std::string tune = a.game->attr("bg");
    if (tune.empty() || !tune.ends_with(".mp3")) out.push_back("bg must name the music with .mp3");
    quiz::checkBackdrop(a.arg("backdrop", "meadow"), out);
    if (row->look == tomca::Look::Picture) {
        for (auto& v : values(d)) {
            if (!quiz::hasPictureFor(v)) out.push_back(fmt::format("no picture for {}", v));
        }
    }
    return out;
}

ContentClass TOMCAContent()
{
    return {"Gen_TOMCA", makeMovie, sounds, check};
}

}  // namespace

ROZUV_CONTENT_CLASS(TOMCAContent)

}  // namespace rz::content
