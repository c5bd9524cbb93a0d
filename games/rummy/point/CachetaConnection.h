#pragma once

#include "games/rummy/RummyTable.h"

/// The point table's hand: the rules as they stand.
class GameManager final : public HandController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The point table makes its own hand")

public:
    GameManager(TableLink& link, QObject* parent) : HandController(link, {}, parent) {}
};

/// The point rummy table ("Rummy_13"): single games settled by points, one after another.
class CachetaConnection : public RummyTable {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit CachetaConnection(QObject* parent = nullptr);

    /// The finished games of this visit.
    QList<PointRummyGameData> gameDataListFinal;

protected:
    QByteArray joinRecord() const override;
    QByteArray leaveRecord() const override;
    void finishGame(const QByteArray& body, const CachetaGameData& status) override;
    std::unique_ptr<RummyTurnTimer> makeTimer() const override;
};
