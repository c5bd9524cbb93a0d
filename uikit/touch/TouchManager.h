/*
 * Tells at compile time, from the target system, whether the program is built for Android or iOS.
 */
#pragma once

#include <QOperatingSystemVersion>

namespace TouchManager {

constexpr bool IsMobileDevice() {
    constexpr auto system = QOperatingSystemVersion::currentType();
    return system == QOperatingSystemVersion::Android || system == QOperatingSystemVersion::IOS;
}

} // namespace TouchManager
