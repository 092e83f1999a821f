// What a sound costs the game thread: the event's file looked up and handed to the audio thread.
#include <benchmark/benchmark.h>

#include "drawing/sound_effects.h"
#include "platform/threaded_sound.h"
#include "state/game.h"

namespace {

void BM_PlaySoundEffect(benchmark::State& state) {
    kestrane::Game game(1u);
    game.data = kestrane::DataRoot(KESTRANE_DATA_ROOT);
    kestrane::platform::ThreadedSoundPlayer player;  // the user's sound server, or silence without one
    kestrane::SoundEffects sounds;
    sounds.player = &player;
    sounds.delayMs = [](int) {};  // the hit pauses are the game's, not the call's cost
    kestrane::PreloadSoundEffects(game, sounds);
    int code = 0;
    const int codes[] = {30, 113, 153, 176, 250, 253};
    for (auto _ : state) kestrane::PlaySoundEffect(game, sounds, codes[code++ % 6]);
}
BENCHMARK(BM_PlaySoundEffect)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
