/*
 * Helpers for tests: folders worked out from the program's own path, a log collector that prints
 * its tail to stderr after a failure, and a runner that kills a forked child partway through its
 * work.
 */
#include "tests/support/Testing.h"

#include <QCoreApplication>
#include <QDir>

#include <csignal>
#include <iostream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Both are found from the program's place, build/<preset>/bin, which keeps paths out of the compiler cache.
QString sourceFolder() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../../..");
}

QString assetFolder() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/parlour");
}

LogLines::LogLines()
    : capture_(Log::capture([this](Log::Level level, const QString& line) {
          all += line;
          if (level == Log::Level::Error)
              errors += line;
      })) {}

LogLines::~LogLines() {
    if (!testing::Test::HasFailure())
        return;
    constexpr qsizetype shownLines = 25;
    for (const QString& line : all.last(std::min(shownLines, all.size())))
        std::cerr << "log: " << line.left(240) << '\n';
}

bool killMidway(const std::function<void(const std::function<void()>& ready)>& work,
                std::chrono::microseconds delay) {
    std::array<int, 2> pipe{};
    if (::pipe(pipe.data()) != 0)
        return false;
    const pid_t child = fork();
    if (child == 0) {
        ::close(pipe[0]);
        bool told = false;
        work([&] {
            const char byte = 1;
            if (!std::exchange(told, true) && ::write(pipe[1], &byte, 1) != 1)
                _exit(1);
        });
        _exit(0);
    }
    ::close(pipe[1]);
    char byte = 0;
    // The read blocks until ready() writes its byte. With the parent's write end closed, a child
    // that ends without calling ready() gives end of file, and `started` stays false.
    const bool started = child > 0 && ::read(pipe[0], &byte, 1) == 1;
    ::close(pipe[0]);
    if (started)
        std::this_thread::sleep_for(delay);
    if (child > 0)
        ::kill(child, SIGKILL);
    int status = 0;
    // A child that has already exited stays a zombie until waitpid(), so kill() still succeeds on
    // it, but WIFSIGNALED is then false and so is the result.
    return child > 0 && waitpid(child, &status, 0) == child && started && WIFSIGNALED(status) &&
           WTERMSIG(status) == SIGKILL;
}
