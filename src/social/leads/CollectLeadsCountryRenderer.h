#pragma once

#include "ui/controls/ListDataProvider.h"

namespace vq {

class TextField;

/// A row of the country list. A click reports the country.
class CollectLeadsCountryRenderer : public ListItemRenderer {
public:
    explicit CollectLeadsCountryRenderer(double width = 300, double height = HEIGHT);

    const Value& data() const { return m_data; }
    void setData(const Value& data) override;

private:
    Value m_data;
    Ref<TextField> m_name;
};

} // namespace vq
