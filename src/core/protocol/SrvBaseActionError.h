#pragma once

#include "runtime/base/Error.h"
#include "runtime/base/Value.h"

namespace vq {

/// The error of an error reply; its id is the server's code. Time-outs and transport failures are plain `Error`s.
class SrvBaseActionError : public Error {
public:
    using Error::Error;

    /// The error as one of these, or null.
    static const SrvBaseActionError* from(const Error& error) {
        return dynamic_cast<const SrvBaseActionError*>(&error);
    }

    /// The envelope of the request that was refused.
    Value requestData;
    /// Free for a request's error hook to `set`.
    Value extraData = Value::record();
};

} // namespace vq
