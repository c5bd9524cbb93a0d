/*
 * Plays a scripted tutorial on a mock board: scores, cells and die values are fixed and no game
 * rules run. begin resets everything and enters the first step, and Next_FTUE sets up each
 * following one. Steps that wait for the die or a token raise a flag that blocks Next_FTUE until
 * rollDie or tapToken clears it. EndTutorial closes the tutorial and hands the match given to
 * begin on to finished.
 */
#include "games/ludo/FTUEManagerOffline.h"

#include "engine/platform/Preferences.h"

namespace {

// Each list holds one message per step, in step order, so the texts must keep in line with the
// cases in Next_FTUE.
const QStringList TutorialMessages{
    "Tap the die to roll it",
    "Every cell a token walks is a point. Tap the token to move it",
    "The clock shows how long the match lasts",
    "Land on an opponent to capture it",
    "A capture wins 5 points, and the opponent loses the cells it walked",
    "Reaching home with a token will score points as well",
    "When the clock runs out, the highest score wins",
    "With equal scores, the token furthest along breaks the tie",
};
const QStringList TutorialMessagesForNumberMode{
    "Each turn plays the next number of your strip",
    "Every cell a token walks is a point. Tap the token to move it",
    "You have 24 moves: the counter shows how many are left",
    "Land on an opponent to capture it",
    "A capture wins 5 points, and the opponent loses the cells it walked",
    "Reaching home with a token will score points as well",
    "When the moves run out, the highest score wins",
    "With equal scores, the token furthest along breaks the tie",
};
const QStringList TutorialMessagesForClassicMode{
    "Tap the die to roll it: a 6 brings a token out", "Tap the token to move it",
    "Stars are safe: nobody can capture you there",   "Land on an opponent to send it back to its yard",
    "A capture also gives you another turn",          "Reaching home with a token will help win game",
    "Bring all four tokens home first to win",        "Good luck!",
};

QString keyOf(const QString& mode) {
    return mode == "DICE" ? "diceFTUE" : mode == "NUMBER" ? "numberFTUE" : "classicFTUE";
}

} // namespace

QStringList FTUEManagerOffline::messages() const {
    return mode == "DICE"     ? TutorialMessages
           : mode == "NUMBER" ? TutorialMessagesForNumberMode
                              : TutorialMessagesForClassicMode;
}

void FTUEManagerOffline::begin(const DashBoardManagerOffline::Choice& match) {
    match_ = match;
    value = match.fee;
    isFromPassNPlay = match.passAndPlay;
    mode = match.mode;
    TutorialIndex = 0;
    // These three flags have to be cleared before Next_FTUE below, which returns at once while one
    // of them is set.
    tokenToTap = false;
    dieToTap = false;
    rolling = false;
    Score_Txt = "0";
    OpponentScore_Txt = "0";
    ownCell = 0;
    opponentShown = false;
    Plus56PointsMessage = false;
    tieBreakerUI = false;
    lastStep = false;
    shown = true;
    Next_FTUE();
}

void FTUEManagerOffline::Set_TutorialMessage() {
    // The index counts from 1 and has already been raised, so step 1 shows entry 0. An index
    // beyond the list gives an empty text.
    TutorialTextMessage = messages().value(TutorialIndex - 1);
    // Written from the first step on, so a tutorial left halfway is not due again.
    Preferences::Instance->set(keyOf(mode), "false");
}

void FTUEManagerOffline::Next_FTUE() {
    if (!shown || tokenToTap || dieToTap || rolling || TutorialIndex >= steps)
        return;
    TutorialIndex = TutorialIndex + 1;
    Set_TutorialMessage();
    switch (TutorialIndex) {
    case 1:
        dieValue = 0;
        // Number mode has no die to tap, so its first step can be passed straight away.
        dieToTap = mode != "NUMBER";
        break;
    case 2:
        ownCell = 0;
        tokenToTap = true;
        break;
    case 5:
        Score_Txt = "40";
        OpponentScore_Txt = "46";
        ownCell = 3;
        opponentShown = true;
        tokenToTap = true;
        break;
    case 6:
        Score_Txt = "60";
        OpponentScore_Txt = "46";
        ownCell = 4;
        tokenToTap = true;
        break;
    case 8:
        Score_Txt = "100";
        OpponentScore_Txt = "100";
        Plus56PointsMessage = false;
        tieBreakerUI = true;
        lastStep = true;
        break;
    default: break;
    }
}

void FTUEManagerOffline::rollDie() {
    if (!dieToTap)
        return;
    dieToTap = false;
    rolling = true;
    emit played("dice");
    // While the die rolls, rolling holds back Next_FTUE; it must be cleared before the call here,
    // or step 2 would never open. The result is always 3, matching the three cells and the score
    // of 3 in Step2TokenClick.
    after(0.44s, [this] {
        rolling = false;
        dieValue = 3;
        Next_FTUE();
    });
}

void FTUEManagerOffline::tapToken() {
    if (!tokenToTap)
        return;
    // Cleared before the step runs, so a second tap does nothing and the delayed Next_FTUE is let
    // through.
    tokenToTap = false;
    switch (TutorialIndex) {
    case 2: return Step2TokenClick();
    case 5: return Step5TokenClick();
    case 6: return Step6TokenClick();
    default: break;
    }
}

void FTUEManagerOffline::Step2TokenClick() {
    // No timer follows here, unlike in steps 5 and 6: step 3 waits for an outside call of
    // Next_FTUE.
    ownCell = 3;
    Score_Txt = "3";
    emit played("step");
}

void FTUEManagerOffline::Step5TokenClick() {
    ownCell = 6;
    opponentShown = false;
    Score_Txt = "49";
    OpponentScore_Txt = "37";
    emit played("kill");
    after(1s, [this] { Next_FTUE(); });
}

void FTUEManagerOffline::Step6TokenClick() {
    ownCell = 9;
    Plus56PointsMessage = true;
    // Step 6 began at 60, and the 56 points for reaching home make 116.
    Score_Txt = "116";
    emit played("home");
    after(1.5s, [this] { Next_FTUE(); });
}

void FTUEManagerOffline::EndTutorial() {
    Preferences::Instance->set(keyOf(mode), "false");
    // With shown off, a Next_FTUE still waiting on a timer returns without effect.
    shown = false;
    if (finished)
        finished(match_);
}
