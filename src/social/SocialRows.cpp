/*
 * Reads loosely typed rows, finding each field by its name, and turns them into texts, figures on
 * a text field or a player to open. The functions share no state, so they can be called in any
 * order, and they leave the rows unchanged.
 */
#include "social/SocialRows.h"

#include "core/text/FigureForms.h"
#include "core/text/StringUtils.h"
#include "runtime/text/TextField.h"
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

void showTotalAssets(TextField& field, const Value& row) {
    FigureForms::showMoney(field, row["totalAssets"].toNumber(), "$");
}

void showExperience(TextField& field, const Value& row) {
    // The currency is empty, so the forms are bare numbers. " XP" is joined to each form before
    // the field gets them, so the unit counts when the fitting one is chosen.
    const std::vector<std::string> figure =
        FigureForms::currency(row["money"].toNumber(), "", StringUtils::CURRENCY_SIGN_MINUS, StringUtils::ALL_DECIMALS);
    field.setFigure(FigureForms::within(figure, [](const std::string& xp) { return xp + " XP"; }));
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
