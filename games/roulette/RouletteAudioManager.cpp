/*
 * Passes the table's single volume level on to the app-wide AudioManager, and puts both of its
 * levels back to full when the table goes.
 */
#include "games/roulette/RouletteAudioManager.h"

#include "core/AudioManager.h"

#include <algorithm>

RouletteAudioManager::~RouletteAudioManager() {
    // With no AudioManager left there is no level to restore.
    if (!AudioManager::Instance)
        return;
    AudioManager::Instance->SetEffectVolume(1);
    AudioManager::Instance->SetBackgroundVolume(1);
}

void RouletteAudioManager::ChangeVolume(double volume) {
    volume = std::clamp(volume, 0.0, 1.0);
    SoundVolume = volume;
    MusicVolume = volume;
    AudioManager::Instance->SetEffectVolume(volume);
    AudioManager::Instance->SetBackgroundVolume(volume);
}

void RouletteAudioManager::PlayBallBounce() {
    AudioManager::Instance->PlayEffect("ball-bounce.wav");
}
