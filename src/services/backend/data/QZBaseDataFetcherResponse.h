#pragma once

#include "engine/data/Data.h"

namespace QZBaseDataFetcherResponseCode {
inline constexpr int NoData = -1;
inline constexpr int Success = 0;
} // namespace QZBaseDataFetcherResponseCode

/// The envelope around the answers of the maker's API.
struct QZBaseDataFetcherResponse {
    /// No honest answer is longer, and reading one that is would hold up a frame.
    static constexpr size_t MaxBytes = 2 * 1024 * 1024;

    /// Throws when the text is no JSON object or its code no whole number.
    static QZBaseDataFetcherResponse Parse(std::string_view text);

    int code = QZBaseDataFetcherResponseCode::NoData;
    std::string msg;
    std::string message;
    Data data;
};
