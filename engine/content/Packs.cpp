/*
 * Finds, downloads and mounts packs that come with the app, lie in the cache or wait on a server.
 * Keys of the app's own packs are answered directly; others pass through lookUp, which refreshes
 * the catalogue when it must. Callers that want the same pack share one request, whose waiters are
 * listed in downloads_. mountedFiles_ keeps the file registered for each key, because Qt needs the
 * same file and root to unregister it.
 */
#include "engine/content/Packs.h"

#include "engine/Log.h"
#include "engine/content/PackCheck.h"
#include "engine/net/Http.h"

#include <QResource>

namespace {

constexpr qint64 largestCatalogue = 1 << 20;
constexpr Seconds longestCatalogue = 1min;
/// Packs run to some megabytes, and a phone may be on a slow link.
constexpr Seconds longestPack = 15min;

QString rootOf(const QString& key) {
    return "/art/" + key;
}

QString problemOf(const HttpResponse& response) {
    return response.status == 0 ? response.error : "status " + QString::number(response.status);
}

/// Empty for a file that holds a sound pack.
QString problemOf(const QString& file) {
    QFile pack(file);
    if (!pack.open(QIODevice::ReadOnly))
        return pack.errorString();
    // Mapping spares a copy of the whole pack in memory. The mapping ends with `pack`, so the
    // check must finish within this function.
    const uchar* bytes = pack.size() > 0 ? pack.map(0, pack.size()) : nullptr;
    return bytes ? PackCheck::problem(QByteArrayView(bytes, pack.size())) : "cannot be read";
}

} // namespace

Packs::Packs(Options options) : options_(std::move(options)), cache_(options_.cacheFolder) {
    findOwnPacks();
    if (!options_.local)
        catalogue_ = cache_.catalogue();
}

Packs::~Packs() {
    for (const auto [key, file] : mountedFiles_.asKeyValueRange())
        QResource::unregisterResource(file, rootOf(key));
}

// Packs in "builtin" are mounted at once, while those of a local catalogue are only noted until
// mount asks for them. If both have the same key, the local one takes its place in ownFiles_.
void Packs::findOwnPacks() {
    for (const QFileInfo& file :
         QDir(options_.appFolder + "/builtin").entryInfoList({"*.rcc"}, QDir::Files)) {
        ownFiles_[file.completeBaseName()] = file.filePath();
        mountFile(file.completeBaseName(), file.filePath());
    }
    const QDir content(options_.appFolder + "/content");
    if (QFile list(content.filePath("catalogue.json")); options_.local && list.open(QIODevice::ReadOnly)) {
        for (const auto& pack : Catalogue::read(list.readAll()).value_or(Catalogue()).packs)
            ownFiles_[pack.key] = content.filePath(pack.file);
    }
}

Task<std::optional<qint64>> Packs::downloadSize(QString key) {
    if (ownFiles_.contains(key))
        co_return 0;
    const auto pack = co_await lookUp(key);
    if (!pack)
        co_return std::nullopt;
    if (cache_.has(*pack))
        co_return 0;
    // While the server is out of reach, an older version will do.
    if (!cache_.file(*pack).isEmpty() && !co_await fetchCatalogue())
        co_return 0;
    // Either no version is installed, or an outdated one is and the server can be reached, so the
    // whole pack is due.
    co_return pack->size;
}

Task<bool> Packs::download(QString key, Progress progress) {
    if (ownFiles_.contains(key))
        co_return true;
    const auto pack = co_await lookUp(key);
    // A pack already installed counts as success, one that no catalogue lists as failure.
    if (!pack || cache_.has(*pack))
        co_return pack.has_value();

    // A later caller for the same key joins the request that is under way.
    if (!downloads_.contains(key))
        startDownload(*pack);
    Completion<bool> installed;
    // This frame holds the waiter and the list refers to it weakly, so once the routine is stopped
    // neither its progress nor its result is delivered.
    const auto waiter = std::make_shared<Waiter>(Waiter{std::move(progress), installed.resolver()});
    downloads_[key]->append(waiter);
    co_return co_await installed;
}

Task<bool> Packs::mount(QString key, Progress progress) {
    if (ownFiles_.contains(key))
        co_return mountFile(key, ownFiles_[key]);
    const auto pack = co_await lookUp(key);
    if (!pack)
        co_return false;
    // The damage check hashes the whole file, so it is skipped for the file that is mounted now.
    // It must come before has, which would accept a damaged file of the right size.
    if (cache_.file(*pack) != mountedFiles_.value(key))
        cache_.discardIfDamaged(*pack);
    // If this fails, an older version may still be there to open.
    if (!cache_.has(*pack))
        co_await download(key, std::move(progress));
    // Asked again, because a download replaces the file and removes the older ones.
    const QString file = cache_.file(*pack);
    co_return !file.isEmpty() && mountFile(key, file);
}

