#include <QGuiApplication>
#include <gmock/gmock.h>

int main(int argc, char** argv) {
    // Tests draw in software and need no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    testing::InitGoogleMock(&argc, argv);
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
