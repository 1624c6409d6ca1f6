#pragma once

#include "runtime/art/MovieClip.h"

namespace vq {

class UserModel;

/// The head of a portfolio: the player's name, picture, level shield and experience, and the gain or loss of the
/// week and the month. All of it is empty at first.
class PlayerPanel : public MovieClip {
public:
    static constexpr double PICTURE_SIZE = 65;

    enum class Period { Week, Month };
    struct Result {
        double profit = 0;
        double investment = 0;
    };

    PlayerPanel();

    void showName(const std::string& name);
    void showName(const UserModel& player);
    void showLevel(int levelId);
    void showExperience(int xp);
    void showShield(int levelId);
    /// The sum of what was sold in the period and what is still open.
    void showResult(Period period, Result sold, Result open);

    Ref<Sprite> pictureHolder() const { return child<Sprite>("icon_container"); }

private:
    static int levelNumberOf(int levelId);

    Ref<DisplayObject> m_shield;
};

} // namespace vq
