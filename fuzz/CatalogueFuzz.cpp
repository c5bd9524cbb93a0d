// Reads any text as the content catalogue. One that is accepted holds only packs that are safe to fetch and
// store, finds each of them by its key, and survives being stored and read again.
#include "engine/content/Catalogue.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto text = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto catalogue = Catalogue::read(text);
    if (!catalogue)
        return 0;
    for (const Catalogue::Pack& pack : catalogue->packs) {
        if (pack.size <= 0 || pack.file.contains(u'/') || pack.key.contains(u'/') ||
            pack.file.startsWith(u'.') || !catalogue->find(pack.key))
            std::abort();
    }
    if (Catalogue::read(json::write(*catalogue)) != catalogue)
        std::abort();
    return 0;
}
