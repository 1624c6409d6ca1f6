#pragma once

namespace vq {

/// Something that can be told to let go of all it holds.
class IDisposable {
public:
    virtual void dispose() = 0;

protected:
    ~IDisposable() = default;
};

} // namespace vq
