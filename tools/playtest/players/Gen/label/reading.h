#pragma once

// How a child plays the labelling game: what it reads off each kind of scene. A unit of its own
// registers the reading of a family's scenes; the play itself (dragging, trying a wrong label
// first, waiting for the answer) is the labelling player's.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "playtest/player.h"

namespace rz::play::label {

// A label dragged onto a place.
struct Move
{
    Clip label;
    Clip onto;
};

struct Reading
{
    std::string_view name;
    // Whether the scene is one this reading knows.
    std::function<bool(Screen&, const Clip& bg)> knows;
    // The right moves now, best first; none while the child waits.
    std::function<std::vector<Move>(Screen&, const Clip& bg)> moves;
    // A wrong move to try first, where another label than the first move's could be right too;
    // unset, any other label onto the first move's place.
    std::function<std::optional<Move>(Screen&, const Clip& bg)> wrong = {};
};

void addReading(Reading r);

#define ROZUV_LABEL_READINGS(UNIT, ...)                                                \
    namespace {                                                                        \
    const bool registeredLabelReadings_##UNIT = [] {                                   \
        for (auto& r : std::initializer_list<::rz::play::label::Reading>{__VA_ARGS__}) \
            ::rz::play::label::addReading(r);                                          \
        return true;                                                                   \
    }();                                                                               \
    }

// The text a label's field "txt" shows.
std::string labelText(const Clip& label);
// The labels ("object" and a number) that can be seen.
std::vector<Clip> seenLabels(Screen& s, const Clip& bg);
// The labels still to place: seen and not lying on a filled (hidden) place.
std::vector<Clip> freeLabels(Screen& s, const Clip& bg);

// What a picture shows: the name of its child that is not its card.
std::string shownIn(const Clip& picture);
// Adds the moves of the free labels whose text is `wanted`, each onto `target` while it shows.
void onto(Screen& s, const Clip& bg, const std::string& wanted, const Clip& target,
          std::vector<Move>& out);
// A wrong move for a child who tries one first: a label that no right move uses onto a place,
// else a label onto a place that is not its own.
std::optional<Move> wrongOf(Screen& s, const Clip& bg, const std::vector<Move>& right);

}  // namespace rz::play::label
