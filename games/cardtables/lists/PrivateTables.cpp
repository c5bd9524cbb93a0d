/*
 * Drives three screens that create or join tables: private Teen Patti, custom Teen Patti and
 * private rummy. A boot comes from the slider or from typed text, passes bootToCreate, and goes to
 * the server through askForTable; a code passes codeToJoin and goes out in the screen's own join.
 * When the reply is accepted, the chosen values are stored under shared keys before the game scene
 * loads, because the next scene starts from them. Refused replies end in a toast where there is a
 * message to show, and the player stays on the screen.
 */
#include "games/cardtables/lists/PrivateTables.h"

#include "core/APIManager.h"
#include "core/CommonUtil.h"
#include "core/LoaderUtil.h"
#include "engine/Log.h"
#include "engine/Numbers.h"
#include "engine/platform/Preferences.h"
#include "games/cardtables/lists/ListRecords.h"
#include "games/rummy/RummyRecords.h"
#include "uikit/navigation/GameSelection.h"

#include <QRegularExpression>

using namespace Configuration;

namespace {
const QString table = "TeenPatti_GamePlay.trelo";
}

// The boot

void BootChoice::Start() {
    chipsText = "You have " + CommonUtil::GetFormattedWallet() + " chips";
    // The range comes before the first value, which is clamped to it. With an empty or unreadable
    // wallet the slider runs from 1 to 1. The call after it is virtual, so the labels of the
    // derived screen are filled as well.
    SetSliderRange(1, std::max(1.0, wallet()));
    PrintSliderValue(minimum);
}

double BootChoice::wallet() const {
    return parseNumber(GetWallet()).value_or(0);
}

void BootChoice::SetSliderRange(double min, double max) {
    minimum = min;
    // std::clamp needs a lower bound no greater than the upper, so a `max` below `min` is raised
    // to `min`.
    maximum = std::max(min, max);
}

void BootChoice::PrintSliderValue(double value) {
    // The cast drops the fraction: 12.9 on the slider gives a boot of 12.
    boot = static_cast<int>(std::clamp(value, minimum.value(), maximum.value()));
    Log::info("Slider Value: " + QString::number(boot));
}

// Empty text falls back on the slider. Typed text has to be a whole number from 1 up, so "0" and
// "2.5" both give nothing; it is not clamped to the slider's range.
std::optional<int> BootChoice::chosenBoot(const QString& typed) const {
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return boot;
    const auto number = parseNumber(text);
    if (!number || *number < 1 || *number != std::floor(*number)) {
        Log::warning("Failed to parse the extracted numeric part to an integer.");
        return std::nullopt;
    }
    return static_cast<int>(*number);
}

std::optional<int> BootChoice::bootToCreate(const QString& typed, bool withinWallet) {
    const auto chosen = chosenBoot(typed);
    if (!chosen) {
        showtoastmessage("Enter the boot as a whole number");
        return std::nullopt;
    }
    // Applies to the slider's boot too: with a wallet of 0 the slider still stands at 1, and 1 is
    // refused here.
    if (withinWallet && *chosen > wallet()) {
        showtoastmessage("You cannot enter an amount greater than your wallet");
        return std::nullopt;
    }
    return chosen;
}

// Trimming comes first, so a code of blanks counts as none.
std::optional<QString> BootChoice::codeToJoin(const QString& typed) {
    const QString code = typed.trimmed();
    if (code.isEmpty()) {
        showtoastmessage("Enter the table code");
        return std::nullopt;
    }
    return code;
}

// Works for any reply that has a `message`. Only a failed request gives nothing; a refusal by the
// server is returned like a success, so each caller has to check `code` itself.
template <class Reply>
Task<std::optional<Reply>> BootChoice::askForTable(QString address, int chosen) {
    busy = true;
    Log::info("RES_Check + user_id: " + GetId() + " boot_value: " + QString::number(chosen));
    auto reply = co_await attempt(
        APIManager::Instance->Post<Reply>(address, player({{"boot_value", QString::number(chosen)}})));
    // Released before the reply is tested, otherwise a failed request would leave the screen busy.
    busy = false;
    if (!reply)
        co_return std::nullopt;
    Log::info("RES_Check + Private Response: " + reply->message);
    co_return std::move(*reply);
}

void BootChoice::showtoastmessage(const QString& text) {
    CommonUtil::ShowToast(text);
}

// Private

void TeenPattiPrivateHandler::PrintSliderValue(double value) {
    // The base goes first because the labels read the clamped `boot`. A boot of 10 shows a blind
    // of 320 and a pot of 2560. The products are 64 bits wide, since a boot of 10,000,000 already
    // makes a pot limit of 2,560,000,000, beyond a 32-bit int.
    BootChoice::PrintSliderValue(value);
    bootamounttext = "Boot Amount: " + QString::number(boot);
    maxblindtext = "Max Blind: " + QString::number(qint64(boot) * 32);
    potlimittext = "Pot Limit: " + QString::number(qint64(boot) * 256);
}

void TeenPattiPrivateHandler::PrintCustomValue(const QString& text) {
    // Text that is no number, or is below 1, leaves the last boot and labels standing. A number
    // above the wallet is clamped: 800 with a wallet of 500 shows 500.
    if (const auto typed = parseInt(text.trimmed()); typed && *typed >= 1)
        PrintSliderValue(*typed);
}

