#pragma once

// The parental gate in front of every control that leads out of the children's area: the adult
// types a four-digit birth year, and the control's action runs only when the age it gives lies
// strictly between 18 and 100.

#include <string>
#include <string_view>

#include "engine/engine.h"

namespace rz::shell {

class MainDoc;

// The age of someone born in `year`, in calendar years only.
bool yearPasses(int year, int currentYear);
// "one" gives 1 ... "nine" 9, "zero" 0; -1 for anything else.
int digitOf(std::string_view buttonName);

class ParentalGate
{
  public:
    explicit ParentalGate(MainDoc& doc) : doc_(doc) {}

    // Opens the gate for the control named `opener` (its instance name).
    void setParentalLock(std::string_view opener);
    void enterText(const Clip& digitButton);
    void ftnok();
    void backunlockIn();
    bool open() const { return bool(pLock); }

    std::string btn_parent;
    Clip pLock;
    std::string previous_activity1;

  private:
    void close();
    void passed();
    void restoreActivities();

    MainDoc& doc_;
    Owner owner_;
    Owner soundOwner_;
    Clip entry_;
};

}  // namespace rz::shell
