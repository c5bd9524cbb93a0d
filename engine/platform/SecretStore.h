#pragma once

#include <QObject>

#include <optional>

namespace QKeychain {
class Job;
}

/// Keeps one secret in the system keychain or, where none answers, in a file that only its owner can read.
class SecretStore final : public QObject {
public:
    /// The file's path also names the keychain entry, so two data folders never share a secret.
    SecretStore(QString file, bool useKeychain);
    /// Waits for the keychain to finish what it was asked.
    ~SecretStore() override;

    /// Waits for the keychain's answer, which makes it a call for start-up only.
    std::optional<QString> read();
    void write(const QString& secret);
    void erase();

private:
    void writeFile(const QString& secret) const;
    void run(QKeychain::Job* job, std::function<void()> finished);
    void waitForJobs();

    QString file_;
    bool useKeychain_;
    int runningJobs_ = 0;
    int revision_ = 0;
};

/// Replaces the file in one step with one that only its owner can read; a failure is logged.
bool replacePrivateFile(const QString& path, const QByteArray& content);
