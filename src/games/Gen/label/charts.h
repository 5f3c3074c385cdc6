#pragma once

// The chart rounds of the labelling game: one chart a round, its values hidden (a pie's shown),
// and the child drags the number that answers the question onto the one place. The words that
// name a chart's bars, rows or parts are keyed by the chart's frame; the movie draws them so.

#include <array>
#include <span>
#include <string_view>

namespace rz::games::label::charts {

// The four bars of each colour chart ("What is the total of orange and blue?").
inline constexpr std::array<std::array<std::string_view, 4>, 4> barColours = {{
    {"orange", "blue", "pink", "red"},
    {"purple", "orange", "green", "blue"},
    {"purple", "yellow", "red", "blue"},
    {"yellow", "blue", "orange", "green"},
}};

// The five bars of each chart of favourite things ("How many students like Music?").
inline constexpr std::array<std::array<std::string_view, 5>, 5> subjects = {{
    {"Art", "Math", "Music", "English", "Science"},
    {"Apple", "Banana", "Strawberry", "Pineapple", "Cherry"},
    {"Soccer", "Basketball", "Hockey", "Baseball", "Tennis"},
    {"Art", "Math", "Music", "English", "Science"},
    {"Art", "Math", "Music", "English", "Science"},
}};

// The four rows of each picture chart: a flavour, and what it is of ("Vanilla ice cream").
struct PictoChart
{
    std::array<std::string_view, 4> first;
    std::string_view second;
};
inline constexpr std::array<PictoChart, 5> pictoCharts = {{
    {{"Strawberry", "Vanilla", "Chocolate", "Blueberry"}, "ice cream"},
    {{"Chocolate", "Strawberry", "Orange", "Blueberry"}, "doughnut"},
    {{"Strawberry", "Chocolate", "Kiwi", "Vanilla"}, "cupcake"},
    {{"Orange", "Mint", "Raspberry", "Lemon"}, "candy"},
    {{"Orange", "Blue", "Green", "Yellow"}, "color"},
}};

// The four parts of each pie.
inline constexpr std::array<std::array<std::string_view, 4>, 5> pieColours = {{
    {"red", "blue", "green", "yellow"},
    {"pink", "blue", "yellow", "orange"},
    {"purple", "red", "blue", "green"},
    {"orange", "blue", "green", "purple"},
    {"purple", "pink", "yellow", "blue"},
}};

inline constexpr std::string_view totalPart1 = "what is the total of...and... part1";
inline constexpr std::string_view totalPart2 = "what is the total of...and... part2";
inline constexpr std::string_view studentsStem = "How many students like ";
inline constexpr std::string_view pieStem = "What is the percentage of area shaded ";

// How many charts each GameType's movie holds, and the numbers its bars, rows or parts may show.
struct ChartKind
{
    std::string_view type;
    int charts;
    int categories;
    int low, high;
};
inline constexpr ChartKind kinds[] = {
    {"labellingBarGraph", 4, 4, 4, 12},
    {"labellingBarGraph2", 5, 5, 1, 10},
    {"labellingPictoChart", 5, 4, 1, 4},
    {"labellingPieGraph", 5, 4, 1, 100},
};
const ChartKind* kindOf(std::string_view type);

// The words of a chart's category c (1 up) on frame f (1 up), as the question shows them.
std::string categoryWords(std::string_view type, int frame, int c);

}  // namespace rz::games::label::charts
