#pragma once

#include "runtime/display/Sprite.h"
#include "ui/views/ViewHooks.h"

namespace vq {

class BigWinAnimation;

/// The big-win effect below the toolbar, for six seconds from its making or until it is clicked.
class JackpotWinAnimation : public Sprite, public IDestroyable {
public:
    static constexpr int BIG_WIN_TYPE = 50;
    static constexpr int JACKPOT_TYPE = 100;

    /// The callback is given the overlay, once, when it is over.
    using CloseCallback = Handler<JackpotWinAnimation&>;

    JackpotWinAnimation(double winAmount, int type, CloseCallback onClose);

    /// Lets the digits settle, and ends the overlay a while later.
    void stopAnimation();
    void destroy() override;

private:
    Ref<BigWinAnimation> m_effect;
    CloseCallback m_onClose;
};

} // namespace vq
