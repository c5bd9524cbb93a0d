/*
 * Checks that the log saver writes lines only when both the device model and the identifier match,
 * and otherwise removes the old file. Each test starts from a leftover file, so clearing it is
 * part of the result.
 */
#include "engine/Log.h"
#include "games/ludo/LudoClassic_Log_SaverOffline.h"
#include "uikit/tests/KitFixture.h"

#include <QFile>

namespace {

class LogSaver : public KitFixture {
protected:
    QString saved(const LudoClassic_Log_SaverOffline& saver) {
        // A file that can't be opened reads as empty text too, so callers can't tell it from an
        // empty one.
        QFile file(saver.filePath());
        return file.open(QFile::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // The file closes on return, so its line is written out before Start() runs.
    void leaveAnOldFile(const LudoClassic_Log_SaverOffline& saver) {
        QFile file(saver.filePath());
        ASSERT_TRUE(file.open(QFile::WriteOnly));
        file.write("an older match\n");
    }
};

TEST_F(LogSaver, OnTheNamedDeviceEveryLineGoesMaskedIntoAFreshFileWithItsTime) {
    // Fixes the time stamp expected on the saved line.
    clock.start = QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53));
    LudoClassic_Log_SaverOffline saver;
    saver.deviceModel = "Test Phone";
    saver.deviceIdentifier = "test-phone-1";
    leaveAnOldFile(saver);
    saver.Start();
    EXPECT_EQ(saved(saver), "");

    Log::info(R"(Rolled a six {"token":"secret-token"})");
    EXPECT_EQ(saved(saver), R"([2026-03-14 09:26:53]Rolled a six {"token":"***"})"
                            "\n");
    EXPECT_TRUE(log.has("Rolled a six"));

    saver.saving = false;
    Log::error("Not kept");
    EXPECT_FALSE(saved(saver).contains("Not kept"));
}

TEST_F(LogSaver, AnyOtherDeviceOnlyClearsTheOldFile) {
    // A match in one field alone isn't enough, and neither are two empty values.
    for (const auto& [model, identifier] : QList<std::pair<QString, QString>>{
             {"Test Phone", "another-phone"}, {"Another Phone", "test-phone-1"}, {"", ""}}) {
        LudoClassic_Log_SaverOffline saver;
        saver.deviceModel = model;
        saver.deviceIdentifier = identifier;
        leaveAnOldFile(saver);
        saver.Start();
        Log::info("A roll");
        EXPECT_FALSE(QFile::exists(saver.filePath())) << model.toStdString();
    }
}

} // namespace
