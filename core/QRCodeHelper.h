#pragma once

#include "engine/QrCode.h"

#include <QImage>

namespace QRCodeHelper {

/// The code as a square black and white picture, quiet zone included.
inline QImage GetQRCodeAsTexture2D(const QrCode& code, int pixelsPerModule) {
    QImage modules(code.size, code.size, QImage::Format_RGB32);
    for (int row = 0; row < code.size; ++row) {
        for (int column = 0; column < code.size; ++column)
            modules.setPixelColor(column, row, code.isSet(row, column) ? Qt::black : Qt::white);
    }
    return modules.scaled(modules.size() * pixelsPerModule);
}

} // namespace QRCodeHelper
