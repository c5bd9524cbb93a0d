#include "engine/content/PackCheck.h"

#include <QtEndian>

#include <vector>

namespace {

// The layout that rcc writes: a header of big-endian offsets, then a table of fixed-size nodes, a table of
// names and the files' bytes.
constexpr qsizetype headerSize = 20;
constexpr quint16 compressedFlag = 0x01;
constexpr quint16 directoryFlag = 0x02;
/// A zlib-compressed file names its unpacked size, which Qt then reserves; pictures and sounds stay far
/// below.
constexpr quint32 largestUnpacked = 64 << 20;

class Reader {
public:
    explicit Reader(QByteArrayView bytes) : bytes_(bytes) {}

    bool has(qint64 at, qint64 length) const {
        return at >= 0 && length >= 0 && at + length <= bytes_.size();
    }
    quint16 u16(qint64 at) const { return qFromBigEndian<quint16>(bytes_.data() + at); }
    quint32 u32(qint64 at) const { return qFromBigEndian<quint32>(bytes_.data() + at); }

private:
    QByteArrayView bytes_;
};

/// Not empty, ".", ".." or holding a "/"; the name is UTF-16, big-endian.
bool isPlainName(QByteArrayView name) {
    if (name.isEmpty() || name == QByteArrayView("\0.", 2) || name == QByteArrayView("\0.\0.", 4))
        return false;
    for (qsizetype at = 0; at + 1 < name.size(); at += 2) {
        if (name[at] == 0 && (name[at + 1] == '/' || name[at + 1] == 0))
            return false;
    }
    return true;
}

} // namespace

QString PackCheck::problem(QByteArrayView bytes) {
    const Reader read(bytes);
    if (!read.has(0, headerSize) || !bytes.startsWith("qres"))
        return "no resource header";
    const quint32 version = read.u32(4);
    if (version < 1 || version > 3)
        return "unknown version " + QString::number(version);
    const qint64 tree = read.u32(8);
    const qint64 data = read.u32(12);
    const qint64 names = read.u32(16);
    if (version >= 3 && (!read.has(headerSize, 4) || (read.u32(headerSize) & ~quint32(compressedFlag)) != 0))
        return "unknown flags";
    if (tree >= bytes.size() || data >= bytes.size() || names >= bytes.size())
        return "a table outside the file";

    const qint64 nodeSize = version >= 2 ? 22 : 14;
    const qint64 nodeCount = (bytes.size() - tree) / nodeSize;
    std::vector<bool> reached(size_t(nodeCount), false);
    std::vector<qint64> pending{0};
    if (nodeCount == 0)
        return "no root";
    reached[0] = true;
    while (!pending.empty()) {
        const qint64 node = pending.back();
        pending.pop_back();
        const qint64 at = tree + node * nodeSize;
        const quint16 flags = read.u16(at + 4);
        if (node != 0) {
            const qint64 name = names + read.u32(at);
            if (!read.has(name, 6) || !read.has(name + 6, 2 * qint64(read.u16(name))))
                return "a name outside the file";
            // A path is cleaned before it is looked up, so a folder named ".." would hold its own parent.
            if (!isPlainName(bytes.sliced(name + 6, 2 * qint64(read.u16(name)))))
                return "a name that is no plain file name";
        }
        if (flags == directoryFlag) {
            const qint64 count = read.u32(at + 6);
            const qint64 first = read.u32(at + 10);
            // rcc lists children after their parent, which also rules out a loop.
            if (first <= node || first + count > nodeCount)
                return "a folder whose children are out of range";
            for (qint64 child = first; child < first + count; ++child) {
                if (reached[size_t(child)])
                    return "a node reached twice";
                reached[size_t(child)] = true;
                pending.push_back(child);
            }
        } else if (node == 0) {
            return "a root that is no folder";
        } else if ((flags & ~compressedFlag) != 0) {
            return "unknown node flags";
        } else {
            const qint64 file = data + read.u32(at + 10);
            if (!read.has(file, 4) || !read.has(file + 4, read.u32(file)))
                return "a file outside the pack";
            if ((flags & compressedFlag) && (read.u32(file) < 4 || read.u32(file + 4) > largestUnpacked))
                return "a compressed file of an unlikely size";
        }
    }
    return {};
}
