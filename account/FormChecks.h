#pragma once

#include "core/LoaderUtil.h"

#include <initializer_list>
#include <utility>

/// Runs a form's checks in order: the first that fails shows its message, and the form is not sent.
inline bool passes(std::initializer_list<std::pair<bool, const char*>> checks) {
    for (const auto& [failed, message] : checks) {
        if (failed) {
            LoaderUtil::Instance->ShowToast(message);
            return false;
        }
    }
    return true;
}
