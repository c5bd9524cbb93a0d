/*
 * Drives the whole app as a player would, against a sandbox server and a clock moved by hand, and
 * reads back what the window shows. launch() builds the App from the sandbox's settings and the
 * stored preferences; taps, typing and drags then go in as Qt input events, each followed by
 * settle(), which lets traffic and picture loading finish. advance() moves the game's clock and
 * the sandbox together in small steps, and the waits poll between such steps and throw Failure at
 * their limit. The layout checks return the names of what they object to, so an empty list means
 * that nothing was found.
 */
#include "tests/driver/Journey.h"

#include "app/App.h"
#include "core/PanelScaler.h"

#include <QDir>
#include <QImage>
#include <QJsonDocument>
#include <QTest>
#include <QtQuick/private/qquickaccessibleattached_p.h>
#include <QtQuick/private/qquickanimation_p_p.h>
#include <QtQuick/private/qquickbehavior_p.h>

namespace {

using namespace std::chrono;
using Orientation = Device::Orientation;

// Both the largest step of advance() and the interval at which waitFor() looks again, so the
// sandbox and the network get their turn at least every 100 ms of game time.
constexpr Seconds longestStep = 100ms;

// The handler that was in place before the Journey. It takes the messages that do not fail a test
// and is put back by the destructor. There is one variable for all, so only one Journey may exist
// at a time: a second would store failOnQmlWarning here, and that would then call itself.
QtMessageHandler earlierHandler = nullptr;

// Goes through all child items, hidden ones too, so a picture that is not on show also holds up
// settle(). A picture that failed to load has another status and does not.
bool picturesLoading(const QQuickItem* item) {
    // QQuickImageBase::Loading
    if (item->inherits("QQuickImageBase") && item->property("status").toInt() == 2)
        return true;
    return std::ranges::any_of(item->childItems(), picturesLoading);
}

// A warning that mentions a .qml file fails the running test without stopping it and is not passed
// on. Debug and info messages go on to the earlier handler even if they name one.
void failOnQmlWarning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg && message.contains(".qml"))
        ADD_FAILURE() << message;
    else
        earlierHandler(type, context, message);
}

/// 20:9 unless PARLOUR_SCREEN says otherwise, as in "1280x720".
QSize screenSize(Orientation orientation) {
    // "1280x720" gives 1280 by 720, and 720 by 1280 in portrait: the value is always read as
    // landscape.
    const QStringList sides = qEnvironmentVariable("PARLOUR_SCREEN", "1600x720").split('x');
    const QSize size(sides.first().toInt(), sides.last().toInt());
    return orientation == Orientation::Portrait ? size.transposed() : size;
}

// Parents come before their children. An item of opacity 0 drops out with all it holds, as nothing
// in it can be seen. Items outside the window or covered by others are still listed.
QList<QQuickItem*> visibleItems(QQuickItem* root) {
    if (!root->isVisible() || root->opacity() == 0)
        return {};
    QList<QQuickItem*> items{root};
    for (QQuickItem* child : root->childItems())
        items += visibleItems(child);
    return items;
}

bool growsOrFades(const QString& property) {
    return property == "scale" || property == "opacity";
}

/// Whether a running animation grows or fades something in: one of a single scale or opacity that ends
/// above where it stands, by the property it names or, for one that is a property's source ("NumberAnimation
/// on scale"), by that property. Endless ones, such as a glow's pulse, and sequences, such as a bounce, are
/// the picture's own motion and do not count.
bool growsIn(const QQuickAbstractAnimation* animation) {
    if (!animation->isRunning() || animation->isPaused() || animation->loops() < 0)
        return false;
    // An animation written "on scale" gets its property from the engine and names no target, and
    // only Qt's private class gives access to it. A target that is named takes precedence below.
    const auto* inner = static_cast<const QQuickAbstractAnimationPrivate*>(QObjectPrivate::get(animation));
    QQmlProperty moved = inner->defaultProperty;
    if (auto* target = animation->property("target").value<QObject*>())
        moved = QQmlProperty(target, animation->property("property").toString());
    // A sequence has no "to", so its end is invalid and it does not count.
    const QVariant end = animation->property("to");
    // Going from 0.4 to 1 counts, fading out to 0 does not. The 0.001 keeps a rounding rest at the
    // end from counting as movement.
    return growsOrFades(moved.name()) && moved.isValid() && end.isValid() &&
           end.toDouble() > moved.read().toDouble() + 0.001;
}

