#pragma once

#include "engine/services/HttpTransport.h"

#include <chrono>
#include <memory>

/// The real network, through libcurl, which is loaded with the first request.
/// `patience` is how long each poll may wait for traffic: nothing in a window, and a little where frames
/// run as fast as they can, so that a server has a chance before the game's time-outs have passed.
std::unique_ptr<HttpTransport> MakeCurlTransport(std::chrono::milliseconds patience = {});
