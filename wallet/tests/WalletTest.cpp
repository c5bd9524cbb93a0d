/*
 * Pins down the wallet's rules and texts by calling their functions with literal values, so no
 * test here opens a page or posts a request. The cases cover plan badges and order, dollar
 * amounts, payment addresses, history rows and tabs, statement amounts, ticket texts and
 * withdrawal states. Where a function can refuse its input, the tests expect an empty optional, an
 * empty text or a fallback word. The expected strings are exact, so a change of wording or
 * rounding fails here.
 */
#include "wallet/history/GameHistory.h"
#include "wallet/payments/PaymentManager.h"
#include "wallet/payments/PaymentRules.h"
#include "wallet/payments/USDTManual.h"
#include "wallet/statement/StatementManager.h"
#include "wallet/statement/TicketManager.h"
#include "wallet/withdraw/WithdrawManager.h"

namespace {

using namespace PaymentRules;
using testing::ElementsAre;
using testing::Optional;
using WalletReplies::PlanDetailchip;

// Plans count as not deleted unless a test passes another flag, as plan "e" does below.
PlanDetailchip plan(QString id, QString coin, QString price, QString deleted = "0") {
    return {.id = id, .coin = coin, .price = price, .isDeleted = deleted};
}

TEST(Plans, ShowTheirBonusAsAShortPercentage) {
    // The badge is the surplus of coins over price as a share of the price: 110 for 100 gives 10 /
    // 100, or 10%. 400 for 300 gives 100 / 300, cut to seven significant digits.
    EXPECT_THAT(bonusPercent("110", "100"), Optional(QString("10%")));
    EXPECT_THAT(bonusPercent("400", "300"), Optional(QString("33.33333%")));
    EXPECT_THAT(bonusPercent("150", "100"), Optional(QString("50%")));
    // No badge for the same text, a price of nothing, or numbers that do not read.
    for (const auto& [coin, price] : {std::pair{"100", "100"}, {"100", "0"}, {"abc", "100"}, {"100", ""}})
        EXPECT_EQ(bonusPercent(coin, price), std::nullopt) << coin << " for " << price;
}

TEST(Plans, AreOrderedByTheirCoinsWithoutThoseWithdrawnOrUnreadable) {
    // Each plan left out has its own reason: "c" has coins that are no number, "d" has a price of
    // 0 and "e" is marked deleted. The rest arrive as 100, 50, 1120 coins and must leave as 50,
    // 100, 1120.
    const auto chips = PaymentManager::ShowChips({plan("a", "100", "100"), plan("b", "50", "45"),
                                                  plan("c", "ten", "10"), plan("d", "300", "0"),
                                                  plan("e", "550", "500", "1"), plan("f", "1120", "1000")});
    QStringList ids, badges;
    for (const ChipUI& chip : chips) {
        ids += chip.id;
        // A dash marks a plan without a badge, so the badges stay in step with the ids.
        badges += chip.percentageobj ? chip.percentage : "-";
    }
    EXPECT_THAT(ids, ElementsAre("b", "a", "f"));
    // "b" gives 5 / 45, "a" sells at par and has no badge, and "f" gives 120 / 1000.
    EXPECT_THAT(badges, ElementsAre("11.11111%", "-", "12%"));
    // The last chip is "f", whose coinText is its price of 1000, not its 1120 coins.
    EXPECT_EQ(chips.last().coinText, "1000");
}

TEST(Usdt, PaysTheRupeesInDollarsWithTwoDigitsBeforeThePoint) {
    // Rupees divided by the rate, rounded to two decimals: 1000 / 85 is 11.7647, and 500 / 83.5 is
    // 5.988, which rounds up to 05.99. A leading zero fills amounts below ten.
    EXPECT_THAT(dollars(1000, "85"), Optional(QString("11.76")));
    EXPECT_THAT(dollars(850, "85"), Optional(QString("10.00")));
    EXPECT_THAT(dollars(425, "85"), Optional(QString("05.00")));
    EXPECT_THAT(dollars(500, "83.5"), Optional(QString("05.99")));
    // A rate of zero, below zero or without a number gives no amount at all, rather than a zero
    // one.
    for (const char* rate : {"0", "", "rate", "-2"})
        EXPECT_EQ(dollars(500, rate), std::nullopt) << rate;
    EXPECT_EQ(USDTManual::stateOf("1"), "Successfull");
    EXPECT_EQ(USDTManual::stateOf("2"), "Rejected");
    EXPECT_EQ(USDTManual::stateOf("3"), "");
}

TEST(PaymentIntents, GoOutOnlyToAnAppThatPays) {
    // The scheme matches in either case, and a space before the address does no harm.
    for (const char* address :
         {"upi://pay?pa=shop@okbank&am=100.00", "UPI://pay?pa=shop@okbank", " https://pay.example/order/7"})
        EXPECT_TRUE(acceptableIntent(address)) << address;
    // Refused are addresses without a scheme, local files and content, inline data and script,
    // calls and messages, other app schemes, plain http, and https without a host.
    for (const char* address :
         {"", "pay?pa=shop", "/sdcard/file.apk", "file:///data/app.apk", "content://media/1",
          "data:text/html,<b>x</b>", "JavaScript:alert(1)", "tel:+911234567890", "sms:+91123?body=pay",
          "intent://pay#Intent;scheme=upi;end", "http://pay.example/order/7", "https:///order",
          "market://details?id=x", "phonepe://pay?pa=shop", "mailto:a@b.c"})
        EXPECT_FALSE(acceptableIntent(address)) << address;
    EXPECT_EQ(purchaseState("0"), "Pending");
    EXPECT_EQ(purchaseState("1"), "Success");
    EXPECT_EQ(purchaseState("2"), "Rejected");
}

TEST(History, NumbersItsRowsAndEndsAtATimeThatDoesNotRead) {
    // The third time has the day first and does not read. The list ends there, so the fourth entry
    // is missing too although its time is valid.
    const auto rows = GameHistory::rowsOf({{"10", "95", "5", "2024-03-05 14:07:00"},
                                           {"20", "0", "0", "2024-03-06 00:15:00"},
                                           {"30", "1", "1", "06/03/2024 01:00"},
                                           {"40", "2", "2", "2024-03-07 10:00:00"}});
    // An ASSERT, because the lines below index the rows and must not run on a shorter list.
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].number, "1");
    EXPECT_EQ(rows[0].stake, "10");
    EXPECT_EQ(rows[0].credited, "95 (5)");
    EXPECT_EQ(rows[0].date, "05-Mar-24\n02:07 PM");
    // A quarter past midnight is 12:15 AM on the twelve-hour clock, not 00:15.
    EXPECT_EQ(rows[1].date, "06-Mar-24\n12:15 AM");
}

