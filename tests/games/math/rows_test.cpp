// What the arithmetic builders read from a declaration: its colours, and the look that the
// catalogue's check reports on before any movie is made.

#include <gtest/gtest.h>

#include "content/content_class.h"
#include "games/math/rows.h"
#include "tests/games/math/game_run.h"

namespace rz::art {
namespace {

TEST(ColourIn, TakesSixHexDigitsAfterTheHashAndNothingElse)
{
    EXPECT_EQ(colourIn("#ffc0a0", "face"), Color::rgb(0xFFC0A0));
    EXPECT_EQ(colourIn("#00FF7e", "face"), Color::rgb(0x00FF7E));
    for (const char* bad : {"#+fffff", "# fffff", "#0x1234", "#-00001", "#fffff", "#fffffff",
                            "ffc0a0", "#ffc0ag", "", "#ffc0a "}) {
        EXPECT_THROW(colourIn(bad, "face"), std::runtime_error) << "'" << bad << "'";
    }
}

// Each game's check names the first look attribute that is missing or that the kit cannot draw,
// and passes the declaration as it stands.
TEST(RegisterRows, TheCheckReportsAMissingOrBadLook)
{
    struct Case
    {
        const char* key;
        const char* value;  // empty: the attribute is left out
        const char* says;
    } cases[] = {
        {"backdrop", "", "gives no backdrop"},
        {"backdrop", "moon", "moon names no backdrop"},
        {"signFace", "#12345", "signFace must be a colour"},
        {"signLip", "", "signLip must be a colour"},
    };
    const content::Activity& declared = games::math::declarationOf("RivorAdadi_add_20NX");
    const content::ContentClass* cls =
        content::ContentRegistry::instance().find(declared.className);
    ASSERT_TRUE(cls && cls->check);
    EXPECT_TRUE(cls->check(declared).empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.value);
        content::Activity a = declared;
        if (*c.value)
            a.args[c.key] = c.value;
        else
            a.args.erase(c.key);
        std::vector<std::string> problems = cls->check(a);
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems[0].find(c.says), std::string::npos) << problems[0];
    }
}

// A monster the kit has no shape or colour for is caught in the games that draw one.
TEST(RegisterRows, TheCheckKnowsTheKitsMonsters)
{
    for (const char* id : {"DererivIzi_add_20NX", "ShootTheBubbles_add_20NX"}) {
        SCOPED_TRACE(id);
        const content::Activity& declared = games::math::declarationOf(id);
        const content::ContentClass* cls =
            content::ContentRegistry::instance().find(declared.className);
        ASSERT_TRUE(cls && cls->check);
        EXPECT_TRUE(cls->check(declared).empty());
        for (const char* key : {"monster", "monsterColour"}) {
            content::Activity a = declared;
            a.args[key] = "plaid";
            EXPECT_EQ(cls->check(a).size(), 1u) << key;
        }
    }
}

}  // namespace
}  // namespace rz::art
