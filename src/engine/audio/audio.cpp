/*
 * Turns the state of each AudioSource into calls on one shared back end, a silent one until
 * Audio::SetBackend replaces it. A source keeps the Voice of its last Play and those of its
 * one-shots. When its volume, mute or pause state changes, AdjustVoices sends the new gain and
 * hold to all of them. Clips come from a bundle, either as bytes or as a function that opens a
 * stream.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/audio/audio_backend.h"
#include "engine/core/static.h"
#include "engine/storage/bundle.h"

namespace engine {
namespace {

// Loops last until they are stopped; everything else is over at once.
class NullAudio final : public AudioBackend {
 public:
  Voice Start(const AudioClipPtr&, const Playback& playback) override {
    // Numbers start at 1, since 0 is Voice::None. A clip that does not loop gets None, and so
    // counts as ended.
    return playback.loop ? *loops_.insert(static_cast<Voice>(++started_)).first : Voice::None;
  }
  void Adjust(Voice, float, bool) override {}
  void Stop(Voice voice) override { loops_.erase(voice); }
  bool IsActive(Voice voice) const override { return loops_.contains(voice); }

 private:
  std::set<Voice> loops_;
  int started_ = 0;
};

struct Output {
  std::unique_ptr<AudioBackend> backend = std::make_unique<NullAudio>();
  Event<const AudioClip&> onClipStarted;
};

Static<Output> output;

AudioBackend& Backend() { return *output->backend; }

}  // namespace

AudioClipPtr AudioClip::Load(const Bundle& bundle, const std::string& name) {
  auto bytes = bundle.Read(name);
  return bytes ? std::make_shared<const AudioClip>(AudioClip{name, std::move(*bytes)}) : nullptr;
}

AudioClipPtr AudioClip::Stream(const std::shared_ptr<const Bundle>& bundle, const std::string& name) {
  // This stream only tests whether the bundle can give one; each playing opens its own.
  if (!bundle->Stream(name)) return Load(*bundle, name);
  return std::make_shared<const AudioClip>(AudioClip{name, {}, [bundle, name] { return bundle->Stream(name); }});
}

void AudioSource::Play() {
  Backend().Stop(std::exchange(voice_, Voice::None));
  if (!clip || !isLive()) return;
  voice_ = Backend().Start(clip, {Gain(), loop, streamed});
  // Start is not told of a hold, so this also passes on the one that applies in the background.
  Resume();
  output->onClipStarted(*clip);
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
  if (!oneShot || !isLive()) return;
  // Drops the one-shots that have ended, or the list would grow with each call.
  std::erase_if(oneShots_, [](const OneShot& each) { return !Backend().IsActive(each.voice); });
  // The scale is kept beside the voice so that later volume changes respect it: at volume 0.5, a
  // scale of 0.5 gives 0.25.
  oneShots_.push_back({Backend().Start(oneShot, {Gain() * volumeScale}), volumeScale});
  AdjustVoices();
  output->onClipStarted(*oneShot);
}

void AudioSource::Stop() {
  Backend().Stop(std::exchange(voice_, Voice::None));
  for (const OneShot& each : oneShots_) Backend().Stop(each.voice);
  oneShots_.clear();
  paused_ = false;
}

void AudioSource::Pause() {
  paused_ = true;
  AdjustVoices();
}

void AudioSource::Resume() {
  paused_ = false;
  AdjustVoices();
}

bool AudioSource::isPlaying() const { return !paused_ && Backend().IsActive(voice_); }

void AudioSource::setVolume(float volume) {
  volume_ = std::clamp(volume, 0.f, 1.f);
  AdjustVoices();
}

void AudioSource::setMute(bool mute) {
  mute_ = mute;
  AdjustVoices();
}

void AudioSource::WhenPaused(bool paused) {
  inBackground_ = paused;
  AdjustVoices();
}

void AudioSource::AdjustVoices() {
  // The two reasons are kept apart, so that coming back from the background does not resume a
  // source that Pause had stopped.
  const bool held = paused_ || inBackground_;
  Backend().Adjust(voice_, Gain(), held);
  for (const OneShot& each : oneShots_) Backend().Adjust(each.voice, Gain() * each.volumeScale, held);
}

void Audio::OpenDevice() {
  if (auto device = OpenSdlAudio()) SetBackend(std::move(device));
}

void Audio::SetBackend(std::unique_ptr<AudioBackend> backend) { output->backend = std::move(backend); }

Event<const AudioClip&>& Audio::OnClipStarted() { return output->onClipStarted; }

}  // namespace engine
