#pragma once

#include "runtime/base/Object.h"

namespace vq {

class MissionVO;

/// Whether the environment has switched the missions on.
bool areMissionsEnabled();

/// Asks for the missions panel to be opened or folded. Does nothing while the missions are switched off.
class LocalActionShowHideMissions : public Object {
public:
    explicit LocalActionShowHideMissions(bool shown) : m_shown(shown) {}

protected:
    void start() override;

private:
    bool m_shown;
};

/// Does nothing when the mission has no such task, or no position counts toward it. A refusal is only logged.
void sellPositionOfTask(const MissionVO& mission, int taskIndex);

} // namespace vq
