#pragma once

#include "common/helpers/ModuleLog.h"

/// The voice of a class of the WeChat module in the framework's log: `constexpr auto Logger = QZWeChatLogger("Name");`.
constexpr ModuleLog QZWeChatLogger(std::string_view tag) {
    return {"lime", tag};
}

/// For the log: whether a private value such as an openId was there, and not what it is.
inline std::string QZWeChatMasked(std::string_view value) {
    return value.empty() ? "(empty)" : "***";
}
