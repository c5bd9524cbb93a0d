/*
 * Turns the server's flight text and the stake buttons into numbers, keeping no state between
 * calls. `readFlight` accepts a record only when all three members are there and usable.
 * `multiplierAt` works from the elapsed time alone and not from the previous frame, so skipped
 * frames add no error. The stake functions take a stake and return the next one.
 */
#include "games/crash/FlightRules.h"

#include "engine/Numbers.h"

#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <limits>

float round2(float value) {
    const float hundredths = value * 100.0F;
    return static_cast<float>(std::nearbyint(hundredths)) / 100.0F;
}

float multiplierAt(float crash, float length, double elapsed) {
    // The share stops at 1, so a late frame shows the crash multiplier and not more; a flight of
    // no length is at its end at once. A crash at 2.5 after 3 seconds gives 1.75 at 1.5 seconds.
    const float share = length > 0 ? std::min(1.0F, static_cast<float>(elapsed) / length) : 1.0F;
    return round2(1.0F + (crash - 1.0F) * share);
}

QString multiplierText(float multiplier) {
    return fixedText(multiplier, 2) + 'x';
}

namespace {

/// A float as is, a text as a decimal number, anything else as 0.
std::optional<float> floatOf(const QJsonValue& value) {
    if (value.isString()) {
        const auto number = parseNumber(value.toString());
        return number ? std::optional(static_cast<float>(*number)) : std::nullopt;
    }
    return value.isDouble() ? static_cast<float>(value.toDouble()) : 0.0F;
}

/// A whole number as is, a text parsed as one, anything else as 0; none beyond the range of a round id.
std::optional<float> wholeOf(const QJsonValue& value) {
    if (value.isString()) {
        const auto number = parseInt(value.toString());
        return number ? std::optional(static_cast<float>(*number)) : std::nullopt;
    }
    const double number = value.toDouble();
    if (!value.isDouble() || number != std::trunc(number))
        return 0.0F;
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<float>(number);
}

} // namespace

std::optional<AviatorGameData> readFlight(const QString& text, QString& error) {
    const QJsonValue value = json::parse(text.toUtf8());
    if (!value.isObject()) {
        error = "Failed to cast data to Dictionary<string, object>";
        return std::nullopt;
    }
    const QJsonObject object = value.toObject();
    // A missing member would otherwise read as 0, and a `sec` of 0 means a flight that is already
    // over.
    for (const char* key : {"time", "game_id", "sec"}) {
        if (!object.contains(key)) {
            error = QString("The flight record has no \"%1\": %2").arg(key, text);
            return std::nullopt;
        }
    }
    const auto time = floatOf(object["time"]);
    const auto round = wholeOf(object["game_id"]);
    const auto sec = floatOf(object["sec"]);
    // A float too large for its type reads as infinite, and a flight of no finite length never ends.
    if (!time || !round || !sec || !std::isfinite(*time) || !std::isfinite(*sec)) {
        error = "A member of the flight record is no number: " + text;
        return std::nullopt;
    }
    return AviatorGameData{.time = *time, .game_id = *round, .sec = *sec};
}

Stake preset(int amount) {
    return {.amount = amount, .step = amount};
}

Stake plus(Stake stake) {
    return {.amount = stake.amount + stake.step, .step = stake.step};
}

std::optional<Stake> minus(Stake stake, StakeRules rules) {
    // Minus takes off the panel's least stake, not the step, and stops there: with a least of
    // 1000, 5000 becomes 4000 and 1000 stays. A stake of 500 would fall below 1 and gives nothing.
    const int amount = stake.amount == rules.least ? rules.least : stake.amount - rules.least;
    if (amount < 1)
        return std::nullopt;
    return Stake{.amount = amount, .step = rules.minusSetsStep ? amount : stake.step};
}
