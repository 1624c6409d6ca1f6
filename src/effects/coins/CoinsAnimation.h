#pragma once

#include "runtime/display/Sprite.h"

namespace vq {

class CoinAnimated;

/// A stream of coins that flies from where a reward was won to the toolbar. It starts at once, and removes itself from
/// the layer that the caller puts it in when the last piece has landed. It plays no sound and sends no notice.
class CoinsAnimation : public Sprite {
public:
    /// Where the toolbar shows coins and experience.
    static constexpr Point COINS_TARGET{225, 30};
    static constexpr Point XP_TARGET{480, 32};

    /// Whether the layer is in the stage's coordinates, or is scaled with the main view.
    enum class Layer { OnStage, InMainView };

    /// `from` is in the layer's coordinates, `to` in design pixels of the main view. At least one piece flies.
    CoinsAnimation(Point from, Point to, double flightSeconds = 3, int amount = 10, Layer layer = Layer::OnStage);

protected:
    void start() override;
    /// The symbol of one piece.
    virtual const char* getIconCls() const { return "CoinCls"; }

private:
    void spawn();
    void handleLanded(CoinAnimated& piece);
    void removeWhenEmpty();

    Point m_from;
    Point m_to;
    double m_time;
    int m_amount;
};

/// The same effect with experience stars.
class XPStarsAnimation : public CoinsAnimation {
public:
    using CoinsAnimation::CoinsAnimation;

protected:
    const char* getIconCls() const override { return "StarsCls"; }
};

} // namespace vq
