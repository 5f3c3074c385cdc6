#pragma once

// How the games say the names of sounds and word families, which are not words to read out.

#include <string>
#include <string_view>

namespace rz::content {

// "short a" is said with a word that has the sound, "-at" as "at"; empty for any other name.
// One file serves every game that names the sound, so they all say it alike.
std::string spokenPhonics(std::string_view name);

}  // namespace rz::content
