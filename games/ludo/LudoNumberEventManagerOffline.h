#pragma once

#include "games/ludo/LudoTableRecords.h"

class GameManagerOffline;

/// Builds the requests of the table protocol as JSON text.
class LudoNumberEventManagerOffline {
public:
    explicit LudoNumberEventManagerOffline(GameManagerOffline& root) : root_(root) {}

    QByteArray SignUpRequstData() const;
    QByteArray Reconnect() const;
    QByteArray Score(int tokenIndex) const;

private:
    GameManagerOffline& root_;
};
