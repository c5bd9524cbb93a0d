/*
 * Turns a round's outcome into the values that the 3D table shows. The server's past rounds fill
 * the history; when the ball rests, the result text is set, a new row goes on top of the history
 * and the winning box starts to blink. The win or loss comes in separately and leaves the result
 * alone. `clear` empties the texts and stops the blinking for a new round, while the history
 * stays.
 */
#include "games/roulette/WinSequence.h"

#include "core/AudioManager.h"
#include "engine/Numbers.h"
#include "engine/Toasts.h"
#include "games/roulette/BetSpaces.h"

namespace {

constexpr Seconds winShownTime = 4s;
constexpr qsizetype historyKept = 15;

} // namespace

QString WinSequence::colourOf(const QString& pocket) {
    if (pocket == "00" || pocket == "0")
        return "green";
    const auto number = parseInt(pocket);
    if (!number || *number < 1 || *number > 36)
        return "";
    return roulette::isRed(*number) ? "red" : "black";
}

void WinSequence::ShowHistoryPrediction(const QList<RouletteLastWinning>& past) {
    QVariantList rows;
    for (const RouletteLastWinning& entry : past) {
        // Translated before colourOf is called, which knows "00" but would give "-1" no colour.
        const QString text = entry.winning == "-1" ? "00" : entry.winning;
        rows.append(QVariantMap{{"text", text}, {"colour", colourOf(text)}});
    }
    historyRows = rows;
}

void WinSequence::showhistory() {
    if (historyRows.value().isEmpty()) {
        Toasts::Instance->show("Please play atleast 1 round to view winning history", 1500ms);
        return;
    }
    historyShown = true;
}

void WinSequence::ShowResult(int pocket) {
    const QString text = roulette::pocketText(pocket);
    resultText = text;
    // Black is shown as white here only; the history row below keeps "black".
    resultColour = colourOf(text) == "black" ? "white" : colourOf(text);
    QVariantList rows = historyRows;
    rows.prepend(QVariantMap{{"text", text}, {"colour", colourOf(text)}});
    // With 15 rows already there the new one makes 16, and the oldest at the end goes.
    while (rows.size() > historyKept)
        rows.removeLast();
    historyRows = rows;
    blinking_ = blink(pocket);
}

Task<> WinSequence::blink(int pocket) {
    AudioManager::Instance->PlayHighlightWinSound();
    co_await delay(1s);
    blinking = pocket;
    for (int flash = 0; flash < 3; ++flash) {
        blinkOn = true;
        co_await delay(500ms);
        blinkOn = false;
        co_await delay(500ms);
    }
}

void WinSequence::showWin(float amount) {
    winAmount = floatText(amount);
    winText = winAmount.value();
    winShown = true;
    walletPulses = walletPulses + 1;
    winHides_ = hideWinLater();
}

Task<> WinSequence::hideWinLater() {
    co_await delay(winShownTime);
    winShown = false;
}

void WinSequence::showLoss(int staked) {
    winText = "-" + QString::number(staked);
}

void WinSequence::clear() {
    resultText = QString();
    resultColour = QString();
    winText = QString();
    stopHighlight();
}

void WinSequence::stopHighlight() {
    blinking_.stop();
    blinking = -2;
    blinkOn = false;
}
