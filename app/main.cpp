/*
 * Starts the app: names the Qt application, reads the settings, sets up the clock, network,
 * preferences, sound and device, then builds App on them and runs the event loop. The services are
 * locals of run() made before App, so they outlive it and go in reverse order once the loop ends.
 */
#include "app/App.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SystemClock.h"
#include "engine/net/QtHttp.h"
#include "engine/net/SocketIo.h"
#include "engine/platform/FilePreferences.h"
#include "engine/platform/QtSound.h"
#include "engine/platform/SystemDevice.h"
#include "engine/platform/SystemReachability.h"

#include <QDir>
#include <QGuiApplication>
#include <QStandardPaths>

namespace {

QString settingsFile() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    // The default counts only while PARLOUR_CONFIG is unset; set but empty, it gives an empty
    // path.
    return qEnvironmentVariable("PARLOUR_CONFIG", folder + "/settings.json");
}

int run() {
    const Settings settings = Settings::read(settingsFile());
    // A run with a data folder of its own keeps out of the user's keychain too.
    const QString ownData = qEnvironmentVariable("PARLOUR_DATA");
    const App::Folders folders{
        .assets = QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/parlour"),
        .data =
            ownData.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) : ownData};

    SystemClock clock;
    const auto installed = Clock::install(clock, clock);
    Random random;
    FilePreferences preferences(folders.data, ownData.isEmpty());
    SystemReachability reachability;
    QtHttp http;
    SocketIoSockets sockets;
    QtSound sound;
    const auto device = createDevice();

    const App app(settings, folders);
    return QGuiApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    const QGuiApplication application(argc, argv);
    // Must come before run(), since QStandardPaths puts the application's name into the config and
    // data folders.
    QGuiApplication::setApplicationName("parlour");
    QGuiApplication::setApplicationVersion(Configuration::productVersion());
    try {
        return run();
    } catch (const Failure& failure) {
        Log::error(failure.message());
        return EXIT_FAILURE;
    }
}
