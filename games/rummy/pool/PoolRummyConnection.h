#pragma once

#include "games/rummy/RummyTable.h"

/// The pool table's hand: it asks for valid groups before a finish and never sends a wrong declaration.
class GameManager_Pool final : public HandController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The pool table makes its own hand")

public:
    GameManager_Pool(TableLink& link, QObject* parent)
        : HandController(
              link,
              {.finishWith13 = "You have 13 cards, please draw a card from deck and then Finish the game.",
               .finishWithJoker = "Cannot Declare with Joker",
               .finishInvalid = "Wrong Declare, Please declare only after all the groups are valid",
               .confirmsDrop = false,
               .refusesWrongDeclare = true},
              parent) {}
};

/// The pool rummy table ("Pool_Rummy"): games follow one another until every player but one has passed
/// 100 points.
class PoolRummyConnection : public RummyTable {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Above this running total a player is out of the series.
    static constexpr int limit = 100;

    explicit PoolRummyConnection(QObject* parent = nullptr);

    QList<PointRummyGameData> gameDataListFinal;

protected:
    QByteArray joinRecord() const override;
    QByteArray leaveRecord() const override;
    void finishGame(const QByteArray& body, const CachetaGameData& status) override;
    std::unique_ptr<RummyTurnTimer> makeTimer() const override;
    void fillPointsTable() override;
};
