#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace rz::soundgen {

struct ProcessOutput
{
    std::string out, err;
};

// Runs a program found on PATH with an argument vector (never a shell: our names hold blanks
// and quotes) and returns what it wrote. Throws, quoting its stderr, if it fails.
ProcessOutput run(const std::vector<std::string>& argv);

// The program's full path on PATH, or empty.
std::filesystem::path findProgram(std::string_view name);

}  // namespace rz::soundgen
