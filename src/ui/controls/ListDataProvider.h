#pragma once

#include "runtime/base/Value.h"
#include "ui/controls/IListProvider.h"

namespace vq {

/// The base of the cells that a ListDataProvider makes. A subclass may give its length as `static constexpr HEIGHT`.
class ListItemRenderer : public BaseView {
public:
    static constexpr double HEIGHT = 30;

    using BaseView::BaseView;

    /// Called last, when the two fields below have been set.
    virtual void setData(const Value& data) = 0;

    /// What it is called with is agreed between the cell and the provider's owner.
    Callback clickCB;
    /// The provider puts its lexiconGroupItem in front of this.
    std::string lexiconGroup;
};

/// A class of cells: `ItemRenderer::of<GiftRow>()`.
struct ItemRenderer {
    Ref<ListItemRenderer> (*create)() = nullptr;
    double height = ListItemRenderer::HEIGHT;

    template <class T>
    static ItemRenderer of() {
        return {[]() -> Ref<ListItemRenderer> { return make<T>(); }, T::HEIGHT};
    }
};

/// Provides a new cell for each item of a list Value. It tells no List of a change: call the List's refresh().
class ListDataProvider : public Object, public IListProvider {
public:
    explicit ListDataProvider(ItemRenderer itemRenderer = {}, Value source = Value::list());

    void setItemRenderer(ItemRenderer renderer) { m_itemRenderer = renderer; }
    /// Shared with whoever gave it.
    const Value& source() const { return m_source; }
    void setSource(Value source) { m_source = std::move(source); }
    void setClickCallback(const Callback& callback) { m_clickCallback = callback; }
    const std::string& lexiconGroupItem() const { return m_lexiconGroupItem; }
    void setLexiconGroupItem(std::string group) { m_lexiconGroupItem = std::move(group); }

    Ref<BaseView> cellForPosition(int index) override;
    int totalCells() const override { return m_source.size(); }
    double cellAspect() const override { return m_itemRenderer.height; }

    /// These two return the new length.
    int push(Value item);
    int unshift(Value item);
    /// These three return what they removed. A negative start counts from the end.
    Value pop();
    Value shift();
    Value splice(int start, int removeCount, const std::vector<Value>& inserted = {});

private:
    ItemRenderer m_itemRenderer;
    Value m_source;
    Callback m_clickCallback;
    std::string m_lexiconGroupItem;
};

} // namespace vq
