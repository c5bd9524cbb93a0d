#pragma once

#include "engine/Behaviour.h"
#include "engine/Rows.h"
#include "games/rummy/tournament/TurnamentList.h"

#include <memory>
#include <vector>

/// A line of the info panel: a round with its start, or a prize with its players.
struct InfoRow {
    QString first, second, third;
    RECORD(first, second, third)
};

struct WinnerRow {
    QString name, position, amount;
    RECORD(name, position, amount)
};

/// The labels of the info panel's head.
class TurnamateInfoReference : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The tournament list has one")
    SHOWN(QString, StartTime)
    SHOWN(QString, StartDate)
    SHOWN(QString, RegistrationFee)
    SHOWN(QString, WinAmout)
    SHOWN(QString, MaximumPlayer)
    SHOWN(QString, Totalparticipants)

public:
    using QObject::QObject;
    void SetText(const TournamentInfo& info);
};

/// The tournament list ("Select_Tournament"): one row per tournament with its button and countdown, the
/// info panel with its rounds and prizes, joining, the winners of a completed one, and taking a seat.
class TournamnetHandler : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TurnamateInfoReference* turnamateInfoReference READ reference CONSTANT)
    ROWS(TournamentRow, tournaments)
    ROWS(InfoRow, roundRows)
    ROWS(InfoRow, prizeRows)
    ROWS(WinnerRow, winners)
    SHOWN(bool, loading, false)
    SHOWN(bool, InfoPenal, false)
    SHOWN(QString, infoTitle)
    /// The info panel shows its rounds (else its prizes).
    SHOWN(bool, roundSelected, true)
    SHOWN(bool, prize, false)

public:
    explicit TournamnetHandler(QObject* parent = nullptr);
    ~TournamnetHandler() override;

    /// The screen that is open, if any.
    static TournamnetHandler* instance;

    void Start() override;
    TurnamateInfoReference* reference() { return &turnamateInfoReference_; }

    Q_INVOKABLE void GetTurnamentsList();
    Q_INVOKABLE void ToggleRoundSelection() { SetButtonState(true); }
    Q_INVOKABLE void TogglePrizeSelection() { SetButtonState(false); }
    Q_INVOKABLE void SetButtonState(bool round) { roundSelected = round; }
    Q_INVOKABLE void OnCloseTournamtes();
    Q_INVOKABLE void OpenGameplay();
    Q_INVOKABLE void closeInfo() { InfoPenal = false; }
    Q_INVOKABLE void closePrizes() { prize = false; }

    // A row's buttons
    Q_INVOKABLE void JoinNowButton(int row);
    Q_INVOKABLE void OpenInfoButton(int row);
    /// The action button, by what the row's state makes it do.
    Q_INVOKABLE void act(int row);

    /// A fixed text with colour tags as styled text; everything else in it is drawn literally.
    Q_INVOKABLE static QString tagged(const QString& text);

    void SetInfoData(const TournamentInfo& info);
    const TournamentListResponse& tournament() const { return tournament_; }

private:
    Task<> list();
    Task<> join(int id);
    Task<> info(int id);
    Task<> winnersOf(int id);
    void TakeSeat(int row);
    void showtoastmessage(const QString& text);
    void reloadLater();

    TournamentListResponse tournament_;
    /// The rows made, in the order of the model.
    std::vector<std::unique_ptr<TurnamentList>> m_LocalList;
    TurnamateInfoReference turnamateInfoReference_;
    Routine listing_;
    Routine infoRequest_;
    Routine joining_;
    Routine winnersRequest_;
};
