#pragma once

// What the labelling families' data tests share: an activity whose Game element's first child
// carries the family's data, the content build's verdict on it, and the declared activities.

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "content/catalogue.h"

namespace rz::test {

// An activity of `gameType` whose data element carries `attributes`.
inline content::Activity labellingData(std::string gameType,
                                       std::vector<std::pair<std::string, std::string>> attributes)
{
    content::Activity a;
    a.id = "T";
    a.className = "Gen_Labelling";
    a.args = {{"backdrop", "park"}};
    XmlElement g;
    g.name = "Game";
    g.attributes = {{"name", "T"}, {"GameType", std::move(gameType)}};
    XmlElement d;
    d.name = "data";
    d.attributes = std::move(attributes);
    g.children.push_back(d);
    a.game = g;
    return a;
}

inline std::vector<std::string> labellingProblems(const content::Activity& a)
{
    return content::ContentRegistry::instance().find("Gen_Labelling")->check(a);
}

// The declared labelling activities of these GameTypes (reading them also points the shared
// lists at the data folder).
inline std::vector<content::Activity> declaredLabelling(const std::set<std::string>& gameTypes)
{
    content::Catalogue c = content::readCatalogue(std::filesystem::path(ROZUV_SOURCE_DIR) / "data");
    std::vector<content::Activity> out;
    for (auto& a : c.activities)
        if (a.className == "Gen_Labelling" && a.game &&
            gameTypes.contains(a.game->attr("GameType")))
            out.push_back(a);
    return out;
}

}  // namespace rz::test
