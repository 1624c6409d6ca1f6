#pragma once

#include "core/ObjectUtils.h"
#include "runtime/display/DisplayObject.h"

namespace vq {

/// Copies of records and of views.
class GeneralUtils {
public:
    GeneralUtils() = delete;

    static Value clone(const Value& source) { return ObjectUtils::clone(source); }

    /// A new view of the same class that is placed, tinted and filtered alike, without the children and the drawing.
    template <class View>
    static Ref<View> DuplicateDisplayObject(const View& target) {
        const Ref<View> copy = make<View>();
        copy->setMatrix(target.matrix());
        copy->setAlpha(target.alpha());
        copy->setColorTransform(target.colorTransform());
        copy->setFilters(target.filters());
        copy->setCacheAsBitmap(target.cacheAsBitmap());
        copy->setScale9Grid(target.scale9Grid());
        return copy;
    }
};

} // namespace vq
