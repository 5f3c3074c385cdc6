#pragma once

#include <string>

namespace rz {

// Something the engine logged: a missing child, label or sound, a bad file.
struct Problem
{
    enum class Kind
    {
        MissingChild,
        MissingLabel,
        MissingSound,
        BadFile,
        Other
    } kind;
    std::string message;
};

}  // namespace rz
