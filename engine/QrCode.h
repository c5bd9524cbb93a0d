#pragma once

#include <QBitArray>
#include <QString>

#include <optional>

/// The modules of a QR code, with the blank border of four modules that scanners need.
struct QrCode {
    /// Nothing when the text is too long for a QR code.
    static std::optional<QrCode> encode(const QString& text);

    /// Whether the module is dark.
    bool isSet(int row, int column) const { return modules.testBit(row * size + column); }

    /// Modules along one side.
    int size = 0;
    QBitArray modules;
};
