#pragma once

#include "engine/Random.h"
#include "engine/SystemClock.h"
#include "engine/platform/FilePreferences.h"
#include "engine/platform/Reachability.h"
#include "tests/driver/SteppedScreen.h"
#include "tests/support/Fakes.h"
#include "tests/support/Testing.h"
#include "tests/support/Traffic.h"

#include <QColor>
#include <QQuickItem>

class App;

/// Drives the real app by taps and typing against a sandbox of its own, stepping both clocks.
///
/// A control is named by its `objectName`, or else by its `Accessible.name`; only what is visible counts. A
/// step that cannot be done ends the test, and any warning from QML fails it.
class Journey : public testing::Test {
protected:
    /// How much game time a wait may take unless it says otherwise.
    static constexpr Seconds patience = 60s;

    Journey();
    ~Journey() override;

    // Starting

    /// Starts the app, or starts it again on what the last run stored. `changes` go over the sandbox's
    /// settings.
    void launch(const QJsonObject& changes = {});
    /// Makes a player at the sandbox and stores the login, as an earlier run would have.
    void storeLogin(double wallet = 1000);
    /// Stores a login, launches, and goes on from the lobby to the scene.
    void launchInto(const QString& scene, double wallet = 1000);
    /// Stores a login, launches, and puts away the welcome picture and the bonus that greet a player in the
    /// lobby.
    void enterLobby(double wallet = 1000);
    /// Opens a scene through the scene switcher.
    void open(const QString& scene);
    /// Taps a lobby tile twice: the first tap downloads the game's pack and stays in the lobby, the second
    /// opens the game.
    void openFromTile(const QString& tile, const QString& scene);

    // Acting

    /// Waits until the control shows and is at rest, scrolls it into view and taps its middle.
    void tap(const QString& name);
    void tap(QQuickItem* item);
    /// At a point of the window.
    void tapAt(QPointF point);
    /// Taps an upload button with the gallery set to hand over the file at `path` ("" for none).
    void pick(const QString& upload, const QString& path);
    /// A small picture in the data folder, for the gallery to hand over.
    QString pictureFile(const QString& name, QColor colour = Qt::darkCyan);
    /// Taps the field and replaces its text.
    void type(const QString& name, const QString& text);
    void type(QQuickItem* field, const QString& text);
    void press(Qt::Key key);
    /// Between points of the window. `beforeRelease` runs with the finger still down.
    void drag(QPointF from, QPointF to, const std::function<void()>& beforeRelease = {});

    // Time

    void advance(Seconds time);
    void waitFor(const QString& what, const std::function<bool()>& condition, Seconds limit = patience);
    QQuickItem* waitForItem(const QString& name, Seconds limit = patience);
    void waitUntilGone(const QString& name, Seconds limit = patience);
    /// Until some visible text contains this one.
    void waitForText(const QString& text, Seconds limit = patience);
    /// Until a toast that contains the text has come; gives that toast and forgets it and those before it.
    QString waitForToast(const QString& text, Seconds limit = patience);
    /// Until the scene shows and the loading pop-up has gone.
    void waitForScene(const QString& key);

    // Looking

    QQuickItem* find(const QString& name);
    QList<QQuickItem*> findAll(const QString& name);
    /// Every visible, enabled item that has an `objectName` or an `Accessible.name` and whose middle lies in
    /// the window, in the order of the scene's tree.
    QList<QQuickItem*> controls();
    /// The buttons that the named item lies over, by name, as a pill or a banner must not on a screen in use;
    /// with `within`, only those inside that item, such as the pop-up in front.
    QStringList buttonsUnder(const QString& name, const QString& within = {});
    /// The shown pop-ups whose frame the named item cuts across or touches, by name, on a phone of each shape
    /// (16:9 and 20:9): a pill lies inside a pop-up's frame or clear of it.
    QStringList framesCrossed(const QString& name);
    /// Those of the named items shown that lie over part of one of those named first and are drawn after it,
    /// in the order that the scene draws its items in: a card in flight must have none of the table's over
    /// it.
    QStringList drawnOver(const QString& name, const QStringList& others);
    /// The name that `find` knows an item by.
    static QString nameOf(const QQuickItem* item);
    bool shows(const QString& name) { return find(name) != nullptr; }
    /// Whether some visible text contains this one.
    bool sees(const QString& text);
    /// The control's `text`, or else the visible texts inside it, joined by spaces.
    QString textOf(const QString& name);
    static QPointF centreOf(const QQuickItem* item);
    /// Where two of the shown items come closer than `gap` canvas units, each pair once as "a and b", on a
    /// phone of each shape (16:9 and 20:9): the first names, such as a table's seats, against each other and
    /// against the second, such as its header's knobs and its cards.
    QStringList crowded(const QStringList& names, const QStringList& others, double gap = 16);
    /// The same for groups of items, such as each seat's plate, cards and bet: the items of one group may lie
    /// close together, but not near those of another group nor over the others.
    QStringList crowded(const QList<QStringList>& groups, const QStringList& others, double gap = 16);
    /// The shown items that do not lie wholly inside the window, on a phone of each shape, as "a at
    /// 1280x720".
    QStringList offScreen(const QStringList& names);
    QImage screenshot();
    /// Keeps a picture of this step under ./dev tour.
    void picture(const QString& step);
    /// The body of the sandbox's reply to a form post that names the player, as the app's own calls do:
    /// for what the server keeps and no screen shows. Takes no game time.
    QByteArray postAsPlayer(const QString& path);

    QQuickWindow& window();

    LogLines log;
    SteppedScreen clock;
    SystemClock wallClock;
    Subscription installed = Clock::install(clock, wallClock);
    QTemporaryDir dataFolder;
    Sandbox sandbox{{.assets = assetFolder()}};
    Traffic traffic{sandbox};
    Random random{1};
    std::unique_ptr<Preferences> preferences;
    Reachability reachability;
    FakeDevice device;
    FakeSound sound;
    /// The player of `storeLogin`.
    Sandbox::Player player;
    QStringList toasts;

private:
    void TearDown() override;
    void settle();
    void keepPicture(const QString& folder, const QString& step);
    /// Runs `look` on a phone of each shape (16:9 and 20:9), with its name and the window pixels per canvas
    /// unit.
    void onEachShape(const std::function<void(const QString& screen, double zoom)>& look);

    std::unique_ptr<App> app_;
    int pictures_ = 0;
};
