#pragma once

// The climbing scene of the jumping quizzes, which the three-type game shares with its own banner
// in place of the question bar.

#include "content/content_class.h"
#include "movie/builder.h"

namespace rz::content {

// The movie of a three-type jumping activity (its TYPE is "number", "missingspell" or
// "completetheword").
void threeTypeJumpingMovie(const Activity& a, build::MovieBuilder& mb);

}  // namespace rz::content
