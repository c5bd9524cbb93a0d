#pragma once

#include "tests/driver/Journey.h"

#include <QImage>
#include <QProcess>

/// What the wallet's journeys share: the add-cash pop-up, the sandbox's approval of a deposit, the lobby's
/// balance and what a code on the screen reads.
struct WalletJourney : Journey {
    void openAddCash() {
        tap("addCash");
        waitForItem("plan5");
        advance(0.4s);
    }

    void closeAddCash() {
        tap("addCashPopUpClose");
        waitUntilGone("addCashPopUpPanel");
    }

    void approve(int order, QJsonObject changes = {}) {
        changes["order"] = order;
        sandbox.control("approveDeposit", changes);
    }

    /// The lobby shows the balance that the server sent.
    void expectBalance(const QString& wallet) {
        waitFor("the balance " + wallet, [&] { return textOf("wallet") == "₹" + wallet; });
    }

    /// What zbarimg reads in the item's part of the screen.
    QString decode(const QString& name) {
        QQuickItem* item = waitForItem(name);
        const QRectF bounds = item->mapRectToScene(item->boundingRect());
        const QImage shot = screenshot();
        const qreal scale = shot.width() / window().width();
        const QString path = dataFolder.filePath(name + ".png");
        shot.copy(QRectF(bounds.topLeft() * scale, bounds.size() * scale).toRect()).save(path);
        QProcess zbar;
        zbar.start("zbarimg", {"--raw", "-q", path});
        EXPECT_TRUE(zbar.waitForFinished(30'000));
        return QString::fromUtf8(zbar.readAllStandardOutput()).trimmed();
    }
};
