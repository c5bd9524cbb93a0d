#pragma once

#include "core/Configuration.h"

/// Where the crash game talks to: its namespace on the live-table server, the bet calls beside it and the
/// history calls of the administration server.
namespace AviatorConfig {

constexpr const char* CustomNamespace = "/aviator";

constexpr Address AviatorGameHistory = Configuration::api("User/aviator_GameHistory");
constexpr Address AviatorHistory = Configuration::api("User/aviatorHistory");
constexpr Address AviatorMyHistory = Configuration::api("User/aviator_myHistory");

constexpr Address AviatorAddBet = Configuration::liveTable("api/aviator/place_bet");
constexpr Address AviatorCancelBet = Configuration::liveTable("api/aviator/cancelBet");
constexpr Address AviatorRedeem = Configuration::liveTable("api/aviator/redeem");

/// The countdown has a picture for each of its last seconds: picture n - 1 shows n seconds left.
constexpr int countdownPictures = 10;

} // namespace AviatorConfig
