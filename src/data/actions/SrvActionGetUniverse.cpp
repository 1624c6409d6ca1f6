/*
 * Asks for the parts of the game world in one composite request and turns the replies into a tree.
 * The raw replies are first gathered by request type and checked; then the base class processes
 * them, and `UniverseBuilder` builds the tree from the result. A fault found by the check ends the
 * load before either of these steps.
 */
#include "data/actions/SrvActionGetUniverse.h"

#include "data/actions/GiftRequests.h"
#include "data/actions/MakeLazy.h"
#include "data/actions/MissionRequests.h"
#include "data/actions/PortfolioRequests.h"
#include "data/actions/SessionRequests.h"
#include "data/actions/SideGameRequests.h"
#include "data/actions/UniverseBuilder.h"
#include "data/actions/WorldRequests.h"
#include "data/model/EvolutionVO.h"
#include "data/model/Records.h"

#include <algorithm>

namespace vq {

namespace {

constexpr int TRADE_OBJECT_CATALOGUE = 1;

// `findFault` looks the parts up by the type name of these requests, so a member that is removed
// or renamed here must be changed there too.
ActionList members() {
    const std::vector<int> noIds;
    return {
        makeLazy<SrvActionGetVolitileUserDetails>(),
        makeLazy<SrvActionGetLevelList>(),
        makeLazy<SrvActionGetWorldList>(),
        makeLazy<SrvActionGetGeoLocationList>(),
        makeLazy<SrvActionGetCategoryList>(),
        makeLazy<SrvActionGetAllMissions>(),
        makeLazy<SrvActionGetUserAccount>(""),
        makeLazy<SrvActionGetTradingObjectList>(TRADE_OBJECT_CATALOGUE),
        makeLazy<SrvActionPortfolioList>(noIds, 0, 0, noIds),
        makeLazy<SrvActionGetLastSessionData>(),
        makeLazy<SrvActionGetDailyBonus>(),
        makeLazy<SrvActionGetGiftPackages>(),
        makeLazy<SrvActionGetSideGames>(),
    };
}

/// What keeps a world from being built of these parts; empty when nothing does.
std::string findFault(const Value& parts) {
    for (const char* list : {"SrvActionGetLevelList", "SrvActionGetWorldList", "SrvActionGetGeoLocationList",
                             "SrvActionGetCategoryList", "SrvActionGetTradingObjectList", "SrvActionGetDailyBonus"}) {
        // An empty list passes this test; only the level list must also hold a certain row, which
        // is checked below.
        if (!parts[list].isList())
            return std::string("The game world lacks the list of ") + list;
    }
    const Value levelId = parts["SrvActionGetVolitileUserDetails"]["levelId"];
    // As the levels' model reads it: a row that is no level record gives no level.
    const auto isPlayersLevel = [&](const Value& level) {
        return hasEntityType(level, EvolutionVO::ENTITY_TYPE) && level["id"].looselyEquals(levelId);
    };
    // The id must read as a number first, so a missing id cannot match a row that lacks one too. A
    // player of level 7 with a list of levels 1 to 6 is a fault.
    if (!readsAsNumber(levelId) || std::ranges::none_of(rowsOf(parts["SrvActionGetLevelList"]), isPlayersLevel))
        return "The game world lacks the player's level";
    return "";
}

} // namespace

SrvActionGetUniverse::SrvActionGetUniverse(const Callback& success, const ErrorCallback& error)
    : SrvCompositeAction(members(), success, error) {}

Value SrvActionGetUniverse::processDataOrNull(const Value& data) {
    // The members' own hooks fill models, so the parts are checked before they run.
    if (data.isList() && std::ranges::none_of(data.items(), isFailure)) {
        // Replies that are no list, or that include a failure, skip this check and go straight to
        // the base class.
        if (const std::string fault = findFault(unprocessedParts(data)); !fault.empty()) {
            // The empty return value carries no reason, so the fault is stored first.
            setPendingError(Error(fault));
            return {};
        }
    }
    const Value parts = SrvCompositeAction::processDataOrNull(data);
    // Without processed parts no tree is built and no portfolio update is asked for.
    if (!parts)
        return {};
    Value tree = UniverseBuilder(parts).build();
    make<SrvActionUpdatePortfolio>(); // Finds the bonus games that are still running.
    return tree;
}

// Pairs replies with requests by position: the first reply belongs to the first entry of
// `requestList()`, and so on. The two must keep the same order, or a part lands under another
// request's name.
Value SrvActionGetUniverse::unprocessedParts(const Value& replies) const {
    const Value parts = Value::record();
    int index = 0;
    for (const auto& request : requestList())
        parts.set(request->type(), replies[index++][KEY_RESPONSE]);
    return parts;
}

} // namespace vq
