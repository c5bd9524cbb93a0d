/*
 * Plays each source through a QMediaPlayer of its own, made when a clip first begins with an audio
 * output present. `play` only schedules `begin` on the game clock; the player's end or error then
 * leads through `endSoon` to `end`, which calls `finished`. `pending_` holds the scheduled step,
 * so that `stop` can cancel it. Loading checks the file and keeps its path, while decoding is left
 * to the player.
 */
#include "engine/platform/QtSound.h"

#include "engine/Log.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaPlayer>

namespace {

// The resource path ":/a.ogg" becomes "qrc:/a.ogg"; another path is made absolute and becomes a
// file URL.
QUrl urlOf(const QString& path) {
    return path.startsWith(':') ? QUrl("qrc" + path)
                                : QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
}

class Source final : public AudioSource {
public:
    void play() override {
        stop();
        if (!clip)
            return;
        playing_ = true;
        // On the next turn of the event loop, so that a first screen is not kept waiting for its music.
        pending_ = Clock::game().after(0s, [this] { begin(); });
    }

    void stop() override {
        // Cleared before the player stops, so that `endSoon` ignores anything the player reports
        // from here on and a stopped clip does not call `finished`.
        playing_ = false;
        pending_.cancel();
        if (player_)
            player_->stop();
    }

    bool isPlaying() const override { return playing_; }
    double volume() const override { return volume_; }

    void setVolume(double volume) override {
        volume_ = std::clamp(volume, 0.0, 1.0);
        if (player_)
            player_->audioOutput()->setVolume(static_cast<float>(volume_));
    }

private:
    void begin() {
        if (!clip || QMediaDevices::defaultAudioOutput().isNull()) {
            // A loop without an output keeps `playing_` set and never calls `finished`; a single
            // clip ends here.
            if (!clip || !loop)
                end();
            return;
        }
        if (!player_)
            createPlayer();
        if (const QUrl url = urlOf(clip->path); player_->source() != url)
            player_->setSource(url);
        player_->setLoops(loop ? QMediaPlayer::Infinite : QMediaPlayer::Once);
        player_->play();
    }

    void createPlayer() {
        player_ = std::make_unique<QMediaPlayer>();
        player_->setAudioOutput(new QAudioOutput(player_.get()));
        // Hands the new output a volume that was set before there was a player.
        setVolume(volume_);
        QObject::connect(player_.get(), &QMediaPlayer::mediaStatusChanged, [this](auto status) {
            if (status == QMediaPlayer::EndOfMedia && !loop)
                endSoon();
        });
        QObject::connect(player_.get(), &QMediaPlayer::errorOccurred, [this](auto, const QString& reason) {
            Log::warning("Could not play " + player_->source().fileName() + ": " + reason);
            endSoon();
        });
    }

    // `finished` may destroy this source, which must not happen inside a signal of its player.
    void endSoon() {
        if (playing_)
            pending_ = Clock::game().after(0s, [this] { end(); });
    }

    void end() {
        playing_ = false;
        // Runs a copy, because the callback may destroy this source and `finished` with it.
        // `playing_` is already false, so the callback may also call `play` again.
        if (const auto callback = finished)
            callback();
    }

    bool playing_ = false;
    double volume_ = 1;
    Subscription pending_;
    std::unique_ptr<QMediaPlayer> player_;
};

} // namespace

Task<Clip> QtSound::load(QString path) {
    // An empty file is refused like a missing one.
    if (const QFileInfo file(path); !file.isFile() || !file.isReadable() || file.size() == 0) {
        const QString reason = "Could not read the sound " + path;
        Log::warning(reason);
        throw Failure(reason);
    }
    const auto clip = std::make_shared<AudioClip>();
    clip->path = path;
    co_return clip;
}

std::unique_ptr<AudioSource> QtSound::createSource() {
    return std::make_unique<Source>();
}
