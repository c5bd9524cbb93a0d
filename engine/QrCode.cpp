/*
 * Turns text into a square of modules stored row by row, with the blank border already counted in
 * its size.
 */
#include "engine/QrCode.h"

#include <qrcodegen/qrcodegen.hpp>

std::optional<QrCode> QrCode::encode(const QString& text) {
    constexpr int border = 4;
    try {
        const auto symbol = qrcodegen::QrCode::encodeText(text.toUtf8(), qrcodegen::QrCode::Ecc::QUARTILE);
        const int size = symbol.getSize() + 2 * border;
        QBitArray modules(size * size);
        // Border modules ask for coordinates outside the symbol, from -4 on; getModule reports
        // those as light.
        for (int index = 0; index < modules.size(); ++index)
            modules.setBit(index, symbol.getModule(index % size - border, index / size - border));
        return QrCode{size, modules};
    } catch (const qrcodegen::data_too_long&) {
        return std::nullopt;
    }
}
