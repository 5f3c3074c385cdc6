#pragma once

// How the labelling game's diagrams name their labels and the labels' places.

#include <string>
#include <string_view>

namespace rz::games::label {

// A diagram's label is a clip whose name is two letters long, one of them an "o".
bool isDiagramLabel(std::string_view name);
// The name of a label's place: the label's name with "target" after it.
std::string placeOf(std::string_view label);

}  // namespace rz::games::label
