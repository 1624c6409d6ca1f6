#pragma once

#include "data/model/GiftVO.h"
#include "ui/controls/ListDataProvider.h"

namespace vq {

/// The row of a received gift. Its buttons call `clickCB` with a record of the "gift" and the "action" to be sent, and
/// then take no taps until the row shows a gift again, so that one tap makes one request.
class GiftRenderer : public ListItemRenderer {
public:
    static constexpr double HEIGHT = 88;

    GiftRenderer();

    const Ref<GiftVO>& data() const { return m_gift; }
    /// Takes a `GiftVO`.
    void setData(const Value& data) override;

private:
    void buildPicture();
    /// Returns the left edge of the buttons.
    double buildButtons();
    double addActionButton(const Ref<DisplayObject>& button, double right, int action);
    std::string senderName() const;
    /// The sentence in the forms of its figure.
    std::vector<std::string> description() const;

    Ref<GiftVO> m_gift;
};

} // namespace vq
