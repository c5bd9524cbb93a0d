#pragma once

#include "engine/Random.h"

#include <QStringList>
#include <QVariant>

#include <numeric>

/// List helpers. Splitting, joining and testing for emptiness are QList's own `first`, `sliced`, `+` and
/// `isEmpty`.
namespace CollectionExtension {

/// Adds as 32-bit integers, wrapping round; 0 for an empty list.
inline int Sum(const QList<int>& list) {
    return static_cast<int>(std::accumulate(list.begin(), list.end(), 0U));
}

/// One element of a list that is not empty.
auto GetRandomPos(const auto& list) {
    return Random::Instance->pick(list);
}

void Shuffle(auto& list) {
    for (int left = static_cast<int>(std::size(list)); left > 1; --left)
        std::swap(list[left - 1], list[Random::Instance->range(0, left)]);
}

QString MakeString(const auto& list, const QString& divider) {
    QStringList texts;
    for (const auto& element : list)
        texts += QVariant(element).toString();
    return texts.join(divider);
}

} // namespace CollectionExtension

namespace PrintData {

/// Debug text of a buffer of `width` by `height` values, one row to a line.
template <class T>
QString BufTostring(const QList<T>& buffer, int width, int height) {
    QStringList rows;
    for (qsizetype row = 0; row < height; ++row)
        rows += CollectionExtension::MakeString(buffer.mid(row * width, width), " ");
    return rows.join('\n');
}

} // namespace PrintData