/// Whether an item's own animations, those declared on it, are still growing or fading it or a part of it
/// in: a behaviour on its scale or opacity on its way up to its value, or a running animation of one.
bool growing(const QObject* owner) {
    return std::ranges::any_of(owner->children(), [](const QObject* child) {
        // Child items are left out because picture() asks about every visible item by itself.
        if (qobject_cast<const QQuickItem*>(child))
            return false;
        if (const auto* behaviour = qobject_cast<const QQuickBehavior*>(child)) {
            // A behaviour that has not been asked for a value yet has none.
            const QQmlProperty target = behaviour->targetProperty();
            const QVariant value = behaviour->targetValue();
            return growsOrFades(target.name()) && target.isValid() && value.isValid() &&
                   value.toDouble() > target.read().toDouble() + 0.001;
        }
        if (const auto* animation = qobject_cast<const QQuickAbstractAnimation*>(child))
            return growsIn(animation);
        // Other objects may hold animations further down. Animations have returned above, so the
        // parts of a group are not looked at one by one.
        return growing(child);
    });
}

QString accessibleName(const QQuickItem* item) {
    const auto* attached = QQuickAccessibleAttached::attachedProperties(item);
    return attached ? attached->name() : QString();
}

// In window coordinates with every scale on the way applied, so the sizes of differently scaled
// items can be compared.
QRectF boundsOf(const QQuickItem* item) {
    return item->mapRectToScene(item->boundingRect());
}

/// The item and those that hold it, the window's root first.
QList<const QQuickItem*> lineage(const QQuickItem* item) {
    QList<const QQuickItem*> line;
    for (; item; item = item->parentItem())
        line.prepend(item);
    return line;
}

/// Whether `a` is drawn after `b`, as Qt draws: an item's children over it, save those below a z of 0, and
/// siblings by their z and then by their order.
bool drawnAfter(const QQuickItem* a, const QQuickItem* b) {
    const QList<const QQuickItem*> first = lineage(a), second = lineage(b);
    qsizetype shared = 0;
    while (shared < first.size() && shared < second.size() && first[shared] == second[shared])
        ++shared;
    // `a` holds `b`, or is `b`. It is drawn later only if the branch that leads down to `b` has a
    // z below 0.
    if (shared == first.size())
        return shared < second.size() && second[shared]->z() < 0;
    // `b` holds `a`, so `a` lies over it unless its branch has a z below 0.
    if (shared == second.size())
        return first[shared]->z() >= 0;
    // The two part ways here, and only the z of these two siblings counts. A high z deeper in one
    // branch cannot lift it over the other branch.
    const QQuickItem *mine = first[shared], *theirs = second[shared];
    if (mine->z() != theirs->z())
        return mine->z() > theirs->z();
    const QList<QQuickItem*> siblings = mine->parentItem()->childItems();
    return siblings.indexOf(mine) > siblings.indexOf(theirs);
}

void scrollIntoView(const QQuickItem* item) {
    // Works from the innermost scrolling view outwards and measures the item anew in each one,
    // since the views inside may have just moved it.
    for (QQuickItem* view = item->parentItem(); view; view = view->parentItem()) {
        if (!view->inherits("QQuickFlickable"))
            continue;
        const QRectF place = item->mapRectToItem(view, item->boundingRect());
        // A tap goes to the item's centre, so it is enough that the centre is in view.
        if (view->boundingRect().contains(place.center()))
            continue;
        // In a view 400 high, an item from 450 to 500 moves contentY on by 100, and one whose top
        // is at -30 moves it back by 30. Where the item fits, the shift is 0.
        const auto shift = [view](const char* position, double before, double beyond) {
            view->setProperty(position, view->property(position).toDouble() +
                                            (before < 0 ? before : std::max(0.0, beyond)));
        };
        shift("contentX", place.left(), place.right() - view->width());
        shift("contentY", place.top(), place.bottom() - view->height());
    }
}

} // namespace