Task<bool> Packs::catalogueHasUpdate() {
    const auto latest = co_await fetchCatalogue();
    // A failed fetch counts as no update.
    co_return latest && *latest != catalogue_;
}

Task<bool> Packs::updateCatalogue() {
    const auto latest = co_await fetchCatalogue();
    if (!latest)
        co_return false;
    catalogue_ = *latest;
    catalogueInDoubt_ = false;
    cache_.store(catalogue_);
    co_return true;
}

Task<std::optional<Catalogue>> Packs::fetchCatalogue() {
    if (options_.local)
        co_return std::nullopt;
    const auto response = co_await Http::Instance->fetch(
        {.url = options_.url + "catalogue.json", .maxBytes = largestCatalogue, .deadline = longestCatalogue});
    const auto catalogue = response.ok() ? Catalogue::read(response.body) : std::nullopt;
    if (!catalogue)
        Log::warning("Could not fetch the catalogue: " + (response.ok() ? "malformed" : problemOf(response)));
    co_return catalogue;
}

Task<std::optional<Catalogue::Pack>> Packs::lookUp(QString key) {
    const auto known = catalogue_.find(key);
    // After a failed download the catalogue may be out of step with the server, so it is fetched
    // again, unless the listed version is already installed.
    if (!known || (catalogueInDoubt_ && !cache_.has(*known)))
        co_await updateCatalogue();
    // Searched anew, because the update may have replaced the catalogue. If the update failed, the
    // old entry still serves.
    const auto pack = catalogue_.find(key);
    if (!pack)
        Log::warning("No catalogue lists the pack " + key);
    co_return pack;
}

void Packs::startDownload(const Catalogue::Pack& pack) {
    // The request can outlive this object; the waiters cannot.
    const std::weak_ptr waiters = downloads_[pack.key] = std::make_shared<Waiters>();
    const auto report = [waiters, size = double(pack.size)](qint64 received) {
        const auto alive = waiters.lock();
        // The conditional yields a copy of the list, so a progress callback may add a waiter while
        // the loop runs.
        for (const auto& each : alive ? *alive : Waiters()) {
            if (const auto waiter = each.lock(); waiter && waiter->progress)
                waiter->progress(double(received) / size);
        }
    };
    // A file name may hold spaces: "my pack.rcc" becomes "my%20pack.rcc".
    const QString url = options_.url + QString::fromLatin1(QUrl::toPercentEncoding(pack.file));
    Http::Instance->send({.url = url, .maxBytes = pack.size, .deadline = longestPack, .progress = report},
                         [this, waiters, pack](const HttpResponse& response) {
                             // downloads_ holds the lasting reference to the list, so an expired
                             // pointer tells that this object is gone and must not be touched.
                             if (!waiters.expired())
                                 finishDownload(pack, response);
                         });
}

void Packs::finishDownload(const Catalogue::Pack& pack, const HttpResponse& response) {
    if (!response.ok())
        Log::error("Could not download " + pack.key + ": " + problemOf(response));
    const bool installed = response.ok() && cache_.install(pack, response.body);
    // The doubt stays through later successes, until updateCatalogue has fetched a new list.
    catalogueInDoubt_ |= !installed;

    // Taken out before anyone is told: `done` resumes a routine at once, and if that asks for the
    // same pack again it must start a new request instead of joining this finished one.
    const auto waiters = downloads_.take(pack.key);
    for (const auto& each : *waiters) {
        if (const auto waiter = each.lock())
            waiter->done(installed);
    }
}

bool Packs::mountFile(const QString& key, const QString& file) {
    if (mountedFiles_.value(key) == file)
        return true;
    if (const QString problem = problemOf(file); !problem.isEmpty()) {
        Log::error("Refused to mount the pack " + key + ": " + problem);
        // A refused file in the cache is removed so that the next mount downloads it again. The
        // app's own files are left alone.
        if (cache_.holds(file))
            QFile::remove(file);
        return false;
    }
    if (!QResource::registerResource(file, rootOf(key))) {
        Log::error("Could not mount the pack " + key);
        return false;
    }
    // The new version is registered before the older one is dropped, so the root does not vanish
    // in between. On a first mount the entry is still empty and there is nothing to unregister.
    if (const QString older = std::exchange(mountedFiles_[key], file); !older.isEmpty())
        QResource::unregisterResource(older, rootOf(key));
    return true;
}