void TeenPattiPrivateHandler::createtable(const QString& typed) {
    // A new request replaces `request_` only when there is a boot to send; refused input leaves it
    // alone.
    if (const auto chosen = bootToCreate(typed, false))
        request_ = create(*chosen);
}

Task<> TeenPattiPrivateHandler::create(int chosen) {
    const auto reply = co_await askForTable<TeenPattiRootObject>(api("game/get_private_table"), chosen);
    if (!reply)
        co_return;
    // Code 406 opens the table just as 200 does; any other code keeps the player here with the
    // server's message.
    if (reply->code != 200 && reply->code != 406) {
        showtoastmessage(reply->message);
        co_return;
    }
    // The table asks for its stake by this key, so the boot goes with the table.
    Gettpboot.set(QString::number(chosen));
    GetTableID.set(QString::number(reply->table_id));
    Preferences::Instance->set("create", "create");
    GameSelection::loadscenebyname(table);
}

void TeenPattiPrivateHandler::JoinTPPrivate(const QString& code) {
    if (const auto typed = codeToJoin(code))
        request_ = join(*typed);
}

// Takes the code by value because the caller's copy ends while this coroutine still waits, and the
// code is needed again after the reply.
Task<> TeenPattiPrivateHandler::join(QString code) {
    busy = true;
    const auto reply = co_await attempt(
        APIManager::Instance->Post<joinTPRootObject>(api("game/join_table"), player({{"table_id", code}})));
    busy = false;
    if (!reply)
        co_return;
    Log::info("RES_Check + Private Response: " + reply->message);
    // A refused code seats nobody: entering the table would sit the player at some other one.
    if (reply->code != 200) {
        if (!reply->message.isEmpty())
            showtoastmessage(reply->message);
        co_return;
    }
    // Stored only once the server has accepted the code, so a refused one does not replace the
    // last table id.
    GetTableID.set(code);
    Preferences::Instance->set("join", "join");
    GameSelection::loadscenebyname(table);
}

// Custom

void CustomTableTP::PrintSliderValue(double value) {
    BootChoice::PrintSliderValue(value);
    bootvaluetext = "Boot Value: " + QString::number(boot);
}

void CustomTableTP::createtable(const QString& typed) {
    if (const auto chosen = bootToCreate(typed, true))
        request_ = create(*chosen);
}

Task<> CustomTableTP::create(int chosen) {
    const auto reply = co_await askForTable<PrivateRummyTable>(api("game/get_customise_table"), chosen);
    if (!reply)
        co_return;
    // Takes the same two codes as the private table, but stores only the boot and no table id.
    if (reply->code != 200 && reply->code != 406) {
        showtoastmessage(reply->message);
        co_return;
    }
    Gettpboot.set(QString::number(chosen));
    GameSelection::loadscenebyname(table);
}

// Private rummy

void PrivateTableHandler::PrintSliderValue(double value) {
    BootChoice::PrintSliderValue(value);
    bootvaluetext = "Boot Value: " + QString::number(boot);
}

void PrivateTableHandler::createtable(const QString& typed) {
    if (const auto chosen = bootToCreate(typed, true))
        request_ = create(*chosen);
}

Task<> PrivateTableHandler::create(int chosen) {
    const auto reply = co_await askForTable<PrivateRummyTable>(api("rummy/get_private_table"), chosen);
    if (!reply)
        co_return;
    // Here 406 is a refusal, unlike on the Teen Patti screens. The rows must not be empty either,
    // since everything below reads the first one.
    if (reply->code != 200 || reply->table_data.isEmpty()) {
        showtoastmessage(reply->message);
        co_return;
    }
    // The point table reads its boot and seats from these keys; the invitation reads the code. The Teen
    // Patti "table_id" key stays untouched: a Teen Patti table would take this code for one of its own.
    Getpointboot.set(QString::number(chosen));
    // Falls back on six seats when the reply names no number of players.
    Getpointplayer.set(reply->table_data.first().no_of_players.isEmpty()
                           ? QString("6")
                           : reply->table_data.first().no_of_players);
    RummyScriptable::shared().tableCode = reply->table_data.first().table_id;
    LoaderUtil::Instance->LoadScene("Rummy_13_Private");
}

void PrivateTableHandler::JoinRummyPrivate(const QString& code) {
    if (const auto typed = codeToJoin(code))
        request_ = join(*typed);
}

Task<> PrivateTableHandler::join(QString code) {
    busy = true;
    const auto reply = co_await attempt(
        APIManager::Instance->Post<JoinRootObject>(api("rummy/join_table"), player({{"table_id", code}})));
    busy = false;
    if (!reply)
        co_return;
    Log::info("RES_Check + Private Response: " + reply->message);
    // Both 200 and 406 open the table. Only a 200 whose first row has a boot replaces the stored
    // one; otherwise the earlier boot stays in place.
    if (reply->code == 200) {
        if (!reply->table_data.isEmpty() && !reply->table_data.first().boot_value.isEmpty()) {
            RummyScriptable::shared().boot_value = reply->table_data.first().boot_value;
            Getpointboot.set(reply->table_data.first().boot_value);
        }
        LoaderUtil::Instance->LoadScene("Rummy_13");
    } else if (reply->code == 406) {
        LoaderUtil::Instance->LoadScene("Rummy_13");
    } else {
        showtoastmessage(reply->message);
    }
}
