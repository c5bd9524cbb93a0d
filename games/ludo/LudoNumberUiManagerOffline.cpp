#include "games/ludo/LudoNumberUiManagerOffline.h"

void LudoNumberUiManagerOffline::showTopToast(const QString& message) {
    topToast = message;
    after(6.5s, [this, message] {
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
