#pragma once

// Reading the declared catalogue and activities, checking them, and writing the app folder's
// data files from them.

#include <filesystem>
#include <string>
#include <vector>

#include "content/content_class.h"

namespace rz::content {

// Where the app folder keeps the art of an item, a tab, a topic and a transition.
std::string thumbnailPath(const Activity& a);  // "thumbs/<id>.movie", below allswfs/
std::string tabPath(const Topic& t);           // "tabs/<subject>_<topic>.movie"
std::string topicBackgroundPath(const Topic& t);
std::string transitionPath(const std::string& name);  // "transitions/<name>.movie"
std::string slug(std::string_view text);              // file-name form of a title

// Reads data/catalogue.xml and every data/activities/**.xml below `dataDir`. Throws
// std::runtime_error naming the file and the problem.
Catalogue readCatalogue(const std::filesystem::path& dataDir);

// Problems with the catalogue itself and with each activity's data (through its class's check).
std::vector<std::string> checkCatalogue(const Catalogue& c);

// The app folder's XML files.
std::string mainButtonsXml(const Catalogue& c, const std::vector<std::string>& transitions);
std::string generalGamesXml(const Catalogue& c);
std::string fileManagerXml(const Catalogue& c,
                           const std::vector<std::pair<std::string, uint64_t>>& packSizes);

}  // namespace rz::content
