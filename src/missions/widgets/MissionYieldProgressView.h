#pragma once

#include "missions/model/MissionTaskVO.h"
#include "runtime/display/Sprite.h"
#include "runtime/tween/Property.h"

namespace vq {

class Logo;
class MissionBillsJar;
class MissionButtonWithLabel;
class TextField;

/// One task of a yield mission: its goal, the position's result, a jar that fills, and a sell button at the goal.
class MissionYieldProgressView : public Sprite {
public:
    static constexpr const char* GOAL_TYPE_COINS = TaskQuantifierVO::TYPE_EARNED_COINS;
    static constexpr const char* GOAL_TYPE_CHANGE = TaskQuantifierVO::TYPE_YIELD;

    MissionYieldProgressView();

    /// The figures count from those that are shown, except the first time.
    void update(TaskState state, const std::string& goalType, int goal, const std::string& buyTradeObjectName = "",
                const std::string& logoPath = "", double current = 0, double progress = 0);

    void setGoalLabel(std::string text);
    void setCurrentLabel(std::string text);
    void setSellButtonLabel(std::string text);
    void setBuyAssetLabel(std::string text) { m_buyAssetLabel = std::move(text); }
    void setBuyAssetPrefix(std::string text) { m_buyAssetPrefix = std::move(text); }
    /// Shows the prefix and the name, or for no name the buy-asset label.
    void setBuyTradeObjectName(const std::string& name);

    double goalValue() const { return m_goalValue; }
    void setGoalValue(double value);
    double currentValue() const { return m_currentValue; }
    void setCurrentValue(double value);
    /// Decides how the figures are written. A change cuts both to whole numbers.
    const std::string& goalType() const { return m_goalType; }
    void setGoalType(const std::string& type);

    bool sellButtonVisible() const { return m_sellButtonVisible; }
    void setSellButtonVisible(bool visible);

private:
    void buildBoxes();
    void buildTexts();
    void buildSellButton();
    void countTo(Property figure, double value);

    Ref<TextField> m_goalLabel;
    Ref<TextField> m_goalField;
    Ref<TextField> m_currentLabel;
    Ref<TextField> m_currentField;
    Ref<TextField> m_buyLabel;
    Ref<Logo> m_logo;
    Ref<MissionBillsJar> m_jar;
    Ref<MissionButtonWithLabel> m_sellButton;

    double m_goalValue = NOT_A_NUMBER;
    double m_currentValue = NOT_A_NUMBER;
    std::string m_goalType;
    bool m_sellButtonVisible = false;
    std::string m_buyAssetLabel;
    std::string m_buyAssetPrefix;
};

} // namespace vq
