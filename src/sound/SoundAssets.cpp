/*
 * Registers the game's sounds from one table and then works on them by id and group. Each
 * operation looks its item up anew and does nothing if there is none, so init() has to run before
 * a sound can play. Volumes change at once through writeVolume or over time through a tween on the
 * same property. The stored master volume and the music switch live in a global record, apart from
 * the sounds themselves.
 */
#include "sound/SoundAssets.h"

#include "runtime/base/Globals.h"
#include "runtime/tween/Tween.h"
#include "sound/SoundGlobal.h"
#include "sound/SoundItem.h"
#include "sound/SoundManager.h"

namespace vq {
namespace {

struct Registration {
    const char* id;
    const char* clip;
    double volume = 1;
    const char* group = SoundAssets::SOUNDFX_GROUP;
};

constexpr const char* Sound_LevelUpReward = "Sound_Bonus2";

// Entries without a volume or a group get 1 and the effects group. Several ids may share a clip:
// BONUS2, LEVEL_UP_REWARD and MISSION_PROGRESS all name "Sound_Bonus2", yet each is registered
// under its own id.
constexpr Registration SOUNDS[] = {
    {SoundAssets::LOBBY_BG, "sound_LobbyLoop", 0.7, SoundAssets::MUSIC_GROUP},
    {SoundAssets::GAME_BG, "sound_GameBoardLoop", 0.8, SoundAssets::MUSIC_GROUP},
    {SoundAssets::BOMB, "Sound_Bomb"},
    {SoundAssets::BUY, "Sound_Buy"},
    {SoundAssets::SELL_GAIN, "Sound_SellGain"},
    {SoundAssets::SELL_LOSE, "Sound_SellLose"},
    {SoundAssets::WORLD_OVER, "Sound_WorldMouseOver", 0.4},
    {SoundAssets::BID_POWER, "Sound_BidPower", 0.4},
    {SoundAssets::BONUS1, "Sound_Bonus1"},
    {SoundAssets::BONUS2, "Sound_Bonus2"},
    {SoundAssets::TRADE_OBJECT_ERROR, "Sound_TradeObjectError"},
    {SoundAssets::LEVEL_UP_REWARD, Sound_LevelUpReward},
    {SoundAssets::MISSION_COMPLETE, "Sound_Bonus1"},
    {SoundAssets::MISSION_PROGRESS, "Sound_Bonus2"},
    {SoundAssets::JACKPOT_ANIMATION, "Sound_JackpotAnimation"},
    {SoundAssets::BIG_WIN_ANIMATION, "Sound_BigWinAnimation"},
    {SoundAssets::FAIL, "Sound_Fail"},
    {SoundAssets::CLOCK_TIMER, "Sound_CLOCK_TIMER"},
    {SoundAssets::CASINO_CLICK, "Sound_CASINO_CLICK"},
    {SoundAssets::COIN, "Sound_COIN"},
};

// Fades and removeTweens both name this property, so that a direct write cancels the fade of the
// volume.
constexpr Property VOLUME = property<&SoundControl::volume, &SoundControl::setVolume>;

struct RememberedChoices {
    double globalVolume = 1;
    bool musicActive = false;
};

SoundItem* findItem(std::string_view id, std::string_view group) {
    return sound().group(group).item(id);
}

SoundItem* findItemToPlay(std::string_view id, std::string_view group, SoundAssets::Replay replay) {
    SoundItem* item = findItem(id, group);
    // Null stands for two cases: an unknown id, and a sound that is playing while the caller chose
    // Avoid.
    return item && item->isPlaying && replay == SoundAssets::Replay::Avoid ? nullptr : item;
}

/// A running fade would write over the volume with its next step.
void writeVolume(SoundControl& control, double amount) {
    removeTweens(control, VOLUME);
    control.setVolume(amount);
}

void fadeVolume(SoundControl& control, double amount, Seconds time) {
    // Clamped before the choice, so that a fade and a direct write both end within 0 to 1.
    amount = clampNumber(amount, 0, 1);
    if (time > 0s)
        tween(control).to(VOLUME, amount).seconds(time.count()).ease(Ease::Linear);
    else
        writeVolume(control, amount);
}

void writeGroupVolume(std::string_view group, double amount) {
    for (const auto& item : sound().group(group).items())
        writeVolume(*item, amount);
}

} // namespace

void SoundAssets::init() {
    for (const Registration& entry : SOUNDS) {
        if (SoundItem* item = sound().group(entry.group).add(entry.id, entry.clip))
            item->setVolume(entry.volume);
    }
}

SoundControl* SoundAssets::play(std::string_view id, std::string_view group, int loops, int delaySeconds,
                                Replay replay) {
    SoundItem* item = findItemToPlay(id, group, replay);
    return item ? &item->play(loops, delaySeconds) : nullptr;
}

SoundControl* SoundAssets::playFaded(std::string_view id, std::string_view group, int milliseconds, int loops,
                                     int delaySeconds, Replay replay) {
    SoundItem* item = findItemToPlay(id, group, replay);
    if (!item)
        return nullptr;
    // Read before the write of 0 below, because it is the level that the fade climbs back to.
    const double volume = item->volume();
    writeVolume(*item, 0);
    item->play(loops, delaySeconds);
    // Integer division drops the rest: 2500 gives 2 seconds. 999 gives 0, and setVolume then
    // restores the volume at once.
    const int wholeSeconds = milliseconds / 1000;
    setVolume(id, volume, wholeSeconds, group);
    return item;
}

bool SoundAssets::isPlaying(std::string_view id, std::string_view group) {
    const SoundItem* item = findItem(id, group);
    return item && item->isPlaying;
}

void SoundAssets::stop(std::string_view id, std::string_view group, int milliseconds) {
    SoundItem* item = findItem(id, group);
    if (!item || !item->isPlaying)
        return;
    if (milliseconds <= 0) {
        item->stop();
        return;
    }
    // The volume is taken now, while the fade has not yet lowered it. It is put back only after
    // the stop, so the sound is not heard at full level again, and the next play is not silent.
    const auto finish = [item, volume = item->volume()] {
        item->stop();
        item->setVolume(volume);
    };
    // Divides by 1000.0 and so keeps fractions, unlike playFaded: 1500 fades for 1.5 seconds.
    tween(*item).to(VOLUME, 0).seconds(milliseconds / 1000.0).ease(Ease::Linear).then({item, finish});
}

void SoundAssets::stopAll() {
    sound().group(SOUNDFX_GROUP).stop();
    sound().group(MUSIC_GROUP).stop();
}

void SoundAssets::setVolume(std::string_view id, double amount, int seconds, std::string_view group) {
    if (SoundItem* item = findItem(id, group))
        fadeVolume(*item, amount, Seconds(seconds));
}

void SoundAssets::mute(std::string_view group) {
    writeGroupVolume(group, 0);
}

void SoundAssets::unmute(std::string_view group) {
    // The table's volumes do not come back: LOBBY_BG, registered at 0.7, is at 1 after this.
    writeGroupVolume(group, 1);
}

void SoundAssets::setGlobalVolume(double amount, int milliseconds) {
    fadeVolume(sound().global(), amount, Milliseconds(milliseconds));
}

double SoundAssets::globalVolume() {
    return global<RememberedChoices>().globalVolume;
}

void SoundAssets::storeGlobalVolume(double amount) {
    global<RememberedChoices>().globalVolume = clampNumber(amount, 0, 1);
    // Passes the raw amount, which fadeVolume clamps in the same way. With no time given, this
    // also ends a running fade of the master volume.
    setGlobalVolume(amount);
}

bool SoundAssets::musicActive() {
    return global<RememberedChoices>().musicActive;
}

void SoundAssets::setMusicActive(bool active) {
    global<RememberedChoices>().musicActive = active;
}

} // namespace vq
