/*
 * Runs the tournament list screen, where a player joins a tournament, takes a seat or opens the
 * info and winners panels. Start() asks for the list, and list() fills two lists that share one
 * index: m_LocalList with the row objects and tournaments with what is shown. act() picks the step
 * for a row's button. The join, info and winners requests run as coroutines that are given the
 * tournament's id, not its row.
 */
#include "games/rummy/tournament/TournamnetHandler.h"

#include "core/CommonUtil.h"
#include "core/Configuration.h"
#include "engine/Log.h"
#include "engine/net/Http.h"
#include "uikit/navigation/GameSelection.h"

#include <QRegularExpression>

using namespace Configuration;

namespace {

constexpr Address listPath = liveTable("api/rummy-tournament");
constexpr Address infoPath = liveTable("api/rummy-tournament/info");
constexpr Address participatePath = liveTable("api/rummy-tournament/participate");

/// A form post with the API token; a failure is thrown, and the body read into a record. A body that is
/// no JSON object is thrown too.
template <Record T>
Task<T> post(QString address, Fields fields) {
    HttpRequest request{.kind = HttpRequest::Kind::Form,
                        .url = std::move(address),
                        .headers = {{"Token", deployment().TokenLoginHeader}},
                        .form = std::move(fields)};
    const HttpResponse response = co_await Http::Instance->fetch(std::move(request));
    if (!response.ok())
        throw Failure(response.error.isEmpty() ? response.statusText : response.error);
    const auto reply = json::read<T>(response.body);
    if (!reply)
        throw Failure("the reply is no JSON object");
    co_return *reply;
}

} // namespace

TournamnetHandler* TournamnetHandler::instance = nullptr;

// Turns the date from yyyy-MM-dd into dd-MM-yyyy. One that cannot be read is logged and leaves
// StartDate with its previous text, while the amounts are still updated.
void TurnamateInfoReference::SetText(const TournamentInfo& info) {
    const QDate date = QDate::fromString(info.start_date, "yyyy-MM-dd");
    if (date.isValid())
        StartDate = date.toString("dd-MM-yyyy");
    else
        Log::warning("RES_Check + a start date that is no date: " + info.start_date);
    RegistrationFee = "₹ " + QString::number(info.registration_fee);
    WinAmout = "₹ " + QString::number(info.winning_amount);
    MaximumPlayer = QString::number(info.max_player);
}

TournamnetHandler::TournamnetHandler(QObject* parent) : Behaviour(parent) {}

TournamnetHandler::~TournamnetHandler() {
    // Another handler may have put itself here in its Start(), and must not be cleared when this
    // one goes away.
    if (instance == this)
        instance = nullptr;
}

void TournamnetHandler::Start() {
    instance = this;
    SetButtonState(true);
    GetTurnamentsList();
}

// The list

void TournamnetHandler::GetTurnamentsList() {
    listing_ = list();
}

void TournamnetHandler::reloadLater() {
    // A row's countdown asks for it from inside itself, and the reload makes every row again.
    after(0s, [this] { GetTurnamentsList(); });
}

Task<> TournamnetHandler::list() {
    Log::info("API-Call + RummyTournamentList");
    // The loading sign is for an empty list only, so a reload leaves the present rows in view.
    loading = tournaments.size() == 0;
    auto reply = co_await attempt(post<TournamentListResponse>(listPath, player()));
    loading = false;
    if (!reply) {
        Log::error("Error: " + reply.error);
        co_return;
    }
    tournament_ = std::move(*reply);
    // Both lists are emptied together, and only after a good reply, so a failed load keeps the old
    // rows. The index taken from m_LocalList's size is then the index in tournaments too.
    m_LocalList.clear();
    tournaments.reset();
    for (const Tournament& t : std::as_const(tournament_.tournaments)) {
        const int at = static_cast<int>(m_LocalList.size());
        auto row = std::make_unique<TurnamentList>(
            [this, at](const TournamentRow& shown) {
                // A row may report before it is appended or after the list has been emptied; such
                // a report is dropped.
                if (tournaments.has(at))
                    tournaments.edit(at, [&](TournamentRow& kept) { kept = shown; });
            },
            [this] { reloadLater(); });
        row->iscompleted = t.is_completed == 1;
        tournaments.append(row->row());
        m_LocalList.push_back(std::move(row));
        // Comes last, when the row is in both lists, so that a change reported through the
        // callback reaches the shown row.
        m_LocalList.back()->SetData(t);
    }
}

// A row's buttons

void TournamnetHandler::act(int row) {
    if (row < 0 || row >= static_cast<int>(m_LocalList.size()))
        return;
    const TournamentRow& shown = m_LocalList[row]->row();
    if (!shown.buttonEnabled)
        return;
    // An action other than "seat" or "prize" counts as a join.
    if (shown.action == "seat")
        TakeSeat(row);
    else if (shown.action == "prize")
        winnersRequest_ = winnersOf(shown.id);
    else
        JoinNowButton(row);
}

void TournamnetHandler::JoinNowButton(int row) {
    if (row < 0 || row >= static_cast<int>(m_LocalList.size()))
        return;
    // The id is read now, because the same index may mean another tournament after a reload.
    const int id = m_LocalList[row]->m_id;
    Log::info("Joine Table ID:" + QString::number(id));
    joining_ = join(id);
}

