#pragma once

#include "engine/services/Http.h"

/// A download that starts over each time that it takes too long, and gives up in the end.
class ExtendedWWW {
public:
    static constexpr float timeOut = 3;
    static constexpr int maxRetries = 8;

    explicit ExtendedWWW(std::string url);
    ExtendedWWW(const ExtendedWWW&) = delete;
    ~ExtendedWWW() { www.Abort(); }

    /// Call this once in every frame until it is true.
    bool isDone();
    /// Empty until it is done, and after a success.
    const std::string& Error() const { return error; }
    const std::string& Bytes() const { return www.Response().body; }

private:
    HttpRequest request;
    HttpTransfer www;
    float timeSpent = 0;
    int retries = 0;
    std::string error;
};
