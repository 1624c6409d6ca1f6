#pragma once

#include "runtime/art/MovieClip.h"

namespace vq {

/// The tile of one level-up reward, over which a shine can pass.
class LevelupRewardBtn : public Sprite {
public:
    /// The clip, usually the symbol "Reward", may have a child "shine" that holds "ShineMc" and its mask "MaskMc".
    explicit LevelupRewardBtn(Ref<MovieClip> clip);

    void addImg(Ref<DisplayObject> picture);
    void startShine();

private:
    Ref<MovieClip> m_clip;
    Ref<MovieClip> m_shine;
};

} // namespace vq
