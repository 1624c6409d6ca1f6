#pragma once

#include "ui/controls/ListDataProvider.h"

namespace vq {

class TextField;

/// A friend's row in the selector, with a plus or, when the friend is chosen, a minus. A click reports the record.
class UserWithCBItemRender : public ListItemRenderer {
public:
    static constexpr double HEIGHT = 30;

    explicit UserWithCBItemRender(double width = NOT_A_NUMBER, double height = NOT_A_NUMBER);

    const Value& data() const { return m_data; }
    void setData(const Value& data) override;
    void setChecked(bool checked);

private:
    void fitName(double width);

    Value m_data;
    Ref<Sprite> m_mark;
    Ref<TextField> m_name;
};

} // namespace vq
