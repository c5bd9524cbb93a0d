#pragma once

#include "engine/Service.h"

#include <QString>

/// The app's own writable folder, kept from run to run: downloads, the store and files that a game writes.
class Storage : public Service<Storage> {
public:
    explicit Storage(QString folder) : Service(this), folder_(std::move(folder)) {}

    QString path(const QString& name) const { return folder_ + '/' + name; }

private:
    QString folder_;
};
