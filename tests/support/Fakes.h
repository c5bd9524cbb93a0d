/*
 * Replaces the phone, the loudspeaker and the scene loader with objects that write down what they
 * were asked and answer from public fields. A test sets those fields beforehand, such as a load
 * time or a failure, and reads the records afterwards. Sound sources share the lists of the
 * FakeSound that made them, so it must outlive them. Waits and the end of a clip run on the app's
 * clock, not on real playback.
 */
#pragma once

#include "engine/Scenes.h"
#include "engine/platform/Device.h"
#include "engine/platform/Sound.h"

#include <QFileInfo>

/// Records what the app asks of the phone. Emit its signals to pause the app or press the back key.
class FakeDevice final : public Device {
public:
    void openUrl(const QString& address) override { openedUrls += address; }
    bool openIntent(const QString& address) override {
        intents += address;
        return true;
    }
    void share(const QString&, const QString& text) override { shared += text; }
    bool isAppInstalled(const QString& package) const override { return installedApps.contains(package); }
    void sendToHost(const QString& method, const QString& message) override { toHost += {method, message}; }
    QString clipboard() const override { return copied; }
    void setClipboard(const QString& text) override { copied = text; }
    // Answers before it returns, so the caller's callback runs inside this call.
    void pickPicture(std::function<void(QString)> picked) override { picked(galleryPick); }
    void vibrate() override { ++vibrations; }
    double mediaVolume() const override { return 1; }
    QString model() const override { return deviceModel; }
    QString identifier() const override { return deviceIdentifier; }
    void setOrientation(Orientation to) override {
        orientation = to;
        // The hook is optional and runs once the new orientation is already recorded.
        if (turned)
            turned(to);
    }
    void setKeepAwake(bool awake) override { keptAwake = awake; }
    void setRunInBackground(bool run) override { runsInBackground = run; }
    void setMultiTouch(bool enabled) override { multiTouch = enabled; }
    void quit() override { hasQuit = true; }

    QStringList openedUrls, intents, shared, installedApps;
    QList<std::pair<QString, QString>> toHost;
    QString copied;
    QString deviceModel = "Test Phone", deviceIdentifier = "test-phone-1";
    /// The file that the player picks in the gallery; "" cancels.
    QString galleryPick;
    int vibrations = 0;
    Orientation orientation = Orientation::Landscape;
    std::function<void(Orientation)> turned;
    bool keptAwake = false, runsInBackground = false, multiTouch = true, hasQuit = false;
};

/// Records what is played. Every clip lasts a second of the game clock.
class FakeSound final : public Sound {
public:
    Task<Clip> load(QString path) override {
        ++loads;
        if (loadTime > 0s)
            co_await delay(loadTime);
        // Checked after the wait, so a load that fails takes as long as one that succeeds.
        if (!QFileInfo::exists(path))
            throw Failure("No such file");
        const auto clip = std::make_shared<AudioClip>();
        clip->path = path;
        co_return clip;
    }

    std::unique_ptr<AudioSource> createSource() override {
        ++sources;
        return std::make_unique<Source>(*this);
    }

    /// File names, in the order in which they were started, and those that are sounding now.
    QStringList played, playing;
    /// The volume of each clip of `played` as it started.
    QList<double> volumes;
    Seconds loadTime = 0s;
    int loads = 0, sources = 0;

private:
    class Source final : public AudioSource {
    public:
        explicit Source(FakeSound& sound) : sound_(sound) {}
        ~Source() override { Source::stop(); }

        void play() override {
            // Ends the current run first, so that one source has at most one entry in `playing`
            // and an old end timer cannot cut the new run short. This happens even without a clip.
            stop();
            if (!clip)
                return;
            name_ = QFileInfo(clip->path).fileName();
            sound_.played += name_;
            sound_.volumes += volume_;
            sound_.playing += name_;
            // A looping clip gets no timer: it stays in `playing` until stop() or the destructor
            // takes it out.
            if (!loop)
                end_ = Clock::game().after(1s, [this] { finish(); });
        }
        void stop() override {
            end_.cancel();
            // An empty name marks an idle source, so a second stop() changes nothing. Just one
            // entry goes, which leaves the same clip sounding from another source.
            sound_.playing.removeOne(std::exchange(name_, {}));
        }
        bool isPlaying() const override { return !name_.isEmpty(); }
        void setVolume(double volume) override { volume_ = volume; }
        double volume() const override { return volume_; }

    private:
        void finish() {
            stop();
            // The source is already idle here, so the callback may play it again. The copy keeps
            // the function alive should the callback replace `finished` or destroy the source.
            if (const auto notify = finished)
                notify();
        }

        FakeSound& sound_;
        QString name_;
        double volume_ = 1;
        Subscription end_;
    };
};

/// Opens any key at once and records it.
class FakeScenes final : public Scenes {
public:
    FakeScenes() : Scenes({{"Loading"}}) {}

    Task<bool> prepare(QString, Content::Progress progress) override {
        if (loadTime > 0s)
            co_await delay(loadTime);
        // Progress jumps to full in one step, and a failing load reports none.
        if (progress && !fails)
            progress(1);
        co_return !fails;
    }
    void activate(const QString& key) override {
        // Sent while `current_` still holds the old key; `opened` follows once the new key is in
        // place.
        emit leaving();
        history += current_ = key;
        emit opened(key);
    }

    QStringList history;
    Seconds loadTime = 0s;
    bool fails = false;
};
