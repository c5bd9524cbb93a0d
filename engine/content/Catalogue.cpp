/*
 * Parses a catalogue and accepts it only as a whole: a single unsound pack, or an empty list,
 * makes read return nothing. The cache and the downloads build paths from what passes here.
 */
#include "engine/content/Catalogue.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// A pack is checked in memory before it is written.
constexpr qint64 largestPack = 256 << 20;

bool isSound(const Catalogue::Pack& pack) {
    // The first character must be a word character and no slash may follow, so ".." and "a/b" both
    // fail. Keys become folder names and files become parts of URLs.
    static const QRegularExpression plainName(R"(\A\w[\w .-]*\z)");
    static const QRegularExpression hash(R"(\A[0-9a-f]{64}\z)");
    return pack.key.contains(plainName) && pack.file.contains(plainName) && pack.sha256.contains(hash) &&
           pack.size > 0 && pack.size <= largestPack;
}

} // namespace

std::optional<Catalogue> Catalogue::read(const QByteArray& text) {
    auto catalogue = json::read<Catalogue>(text);
    if (!catalogue || catalogue->packs.isEmpty() || !std::ranges::all_of(catalogue->packs, isSound))
        return std::nullopt;
    return catalogue;
}

std::optional<Catalogue::Pack> Catalogue::find(const QString& key) const {
    const auto pack = std::ranges::find(packs, key, &Pack::key);
    return pack == packs.end() ? std::nullopt : std::optional(*pack);
}
