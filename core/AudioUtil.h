#pragma once

#include "engine/platform/Sound.h"

#include <QHash>

/// Loads sound files from the app's own folder, each once, and drives audio sources.
class AudioUtil {
public:
    /// A file that cannot be loaded is logged and leaves the source as it was. The source must outlive the
    /// task.
    Task<> LoadAndPlayAudio(QString fileName, AudioSource& source, bool loop, bool playSound);

    static void StartAudio(AudioSource& source);
    static void StopAudio(AudioSource& source);
    static void SetVolume(AudioSource& source, double volume);
    static void AssignAudioClip(AudioSource& source, Clip clip);
    /// Stops every effect and starts the background track again.
    static void StopAllAudio();

private:
    QHash<QString, Clip> audioClipCache;
};
