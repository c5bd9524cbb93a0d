/*
 * Appends log lines to a text file when the device's model and identifier both match the
 * configured pair. Start removes the old file before it subscribes, so the file holds just lines
 * logged since then.
 */
#include "games/ludo/LudoClassic_Log_SaverOffline.h"

#include "core/Configuration.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Storage.h"
#include "engine/platform/Device.h"

#include <QFile>

void LudoClassic_Log_SaverOffline::Start() {
    QFile::remove(filePath());
    if (onTheNamedDevice())
        listening_ = Log::listen([this](Log::Level, const QString& line) {
            // Read for each line, so saving can be switched while the scene runs.
            if (saving)
                save(line);
        });
}

QString LudoClassic_Log_SaverOffline::filePath() const {
    return Storage::Instance->path(logFileName.value() + ".text");
}

bool LudoClassic_Log_SaverOffline::onTheNamedDevice() const {
    const Settings& settings = Configuration::deployment();
    // Each field falls back to its own setting, so one may come from the scene and the other from
    // the settings.
    const QString model =
        deviceModel.value().isEmpty() ? settings.optional("LudoLogDeviceModel") : deviceModel;
    const QString identifier =
        deviceIdentifier.value().isEmpty() ? settings.optional("LudoLogDeviceIdentifier") : deviceIdentifier;
    // Empty values are refused first, or a device that reports nothing could match them.
    return !model.isEmpty() && !identifier.isEmpty() && model == Device::Instance->model() &&
           identifier == Device::Instance->identifier();
}

void LudoClassic_Log_SaverOffline::save(const QString& line) const {
    QFile file(filePath());
    // A file that cannot be written loses the line; logging the failure would only come back here.
    if (file.open(QFile::Append | QFile::Text))
        file.write(
            ('[' + Clock::game().dateTime().toString("yyyy-MM-dd HH:mm:ss") + ']' + line + '\n').toUtf8());
}
