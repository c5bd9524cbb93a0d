#pragma once

#include "games/common/Card.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// Card codes for QML. A code that names no card stands for a card lying face down, so a server's text
/// never becomes part of a picture's address.
class CardCodes : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    Q_INVOKABLE static QString pictureName(const QString& code) {
        const auto card = Card::parse(code);
        return card ? card->pictureName() : "cards/back";
    }

    Q_INVOKABLE static QString spokenName(const QString& code) {
        const auto card = Card::parse(code);
        return card ? card->spokenName() : "Face-down card";
    }
};