Task<> TournamnetHandler::join(int id) {
    const auto reply = co_await attempt(post<TournamentParticipateResponse>(
        participatePath, player({{"tournament_id", QString::number(id)}})));
    if (!reply)
        co_return;
    // A refusal can come as a successful HTTP response with another code in its body: the message
    // is shown and the rows stay as they are.
    if (reply->code != 200) {
        showtoastmessage(reply->message);
        co_return;
    }
    Log::info("You are Joined this Tournament");
    // Searched by id, as the list may have been rebuilt during the wait. Marking the row here
    // shows the join before the reload's reply is in.
    for (const auto& row : m_LocalList)
        if (row->m_id == id)
            row->joined();
    GetTurnamentsList();
}

void TournamnetHandler::OpenInfoButton(int row) {
    if (row < 0 || row >= static_cast<int>(m_LocalList.size()))
        return;
    // The title comes from the row and is set at once, while the panel opens only when the reply
    // arrives.
    infoTitle = m_LocalList[row]->row().name;
    infoRequest_ = info(m_LocalList[row]->m_id);
}

Task<> TournamnetHandler::info(int id) {
    const auto reply =
        co_await attempt(post<Tournament_Info>(infoPath, {{"tournament_id", QString::number(id)}}));
    if (!reply)
        co_return;
    if (!reply->tournament) {
        Log::warning("RES_Check + an info reply without its tournament: " + reply->message);
        co_return;
    }
    SetInfoData(*reply->tournament);
}

void TournamnetHandler::SetInfoData(const TournamentInfo& info) {
    QList<InfoRow> rounds;
    for (const Round& round : info.rounds)
        rounds += InfoRow{QString::number(round.round) + " Positions", round.start_time, {}};
    QList<InfoRow> prizes;
    for (const Prize& prize : info.prizes) {
        // Positions 1 to 1 read "1 Position", and 4 to 10 read "4-10 Positions".
        const QString place =
            prize.to_position == 1
                ? QString("%1 Position").arg(prize.from_position)
                : QString("%1-%2 Positions").arg(prize.from_position).arg(prize.to_position);
        prizes += InfoRow{place, "<color=#363332>₹ " + prize.winning_price + "</color>", prize.players};
    }
    roundRows.reset(rounds);
    prizeRows.reset(prizes);
    InfoPenal = true;
    turnamateInfoReference_.SetText(info);
}

Task<> TournamnetHandler::winnersOf(int id) {
    // Emptied before the request, so that another tournament's winners do not stay through the
    // wait or a failure; prize is set only once the new rows are in.
    winners.reset();
    HttpRequest request{.kind = HttpRequest::Kind::Get,
                        .url = QString(liveTable("api/rummy-tournament/winners/")) + QString::number(id)};
    const HttpResponse response = co_await Http::Instance->fetch(std::move(request));
    if (!response.ok()) {
        Log::error("Error: " + (response.error.isEmpty() ? response.statusText : response.error));
        co_return;
    }
    const auto reply = json::read<winResponse>(response.body);
    if (!reply) {
        Log::error("Error: the winners reply is no JSON object");
        co_return;
    }
    QList<WinnerRow> rows;
    for (const Winner& winner : reply->winners)
        rows += WinnerRow{winner.user_name, QString::number(winner.position), QString::number(winner.amount)};
    winners.reset(rows);
    prize = true;
}

void TournamnetHandler::TakeSeat(int row) {
    // The row must be a valid index, which act() has checked. The id is stored before the scene
    // opens, because the table's joinRecord() reads it.
    GetTournament_ID.set(QString::number(m_LocalList[row]->m_id));
    OpenGameplay();
}

// Leaving

void TournamnetHandler::OnCloseTournamtes() {
    GameSelection::loadscenebyname("HomePage.trelo");
}

void TournamnetHandler::OpenGameplay() {
    GameSelection::loadscenebyname("Tournament_Rummy.trelo");
}

void TournamnetHandler::showtoastmessage(const QString& text) {
    CommonUtil::ShowToast(text);
}

QString TournamnetHandler::tagged(const QString& text) {
    // Only our own tags become markup; a server's words between them are escaped.
    static const QRegularExpression tag(R"(<color=#([0-9a-fA-F]{6})([0-9a-fA-F]{2})?>|</color>)");
    QString styled;
    qsizetype from = 0;
    for (auto match = tag.globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        styled += text.mid(from, found.capturedStart() - from).toHtmlEscaped();
        if (found.captured(0) == "</color>") {
            styled += "</font>";
        } else {
            // The tag has its alpha last and Qt's colour names have it first, so 36333280 becomes
            // #80363332. A tag without alpha gets ff, fully opaque.
            const QString alpha = found.captured(2).isEmpty() ? QString("ff") : found.captured(2);
            styled += "<font color=\"#" + alpha + found.captured(1) + "\">";
        }
        from = found.capturedEnd();
    }
    // Escapes what follows the last tag, which is the whole text when there is no tag.
    return styled + text.mid(from).toHtmlEscaped();
}
