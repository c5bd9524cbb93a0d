// The headers that nearly every file needs, compiled once.

#include <QAbstractListModel>
#include <QColor>
#include <QDateTime>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QProperty>
#include <QQmlEngine>
#include <QQuickItem>
#include <QRegularExpression>
#include <QString>
#include <QUrl>

#include <algorithm>
#include <array>
#include <chrono>
#include <coroutine>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <ranges>
#include <span>
#include <variant>
#include <vector>

#ifdef GTEST_HAS_PTHREAD
#include <gmock/gmock.h>
#endif
