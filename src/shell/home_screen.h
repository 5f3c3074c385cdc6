#pragma once

// The home screen: its play button and a tap anywhere that leads to the subjects.

#include "engine/engine.h"

namespace rz::shell {

class MainDoc;

class HomeScreen
{
  public:
    explicit HomeScreen(MainDoc& doc) : doc_(doc) {}

    void enter();          // the script of "HomeScreen"
    void gotoSelection();  // a tap anywhere on the home screen
    void addSmallVideoMoreapp();

  private:
    MainDoc& doc_;
    Owner owner_;
};

}  // namespace rz::shell
