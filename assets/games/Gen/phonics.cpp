/*
 * Turns the name of a sound or word family into what a voice says, by a fixed table first and then
 * by cutting off a leading hyphen.
 */
#include "games/Gen/phonics.h"

#include <map>

namespace rz::content {

std::string spokenPhonics(std::string_view name)
{
    static const std::map<std::string, std::string, std::less<>> sounds = {
        {"short a", "short a, as in apple"},    {"short e", "short e, as in egg"},
        {"short i", "short i, as in insect"},   {"short o", "short o, as in octopus"},
        {"short u", "short u, as in umbrella"}, {"long a", "long a, as in apron"},
        {"long e", "long e, as in eagle"},      {"long i", "long i, as in ice"},
        {"long o", "long o, as in ocean"},      {"long u", "long u, as in uniform"}};
    if (auto it = sounds.find(name); it != sounds.end()) return it->second;
    // A lone "-" has nothing left to say and gets the empty answer.
    if (name.size() > 1 && name.front() == '-') return std::string(name.substr(1));
    return {};
}

}  // namespace rz::content
