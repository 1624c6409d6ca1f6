#include "social/SocialRows.h"

#include "core/text/CurrencyFormater.h"
#include "store/StoreCommands.h"

namespace vq {

std::string fullNameOf(const Value& row) {
    return row["first_name"].toText() + " " + row["last_name"].toText();
}

std::vector<std::string> columnOf(const std::vector<Value>& rows, std::string_view key) {
    std::vector<std::string> column;
    for (const Value& row : rows)
        column.push_back(row[key].toText());
    return column;
}

std::string totalAssetsText(const Value& row) {
    return CurrencyFormater::format(row["totalAssets"].toNumber(), "$");
}

void showPortfolioOf(const Value& row) {
    const auto player = make<UserModel>();
    player->intId = row["accountId"].toText();
    player->xp = row["currentXp"].toInt();
    player->extId = row["extId"].toText();
    player->firstName = row["first_name"].toText();
    player->lastName = row["last_name"].toText();
    player->level = row["level"].toInt();
    player->profileImg = row["pic_square"].toText();
    player->totalAssets = row["totalAssets"].toNumber();
    make<LocalActionShowPortfolio>(player, ClearAllPopups::Yes);
}

} // namespace vq