TEST(History, HasOneTabForEachGameWithItsHeader) {
    QStringList names;
    for (const GameHistory::Tab& tab : GameHistory::tabs())
        names += tab.name;
    EXPECT_EQ(names.size(), 20);
    // removeDuplicates returns how many entries it took out, so 0 proves that the names are
    // unique.
    EXPECT_EQ(names.removeDuplicates(), 0);
    // An unknown name yields an empty text, so a missing tab fails the comparison below.
    const auto header = [](const QString& name) {
        for (const GameHistory::Tab& tab : GameHistory::tabs()) {
            if (name == tab.name)
                return QString(tab.header);
        }
        return QString();
    };
    EXPECT_EQ(header("pool_rummy"), "Table ID");
    EXPECT_EQ(header("point_rummy"), "Game ID");
    EXPECT_EQ(header("roulette"), "Bet");
    EXPECT_EQ(GameHistory::titleOf("dragon_tiger"), "Dragon vs Tiger");
}

TEST(Statement, SignsAndColoursEachAmount) {
    // Zero carries a plus sign but counts as "even", and trailing zeros go: "150.50" becomes
    // +150.5.
    const std::pair<const char*, std::pair<QString, QString>> cases[] = {
        {"50", {"(+50)", "win"}},        {"-20.5", {"(-20.5)", "loss"}}, {"0", {"(+0)", "even"}},
        {"150.50", {"(+150.5)", "win"}}, {"-20", {"(-20)", "loss"}},
    };
    for (const auto& [amount, shown] : cases)
        EXPECT_THAT(StatementManager::signedAmount(amount), Optional(shown)) << amount;
    EXPECT_EQ(StatementManager::signedAmount("ten"), std::nullopt);
}

TEST(Tickets, NameTheirStatesCategoriesAndDates) {
    EXPECT_EQ(TicketManager::categoryNumber("Others"), "3");
    EXPECT_EQ(TicketManager::categoryNumber("Withdraw"), "1");
    EXPECT_EQ(TicketManager::categoryNumber("Bonus"), "");
    EXPECT_EQ(TicketManager::stateName("1"), "Processing");
    EXPECT_EQ(TicketManager::stateName("3"), "Unknown");
    EXPECT_EQ(TicketManager::categoryName("2"), "Deposit");
    EXPECT_EQ(TicketManager::categoryName(""), "Unknown");
    // A time without seconds does not read.
    EXPECT_EQ(TicketManager::ticketDate("2024-03-05 14:07"), "Invalid Date");
    // The device's own language names the month, so only the numbers are certain.
    const QString date = TicketManager::ticketDate("2024-03-05 14:07:00");
    // The check stops after 02:07, since the marker for the afternoon also depends on the
    // language.
    EXPECT_TRUE(date.startsWith("05-") && date.contains("-24\n02:07")) << date.toStdString();
}

TEST(Withdrawals, NameTheStateOfARequest) {
    EXPECT_EQ(WithdrawManager::stateOf("0"), "Pending");
    EXPECT_EQ(WithdrawManager::stateOf("1"), "Approve");
    EXPECT_EQ(WithdrawManager::stateOf("2"), "Reject");
}

} // namespace
