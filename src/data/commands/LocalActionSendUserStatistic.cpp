/*
 * Compares the player's latest figures with those of the previous poll and records the ones that
 * differ.
 */
#include "data/commands/LocalActionSendUserStatistic.h"

#include "core/config/Constants.h"
#include "core/stats/URecorderWrapper.h"
#include "data/model/Model.h"

namespace vq {

namespace {

void sendIfChanged(const char* key, const char* name, double unit = 1) {
    const Model& model = Model::shared();
    const double current = model.data()[key].toNumber();
    // With no previous figure the comparison is against not-a-number, which equals nothing, so the
    // first value goes out. The unit scales only what is sent.
    if (current != model.previousData()[key].numberOr(NOT_A_NUMBER))
        URecorderWrapper::saveMeta(name, current / unit);
}

} // namespace

void LocalActionSendUserStatistic::start() {
    sendIfChanged("currentXp", "score");
    sendIfChanged("totalValue", "Total Assets");
    sendIfChanged("coins", "Cash Balance");
    sendIfChanged("currentLeverage", "Power Play", Constants::SERVER_CLIENT_LEVERAGE_RATIO);
}

} // namespace vq
