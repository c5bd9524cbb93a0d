#pragma once

#include "engine/Service.h"

#include <QString>

/// The app's own read-only folder of sounds, fonts and packs.
class Assets : public Service<Assets> {
public:
    explicit Assets(QString folder) : Service(this), folder_(std::move(folder)) {}

    QString path(const QString& name) const { return folder_ + '/' + name; }

private:
    QString folder_;
};
