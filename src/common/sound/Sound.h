#pragma once

#include "common/sound/SoundInfo.h"

class AudioSource;

/// Idle audio sources, each on an object of its own. It never refuses: when it is empty it makes another.
class AudioSourcePool {
public:
    /// Without a template the sources are plain ones.
    AudioSourcePool(Template audioSource, int poolSize, Ref<Object> parent);

    Ref<AudioSource> GetInstance();
    /// Destroys the source when the pool is full.
    void Recycle(Ref<AudioSource> audioSrc);

private:
    Ref<AudioSource> Make() const;

    Template audioSource;
    std::deque<Ref<AudioSource>> pool;
    int size;
    Ref<Object> parent;
};

/// A sound with the audio source that was taken for one play of it.
struct Sound {
    Sound(SoundInfo info, std::shared_ptr<AudioSourcePool> pool);

    void RecycleAudioSource() const;

    SoundInfo soundInfo;
    std::shared_ptr<AudioSourcePool> audioSourcePool;
    Ref<AudioSource> audioSource;
};