Journey::Journey() : preferences(std::make_unique<FilePreferences>(dataFolder.path(), false)) {
    earlierHandler = qInstallMessageHandler(failOnQmlWarning);
    // The device may turn before there is an app and a window to resize; launch() sets the size
    // itself.
    device.turned = [this](Orientation orientation) {
        if (app_)
            window().resize(screenSize(orientation));
    };
}

Journey::~Journey() {
    // The app goes while the handler is still in place, so QML warnings raised as it closes fail
    // the test too.
    app_.reset();
    qInstallMessageHandler(earlierHandler);
}

// Runs before the destructor, while the window can still be grabbed. A test that failed before any
// launch leaves no picture.
void Journey::TearDown() {
    if (app_ && HasFailure())
        keepPicture(sourceFolder() + "/build/failed", "end");
}

void Journey::launch(const QJsonObject& changes) {
    app_.reset();
    // Let go before the new store is made, since a plain assignment would build the new one on the
    // same folder while the old one still existed. A second launch thus starts from what reached
    // the folder.
    preferences.reset();
    preferences = std::make_unique<FilePreferences>(dataFolder.path(), false);

    QJsonObject settings = Settings::read(sandbox.settingsFile()).all;
    // Changes replace top-level settings by name; a nested object is replaced as a whole and not
    // merged.
    for (const QString& name : changes.keys())
        settings[name] = changes[name];
    app_ = std::make_unique<App>(Settings::parse(QJsonDocument(settings).toJson()),
                                 App::Folders{assetFolder(), dataFolder.path()});
    // Connected once the App has been built. `toasts` is not cleared here, so toasts of an earlier
    // launch stay in the list until a caller clears them.
    QObject::connect(Toasts::Instance, &Toasts::toasted, [this](const QString& text) { toasts += text; });
    clock.watch(&window());
    window().resize(screenSize(Orientation::Landscape));
    window().requestActivate();
    settle();
}

// Has to come before launch(), which reads the preferences back from the folder. The wallet is
// stored as the sandbox spells it, not as the number passed in.
void Journey::storeLogin(double wallet) {
    player = sandbox.createPlayer(wallet);
    preferences->set("id", player.id);
    preferences->set("token", player.token);
    preferences->set("name", player.name);
    preferences->set("wallet", sandbox.wallet(player));
}

void Journey::launchInto(const QString& scene, double wallet) {
    storeLogin(wallet);
    launch();
    waitForScene("HomePage.trelo");
    // The start-up's toast would lie over the first pictures.
    Toasts::Instance->shown = false;
    toasts.clear();
    if (scene != Scenes::Instance->current())
        open(scene);
}

void Journey::enterLobby(double wallet) {
    launchInto("HomePage.trelo", wallet);
    // The pop-ups are closed in this order, each tap waiting for its button, and the daily rewards
    // must be gone before the caller goes on.
    tap("welcomePopUpClose");
    tap("dailyRewardsPopUpClose");
    waitUntilGone("dailyRewardsPopUpPanel");
    toasts.clear();
}

void Journey::open(const QString& scene) {
    SceneLoader::Instance->LoadDynamicScene(scene);
    waitForScene(scene);
}

void Journey::pick(const QString& upload, const QString& path) {
    // Set before the tap, because the tap is what asks the device for a picture.
    device.galleryPick = path;
    tap(upload);
    advance(0.2s);
}

QString Journey::pictureFile(const QString& name, QColor colour) {
    QImage picture(48, 32, QImage::Format_RGB32);
    picture.fill(colour);
    const QString path = dataFolder.filePath(name);
    // The format is named, so the file is a PNG whatever the ending of `name`.
    picture.save(path, "png");
    return path;
}

// The first tap only downloads the game and must leave the player on the home page; the second
// opens it. Old toasts are cleared first, or the message of an earlier download would end the wait
// too early.
void Journey::openFromTile(const QString& tile, const QString& scene) {
    toasts.clear();
    tap(tile);
    waitForToast("Download Successfully...");
    EXPECT_EQ(Scenes::Instance->current(), "HomePage.trelo");
    tap(tile);
    waitForScene(scene);
}

