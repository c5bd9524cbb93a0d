#pragma once

#include "engine/Task.h"
#include "games/rummy/tournament/TournamentRecords.h"

#include <functional>

/// A tournament's row as the list draws it. `registration` and `buttonText` may hold colour tags.
struct TournamentRow {
    int id = 0;
    QString name, fee, prize, startTime, registration, players, timeText;
    QString buttonText = "Join";
    bool buttonEnabled = true;
    /// The button's picture: "" as the row template has it, "green" or "blackwhite".
    QString picture;
    /// What a tap on the button does: "join", "seat" or "prize".
    QString action = "join";
    bool completed = false;
    RECORD(id, name, fee, prize, startTime, registration, players, timeText, buttonText, buttonEnabled,
           picture, action, completed)
};

/// One tournament of the list: its texts, its button by the tournament's state, and its countdown to the
/// start or to the next round. The countdown lives as long as the row.
class TurnamentList {
public:
    /// `changed` runs whenever the row's texts change; `reload` asks the screen to load the whole list.
    TurnamentList(std::function<void(const TournamentRow&)> changed, std::function<void()> reload);

    void SetData(const Tournament& t);
    /// The row of a completed tournament shows its prizes in place of its state.
    void checkprizes();
    void StartCountdown(int seconds);
    void StartNextRoundCountdown(int seconds, const QString& round);
    static QString FormatTime(float seconds);

    /// A successful join: the button reads "Joined" and is disabled.
    void joined();

    const TournamentRow& row() const { return row_; }
    int m_id = 0;
    bool iscompleted = false;
    float remainingTime = 0;
    bool isCountingDown = false;

private:
    Task<> countdown(QString label, bool reloadsAt300);
    void changed() { changed_(row_); }

    TournamentRow row_;
    std::function<void(const TournamentRow&)> changed_;
    std::function<void()> reload_;
    Routine counting_;
};
