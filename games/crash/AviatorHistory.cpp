/*
 * Loads the three lists of the crash screen, each through its own request and routine. Both bet
 * lists share one loader and are rebuilt whole, while the strip of crash points has a fixed length
 * and is overwritten label by label.
 */
#include "games/crash/AviatorHistory.h"

#include "account/SpriteManager.h"
#include "core/APIManager.h"
#include "engine/Numbers.h"
#include "engine/Random.h"
#include "games/crash/AviatorConfig.h"

namespace {

/// One of the server's avatars, never its last one; none while fewer than two have arrived.
QVariant anyAvatar() {
    const QVariantList avatars = SpriteManager::Instance->avatar;
    if (avatars.size() < 2)
        return {};
    return avatars[Random::Instance->range(0, static_cast<int>(avatars.size()) - 1)];
}

/// One row; another player's row gets an avatar at random.
AviatorAllHistoryPrefab SetText(const AviatorgamehistorGameData& bet, bool isAll) {
    // In the player's own list every row is theirs without a look at the id; in the list of all
    // bets the id decides.
    const bool mine = !isAll || bet.user_id == Configuration::GetId();
    return {.name = bet.name,
            .amount = bet.amount,
            .winning_amount = bet.winning_amount,
            .avatar = mine ? QVariant() : anyAvatar(),
            .paid = parseNumber(bet.winning_amount).value_or(0) > 0,
            .mine = mine};
}

// The lower bounds are inclusive: 1.99 is tier 0, 2 and 9.99 are tier 1, and 10 is tier 2. Text
// that is no number counts as 0.
int tierOf(const QString& multiplier) {
    const double value = parseNumber(multiplier).value_or(0);
    return value >= 10 ? 2 : value >= 2 ? 1 : 0;
}

} // namespace

AviatorHistory::AviatorHistory() {
    // The strip starts with nine empty labels. loadBlasts only changes labels that exist, so
    // without these it would stay empty.
    last_blasts.reset(QList<LastBlast>(shownBlasts));
}

void AviatorHistory::enable() {
    GetGameHistory();
    GetBlastHistory();
}

void AviatorHistory::refresh() {
    GetBlastHistory();
    GetGameHistory();
    GetMyGameHistory();
}

void AviatorHistory::GetGameHistory() {
    // Each list keeps its own routine, so loading one again does not disturb the other two.
    all_ = loadBets(true);
}

void AviatorHistory::GetMyGameHistory() {
    my_ = loadBets(false);
}

void AviatorHistory::GetBlastHistory() {
    blasts_ = loadBlasts();
}

Task<> AviatorHistory::loadBets(bool everybody) {
    const auto reply = co_await APIManager::Instance->Post<AvaitorGameHistoryDataList>(
        everybody ? AviatorConfig::AviatorGameHistory : AviatorConfig::AviatorMyHistory,
        Configuration::player());
    QList<AviatorAllHistoryPrefab> rows;
    for (const AviatorgamehistorGameData& bet : reply.game_data)
        rows += SetText(bet, everybody);
    // The count shown is that of the rows received, and an answer without bets empties the list.
    if (everybody) {
        all_bet_amount = QString::number(rows.size());
        all_history.reset(rows);
    } else {
        my_history.reset(rows);
    }
}

Task<> AviatorHistory::loadBlasts() {
    const auto reply = co_await APIManager::Instance->Post<AviatorBlastRoot>(AviatorConfig::AviatorHistory,
                                                                             Configuration::player());
    if (reply.code != Success)
        co_return;
    // A label without a row of its own keeps its text.
    QList<LastBlast> labels = last_blasts.all();
    // Bounded by both lists: four crash points change labels 0 to 3 and leave 4 to 8 as they were,
    // and points beyond the ninth are ignored.
    for (int index = 0; index < labels.size() && index < reply.game_data.size(); ++index) {
        const QString& crash = reply.game_data[index].blast_time;
        labels[index] = {.text = crash, .tier = tierOf(crash)};
    }
    last_blasts.refresh(labels);
}
