/*
 * Holds the notices and info panels around the board as properties that the view shows. Toasts and
 * the score tip are set at once and clear themselves after a delay, provided that their text is
 * still the one on display. An info panel is filled for one colour at a time and closes by that
 * colour.
 */
#include "games/ludo/LudoNumberUiManagerOffline.h"

#include "engine/Clock.h"

void LudoNumberUiManagerOffline::showTopToast(const QString& message) {
    topToast = message;
    after(6.5s, [this, message] {
        // An old timer must not clear a newer toast: with one text at 0 s and another at 4 s, the
        // first timer finds a different text at 6.5 s and leaves it until 10.5 s.
        if (topToast.value() == message)
            topToast = QString();
    });
}

void LudoNumberUiManagerOffline::showCentreToast(const QString& message) {
    centreToast = message;
    after(6s, [this, message] {
        if (centreToast.value() == message)
            centreToast = QString();
    });
}

void LudoNumberUiManagerOffline::showScoreTip(const QString& score) {
    scoreTip = score;
    after(3s, [this, score] {
        if (scoreTip.value() == score)
            scoreTip = QString();
    });
}

void LudoNumberUiManagerOffline::turnStarted() {
    infoButtonsShown = true;
    infoButtonTimer_ = Clock::game().after(infoButtonTime, [this] { infoButtonsShown = false; });
}

void LudoNumberUiManagerOffline::openInfo(int colour) {
    static const QStringList names{"green", "blue", "yellow", "red"};
    const QString name = names.value(colour);
    // holderOf may be unset, and calling an empty std::function throws, so the name falls back to
    // an empty string.
    const QString holder = holderOf ? holderOf(colour) : QString();
    infoTitle = name.left(1).toUpper() + name.mid(1);
    infoLines = {
        holder.isEmpty() ? "No one plays " + name + " in this match." : holder + " plays " + name + ".",
        "Start cell: the " + name + " cell with the white star, beside the " + name + " yard. The " + name +
            " tokens come onto the ring there and go round it clockwise.",
        "Home road: the five " + name + " cells from the edge of the board to the middle. Only " + name +
            " tokens walk it, and a token that reaches the middle is home.",
    };
    // Set last, so the title and lines are ready when the panel appears.
    infoColour = colour;
}

void LudoNumberUiManagerOffline::closeInfo(int colour) {
    // Closing a colour that is not on show leaves the open panel alone.
    if (infoColour == colour)
        infoColour = -1;
}
