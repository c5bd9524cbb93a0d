#pragma once

#include "core/Records.h"

// The replies of the login scene and the lobby, named as the server names them.

struct newSignUpOutputs {
    QString message, user_id, token;
    int code = 0;
    RECORD(message, user_id, token, code)
};
using Guest = newSignUpOutputs;

/// The sign-up's OTP: its id is a number here and a text in `OTP`.
struct OtpOutputs {
    QString message;
    int otp_id = 0;
    int code = 0;
    RECORD(message, otp_id, code)
};

struct OTP {
    QString message, otp_id;
    int code = 0;
    RECORD(message, otp_id, code)
};

/// Which games the operator has switched on: "1" is on.
struct GameSetting {
    QString id, teen_patti, dragon_tiger, andar_bahar, point_rummy, private_rummy, pool_rummy, deal_rummy,
        private_table, custom_boot, seven_up_down, car_roulette, jackpot_teen_patti, animal_roulette,
        color_prediction, color_prediction_vertical, poker, head_tails, red_vs_black, ludo_local, ludo_online,
        ludo_computer, bacarate, jhandi_munda, roulette, tournament_rummy, Aviator, aviator_vertical, Lottery,
        maintainance, added_date, updated_date, isDeleted, aviator_ui_type, color_prediction_ui_type;
    RECORD(id, teen_patti, dragon_tiger, andar_bahar, point_rummy, private_rummy, pool_rummy, deal_rummy,
           private_table, custom_boot, seven_up_down, car_roulette, jackpot_teen_patti, animal_roulette,
           color_prediction, color_prediction_vertical, poker, head_tails, red_vs_black, ludo_local,
           ludo_online, ludo_computer, bacarate, jhandi_munda, roulette, tournament_rummy, Aviator,
           aviator_vertical, Lottery, maintainance, added_date, updated_date, isDeleted, aviator_ui_type,
           color_prediction_ui_type)
};

struct GameRootObject {
    QString message;
    std::optional<GameSetting> game_setting;
    int code = 0;
    RECORD(message, game_setting, code)
};

struct NotificationUser {
    QString id, name, gender, coin, avatar, added_date, updated_date, isDeleted;
    RECORD(id, name, gender, coin, avatar, added_date, updated_date, isDeleted)
};

struct notificationUserList {
    QList<NotificationUser> List;
    QString message;
    int code = 0;
    RECORD(List, message, code)
};

using UpdateProfileOutputs = messageprint;
using BankOutputs = messageprint;

struct WelcomeBonus {
    QString id, coin, game_played, added_date, updated_date;
    RECORD(id, coin, game_played, added_date, updated_date)
};

struct WelcomBonusRoot {
    QString message;
    /// "0" while today's bonus is still to be collected.
    QString today_collected;
    int collected_days = 0;
    QList<WelcomeBonus> welcome_bonus;
    int code = 0;
    RECORD(message, today_collected, collected_days, welcome_bonus, code)
};

struct Notifications {
    QString id, msg, image, url, added_date, updated_date, isDeleted;
    RECORD(id, msg, image, url, added_date, updated_date, isDeleted)
};

struct ResponseDataNotification {
    QString message;
    QList<Notifications> notification;
    int code = 0;
    RECORD(message, notification, code)
};
