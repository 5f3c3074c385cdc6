#pragma once

// Analytics: the service is started with the app's vocabulary of event and parameter names. This
// edition logs no event.

#include <map>
#include <string>
#include <string_view>

namespace rz::promo {

struct Events
{
    static constexpr std::string_view PANEL_OPENED = "Panel_Opened";
    static constexpr std::string_view GAME_STARTED = "Game_Started";
    static constexpr std::string_view GAME_COMPLETED = "Game_Completed";
    static constexpr std::string_view GAME_EXIT = "Game_Exit";
    static constexpr std::string_view SONG_PLAYED = "Song_Played";
    static constexpr std::string_view SONG_SKIPPED = "Song_Skipped";
    static constexpr std::string_view SONG_COMPLETED = "Song_Completed";
    static constexpr std::string_view SONG_EXIT = "Song_Exit";
    static constexpr std::string_view STORY_OPENED = "Story_Opened";
    static constexpr std::string_view STORY_REPLAYED = "Story_Replayed";
    static constexpr std::string_view STORY_COMPLETED = "Story_Completed";
    static constexpr std::string_view STORY_EXIT = "Story_Exit";
    static constexpr std::string_view ACTIVITY_OPENED = "Activity_Opened";
    static constexpr std::string_view ACTIVITY_ENDED = "Activity_Ended";
    static constexpr std::string_view LANGUAGE_CHANGE = "Language_Changed";
};

struct Params
{
    static constexpr std::string_view SONG_NAME = "song_name";
    static constexpr std::string_view ACTIVITY_NAME = "activity_name";
    static constexpr std::string_view GAME_NAME = "game_name";
    static constexpr std::string_view STORY_NAME = "story_name";
    static constexpr std::string_view PANEL_NAME = "panel_name";
    static constexpr std::string_view LANGUAGE = "language";
};

class FirebaseHandler
{
  public:
    FirebaseHandler() = delete;

    // Creates the tables and starts the service; a failure is traced and the run goes on.
    static void init();
    // Hands one event to the service; a failure is traced, and the caller is not told.
    static void fireEvent(std::string_view eventName,
                          const std::map<std::string, std::string>& firebaseParams);

    static const Events* events();
    static const Params* params();
};

}  // namespace rz::promo
