// Checks any bytes as a content pack. A pack that passes is mounted and every file in it read, which must
// neither crash nor reach outside the bytes (the sanitizers watch).
#include "engine/content/PackCheck.h"

#include <QDirIterator>
#include <QFile>
#include <QResource>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A copy of exactly the given size, so that a read past it is caught.
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (!PackCheck::problem(bytes).isEmpty())
        return 0;
    const auto* pack = reinterpret_cast<const uchar*>(bytes.constData());
    if (!QResource::registerResource(pack, "/fuzz"))
        return 0;
    for (QDirIterator it(":/fuzz", QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            file.readAll();
    }
    QResource::unregisterResource(pack, "/fuzz");
    return 0;
}
