/*
 * Checks the platform layer against the real thing: a QML window with its device, the sound back
 * end, a QR code read by the zbarimg program, and the counters of the C library's allocator. The
 * window tests and the sound test share the `Desktop` fixture, which runs on a manual clock. What
 * Qt reports later is awaited with `qWaitFor`, which keeps the event loop turning.
 */
#include "engine/QrCode.h"
#include "engine/platform/Memory.h"
#include "engine/platform/QtSound.h"
#include "engine/platform/SystemDevice.h"
#include "tests/support/ManualClock.h"
#include "tests/support/Testing.h"

#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <malloc.h>
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define OWN_ALLOCATOR
#endif
#endif

namespace {

// Members are initialised before the constructor's body runs, so the device is created first and
// has to cope with a window that appears after it.
struct Desktop : testing::Test {
    Desktop() {
        qml.addImportPath("qrc:/qt/qml");
        qml.loadData("import QtQuick; Window { width: 800; height: 450; visible: true }");
        // `value(0)` yields null when the QML did not load, which leaves `window` null.
        window = qobject_cast<QQuickWindow*>(qml.rootObjects().value(0));
    }

    ManualClock clock;
    Subscription installed = Clock::install(clock, clock);
    LogLines log;
    QQmlApplicationEngine qml;
    QQuickWindow* window;
    std::unique_ptr<Device> device = createDevice();
};

TEST_F(Desktop, TheWindowTurnsAndMinimisingPauses) {
    device->setOrientation(Device::Orientation::Portrait);
    // Asked twice on purpose: code that merely swapped the sides on each call would be back at 800
    // by 450.
    device->setOrientation(Device::Orientation::Portrait);
    EXPECT_EQ(window->size(), QSize(450, 800));

    QSignalSpy paused(device.get(), &Device::paused);
    window->showMinimized();
    // Must hold before `first()` below, which needs a recorded signal.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !paused.isEmpty(); }));
    EXPECT_EQ(paused.first().first(), true);
}

TEST_F(Desktop, EscapeIsTheBackKeyUnlessThePictureDialogIsOpen) {
    QSignalSpy back(device.get(), &Device::backPressed);
    // Empty until the dialog answers. That differs from the empty path that it delivers when
    // closed without a choice.
    std::optional<QString> picked;
    device->pickPicture([&](const QString& path) { picked = path; });
    ASSERT_FALSE(picked);
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return picked.has_value(); }));
    EXPECT_EQ(picked, "");
    // The first Escape closed the dialog and must not count as the back key as well. The same key
    // counts once the dialog is gone.
    EXPECT_EQ(back.size(), 0);

    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_EQ(back.size(), 1);
}

TEST_F(Desktop, AClipEndsWithOrWithoutALoudspeakerAndAMissingOneFails) {
    QtSound sound;
    EXPECT_FALSE(Running(sound.load("missing.wav")).outcome);

    bool finished = false;
    const auto source = sound.createSource();
    source->clip = Running(sound.load(assetFolder() + "/Audio/button-click.wav")).outcome.value();
    source->finished = [&] { finished = true; };
    source->setVolume(0);
    source->play();
    EXPECT_TRUE(source->isPlaying());
    // Each poll moves the manual clock by zero, so the clip has to end without any test time
    // passing.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        clock.advance(0s);
        return finished;
    }));
    EXPECT_FALSE(source->isPlaying());
}

TEST(QrCodes, AreReadByAScanner) {
    const QString text = "upi://pay?pa=parlour@bank&am=250.50";
    const QrCode code = QrCode::encode(text).value();
    QImage picture(code.size, code.size, QImage::Format_RGB32);
    for (int row = 0; row < code.size; ++row) {
        for (int column = 0; column < code.size; ++column)
            picture.setPixelColor(column, row, code.isSet(row, column) ? Qt::black : Qt::white);
    }
    const QTemporaryDir folder;
    picture.scaledToWidth(code.size * 6).save(folder.filePath("code.png"));

    QProcess scanner;
    scanner.start("zbarimg", {"--raw", "--quiet", folder.filePath("code.png")});
    scanner.waitForFinished();
    // The scanner ends its output with a line break, hence `trimmed`. Without zbarimg on the
    // machine the output is empty and the comparison fails.
    EXPECT_EQ(QString(scanner.readAllStandardOutput().trimmed()), text);
    // The largest QR code holds 2953 bytes, so 5000 characters give no code.
    EXPECT_FALSE(QrCode::encode(QString(5000, 'x')));
}

/// The bytes of the blocks that the allocator maps on their own.
qint64 mappedBlocks() {
    return qint64(mallinfo2().hblkhd);
}

TEST(Memory, AFreedLargeBlockStillLetsTheNextOneGoBackToTheSystem) {
#ifdef OWN_ALLOCATOR
    GTEST_SKIP() << "the sanitizers bring an allocator of their own";
#endif
    // Has to run before the blocks below are allocated, as it decides how the allocator treats
    // them.
    Memory::returnLargeBlocksWhenFreed();
    // Freeing a large block used to raise the size from which blocks are mapped on their own to its size,
    // so that the smaller pictures after it stayed in the heap when they were freed. (A block not much
    // larger than `largeBlock` may still come from the heap's free end, which holds little.)
    static char* volatile held = nullptr;
    // Sizes fall from block to block, so each one after the first is smaller than a block that was
    // just freed.
    for (const qsizetype size : {qsizetype(8) << 20, qsizetype(1) << 20, qsizetype(2 * Memory::largeBlock)}) {
        const qint64 before = mappedBlocks();
        held = static_cast<char*>(std::malloc(size));
        held[size - 1] = 1;
        // At least the size, not exactly: a mapping is rounded up to whole pages.
        EXPECT_GE(mappedBlocks() - before, size) << size;
        std::free(held);
        EXPECT_EQ(mappedBlocks(), before) << size;
    }
}

} // namespace
