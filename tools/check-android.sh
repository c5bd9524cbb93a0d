#!/usr/bin/env bash
# Syntax-checks the Android device against the desktop's Qt headers and the JDK's jni.h, without an NDK.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

qt=$(qmake6 -query QT_INSTALL_HEADERS)
jdk=${JAVA_HOME:-/usr/lib/jvm/default-java}/include

# Qt's other headers come first, since they would ask for the NDK's if they saw Q_OS_ANDROID.
clang++-19 -std=c++20 -fsyntax-only -fPIC -Wall -Wextra -Werror -I. \
    -isystem "$qt" -isystem "$qt/QtCore" -isystem "$qt/QtQml" -isystem "$qt/QtQmlIntegration" \
    -isystem "$jdk" -isystem "$jdk/linux" -x c++ - <<'END'
#include <QFuture>
#include <QJSEngine>
#include <QVariant>
#define Q_OS_ANDROID
#undef QCOREAPPLICATION_PLATFORM_H
#include <QtCore/qcoreapplication_platform.h>
#include "engine/platform/AndroidDevice.cpp"
END
