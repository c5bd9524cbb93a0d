#include "app/App.h"

#include "app/SceneList.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/platform/Memory.h"
#include "engine/platform/Reachability.h"
#include "uikit/controls/PackPictures.h"
#include "uikit/navigation/SceneKeys.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>

#include <future>

namespace {

const QString qmlRoot = "qrc:/qt/qml";

/// Gives how many of the fonts in the folder were added.
int registerFonts(const QString& folder) {
    int added = 0;
    for (QDirIterator font(folder, QDir::Files); font.hasNext();)
        added += QFontDatabase::addApplicationFont(font.next()) >= 0 ? 1 : 0;
    return added;
}

} // namespace

App::App(const Settings& settings, const Folders& folders)
    : assets_(folders.assets),
      storage_(folders.data),
      packs_({folders.assets, folders.data + "/content", settings.ContentUrl, settings.LoadUsingLocal}),
      // As soon as the packs are mounted: the window and its QML take long enough for them to be ready.
      early_([] {
          // Pictures are decoded and let go with every scene: their memory should not stay with the process.
          Memory::returnLargeBlocksWhenFreed();
          auto early = std::make_shared<EarlyPictures>();
          early->start(firstPictures());
          return early;
      }()),
      scenes_(sceneList(), qmlRoot + "/Parlour/"),
      core_(settings) {
    // The fonts are read on a thread of their own while the window is made, as Qt's font database guards
    // itself; the window lays out no text before the start-up scene, which is made once they are in.
    auto fonts = std::async(std::launch::async, registerFonts, assets_.path("fonts"));
    qml_.addImportPath(qmlRoot);
    qml_.addImageProvider(PackPictures::name, new PackPictures(early_));
    qml_.load(QUrl(qmlRoot + "/Parlour/App/Main.qml"));
    window_ = qobject_cast<QQuickWindow*>(qml_.rootObjects().value(0));
    if (!window_)
        throw Failure("The app's window could not be built.");
    window_->setTitle(Configuration::productName());
    // A moment after the first frame, once the start-up screen has settled, what that frame needed goes and
    // what it did not starts.
    QObject::connect(
        window_, &QQuickWindow::frameSwapped, window_,
        [this] {
            settled_ = Clock::network().after(0.5s, [early = early_] {
                early->clear();
                if (Reachability::Instance)
                    Reachability::Instance->follow();
            });
        },
        Qt::SingleShotConnection);

    // Without them Qt draws in whatever the system has, which is easy to miss.
    if (fonts.get() == 0)
        Log::warning("No fonts found in " + assets_.path("fonts"));

    scenes_.showIn(window_->findChild<QQuickItem*>("sceneHost"));
    scenes_.load(SceneKeys::startUp);
}

QStringList App::firstPictures() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const bool portrait = screen && screen->size().height() > screen->size().width();
    QStringList files;
    for (const QString name : {portrait ? "kit/night-portrait" : "kit/night", "kit/rays", "kit/emblem",
                               "kit/pill-gold", "kit/rack"})
        files += ":/art/" + name + "@2x.png";
    return files;
}

App::~App() {
    kit_.sceneLoader.stopRoutines();
    scenes_.close();
}
