#pragma once

#include "data/model/EvolutionVO.h"
#include "store/rewards/LevelRewards.h"
#include "ui/animation/SnapshotWait.h"
#include "ui/views/BaseController.h"

namespace vq {

class LevelUp;
class TextField;

enum class TutorialMode { No, Yes };

/// The full-screen card that celebrates a new level. Open it with `openPopup(popup, Capture::Yes)`, and call
/// `fadeMusicOut`; the card fades the music in again when it removes itself.
class LevelUpPopupSection : public BaseController, public IAnimationFollower, public IFreezable {
public:
    /// With a callback the card does not remove itself: the callback runs once, 1.5 seconds after the player closes it.
    explicit LevelUpPopupSection(Ref<EvolutionVO> evolution, Task animatedCloseCB = {},
                                 TutorialMode tutorialMode = TutorialMode::No);

    /// The lobby's music, over a second, if the player has music on.
    static void fadeMusicOut();
    static void fadeMusicIn();

    void resume() override;
    void resign() override;
    void animationStep(int step) override;
    void freezeForAnimation(bool frozen) override;

private:
    void buildBackdrop();
    void buildTexts();
    void buildShield();
    void buildMascot();
    void buildButton();
    void showRewards();
    Ref<Sprite> makeRewardView(const LevelReward& reward);
    void pulseGreeting();
    void share();
    void startClose();
    void finishClose();
    void takeSnapshot();

    Ref<EvolutionVO> m_level;
    std::vector<LevelReward> m_rewards;
    Task m_animatedCloseCB;
    bool m_isTutorial;
    Ref<Sprite> m_card;
    Ref<LevelUp> m_backdrop;
    Ref<TextField> m_greeting;
    Ref<Sprite> m_rewardRow;
    Ref<DisplayObject> m_snapshot;
    SnapshotWait m_snapshotWait;
    bool m_isClosing = false;
};

} // namespace vq
