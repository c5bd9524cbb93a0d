#include "tests/support/Testing.h"

#include <QCoreApplication>
#include <QDir>

#include <iostream>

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
