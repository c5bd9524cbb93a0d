#pragma once

#include "games/rummy/RummyTable.h"

/// The deal table's hand: as the pool table's, in its own words.
class GameManager_Deal final : public HandController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The deal table makes its own hand")

public:
    GameManager_Deal(TableLink& link, QObject* parent)
        : HandController(link,
                         {.finishWithJoker = "Cannot declare with Joker",
                          .finishInvalid = "Wrong Declare, Please declare ony after all the groups are valid",
                          .confirmsDrop = false,
                          .refusesWrongDeclare = true},
                         parent) {}
};

/// The deal rummy table ("DealRummy"): a fixed series of deals, with a points table, until the server
/// names the table's winner.
class DRummyConnection : public RummyTable {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit DRummyConnection(QObject* parent = nullptr);

    QList<RootObject2> gameDataListFinal;
    /// Every points row, one per deal and player.
    QList<Pointss> roundpoints;

protected:
    /// For a table that plays as this one under its own names; it gives its own hand.
    DRummyConnection(Variant variant, QObject* parent) : RummyTable(std::move(variant), parent) {}

    QByteArray joinRecord() const override;
    QByteArray leaveRecord() const override;
    void finishGame(const QByteArray& body, const CachetaGameData& status) override;
    void readStatus(const QByteArray& body) override;
    std::unique_ptr<RummyTurnTimer> makeTimer() const override;
    void fillPointsTable() override;
};
