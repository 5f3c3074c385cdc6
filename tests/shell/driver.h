#pragma once

// The whole-app driver the shell's tests share with the soak run.

#include <gtest/gtest.h>

#include "playtest/app_driver.h"

namespace rz::test {

using play::Driver;
using play::SilentPort;
using play::TempDir;

}  // namespace rz::test
