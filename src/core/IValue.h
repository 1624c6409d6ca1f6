#pragma once

namespace vq {

/// A control that holds a position. Whoever implements it is an `EventDispatcher`, and sends "change" when it moves.
class IValue {
public:
    /// A fraction of the range.
    virtual double value() const = 0;
    virtual void setValue(double value) = 0;
    /// Whether a value from outside is taken now.
    virtual bool allowSetValue() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual bool enabled() const = 0;

protected:
    ~IValue() = default;
};

} // namespace vq
