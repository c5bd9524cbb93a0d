#pragma once

#include "engine/Service.h"
#include "engine/Task.h"

/// The packs of pictures and sounds that scenes download. A mounted pack's files lie under ":/art/<pack>/".
class Content : public Service<Content> {
public:
    /// Told the share downloaded so far, from 0 to 1; never after the awaiting routine has gone.
    using Progress = std::function<void(double)>;

    Content() : Service(this) {}
    virtual ~Content() = default;

    /// The bytes still to download; 0 when the pack is on the device, nothing when the query failed.
    virtual Task<std::optional<qint64>> downloadSize(QString pack) = 0;
    /// Fetches, checks and installs the pack.
    virtual Task<bool> download(QString pack, Progress progress) = 0;
    /// Makes the pack's files readable, downloading it first when it is missing.
    virtual Task<bool> mount(QString pack, Progress progress) = 0;

    /// Whether the server's catalogue differs from the one on the device.
    virtual Task<bool> catalogueHasUpdate() = 0;
    virtual Task<bool> updateCatalogue() = 0;
};
