#pragma once

#include <string_view>

namespace vq {

class SoundControl;

/// The one door through which the game plays sound: every sound by its id, in the groups "music" and "all". An id that
/// its group does not hold is no error; nothing happens. Mind the units of time, which differ by operation.
class SoundAssets {
public:
    SoundAssets() = delete;

    static constexpr const char* MUSIC_GROUP = "music";
    static constexpr const char* SOUNDFX_GROUP = "all";

    static constexpr const char* LOBBY_BG = "lobby_bg";
    static constexpr const char* GAME_BG = "game_bg";
    static constexpr const char* BOMB = "bomb";
    static constexpr const char* BUY = "buy";
    static constexpr const char* SELL_GAIN = "sell_gain";
    static constexpr const char* SELL_LOSE = "sell_lose";
    static constexpr const char* WORLD_OVER = "world_over";
    static constexpr const char* BID_POWER = "bid_power";
    static constexpr const char* BONUS1 = "bonus1";
    static constexpr const char* BONUS2 = "bonus2";
    static constexpr const char* TRADE_OBJECT_ERROR = "buy_more_btn_click";
    static constexpr const char* LEVEL_UP_REWARD = "level_up_reward";
    static constexpr const char* MISSION_COMPLETE = "mission_complete";
    static constexpr const char* MISSION_PROGRESS = "mission_progress";
    static constexpr const char* JACKPOT_ANIMATION = "jackpot_animation";
    static constexpr const char* BIG_WIN_ANIMATION = "big_win_animation";
    static constexpr const char* FAIL = "fail";
    static constexpr const char* CLOCK_TIMER = "clock_timer";
    static constexpr const char* CASINO_CLICK = "casino_click";
    static constexpr const char* COIN = "coin";

    /// A loop count that never runs out.
    static constexpr int ENDLESS = -1;

    /// What a play does when the sound is playing already.
    enum class Replay { Allow, Avoid };

    /// Registers every sound afresh, at its initial volume.
    static void init();

    /// Gives the sound's control, or null when nothing was started.
    static SoundControl* play(std::string_view id, std::string_view group = SOUNDFX_GROUP, int loops = 0,
                              int delaySeconds = 0, Replay replay = Replay::Allow);
    /// Fades in over the whole seconds of the time: below a second, not at all.
    static SoundControl* playFaded(std::string_view id, std::string_view group = SOUNDFX_GROUP, int milliseconds = 1000,
                                   int loops = 0, int delaySeconds = 0, Replay replay = Replay::Allow);
    static bool isPlaying(std::string_view id, std::string_view group = SOUNDFX_GROUP);
    /// After a fade-out the sound has its volume back.
    static void stop(std::string_view id, std::string_view group = SOUNDFX_GROUP, int milliseconds = 0);
    static void stopAll();

    static void setVolume(std::string_view id, double amount, int seconds = 0, std::string_view group = SOUNDFX_GROUP);
    /// Every sound of the group to volume 0. They still play, silently.
    static void mute(std::string_view group);
    /// Every sound of the group to volume 1, whatever it had before.
    static void unmute(std::string_view group);

    /// Sets or fades the master volume, and leaves `globalVolume` as it is.
    static void setGlobalVolume(double amount, int milliseconds = 0);
    /// The amount that was stored last.
    static double globalVolume();
    /// Keeps the amount for `globalVolume`, and sets the master volume at once.
    static void storeGlobalVolume(double amount);

    /// Whether the player has music switched on. Only callers read it.
    static bool musicActive();
    static void setMusicActive(bool active);
};

} // namespace vq
