#pragma once

// What a child of six to eight knows by the end of the year, as the tap quizzes' players know it:
// kinds of things, animals' young, opposites, where famous places are. The players judge the
// screen with this and with what they can work out (numbers, times, letters), never with the
// game's own lists, so that a wrong fact in the data shows up as a failed play test.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rz::play::knowledge {

std::string lower(std::string_view s);
// A text of digits only, read as a number.
std::optional<int> wholeNumber(std::string_view s);

// Whether `thing` is of the kind a question names ("2D shapes", "fruits", "carnivores",
// "living things", "verbs in the past tense", "plural words", ...). False for unknown kinds.
bool isA(std::string_view thing, std::string_view kind);
// Whether the kind is one the player knows at all.
bool knowsKind(std::string_view kind);

// The young of an animal ("cow" -> "calf"); empty when unknown.
std::string youngOf(std::string_view animal);
// Where a farm animal lives ("cow" -> "barn"); empty when unknown.
std::string homeOf(std::string_view animal);
// Opposites ("big" -> "small"); empty when unknown.
std::string oppositeOf(std::string_view word);
// The country a famous place stands in ("eiffel tower" -> "France"); empty when unknown.
std::string countryOf(std::string_view place);
// A country's flag code ("France" -> "fr"); empty when unknown.
std::string flagOf(std::string_view country);

// A clue to a body in the sky ("mars" -> "the red planet"); empty when unknown.
std::string clueOf(std::string_view body);

}  // namespace rz::play::knowledge
