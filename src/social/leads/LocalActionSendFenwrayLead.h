#pragma once

#include "runtime/base/Callback.h"
#include "runtime/base/Error.h"
#include "runtime/base/Value.h"

namespace vq {

/// Posts a lead to the capture form, and then tells the affiliate tracker. One of the two callbacks runs.
class LocalActionSendFenwrayLead : public Object {
public:
    /// The error when only the tracker failed: the lead itself has arrived.
    class TrackerError : public Error {
    public:
        using Error::Error;
    };

    LocalActionSendFenwrayLead(const Value& userData, const Task& complete, const ErrorCallback& error);

private:
    void notifyTracker();
    void handleTrackerError(const Error& error);

    Task m_complete;
    ErrorCallback m_error;
};

} // namespace vq
