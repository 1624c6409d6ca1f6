#pragma once

#include "runtime/base/Value.h"

namespace vq {

/// The session-recording service.
class SessionRecorder : public Object {
public:
    struct Project {
        std::string name;
        std::string password;
        int port = 0;
        std::string pageObjectId;
    };

    /// A recorder that has a view of its own puts it on top of the stage.
    virtual void setUp(const Project&) {}
    virtual void saveMeta(const std::string& /*key*/, const Value& /*value*/) {}
    virtual void saveSessionAttribute(const std::string& /*key*/, const Value& /*value*/) {}
    /// The address of the page that hosts the game; "" when there is none.
    virtual std::string referer() const { return ""; }
};

} // namespace vq
