#pragma once

#include "engine/Service.h"

#include <QObject>

/// Keeps the screen awake and the app running in the background for the whole run.
class LoaderUtil : public QObject, public Service<LoaderUtil> {
public:
    LoaderUtil();

    void ShowToast(const QString& message) const;
    /// Opens a downloaded scene by its name, without the loading pop-up.
    void LoadScene(const QString& name) const;

    /// Scenes open from the app's own packs, with no download.
    const bool LoadUsingLocal;
};
