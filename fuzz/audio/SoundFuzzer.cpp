// libFuzzer entry: any bytes as a sound file, loaded through the audio engine as an effect
// and as the music (on SDL's silent driver), as the game loads its sounds: each load fails or
// succeeds without a memory error. The engine is ended after each input, so nothing cached
// carries over.
#include "engine/audio/AudioEngine.hpp"
#include "fuzz/support/FuzzFiles.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

// SDL keeps a small block from each start of its audio subsystem until SDL_Quit, which the
// game reaches once, at exit; here every input starts it again. Only SDL's own allocations
// are left out: the mixer's and the engine's are still checked.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libSDL2-2.0.so\n";
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // the music reader goes by the file's name first: the first byte picks it
    static const char* const kNames[] = {"sound.mp3", "sound.wav", "sound.ogg", "sound"};
    if (size < 1) {
        return 0;
    }
    const std::string path = fuzzfiles::write(kNames[data[0] % 4], data + 1, size - 1);
    eng::AudioEngine& audio = eng::AudioEngine::getInstance();
    audio.preloadEffect(path);
    audio.preloadBackgroundMusic(path);
    audio.end();
    return 0;
}
