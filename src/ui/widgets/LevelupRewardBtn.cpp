/*
 * Puts a reward clip on show and looks for its optional shine, which stays stopped and hidden
 * until startShine plays it. A clip without a shine is accepted, and startShine then does nothing.
 */
#include "ui/widgets/LevelupRewardBtn.h"

namespace vq {

LevelupRewardBtn::LevelupRewardBtn(Ref<MovieClip> clip)
    : m_clip(addChild(clip)), m_shine(clip->findChild<MovieClip>("shine")) {
    if (!m_shine)
        return;
    m_shine->stop();
    m_shine->setVisible(false);
    const auto streak = m_shine->findChild("ShineMc");
    const auto mask = m_shine->findChild("MaskMc");
    if (streak && mask) {
        // As in Flash, a mask's soft edges count only when both sides are cached as bitmaps.
        streak->setCacheAsBitmap(true);
        mask->setCacheAsBitmap(true);
        streak->setMask(mask);
    }
}

void LevelupRewardBtn::addImg(Ref<DisplayObject> picture) {
    if (picture)
        m_clip->addChild(picture);
}

void LevelupRewardBtn::startShine() {
    if (!m_shine)
        return;
    m_shine->play();
    m_shine->setVisible(true);
}

} // namespace vq
