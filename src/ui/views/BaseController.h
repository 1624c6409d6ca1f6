#pragma once

#include "ui/containers/IControllerContainer.h"
#include "ui/views/BaseView.h"
#include "ui/views/ViewHooks.h"

namespace vq {

/// The base of every screen and popup: a view that knows its container and provides resume() and resign().
class BaseController : public BaseView, public IResumable, public IDestroyable {
public:
    explicit BaseController(double width = NOT_A_NUMBER, double height = NOT_A_NUMBER);

    /// Also reaches the children that are controllers.
    virtual void setRootContainer(IControllerContainer* container);
    /// A controller that is added on top takes this one's container.
    void appendChild(Ref<DisplayObject> child) override;

    void destroy() override {}

protected:
    IControllerContainer* rootContainer() const { return m_rootContainer; }

private:
    Weak<IControllerContainer> m_rootContainer;
};

} // namespace vq
