/*
 * Keeps a secret in the keychain, with a private file as the fallback when a write is refused or
 * no keychain is used. Keychain jobs answer through the event loop, and `runningJobs_` counts them
 * so that `read` and the destructor can wait. `revision_` tells whether a late answer still
 * concerns the current secret.
 */
#include "engine/platform/SecretStore.h"

#include "engine/Log.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <qt6keychain/keychain.h>

bool replacePrivateFile(const QString& path, const QByteArray& content) {
    QSaveFile file(path);
    // Access is narrowed before the content is written. QSaveFile works on a temporary file until
    // `commit`, so a failure at any step leaves the former file as it was.
    if (file.open(QIODevice::WriteOnly) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
        file.write(content) == content.size() && file.commit())
        return true;
    Log::error("Could not save " + path + ": " + file.errorString());
    return false;
}

SecretStore::SecretStore(QString file, bool useKeychain)
    : file_(std::move(file)), useKeychain_(useKeychain) {}

SecretStore::~SecretStore() {
    waitForJobs();
}

std::optional<QString> SecretStore::read() {
    // The file exists only while it is newer than the keychain's entry.
    if (QFile file(file_); file.open(QIODevice::ReadOnly))
        return QString::fromUtf8(file.readAll());
    if (!useKeychain_)
        return std::nullopt;

    std::optional<QString> secret;
    auto* job = new QKeychain::ReadPasswordJob(QCoreApplication::applicationName());
    // The reference to a local is valid because `waitForJobs` lets this run before `read` returns.
    run(job, [job, &secret] {
        if (job->error() == QKeychain::NoError)
            secret = job->textData();
    });
    waitForJobs();
    return secret;
}

void SecretStore::write(const QString& secret) {
    if (!useKeychain_)
        return writeFile(secret);

    // `read` prefers the file, so one left by an earlier refusal would hide the new secret.
    QFile::remove(file_);
    auto* job = new QKeychain::WritePasswordJob(QCoreApplication::applicationName());
    job->setTextData(secret);
    // If a first write takes revision 1 and a second takes 2, a failure of the first finds 1
    // against 2 and writes no file.
    run(job, [this, job, secret, revision = ++revision_] {
        // A late refusal must not bring back a secret that has been replaced or erased meanwhile.
        if (job->error() != QKeychain::NoError && revision == revision_)
            writeFile(secret);
    });
}

void SecretStore::erase() {
    ++revision_;
    QFile::remove(file_);
    if (useKeychain_)
        run(new QKeychain::DeletePasswordJob(QCoreApplication::applicationName()), [] {});
}

void SecretStore::writeFile(const QString& secret) const {
    replacePrivateFile(file_, secret.toUtf8());
}

void SecretStore::run(QKeychain::Job* job, std::function<void()> finished) {
    // Counted before the start, and every job must pass through here, or `waitForJobs` would not
    // wait for it.
    ++runningJobs_;
    job->setKey(file_);
    connect(job, &QKeychain::Job::finished, this, [this, finished = std::move(finished)] {
        --runningJobs_;
        finished();
    });
    job->start();
}

void SecretStore::waitForJobs() {
    // The answers need a running event loop, so it is turned here instead of blocking. User input
    // is held back meanwhile, but other events are still handled.
    while (runningJobs_ > 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::ExcludeUserInputEvents);
}
