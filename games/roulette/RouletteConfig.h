#pragma once

#include "core/Configuration.h"

/// Where the roulette tables talk to. The administration server's roulette calls begin with a slash, so
/// their addresses hold two before "api".
namespace RouletteConfig {

constexpr const char* CustomNamespace = "/roulette";

constexpr Address PlaceBet = Configuration::administration("/api/Roulette/place_bet");
constexpr Address CancelBet = Configuration::administration("/api/Roulette/cancel_bet");
constexpr Address RepeatBet = Configuration::administration("/api/Roulette/repeat_bet");
constexpr Address GetResult = Configuration::administration("/api/roulette/get_result");

/// The codes of the tables' answers.
constexpr int noBet = 101;
constexpr int won = 102;
constexpr int settled = 103;
constexpr int refusedChip = 402;

} // namespace RouletteConfig
