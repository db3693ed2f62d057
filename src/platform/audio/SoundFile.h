#pragma once

#include "engine/audio/AudioClip.h"

/// Decodes a whole mono or stereo sound file; no samples when it cannot be read. Any thread may call it.
AudioSamples DecodeSoundFile(const std::filesystem::path& file);
