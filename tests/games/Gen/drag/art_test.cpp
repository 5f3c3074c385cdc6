// The card game's movies as the content build makes them. A card is judged by where its bounds
// meet a place's, so a card that the child sees over one place must be over that place alone.

#include <gtest/gtest.h>

#include "content/catalogue.h"
#include "engine/engine.h"
#include "movie/builder.h"

namespace rz::content {
namespace {

struct Scene
{
    Engine engine{[] {
        EngineConfig c;
        c.appDir = "/app";
        c.storageDir = "/storage";
        return c;
    }()};
    Movie movie;
    Clip bg;

    explicit Scene(const Activity& a)
    {
        build::MovieBuilder mb;
        ContentRegistry::instance().find(a.className)->movie(a, mb);
        movie = engine.adopt(std::make_shared<movie::Movie>(mb.movie()));
        engine.stage().addChild(movie.root());
        bg = movie.root().child("bg");
    }
};

// Every card, its middle laid on each place in turn, overlaps that place and no other.
void expectCardsTouchOnePlace(const std::vector<Clip>& cards, const std::vector<Clip>& places)
{
    for (auto& card : cards) {
        card.gotoAndStop(2);
        Point home = card.position();
        for (auto& place : places) {
            Point centre = place.localToGlobal(place.localBounds().centre());
            Point card0 = card.localToGlobal(card.localBounds().centre());
            Point at = card.parent().globalToLocal(centre),
                  was = card.parent().globalToLocal(card0);
            card.moveTo({card.x() + at.x - was.x, card.y() + at.y - was.y});
            for (auto& other : places) {
                EXPECT_EQ(card.hitTestObject(other), other == place)
                    << card.name() << " laid on " << place.name() << ", against " << other.name();
            }
        }
        card.moveTo(home);
    }
}

TEST(CardGameArt, ACardOnACellOrAnAnswerSlotTouchesNoOther)
{
    Catalogue c = readCatalogue(std::filesystem::path(ROZUV_SOURCE_DIR) / "data");
    int scenes = 0;
    for (auto& a : c.activities) {
        if (a.className != "Gen_GR2DragDrop") continue;
        SCOPED_TRACE(a.id);
        Scene s(a);
        std::vector<Clip> places;
        if (Clip grid = s.bg.find("grid"))
            places = grid.childrenNamedLike("grid_");
        else
            places = s.bg.childrenNamedLike("ans");
        if (places.size() < 2) continue;
        expectCardsTouchOnePlace(s.bg.childrenNamedLike("optn"), places);
        ++scenes;
    }
    EXPECT_GE(scenes, 3) << "the grid and the rows of answer slots are all covered";
}

}  // namespace
}  // namespace rz::content
