#pragma once

// What a child who plays the geography and science labels knows: where countries lie, their
// capitals and flags, what belongs to each season and what is solid, liquid or gas. The player
// holds these itself, never the game's lists, so that a wrong fact in the data fails the play.

#include <string>
#include <string_view>

namespace rz::play::label {

std::string continentOf(std::string_view country);  // "Kenya" -> "Africa"; empty when unknown
std::string capitalOf(std::string_view country);    // "Kenya" -> "Nairobi"
std::string countryOfFlag(std::string_view code);   // "ke" -> "Kenya"
std::string seasonOf(std::string_view thing);       // "snowman" -> "winter"
std::string stateOf(std::string_view thing);        // "milk" -> "liquid"

}  // namespace rz::play::label
