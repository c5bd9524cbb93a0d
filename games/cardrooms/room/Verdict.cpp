/*
 * Turns a result reply into a sound and a toast; codes other than 102 and 103 give neither.
 */
#include "games/cardrooms/room/Verdict.h"

#include "core/AudioManager.h"
#include "core/CommonUtil.h"
#include "engine/Numbers.h"

Verdict Verdict::of(const RoomBetResult& result, Settled settled, const QString& winWords) {
    // A 103 reply with win_amount 20 is a win under LostUnlessPaid and a loss under AlwaysLost.
    const bool paid = settled == Settled::LostUnlessPaid && result.win_amount > 0;
    if (result.code == 102 || (result.code == 103 && paid))
        return {Won, winWords + floatText(result.win_amount)};
    if (result.code == 103)
        return {Lost, "Better Luck Next Time, You Lost " + floatText(result.diff_amount)};
    return {};
}

void Verdict::announce() const {
    if (kind == Won)
        AudioManager::Instance->PlayWinSound();
    else if (kind == Lost)
        AudioManager::Instance->PlayLoseSound();
    if (!toast.isEmpty())
        CommonUtil::ShowToast(toast);
}
