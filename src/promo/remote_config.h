#pragma once

// The remote ads switch "show_ads": fetched once per run and remembered on the device in the
// named store "UserDetails", so that the next run starts with it.

#include <filesystem>
#include <string_view>

namespace rz {
class Engine;
}

namespace rz::promo {

inline constexpr std::string_view valueFetched = "Value_Fetched";

class FBRemoteConfig
{
  public:
    FBRemoteConfig() = delete;

    static constexpr std::string_view SHOW_ADS = "show_ads";

    // Gives "show_ads" its default, false, and starts the one fetch of the run. Its end,
    // successful or not, is "Value_Fetched" on the display root, on a later turn.
    static void setup(Engine& engine, const std::filesystem::path& storeDir);
    // The switch stored by the last fetch that completed, in this run or an earlier one; false
    // when none ever did.
    static bool canShowAds();

  private:
    static void fetchResponse(bool ok);
};

}  // namespace rz::promo
