#pragma once

#include "core/APIManager.h"
#include "core/AudioManager.h"
#include "core/ImageUtil.h"
#include "core/InternetMonitor.h"
#include "core/LoaderUtil.h"
#include "core/MainThreadDispatcher.h"
#include "engine/Toasts.h"

/// The run-wide services of this folder, in the order in which they wake. The engine's seams come first.
struct CoreServices {
    explicit CoreServices(Settings settings) : installed(Configuration::install(std::move(settings))) {}

    Subscription installed;
    Toasts toasts;
    MainThreadDispatcher dispatcher;
    LoaderUtil loader;
    InternetMonitor internet;
    APIManager api;
    ImageUtil images;
    AudioManager audio;
};
