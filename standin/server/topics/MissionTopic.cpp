#include "standin/server/Call.h"
#include "standin/server/topics/Topics.h"

namespace vq::standin {
namespace {

Json noMissions(Call&) {
    return Json::array();
}

Json startMission(Call&) {
    throw Refusal(PROCESSING_FAILED, "There is no such mission.");
}

} // namespace

void addMissionTopic(Game& game) {
    game.handlers[ALL_MISSIONS] = noMissions;
    game.handlers[ACTIVE_MISSIONS] = noMissions;
    game.handlers[START_MISSION] = startMission;
}

} // namespace vq::standin
