#pragma once

#include "engine/platform/Sound.h"

/// Sound through Qt Multimedia, which is not started before the first clip plays. Without an audio device a
/// clip ends at once, and a loop runs silently until it is stopped.
class QtSound final : public Sound {
public:
    Task<Clip> load(QString path) override;
    std::unique_ptr<AudioSource> createSource() override;
};
