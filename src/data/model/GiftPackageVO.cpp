/*
 * Reads a gift package from its record, whose keys "packageId" and "typeId" fill the fields id and
 * type.
 */
#include "data/model/GiftPackageVO.h"

#include "data/model/Records.h"

#include <fmt/format.h>

namespace vq {

GiftPackageVO::GiftPackageVO(const Value& record) {
    if (!hasEntityType(record, ENTITY_TYPE))
        return;
    readField(record, "packageId", id);
    readField(record, "typeId", type);
    readField(record, "amount", amount);
    readField(record, "description", description);
}

std::string GiftPackageVO::toString() const {
    // Package 7 of type 1 with amount 50 reads "[GiftPackage7, 1, 50]".
    return fmt::format("[GiftPackage{}, {}, {}]", id, type, amount);
}

} // namespace vq
