/*
 * Keeps the current player's record in the shared configuration, where reader and writer use the
 * same key.
 */
#include "data/model/UserModel.h"

#include "core/config/Config.h"

namespace vq {

Ref<UserModel> UserModel::current() {
    return Config::Instance().getValueFor(Config::KEY_USER_DATA).as<UserModel>();
}

void UserModel::setCurrent(const Ref<UserModel>& player) {
    Config::Instance().addValue(Config::KEY_USER_DATA, player);
}

} // namespace vq
