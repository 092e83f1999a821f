// Sound effects: the file of each event code, the sound switch, and the hit pauses.
#include "drawing/sound_effects.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "state/game.h"

namespace kestrane {
namespace {

// Plays event codes against a SilentSoundPlayer and compares what it recorded with the expected
// files and pauses. SetUp hooks the player and a delay recorder into SoundEffects, so a test reads
// Played, Preloaded, Stops and delays after its calls, and a pause is noted down instead of waited
// for. These records pile up within a test, so a second stage has to clear them or count on top of
// what is there.
class SoundEffectsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        game.data = DataRoot("/data/root");
        sounds.player = &player;
        sounds.delayMs = [this](int ms) { delays.push_back(ms); };
    }
    Game game{1u};
    platform::SilentSoundPlayer player;
    SoundEffects sounds;
    std::vector<int> delays;
};

TEST_F(SoundEffectsTest, EachEventCodePlaysItsFile) {
    const struct {
        int code;
        const char* file;
    } cases[] = {
        {2, "SIR10.WAV"},      {9, "SIR10.WAV"},    {10, "SIR_SON.WAV"},   {30, "SIR10.WAV"},
        {40, "SIR10.WAV"},     {50, "SIR20.WAV"},   {63, "SIR30.WAV"},     {76, "SIR30.WAV"},
        {80, "SIR_AV.WAV"},    {93, "SIR10.WAV"},   {103, "BUM_FRCO.WAV"}, {113, "BUM_SUB.WAV"},
        {130, "BUM_FRCO.WAV"}, {140, "BUM_DE.WAV"}, {153, "BUM_CR.WAV"},   {163, "BUM_BB.WAV"},
        {176, "BUM_AV.WAV"},   {186, "BUM_AV.WAV"}, {196, "BUM_FRCO.WAV"}, {207, "BUM_ART.WAV"},
        {250, "POTOP.WAV"},    {253, "1CLICK.wav"}, {254, "1CLICK.wav"},
    };
    // Played is emptied for each code, so the size check catches both a missing sound and a second
    // one for the same event.
    for (const auto& c : cases) {
        player.Played.clear();
        PlaySoundEffect(game, sounds, c.code);
        ASSERT_EQ(player.Played.size(), 1u) << c.code;
        EXPECT_EQ(player.Played[0], game.data.Resolve(std::string("\\EFF\\") + c.file).string()) << c.code;
    }
    player.Played.clear();
    // Several of these lie right beside codes that do play: 131 and 139 fall between 130 and 140,
    // and 249 and 251 enclose 250.
    for (int code : {0, 1, 100, 101, 105 - 5, 131, 139, 210, 249, 251, 252, 255})
        PlaySoundEffect(game, sounds, code);
    EXPECT_TRUE(player.Played.empty()) << "codes without a file stay silent";
}

TEST_F(SoundEffectsTest, HitPausesHappenWithSoundOffAndOnlyInTheFinalBuild) {
    sounds.SoundOn = false;
    PlaySoundEffect(game, sounds, 113);
    PlaySoundEffect(game, sounds, 181);
    PlaySoundEffect(game, sounds, 150);
    EXPECT_TRUE(player.Played.empty());
    // The three calls share one list, so their order matters. Code 113 gives 0 and then 220; with
    // GFINALE at 0, further down, only its 0 is left.
    EXPECT_EQ(delays, (std::vector<int>{0, 220, 0, 500, 0}));

    delays.clear();
    PlaySoundEffect(game, sounds, 251);
    EXPECT_TRUE(delays.empty()) << "opening the headquarters returns at once";

    game.globals.GFINALE = 0;
    sounds.SoundOn = true;
    PlaySoundEffect(game, sounds, 113);
    EXPECT_EQ(delays, (std::vector<int>{0}));
    EXPECT_EQ(player.Played.size(), 1u);
}

TEST_F(SoundEffectsTest, EveryFileIsPreloadedOnceAndPlayedFromTheSamePath) {
    PreloadSoundEffects(game, sounds);
    // std::unique drops only neighbouring duplicates, so the copy is sorted first.
    std::vector<std::string> unique = player.Preloaded;
    std::sort(unique.begin(), unique.end());
    unique.erase(std::unique(unique.begin(), unique.end()), unique.end());
    EXPECT_EQ(unique.size(), player.Preloaded.size()) << "a file handed over twice";
    // The table of the first test names the same number of different files: 23 codes, 14 files.
    EXPECT_EQ(player.Preloaded.size(), 14u);
    PlaySoundEffect(game, sounds, 176);
    ASSERT_EQ(player.Played.size(), 1u);
    EXPECT_NE(std::find(player.Preloaded.begin(), player.Preloaded.end(), player.Played[0]),
              player.Preloaded.end());
}

TEST_F(SoundEffectsTest, SwitchingSoundOffCutsTheSoundPlayingAndSilencesTheRest) {
    SetSoundOn(sounds, false);
    EXPECT_EQ(player.Stops, 1);
    // Each of these codes has a file in the first test, so the silence can only come from the
    // switch.
    for (int code : {2, 113, 176, 250, 253, 254}) PlaySoundEffect(game, sounds, code);
    EXPECT_TRUE(player.Played.empty());
    SetSoundOn(sounds, true);
    PlaySoundEffect(game, sounds, 253);
    EXPECT_EQ(player.Played.size(), 1u);
}

}  // namespace
}  // namespace kestrane
