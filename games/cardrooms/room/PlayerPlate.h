#pragma once

#include "engine/Behaviour.h"

#include <QImage>

/// The player's own name, balance and picture at the foot of a room. The balance shown is always the one
/// that a server confirmed last.
class PlayerPlate : public Behaviour {
    Q_OBJECT
    QML_ANONYMOUS
    SHOWN(QString, name)
    SHOWN(QString, wallet)
    SHOWN(QImage, picture)

public:
    /// Shows the stored name and wallet and fetches the picture.
    void showStored();
    /// Shows the stored wallet with two decimals.
    void showWallet();
    /// Stores a wallet that a reply carried and shows it; one that is no number leaves the old one.
    void storeWallet(const QString& wallet);
    /// Asks the server for the wallet and shows it once the reply has come.
    Task<> refresh();
};
