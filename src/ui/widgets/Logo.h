#pragma once

#include "ui/views/BaseView.h"

namespace vq {

class BitmapData;

/// A remote picture, fitted and centred in a box. Fires Event::COMPLETE when it shows; a failed load shows nothing.
class Logo : public BaseView {
public:
    /// Without a size, set one before the picture arrives.
    explicit Logo(const std::string& path = "", double width = -1, double height = -1, int padding = 0);

    /// The full address. A new one removes the picture at once; an empty one loads nothing.
    const std::string& path() const { return m_path; }
    void setPath(const std::string& path);
    int padding() const { return m_padding; }
    void setPadding(int padding) { m_padding = padding; }

    /// Null until it has arrived.
    const Ref<DisplayObject>& picture() const { return m_picture; }

private:
    void showPicture(Ref<BitmapData> data);

    std::string m_path;
    Ref<DisplayObject> m_picture;
    int m_padding;
    int m_loadsStarted = 0;
};

} // namespace vq
