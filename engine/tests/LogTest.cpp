#include "tests/support/Testing.h"

namespace {

TEST(Log, MasksSecretsAndKeepsTheRestOfTheLine) {
    Log::hide("0123456789abcdef");
    const QList<std::pair<QString, QString>> cases = {
        {R"(reply{"id":"7","token":"ab\"c","name":"Asha"})",
         R"(reply{"id":"7","token":"***","name":"Asha"})"},
        {R"({"new_password" : "x y","otp":4711,"otp_id":3})",
         R"({"new_password" : "***","otp":***,"otp_id":3})"},
        {R"("{\"mobile\":\"98765\",\"acc_no\":12}")", R"("{\"mobile\":\"***\",\"acc_no\":***}")"},
        {"user_id=7&token=abc&amount=5", "user_id=7&token=***&amount=5"},
        {"sent 0123456789abcdef along", "sent *** along"},
        {"picture " + QString(300'000, 'A') + " sent", "picture *** sent"},
        {R"({"token":"","wallet":"12.50"})", R"({"token":"","wallet":"12.50"})"},
    };
    for (const auto& [line, expected] : cases) {
        const LogLines log;
        Log::info(line);
        EXPECT_EQ(log.all, QStringList{expected});
    }
}

} // namespace
