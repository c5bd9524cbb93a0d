// Masks any text as a log line. Masking ends in time (the run's time-out catches a slow line), a hidden text
// never survives it, and a secret member's text value is always replaced.
#include "engine/Log.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const QString hidden = "0123456789abcdef";
    static const bool once = (Log::hide(hidden), true);
    (void)once;

    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString line = text.left(text.size() / 2) + hidden + text.mid(text.size() / 2);
    const QString masked = Log::masked(line);
    if (masked.contains(hidden))
        std::abort();
    const QString member = "\"token\":\"";
    for (qsizetype at = masked.indexOf(member); at >= 0; at = masked.indexOf(member, at + 1)) {
        const QStringView after = QStringView(masked).sliced(at + member.size());
        if (!after.isEmpty() && !after.startsWith(u"***") && !after.startsWith(u'"') &&
            !after.startsWith(u'\\'))
            std::abort();
    }
    return 0;
}
