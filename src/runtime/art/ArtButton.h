#pragma once

#include "runtime/display/SimpleButton.h"

namespace vq {

struct ArtNode;

/// A four-state button built from art. Internal to the runtime.
class ArtButton : public SimpleButton {
public:
    explicit ArtButton(const ArtNode& art);

protected:
    Rect measureBounds() const override;

private:
    const ArtNode& m_art;
};

} // namespace vq
