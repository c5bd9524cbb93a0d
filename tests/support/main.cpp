#include <QGuiApplication>
#include <gmock/gmock.h>

// Qt's software renderer never frees the textures that it has cached when a window closes.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:QSGTexture::QSGTexture\n";
}

int main(int argc, char** argv) {
    // Tests draw in software and need no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    testing::InitGoogleMock(&argc, argv);
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
