/*
 * Declares a clickable tile that shows one gift package and reports it through a callback.
 */
#pragma once

#include "data/model/GiftPackageVO.h"
#include "ui/views/BaseView.h"

namespace vq {

class TextField;

/// The tile of a gift package.
class GiftPackageRenderer : public BaseView {
public:
    static constexpr double WIDTH = 262;

    GiftPackageRenderer();

    const Ref<GiftPackageVO>& data() const { return m_data; }
    void setData(const Ref<GiftPackageVO>& data);

    // The prefix of the label's key. It is read in setData, so it must be set before that call.
    std::string lexiconGroup = "GiftItem.";
    Handler<const Ref<GiftPackageVO>&> clickCB;

private:
    Ref<GiftPackageVO> m_data;
    Ref<Sprite> m_icon;
    Ref<TextField> m_description;
    Ref<TextField> m_clickHere;
};

} // namespace vq
