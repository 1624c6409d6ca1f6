#pragma once

namespace vq {

class BaseView;

/// Makes the view the teal panel that popups put their content on, with a faint skyline along its bottom.
void addPopupBackdrop(BaseView& panel, double skylineX = 0);

} // namespace vq
