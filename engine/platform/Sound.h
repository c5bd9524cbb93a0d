#pragma once

#include "engine/Service.h"
#include "engine/Task.h"

/// A sound file that is ready to play.
struct AudioClip {
    virtual ~AudioClip() = default;
    QString path;
};
using Clip = std::shared_ptr<const AudioClip>;

/// Plays one clip at a time.
class AudioSource {
public:
    virtual ~AudioSource() = default;

    /// Plays `clip` from its start.
    virtual void play() = 0;
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;
    /// From 0 to 1.
    virtual void setVolume(double volume) = 0;
    virtual double volume() const = 0;

    Clip clip;
    bool loop = false;
    /// Called when a clip has played to its end.
    std::function<void()> finished;
};

/// The device's sound output.
class Sound : public Service<Sound> {
public:
    Sound() : Service(this) {}
    virtual ~Sound() = default;

    /// Loads a file or a resource; throws a `Failure` when it is missing or unreadable.
    virtual Task<Clip> load(QString path) = 0;
    virtual std::unique_ptr<AudioSource> createSource() = 0;
};
