#pragma once

#include "engine/Behaviour.h"
#include "engine/Rows.h"
#include "games/rummy/RummyRecords.h"
#include "games/rummy/lists/ListRecords.h"

/// The point rummy list ("PointTable.trelo"): the tables of two or six seats. A 205 reply means that the
/// player still sits at one, which opens again.
class PointRummyTableManager : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    ROWS(TableData, rows)
    SHOWN(QString, players_count, "2")
    SHOWN(bool, loading, false)

public:
    void Start() override { ChooseTwoPlayers(); }

    Q_INVOKABLE void ChooseTwoPlayers() { choose("2"); }
    Q_INVOKABLE void ChooseSixPlayers() { choose("6"); }
    Q_INVOKABLE void RummyScene(int row);

private:
    void choose(const QString& count);
    Task<> request(QString count);

    /// Replacing it drops the reply of an older request.
    Routine request_;
};

/// A pool table as its row shows it.
struct PoolRow {
    QString number, name, boot, players, id;
    RECORD(number, name, boot, players, id)
};

/// The list driven by a game's name: the pool tables in "Join_Table(Pool).trelo", and the point and Ludo
/// tables; for the other games it shows only their panel.
class RummyAPIManager : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    ROWS(PoolRow, rows)
    EDITED(QString, lobbyname, "Pool")
    SHOWN(QString, Playernumber, "2")
    /// The panel that shows: "Pool", "Rummy", "Teenpatti", "Deal" or "Poker".
    SHOWN(QString, panel)
    SHOWN(bool, TOPPlayerSelection, false)
    SHOWN(bool, loading, false)

public:
    void Start() override;

    Q_INVOKABLE void SetLobbyName(const QString& name);
    Q_INVOKABLE void playerselectbutton(const QString& count);
    Q_INVOKABLE void SendLobbyRequest();
    Q_INVOKABLE void LeaveTableScene();
    Q_INVOKABLE void showtoastmessage(const QString& text);
    Q_INVOKABLE void rummypoolscene(int row);
    Q_INVOKABLE void rummyscene(int row);
    Q_INVOKABLE void ludoscene() {}

    /// The private table's choice, which the point branch fills.
    RummyScriptable& rum = RummyScriptable::shared();

private:
    Task<> poolRequest(QString count);
    Task<> pointRequest(QString count);
    Task<> ludoRequest(QString count);
    void clear();

    QList<PoolTableData> pools_;
    QList<TableData> points_;
    Routine request_;
};

/// The deal rummy list ("Join_Table(Deal).trelo").
class DealRoundManager : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    ROWS(DealTableEntry, rows)
    SHOWN(bool, loading, false)

public:
    void Start() override;

    Q_INVOKABLE void DealRummyClickButton(int row);
    Q_INVOKABLE void LoadHomeScene();
    Q_INVOKABLE void showtoastmessage(const QString& text);

private:
    Task<> request();

    Routine request_;
};

/// Shares a private rummy table's code through the device's share sheet.
class InviteWithCode : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    QString messageToShare = "Check out this awesome app!";
    RummyScriptable& rum = RummyScriptable::shared();

    /// The greeting, the table's code and where to get the app.
    QString invitation() const;
    Q_INVOKABLE void OnInviteButtonClick() { ShareText(invitation()); }
    void ShareText(const QString& text);
};
