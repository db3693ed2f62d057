#pragma once

#include "engine/video/VideoDecoder.h"

/// Opens a local video file with FFmpeg, whose libraries are loaded by the first call. Throws on failure.
std::unique_ptr<VideoDecoder> OpenWithFfmpeg(const std::filesystem::path& file);
