// Reads any text into a few of the app's records through the reader that the app uses: the login reply, the
// wallet, a room's snapshot and a bet's result. What is read must write out as JSON that reads back to the
// same record.
#include "core/Records.h"
#include "games/cardrooms/andarbahar/AndarBaharRecords.h"

#include <cstdlib>

namespace {

template <class T>
void readBack(const QByteArray& text) {
    const auto record = json::read<T>(text);
    if (!record)
        return;
    const QByteArray written = json::write(*record);
    const auto again = json::read<T>(written);
    if (!again || json::write(*again) != written)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto text = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    readBack<newLogInOutputs>(text);
    readBack<Wallet>(text);
    readBack<RootObject>(text);
    readBack<RoomBetResult>(text);
    return 0;
}
