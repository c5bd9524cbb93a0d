/*
 * Turns a tournament record into the texts, button and countdown of one list row, and hands the
 * row to a callback when it changes. SetData reads iscompleted, so the caller has to set that flag
 * first. It fills the row, starts at most one countdown and then publishes the result. The
 * countdown rewrites the time text once a second from remainingTime and may ask for the whole list
 * to be loaded again.
 */
#include "games/rummy/tournament/TurnamentList.h"

#include "engine/Log.h"

#include <cmath>

TurnamentList::TurnamentList(std::function<void(const TournamentRow&)> changed, std::function<void()> reload)
    : changed_(std::move(changed)), reload_(std::move(reload)) {}

void TurnamentList::SetData(const Tournament& t) {
    row_.name = t.name;
    row_.fee = "₹ " + QString::number(t.registration_fee);
    row_.prize = "₹ " + QString::number(t.winning_amount);
    row_.id = m_id = t.id;
    row_.completed = iscompleted;
    // With a round coming up this text is not written, so a fresh row has no registration line.
    if (!t.upcoming_round)
        row_.registration = "Registration Starts at <color=#ffffffff>" + t.registration_start_time_format +
                            "</color> " + t.registration_start_date_format;
    row_.startTime = t.start_time_format + " " + t.start_date_format;
    row_.players = QString::number(t.total_participants) + " / " + QString::number(t.max_player);

    // One countdown per row: the next round's, when there is one, wins over the start's.
    if (t.upcoming_round) {
        StartNextRoundCountdown(t.upcoming_round_time, *t.upcoming_round);
    } else if (!t.start_time_in_second.isEmpty()) {
        bool number = false;
        const int seconds = t.start_time_in_second.trimmed().toInt(&number);
        if (number)
            StartCountdown(seconds);
        else
            Log::warning("RES_Check + a start time that is no number: " + t.start_time_in_second);
    } else {
        row_.timeText = "";
    }

    switch (t.tournament_status) {
    case 0:
        row_.buttonText = "Join";
        row_.buttonEnabled = true;
        row_.action = "join";
        break;
    case 1:
        row_.buttonText = "Joined";
        row_.buttonEnabled = false;
        break;
    case 2:
    case 4:
        row_.picture = "green";
        row_.buttonText = "Take Seat";
        row_.buttonEnabled = true;
        row_.action = "seat";
        break;
    case 5:
        row_.buttonText = "<color=#504a49>Expired</color>";
        row_.picture = "blackwhite";
        row_.buttonEnabled = false;
        break;
    default: break; // as the row template has it
    }
    // Runs after the switch to override the state's button: a completed tournament in state 1 gets
    // an enabled "Check Prize", not a disabled "Joined". The picture set by the state stays.
    if (iscompleted)
        checkprizes();
    changed();
}

void TurnamentList::checkprizes() {
    row_.buttonText = "Check Prize";
    row_.buttonEnabled = true;
    row_.action = "prize";
}

void TurnamentList::joined() {
    row_.buttonText = "Joined";
    row_.buttonEnabled = false;
    changed();
}

void TurnamentList::StartCountdown(int seconds) {
    remainingTime = static_cast<float>(seconds);
    counting_ = countdown({}, true);
}

void TurnamentList::StartNextRoundCountdown(int seconds, const QString& round) {
    remainingTime = static_cast<float>(seconds);
    counting_ = countdown("Round " + round + " Start In : ", false);
}

// Counts down from remainingTime, which both starters set beforehand. Zero or negative seconds
// skip the loop and show 00:00 at once.
Task<> TurnamentList::countdown(QString label, bool reloadsAt300) {
    isCountingDown = true;
    const QString prefix = label.isEmpty() ? QString("Start In: ") : label;
    while (remainingTime > 0) {
        row_.timeText = prefix + FormatTime(remainingTime);
        changed();
        co_await delay(1s);
        remainingTime -= 1;
        // Tested after the decrement, so 301 falling to 300 reloads, while a row that starts at
        // exactly 300 does not ask again. Whole seconds of this size are exact in a float, so the
        // equality can be relied on.
        if (reloadsAt300 && remainingTime == 300) {
            // The reload makes this row again; nothing of it may run after.
            reload_();
            co_return;
        }
    }
    row_.timeText = "Start In: 00:00";
    isCountingDown = false;
    changed();
    if (reloadsAt300)
        Log::info("Countdown complete!");
}

QString TurnamentList::FormatTime(float seconds) {
    // Minutes are not carried into hours, and two digits are only the minimum width: 6005 seconds
    // give 100 and 5, shown as "100:05".
    const int minutes = static_cast<int>(std::floor(seconds / 60));
    const int rest = static_cast<int>(std::floor(std::fmod(seconds, 60.0f)));
    return QString("%1:%2").arg(minutes, 2, 10, QChar('0')).arg(rest, 2, 10, QChar('0'));
}
