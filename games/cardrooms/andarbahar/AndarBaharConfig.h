#pragma once

#include "core/Configuration.h"

/// The addresses of the Andar Bahar and Andar Bahar Plus rooms. Andar Bahar places its bets with the
/// live-table server; the leading "/" of the others gives the double slash that the servers expect.
namespace AndarBaharConfig {
constexpr Address AndarBaharPutBet = Configuration::liveTable("api/AnderBahar/place_bet");
constexpr Address andarbaharResult = Configuration::administration("/api/AnderBahar/get_result");
constexpr Address AndarBaharPlusPutBet = Configuration::administration("/api/AnderBaharPlus/place_bet");
constexpr Address andarbaharPlusResult = Configuration::administration("/api/AnderBaharPlus/get_result");
} // namespace AndarBaharConfig