void Journey::tap(const QString& name) {
    waitForItem(name);
    // A pop-up's controls are still on their way for a moment after they show.
    QRectF before;
    // Waits until the item has the same bounds in two frames running, for at most 30 frames, and
    // taps even if it still moves. The item is looked up again each time, because it may have been
    // replaced meanwhile.
    for (int frame = 0; frame < 30 && boundsOf(waitForItem(name)) != before; ++frame) {
        before = boundsOf(find(name));
        advance(ManualClock::frame);
    }
    tap(waitForItem(name));
}

void Journey::tap(QQuickItem* item) {
    scrollIntoView(item);
    const QPointF centre = centreOf(item);
    // A click outside the window would reach nothing and show up only later as a wait in vain.
    // Whether something covers the item is not checked: the click goes to whatever lies on top.
    if (!QRectF({}, window().size()).contains(centre))
        throw Failure(item->objectName() + " lies outside the window");
    tapAt(centre);
}

void Journey::tapAt(QPointF point) {
    QTest::mouseClick(&window(), Qt::LeftButton, {}, point.toPoint());
    settle();
}

void Journey::type(const QString& name, const QString& text) {
    tap(name);
    type(nullptr, text);
}

// A null `field` types into whatever has the focus.
void Journey::type(QQuickItem* field, const QString& text) {
    if (field)
        tap(field);
    // Selects and deletes the old text, so typing replaces it and does not add to it.
    QTest::keyClick(&window(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&window(), Qt::Key_Backspace);
    for (const QChar letter : text) {
        // The key event carries the letter as its text, so characters without a key of their own
        // can be typed as well.
        QKeyEvent stroke(QEvent::KeyPress, letter.toUpper().unicode(), {}, letter);
        QCoreApplication::sendEvent(&window(), &stroke);
    }
    settle();
}

void Journey::press(Qt::Key key) {
    QTest::keyClick(&window(), key);
    settle();
}

// Moves in ten equal parts with a frame after each, so the app sees motion over time: from 0 to
// 100 it passes 10, 20 and so on. `beforeRelease` runs at the far end with the button still down,
// to look at the state in mid-drag.
void Journey::drag(QPointF from, QPointF to, const std::function<void()>& beforeRelease) {
    constexpr int moves = 10;
    QTest::mousePress(&window(), Qt::LeftButton, {}, from.toPoint());
    for (int move = 1; move <= moves; ++move) {
        QTest::mouseMove(&window(), (from + (to - from) * move / moves).toPoint());
        advance(ManualClock::frame);
    }
    if (beforeRelease)
        beforeRelease();
    QTest::mouseRelease(&window(), Qt::LeftButton, {}, to.toPoint());
    settle();
}

// Moves no game time. Traffic comes first because a reply may bring new pictures, and again at the
// end because laying out may send new requests. The 30 seconds are wall time.
void Journey::settle() {
    traffic.settle();
    // Pictures that decode on the reader's thread take wall time; like the network, they are done before
    // the game's clock moves on.
    const QDeadlineTimer deadline(30s);
    while (app_ && picturesLoading(window().contentItem())) {
        if (deadline.hasExpired())
            throw Failure("The pictures are still loading");
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
    }
    clock.layOut();
    traffic.settle();
}

void Journey::advance(Seconds time) {
    // 0.25 seconds becomes steps of 100, 100 and 50 ms. Time that rounds to 0 ms, or is negative,
    // does nothing at all.
    for (auto left = round<milliseconds>(time); left > 0ms;) {
        const auto step = std::min(left, round<milliseconds>(longestStep));
        clock.advance(step);
        traffic.settle();
        // The sandbox moves by the same step as the app, so that its rounds and the app's timers
        // stay together.
        sandbox.step(step);
        settle();
        left -= step;
    }
}

void Journey::waitFor(const QString& what, const std::function<bool()>& condition, Seconds limit) {
    settle();
    // The condition is looked at before the limit, so one that comes true on the last step still
    // counts, and one that already holds costs no time. The limit is game time.
    for (const Seconds end = clock.now() + limit; !condition(); advance(longestStep)) {
        if (clock.now() >= end)
            throw Failure("Waited in vain for " + what + "; toasts so far: " + toasts.join(" | "));
    }
}

QQuickItem* Journey::waitForItem(const QString& name, Seconds limit) {
    waitFor(name + " to show", [&] { return shows(name); }, limit);
    return find(name);
}

void Journey::waitUntilGone(const QString& name, Seconds limit) {
    waitFor(name + " to go", [&] { return !shows(name); }, limit);
}

// Posts from the test itself and not through a screen. The player must have been stored before,
// and the reply must arrive without any game time passing.
QByteArray Journey::postAsPlayer(const QString& path) {
    Running reply(Http::Instance->fetch({.kind = HttpRequest::Kind::Form,
                                         .url = sandbox.url(path),
                                         .headers = {{"Token", sandbox.apiToken()}},
                                         .form = {{"user_id", player.id}, {"token", player.token}}}));
    traffic.settle();
    if (!reply.done() || !reply.outcome || !reply.outcome->ok())
        throw Failure("The sandbox gave no reply to " + path);
    return reply.outcome->body;
}

void Journey::waitForText(const QString& text, Seconds limit) {
    waitFor("the text " + text, [&] { return sees(text); }, limit);
}

// Matches part of a toast and uses up the list as far as the match: with A, B and C, waiting for B
// leaves only C. A second wait for the same text therefore needs a new toast.
QString Journey::waitForToast(const QString& text, Seconds limit) {
    waitFor("the toast " + text, [&] { return !toasts.filter(text).isEmpty(); }, limit);
    const QString toast = toasts.filter(text).first();
    toasts = toasts.mid(toasts.indexOf(toast) + 1);
    return toast;
}

void Journey::waitForScene(const QString& key) {
    waitFor("the scene " + key, [&] {
        const Scenes& scenes = *Scenes::Instance;
        // Compares build indices and not names, so a scene reached under another key still counts.
        // An empty current scene is ruled out first, and the loading pop-up must be gone.
        return !scenes.current().isEmpty() && scenes.buildIndex(scenes.current()) == scenes.buildIndex(key) &&
               !SceneLoader::Instance->loading && !shows("loadingPopUp");
    });
}

// Object names take precedence: accessible names count only if no visible item has `name` as its
// object name. The order is that of the tree, parents first, and find() takes the first.
QList<QQuickItem*> Journey::findAll(const QString& name) {
    QList<QQuickItem*> named, labelled;
    for (QQuickItem* item : visibleItems(window().contentItem())) {
        if (item->objectName() == name)
            named += item;
        else if (accessibleName(item) == name)
            labelled += item;
    }
    return named.isEmpty() ? labelled : named;
}

// What a player could tap at this moment: enabled, named, and with its centre inside the window.
QList<QQuickItem*> Journey::controls() {
    const QRectF inside({}, window().size());
    QList<QQuickItem*> found;
    for (QQuickItem* item : visibleItems(window().contentItem())) {
        if (item->isEnabled() && !nameOf(item).isEmpty() && inside.contains(centreOf(item)))
            found += item;
    }
    return found;
}

QStringList Journey::buttonsUnder(const QString& name, const QString& within) {
    const QQuickItem* above = find(name);
    if (!above)
        throw Failure(name + " is not showing");
    QQuickItem* around = within.isEmpty() ? window().contentItem() : find(within);
    if (!around)
        throw Failure(within + " is not showing");
    const QRectF covered = above->mapRectToScene(above->boundingRect());
    QStringList under;
    for (const QQuickItem* item : visibleItems(around)) {
        // Buttons that belong to the covering item are left out. Only the bounds are compared, not
        // which of the two is drawn on top; drawnOver() looks at that.
        if (item->inherits("QQuickAbstractButton") && !above->isAncestorOf(item) &&
            covered.intersects(item->mapRectToScene(item->boundingRect())))
            under += nameOf(item);
    }
    return under;
}

// Looks for dialogs whose edge runs through the item. Lying wholly inside a frame or wholly
// outside is fine: with a frame from 0 to 100, an item from 20 to 80 passes and one from 90 to 110
// is reported. Dialogs that hold the item are skipped.
QStringList Journey::framesCrossed(const QString& name) {
    QStringList found;
    const QSize before = window().size();
    for (const QSize screen : {QSize(1280, 720), QSize(1600, 720)}) {
        window().resize(screen);
        // Past a toast's fade, which slides it into place.
        advance(200ms);
        const QQuickItem* pill = find(name);
        if (!pill)
            throw Failure(name + " is not showing");
        // A few units either side of the frame's gold edge.
        constexpr double clear = 4;
        const QRectF around = boundsOf(pill).adjusted(-clear, -clear, clear, clear);
        for (const QQuickItem* item : visibleItems(window().contentItem())) {
            const auto* attached = QQuickAccessibleAttached::attachedProperties(item);
            if (!attached || attached->role() != QAccessible::Dialog || item->isAncestorOf(pill))
                continue;
            const QRectF frame = boundsOf(item);
            const bool inside = frame.adjusted(clear, clear, -clear, -clear).contains(around);
            if (frame.intersects(around) && !inside)
                found += nameOf(item) + " at " + QString::number(screen.width()) + "x720";
        }
    }
    window().resize(before);
    advance(100ms);
    return found;
}

// An item's own parts do not count as lying over it, and each other name is reported once, however
// many of its items overlap.
QStringList Journey::drawnOver(const QString& name, const QStringList& others) {
    const QList<QQuickItem*> items = findAll(name);
    if (items.isEmpty())
        throw Failure(name + " is not showing");
    QStringList found;
    for (const QQuickItem* item : items) {
        const QRectF bounds = boundsOf(item);
        for (const QString& other : others)
            for (const QQuickItem* above : findAll(other))
                if (above != item && !item->isAncestorOf(above) && boundsOf(above).intersects(bounds) &&
                    drawnAfter(above, item) && !found.contains(other))
                    found += other;
    }
    return found;
}

QString Journey::nameOf(const QQuickItem* item) {
    return item->objectName().isEmpty() ? accessibleName(item) : item->objectName();
}

QQuickItem* Journey::find(const QString& name) {
    // Null if nothing visible has the name.
    return findAll(name).value(0);
}

bool Journey::sees(const QString& text) {
    return std::ranges::any_of(visibleItems(window().contentItem()), [&](const QQuickItem* item) {
        return item->property("text").toString().contains(text);
    });
}

QString Journey::textOf(const QString& name) {
    QQuickItem* control = find(name);
    if (!control)
        throw Failure(name + " is not showing");
    // A text of the control's own is the answer even if it is empty; its parts are read only if it
    // has no such property.
    if (const QVariant own = control->property("text"); own.isValid())
        return own.toString();
    QStringList texts;
    for (const QQuickItem* item : visibleItems(control)) {
        const QString text = item->property("text").toString();
        // Only items that draw something count, so a container that repeats its label's text does
        // not double it.
        if (!text.isEmpty() && item->flags().testFlag(QQuickItem::ItemHasContents))
            texts += text;
    }
    return texts.join(' ');
}

QPointF Journey::centreOf(const QQuickItem* item) {
    return item->mapToScene(item->boundingRect().center());
}

QStringList Journey::crowded(const QStringList& names, const QStringList& others, double gap) {
    QList<QStringList> groups;
    // Each name becomes a group of its own, so different names are compared with each other, but
    // several items of one name are not.
    for (const QString& name : names)
        groups += QStringList{name};
    return crowded(groups, others, gap);
}

void Journey::onEachShape(const std::function<void(const QString& screen, double zoom)>& look) {
    const QSize before = window().size();
    for (const QSize screen : {QSize(1280, 720), QSize(1600, 720)}) {
        window().resize(screen);
        advance(100ms);
        // Window pixels per canvas unit, as the stage scales it.
        look(QString::number(screen.width()) + "x720",
             std::min(screen.height() / 720.0, screen.width() / 1328.0));
    }
    window().resize(before);
    advance(100ms);
}

// Items of different groups must keep `gap` canvas units apart, while `others` may come close but
// not overlap. A name that is not showing adds nothing, so callers have to make sure that their
// items are on screen.
QStringList Journey::crowded(const QList<QStringList>& groups, const QStringList& others, double gap) {
    QStringList found;
    onEachShape([&](const QString& screen, double zoom) {
        struct Shown {
            QString name;
            QRectF bounds;
            qsizetype group;
        };
        const auto shown = [&](const QStringList& list, qsizetype group) {
            QList<Shown> items;
            for (const QString& name : list)
                for (const QQuickItem* item : findAll(name))
                    items += {name, boundsOf(item), group};
            return items;
        };
        QList<Shown> first;
        for (qsizetype group = 0; group < groups.size(); ++group)
            first += shown(groups[group], group);
        const auto second = shown(others, -1);
        const auto near = [&](const QRectF& a, const QRectF& b, double apart) {
            // Each side grows by half the gap, so the two meet when they are closer than the
            // whole. A gap of 10 at a zoom of 0.964 grows each by 4.8 pixels.
            const double margin = apart * zoom / 2;
            return a.adjusted(-margin, -margin, margin, margin)
                .intersects(b.adjusted(-margin, -margin, margin, margin));
        };
        const auto note = [&](const QString& a, const QString& b) {
            const QString pair = a + " and " + b + " at " + screen;
            if (!found.contains(pair))
                found += pair;
        };
        for (qsizetype i = 0; i < first.size(); ++i) {
            for (qsizetype j = i + 1; j < first.size(); ++j)
                if (first[i].group != first[j].group && near(first[i].bounds, first[j].bounds, gap))
                    note(first[i].name, first[j].name);
            for (const Shown& other : second)
                if (near(first[i].bounds, other.bounds, 0))
                    note(first[i].name, other.name);
        }
    });
    return found;
}

QStringList Journey::offScreen(const QStringList& names) {
    QStringList found;
    onEachShape([&](const QString& screen, double) {
        const QRectF inside({}, window().size());
        // A name that is not showing is passed over and not reported.
        for (const QString& name : names)
            for (const QQuickItem* item : findAll(name))
                if (!inside.contains(boundsOf(item)))
                    found += name + " at " + screen;
    });
    found.removeDuplicates();
    return found;
}

QImage Journey::screenshot() {
    return window().grabWindow();
}

// Does nothing unless PARLOUR_TOUR names a folder. With it set, game time may pass here, so a
// journey must not count on this call to move the clock, nor on its standing still.
void Journey::picture(const QString& step) {
    // The journeys of one label are the program "<label>_journeys".
    const QString label = QCoreApplication::applicationName().section('_', 0, 0);
    if (const QString tour = qEnvironmentVariable("PARLOUR_TOUR"); !tour.isEmpty()) {
        // A pop-up or a banner grows or fades in for a moment after it shows: its picture is taken once it
        // stands, whether the kit's scaler moves it or an animation of its own.
        const auto moving = [&] {
            return std::ranges::any_of(visibleItems(window().contentItem()), [](const QQuickItem* item) {
                const auto* scaler = item->findChild<PanelScaler*>({}, Qt::FindDirectChildrenOnly);
                return (scaler && scaler->moving()) || growing(item);
            });
        };
        // At most 60 frames, so a picture that never comes to rest is still taken.
        for (int frame = 0; frame < 60 && moving(); ++frame)
            advance(ManualClock::frame);
        keepPicture(tour + '/' + label, step);
    }
}

void Journey::keepPicture(const QString& folder, const QString& step) {
    QString test = testing::UnitTest::GetInstance()->current_test_info()->name();
    // Numbers run on through the whole test, so the files sort in the order they were taken. A
    // test "Opens/1" gives "Opens-1-03-end.png" for its third picture; the slash would otherwise
    // name a folder.
    const QString number = QString::number(++pictures_).rightJustified(2, '0');
    QDir().mkpath(folder);
    screenshot().save(folder + '/' + test.replace('/', '-') + '-' + number + '-' + step + ".png");
}

// Needs an app, so it may be called only after launch().
QQuickWindow& Journey::window() {
    return app_->window();
}
