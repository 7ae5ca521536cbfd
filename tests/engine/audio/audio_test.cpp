/*
 * Drives AudioSource in two ways: against Speakers, which only notes the gain of each voice, and
 * against the engine's own device, opened on an SDL driver that the test chooses. The choice goes
 * through an environment variable, so it has to be set before the device opens and taken back
 * afterwards.
 */
#include <cstdlib>
#include <map>

#include "engine/audio/audio_backend.h"
#include "engine/storage/bundle.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Keeps the gain at which each voice would be heard.
struct Speakers : AudioBackend {
  Voice Start(const AudioClipPtr&, const Playback& playback) override {
    // The number only rises, so a voice that has stopped does not share its key with a later one.
    // The map is sorted by it, which lets the tests list gains in the order in which the voices
    // started.
    return gains.emplace(static_cast<Voice>(++started), playback.gain).first->first;
  }
  void Adjust(Voice voice, float gain, bool paused) override {
    // Without this check, operator[] would bring a stopped voice back, since being in the map is
    // what makes it active. A paused voice stays in the map at gain 0.
    if (IsActive(voice)) gains[voice] = paused ? 0 : gain;
  }
  void Stop(Voice voice) override { gains.erase(voice); }
  bool IsActive(Voice voice) const override { return gains.contains(voice); }

  std::map<Voice, float> gains;
  int started = 0;
};

class Sound : public testing_support::EngineTest {
 protected:
  // The variable belongs to the whole process and would otherwise decide the driver for the tests
  // that follow.
  ~Sound() override { unsetenv("SDL_AUDIODRIVER"); }

  static void OpenDevice(const char* driver) {
    setenv("SDL_AUDIODRIVER", driver, 1);
    Audio::OpenDevice();
  }

  AudioSource& source = Scenes::Root().Child("Player").Add<AudioSource>();
  // Speakers does not decode, so this serves there as a clip like any other, while the mixer has
  // to refuse it.
  AudioClipPtr junk = std::make_shared<AudioClip>(AudioClip{"junk", "no Ogg file"});
};

TEST_F(Sound, VolumeMuteAndPausesReachEveryVoice) {
  auto backend = std::make_unique<Speakers>();
  // The move below passes on only the ownership. The object stays where it is, so this reference
  // remains good while the back end is in use.
  const auto& gains = backend->gains;
  Audio::SetBackend(std::move(backend));
  const auto expectHeard = [&](float music, float oneShot) {
    EXPECT_THAT(gains, ElementsAre(testing::Pair(testing::_, music), testing::Pair(testing::_, oneShot)));
  };
  source.clip = junk;
  // A pause before anything plays must not silence the Play that follows.
  source.Pause();
  source.Play();
  source.PlayOneShot(junk, 0.5f);
  source.setVolume(0.8f);
  // The one-shot's own 0.5 is multiplied by the source's 0.8, giving 0.4.
  expectHeard(0.8f, 0.4f);
  source.setMute(true);
  expectHeard(0, 0);
  source.setMute(false);
  app->SetPaused(true);
  expectHeard(0, 0);
  app->SetPaused(false);
  expectHeard(0.8f, 0.4f);

  // A source that was paused by itself has to stay silent when the application resumes.
  source.Pause();
  app->SetPaused(true);
  app->SetPaused(false);
  expectHeard(0, 0);
  source.node().Destroy();
  Frames();
  EXPECT_TRUE(gains.empty());
}

TEST_F(Sound, WithoutADeviceClipsStillStart) {
  OpenDevice("no such driver");
  std::vector<std::string> started;
  Audio::OnClipStarted().Subscribe([&](const AudioClip& clip) { started.push_back(clip.name); });
  source.PlayOneShot(junk);
  // A null clip starts nothing and is not announced, so "junk" remains the only name.
  source.PlayOneShot(nullptr);
  EXPECT_THAT(started, ElementsAre("junk"));
}

// As in a window, where the device opens after the first frame: the mixer is loaded after the audio's own records,
// so a shutdown ends those records first.
TEST_F(Sound, ADeviceOpenedAfterTheFirstSoundsShutsDownCleanly) {
  source.PlayOneShot(junk);
  OpenDevice("dummy");
  const auto bundle = Bundle::Open(Bundle::PathOf("audio/sound"));
  ASSERT_TRUE(bundle);
  source.PlayOneShot(AudioClip::Load(*bundle, bundle->Names().front()));
  Relaunch();
}

TEST_F(Sound, TheMixerPlaysEveryPackagedClipAndReportsADamagedOne) {
  OpenDevice("dummy");
  // A looping clip cannot run out before isPlaying is asked, however short it is.
  source.loop = true;
  for (const auto& [name, streamed] : {std::pair{"audio/sound", false}, {"audio/music", true}}) {
    const auto bundle = Bundle::Open(Bundle::PathOf(name));
    ASSERT_TRUE(bundle && !bundle->Names().empty()) << name;
    source.streamed = streamed;
    for (const std::string& clip : bundle->Names()) {
      source.clip = streamed ? AudioClip::Stream(bundle, clip) : AudioClip::Load(*bundle, clip);
      // Music is stored in its bundle, so that it plays from the file.
      EXPECT_EQ(source.clip->ogg.empty(), streamed) << clip;
      source.Play();
      EXPECT_TRUE(source.isPlaying()) << clip;
    }
    // The source still has the last good clip playing, which must not go on in place of the
    // damaged one. This is tried both loaded and streamed.
    source.clip = junk;
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("junk")));
  }
}

}  // namespace
}  // namespace engine
