/*
 * Lends audio sources to sounds and takes them back. A Sound takes its source from the front of
 * the pool when it is built, and RecycleAudioSource returns it to the back. The shared pointer in
 * the Sound keeps the pool alive until then.
 */
#include "common/sound/Sound.h"

#include "engine/audio/AudioSource.h"

AudioSourcePool::AudioSourcePool(Template audioSource, int poolSize, Ref<Object> parent)
    : audioSource(std::move(audioSource)), size(poolSize), parent(parent) {
    while (Count(pool) < size) pool.push_back(Make());
}

Ref<AudioSource> AudioSourcePool::Make() const {
    if (audioSource) return audioSource.Instantiate(parent)->GetOrAdd<AudioSource>();
    return Object::Create("AudioSource", parent)->Add<AudioSource>();
}

Ref<AudioSource> AudioSourcePool::GetInstance() {
    // Sources that were destroyed while idle read as null and must not be lent out.
    std::erase(pool, nullptr);
    if (pool.empty()) return Make();
    const Ref<AudioSource> source = pool.front();
    pool.pop_front();
    return source;
}

void AudioSourcePool::Recycle(Ref<AudioSource> audioSrc) {
    // Sources made while the pool was empty can push the total above size; the surplus goes here,
    // with its whole object.
    if (Count(pool) < size)
        pool.push_back(audioSrc);
    else
        audioSrc->Self()->Destroy();
}

Sound::Sound(SoundInfo info, std::shared_ptr<AudioSourcePool> pool)
    : soundInfo(std::move(info)), audioSourcePool(std::move(pool)), audioSource(audioSourcePool->GetInstance()) {}

void Sound::RecycleAudioSource() const {
    audioSource->Stop();
    // The next sound sets a pitch only if it has a random one, so it would otherwise inherit this
    // one.
    audioSource->SetPitch(1);
    audioSourcePool->Recycle(audioSource);
}
