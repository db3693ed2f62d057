/*
 * Plays clips through OpenAL into a wave file and tells from the end of that file whether sound or
 * silence is coming out.
 */
#include "platform/audio/OpenAlOutput.h"

#include "support/EngineTest.h"
#include "support/Fixtures.h"

#include <thread>

namespace {

// Asks again every 5 ms for about a minute, as the file is written while the test goes on.
template <class Condition> bool ComesTrue(Condition condition) {
    for (int tries = 0; tries < 12000; ++tries) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

} // namespace

using OpenAlOutputTest = EngineTest;

TEST_F(OpenAlOutputTest, ShortAndLongClipsReachTheDeviceAndStopLeavesSilence) {
    // The library's own stand-in for a loudspeaker, which writes what it is given to a file.
    const std::string recorder = "[general]\ndrivers=wave\n[wave]\nfile=" + folder.Path() + "/heard.wav\n";
    // Set before the output is made, because the library reads its configuration when it starts
    // up.
    setenv("ALSOFT_CONF", folder.Write("alsoft.conf", recorder).c_str(), 1);
    const auto endsInSilence = [&] { return folder.Read("heard.wav").ends_with(std::string(2048, '\0')); };

    const auto output = MakeOpenAlOutput();
    ASSERT_TRUE(ComesTrue(endsInSilence));
    for (const AudioClip& clip : {AudioClip::FromFile(FixtureFile("media/tone.ogg")), AudioClip::Find("BGM_Day")}) {
        std::optional<Voice> voice;
        // Start may give no voice at first and is then asked again. The loop keeps a short clip
        // sounding until Stop.
        ASSERT_TRUE(ComesTrue([&] { return (voice = output->Start(clip, 0.5, {.loop = true}, {})).has_value(); }));
        EXPECT_TRUE(ComesTrue([&] { return !endsInSilence(); })) << clip.Name();
        output->Stop(*voice);
        EXPECT_TRUE(ComesTrue(endsInSilence)) << clip.Name();
    }
}
