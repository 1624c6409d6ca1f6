#pragma once

#include "effects/fireworks/FireworkShow.h"
#include "runtime/art/MovieClip.h"

namespace vq {

class SimpleButton;

/// The backdrop of the level-up popup, 760 by 626: a card with a sun, a holder for the shield, a close button and an
/// area for fireworks. Everything stands still until it is started.
class LevelUp : public MovieClip, public FireworkShow {
public:
    /// The sun's rays and the shield's shine.
    void startShieldAnimation();
    void stopShieldAnimation();

    Ref<SimpleButton> closeBtn() const;
    /// Empty, for a shield picture of 270 by 160.
    Ref<Sprite> shieldImg() const { return child<Sprite>("shieldContainer.shieldImg"); }
    Ref<MovieClip> shine() const { return child<MovieClip>("shieldContainer.shine"); }
    Ref<MovieClip> raysMc() const { return child<MovieClip>("SunMcProxy.RaysMc"); }
    Ref<DisplayObject> maskMc() const { return child("SunMcProxy.MaskMc"); }

    /// A new record with the keys of both; the given value wins.
    static Value overrideDefaults(const Value& defaults, const Value& given);

protected:
    explicit LevelUp(std::string_view symbolName);

private:
    void initSun();
};

/// The web layout's backdrop.
class AssetLevelUpBack : public LevelUp {
public:
    AssetLevelUpBack() : LevelUp("AssetLevelUpBack") {}
};

/// The device layout's backdrop, which is complete without the turning rays.
class AssetLevelUpBack2 : public LevelUp {
public:
    AssetLevelUpBack2() : LevelUp("AssetLevelUpBack2") {}
};

} // namespace vq
