/*
 * Passes lines to the log and compares what a `LogLines` collector caught with the text that may
 * be written. One test pairs each input with its masked form, the other feeds huge lines and
 * limits both the time taken and the length kept. A collector is made anew for each line, so `all`
 * holds the output of that line alone.
 */
#include "tests/support/Testing.h"

#include <QElapsedTimer>

namespace {

TEST(Log, MasksSecretsAndKeepsTheRestOfTheLine) {
    // Registers a bare value. The case "sent 0123456789abcdef along" depends on it, as no field
    // name there marks the text as secret.
    Log::hide("0123456789abcdef");
    // Names count as a whole: `otp` is masked while `otp_id` stays. A number without quotes
    // becomes a bare ***, and an empty token keeps its empty quotes.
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
        {R"({"utr":"UTR4711","upi_id":"asha@bank","pay_address":"TQ9x","usdt_address":"TQ9y"})",
         R"({"utr":"***","upi_id":"***","pay_address":"***","usdt_address":"***"})"},
        {R"({"user_kyc":[{"pan_img":"k1.png","aadhar_img":"k2.png","passbook_img":"b.jpg","crypto_qr":"q"}]})",
         R"({"user_kyc":[{"pan_img":"***","aadhar_img":"***","passbook_img":"***","crypto_qr":"***"}]})"},
        {"txn_id=UTR4711&agent_id=3", "txn_id=***&agent_id=3"},
    };
    for (const auto& [line, expected] : cases) {
        const LogLines log;
        Log::info(line);
        EXPECT_EQ(log.all, QStringList{expected});
    }
}

TEST(Log, AHostileLineIsMaskedInLinearTimeAndCutShort) {
    // Texts that make a backtracking matcher try every split of one long word.
    for (const QString& word : {"a", "token", "mobilen", "phone_numbe", "token=", R"(\"token\":\")", "A/ "}) {
        QString line;
        while (line.size() < 1 << 20)
            line += word;
        const LogLines log;
        QElapsedTimer timer;
        timer.start();
        Log::info(line);
        EXPECT_LT(timer.elapsed(), 2000) << word;
        // Stops here if nothing was logged, as `log.all[0]` below needs an entry.
        ASSERT_EQ(log.all.size(), 1);
        EXPECT_LT(log.all[0].size(), 5000) << word;
    }
    const LogLines log;
    const QString reply = R"({"rows":[)" + QString("{},").repeated(1 << 18) + "{}]}";
    Log::info("Res_CheckResponse: " + reply);
    // The prefix "Res_CheckResponse: " has 19 characters and counts towards the 4096 that are
    // kept, so 4077 of the reply remain. The note gives the full length: 19 + 786445 = 786464.
    const QString note = QString(" ... (%1 characters in all)").arg(19 + reply.size());
    EXPECT_EQ(log.all[0], "Res_CheckResponse: " + reply.left(4096 - 19) + note);
}

} // namespace
