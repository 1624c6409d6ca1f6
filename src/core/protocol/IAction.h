#pragma once

#include "runtime/base/Callback.h"
#include "runtime/base/Error.h"
#include "runtime/base/Value.h"

namespace vq {

/// What server requests share with the social-network and page commands. Those who implement it are `Object`s, so a
/// `Ref<IAction>` holds either.
class IAction {
public:
    virtual void dispose() = 0;
    virtual void cancel() = 0;
    virtual void send() = 0;

    virtual ErrorCallback errorCB() const = 0;
    virtual void setErrorCB(const ErrorCallback& callback) = 0;
    virtual Callback sucsessCB() const = 0;
    virtual void setSucsessCB(const Callback& callback) = 0;

    virtual std::string state() const = 0;
    virtual Value requestData() const = 0;
    virtual std::string type() const = 0;

protected:
    ~IAction() = default;
};

} // namespace vq
