#pragma once

#include "ui/views/BaseView.h"

namespace vq {

// What the lead form and its thank-you popup have in common.

inline constexpr Size LEAD_CONTENT_SIZE{686, 488};
inline constexpr double LEAD_FRAME_GAP = 10;

/// The background, with a caption across its top.
Ref<BaseView> makeLeadContent(std::string caption, double captionSize);

/// The big button at the bottom centre.
void addLeadButton(Sprite& content, std::string htmlLabel, const Listener& onClick);

} // namespace vq
