#pragma once

#include "runtime/base/Object.h"
#include "runtime/base/Value.h"

namespace vq {

/// Whether a trade object's exchange is open, and for how long.
class ExchangeVO : public Object {
public:
    static constexpr int ENTITY_TYPE = 27;

    /// Takes an exchange record; any other record changes nothing.
    void update(const Value& record);

    /// Seconds to the next opening or closing, as last received.
    int nextStatus() const { return m_nextStatus; }
    void setNextStatus(int seconds);

    /// Whole seconds to the next opening or closing from now.
    int nextStatusReal() const;

    int id = -1;
    int status = -1; ///< 0 while closed.

private:
    int m_nextStatus = -1;
    double m_nextStatusSetAtMs = 0;
};

} // namespace vq
