#pragma once

#include "games/rummy/deal/DRummyConnection.h"
#include "games/rummy/tournament/TournamentRecords.h"

/// The tournament table's hand: as the deal table's, with labels that carry no points for a valid group.
class GameManager_Tournament final : public HandController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The tournament table makes its own hand")

public:
    GameManager_Tournament(TableLink& link, QObject* parent)
        : HandController(link,
                         {.finishWithJoker = "Cannot declare with Joker",
                          .finishInvalid = "Wrong Declare, Please declare ony after all the groups are valid",
                          .confirmsDrop = false,
                          .refusesWrongDeclare = true},
                         parent) {}

    QString groupLabel(int group) const override;
};

/// The seat's turn bar at the tournament table: it follows this table's own timer, and a turn that runs
/// out with fourteen cards discards as on the other tables.
class TournamentChaalSlider final : public RummyTurnTimer {};

/// The tournament rummy table ("Tournament_Rummy.trelo"): the deals of one round. A finished deal that is
/// not the tournament's last goes back to the list; the final one names the table's winner.
class TRummy_connection : public DRummyConnection {
    Q_OBJECT
    QML_ELEMENT
    /// The next round's start, from a finished round.
    SHOWN(QString, roundtext)

public:
    explicit TRummy_connection(QObject* parent = nullptr);

    void Start() override;

    /// "999", "1.5k", "12.3k": the short form of an amount.
    static QString FormatNumber(const QString& text);
    /// The round start countdown's label for `seconds`; empty when it is to hide.
    static QString roundStartText(int seconds);
    static void redirecttotournamentpage();

    QString tournament_id;
    /// The latest status.
    QList<TournamentGameData> gameDataList;

protected:
    QByteArray joinRecord() const override;
    QByteArray leaveRecord() const override;
    QByteArray startRecord() const override;
    void finishGame(const QByteArray& body, const CachetaGameData& status) override;
    void readStatus(const QByteArray& body) override;
    std::unique_ptr<RummyTurnTimer> makeTimer() const override;
    QString walletText(const QString& wallet) const override { return FormatNumber(wallet); }

private:
    void roundStart(const QString& text);

    Subscription leavingForList_;
};
