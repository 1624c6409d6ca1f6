#pragma once

#include "runtime/display/Sprite.h"

namespace vq {

/// A jar that fills with bills from the bottom and empties from the top, one bill after the other.
class MissionBillsJar : public Sprite {
public:
    MissionBillsJar();

    double progress() const { return m_progress; }
    /// From 0 to 1. NaN shows no bill.
    void setProgress(double progress);

private:
    class MissionBillsJarBill;

    std::vector<Ref<MissionBillsJarBill>> m_bills;
    double m_progress = 0;
};

} // namespace vq
