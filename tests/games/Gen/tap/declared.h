#pragma once

// The activities the app ships for a class, read from their data file as the build reads them.

#include <fstream>
#include <string>
#include <vector>

#include "engine/xml.h"

namespace rz::games::test {

struct DeclaredActivity
{
    XmlElement activity;  // the <activity> element, with its scene's arguments
    XmlElement game;      // its <Game> element
};

inline std::vector<DeclaredActivity> declaredActivities(const std::string& file)
{
    std::ifstream in(std::string(ROZUV_SOURCE_DIR) + "/data/activities/Gen/tap/" + file);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    XmlElement doc = parseXml(text);
    std::vector<DeclaredActivity> out;
    for (auto* a : doc.childrenNamed("activity")) out.push_back({*a, *a->child("Game")});
    return out;
}

}  // namespace rz::games::test
