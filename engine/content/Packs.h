#pragma once

#include "engine/content/Content.h"
#include "engine/content/PackCache.h"

#include <QHash>

struct HttpResponse;

/// The content system. The packs built into the app are mounted from the start; the others come from the
/// content server through a cache, or in local mode from the app's own folder. All are unmounted when it
/// dies.
class Packs final : public Content {
public:
    struct Options {
        /// Holds "builtin/<pack>.rcc" and, for local mode, "content/".
        QString appFolder;
        QString cacheFolder;
        /// The folder on the content server, ending in "/".
        QString url;
        bool local = false;
    };

    explicit Packs(Options options);
    ~Packs() override;

    Task<std::optional<qint64>> downloadSize(QString key) override;
    Task<bool> download(QString key, Progress progress) override;
    Task<bool> mount(QString key, Progress progress) override;
    Task<bool> catalogueHasUpdate() override;
    Task<bool> updateCatalogue() override;

private:
    struct Waiter {
        Progress progress;
        std::function<void(bool)> done;
    };
    /// Those who wait for one download. It goes on when they have all left.
    using Waiters = QList<std::weak_ptr<Waiter>>;

    void findOwnPacks();
    Task<std::optional<Catalogue>> fetchCatalogue();
    Task<std::optional<Catalogue::Pack>> lookUp(QString key);
    void startDownload(const Catalogue::Pack& pack);
    void finishDownload(const Catalogue::Pack& pack, const HttpResponse& response);
    bool mountFile(const QString& key, const QString& file);

    Options options_;
    PackCache cache_;
    Catalogue catalogue_;
    /// A download failed, perhaps because the server has moved on to newer files.
    bool catalogueInDoubt_ = false;
    QHash<QString, QString> ownFiles_;
    QHash<QString, QString> mountedFiles_;
    QHash<QString, std::shared_ptr<Waiters>> downloads_;
};
