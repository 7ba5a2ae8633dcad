/*
 * Runs the sound on a thread of its own. The public calls queue orders, and the thread applies
 * them one by one to a Mixer that it alone creates, uses and destroys. A voice number is given out
 * at once, before its clip is decoded, and is matched to a channel only when an order runs. As
 * orders keep their sequence, a Stop finds the channel that the earlier Play took.
 */
#include "engine/audio/audio_device.h"

#include <array>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include "engine/core/app.h"
#include "engine/core/app_state.h"
#include "engine/core/debug.h"
#include "engine/core/math.h"
#include "engine/core/sdl_thread.h"

namespace engine {
namespace {

using Voice = AudioDevice::Voice;

constexpr int kChannels = 16;
constexpr int kBufferSamples = 1024;
constexpr int kFadeOutMilliseconds = 80;

/// An open device with the clips decoded so far. It lives on the audio thread.
class Mixer {
 public:
  Mixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw std::runtime_error(SDL_GetError());
    // No format change is allowed, because ChunkOf hands over the decoded mono 16-bit samples as
    // they are.
    if (Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0)) {
      // The message is copied before the next call can replace it. The subsystem is closed here
      // because the destructor doesn't run when a constructor throws.
      const std::runtime_error error(Mix_GetError());
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      throw error;
    }
    Mix_AllocateChannels(kChannels);
  }
  Mixer(const Mixer&) = delete;
  ~Mixer() {
    // This comes before the members are destroyed, as a playing channel still reads from decoded_.
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void Play(Voice voice, const AudioClip& clip, float volume, bool loop) {
    const int channel = Mix_GroupAvailable(-1);
    // With all 16 channels busy the sound is dropped, and later orders for its voice find no
    // channel.
    if (channel < 0) return;
    voices_[channel] = voice;
    SetVolume(channel, volume);
    Mix_PlayChannel(channel, &ChunkOf(clip), loop ? -1 : 0);
    // Taken after ChunkOf, so that a slow decode doesn't count as time played.
    startTicks_[channel] = SDL_GetTicks64();
  }

  void Stop(int channel) {
    // What is stopped as soon as it starts, like music that is switched off, should not be heard.
    const bool hasJustStarted = SDL_GetTicks64() - startTicks_[channel] < kFadeOutMilliseconds;
    // A paused channel would not get through its fade, so it is halted at once, as is one where no
    // fade could start.
    if (hasJustStarted || Mix_Paused(channel) ||
        !Mix_FadeOutChannel(channel, kFadeOutMilliseconds)) {
      Mix_HaltChannel(channel);
    }
  }

  static void SetVolume(int channel, float volume) {
    Mix_Volume(channel, static_cast<int>(Clamp01(volume) * MIX_MAX_VOLUME));
  }

  /// None once another voice has taken its channel.
  std::optional<int> ChannelOf(Voice voice) const {
    const auto found = std::ranges::find(voices_, voice);
    return found == voices_.end() ? std::nullopt : std::optional<int>(found - voices_.begin());
  }

 private:
  struct Decoded {
    std::vector<std::int16_t> samples;
    Mix_Chunk chunk{};
  };

  Mix_Chunk& ChunkOf(const AudioClip& clip) {
    // A new entry has no samples yet and is decoded once. A map keeps its nodes in place, so a
    // chunk that is playing stays valid as clips are added.
    auto& [samples, chunk] = decoded_[clip.File()];
    if (samples.empty()) {
      samples = clip.Decode();
      chunk = {.abuf = reinterpret_cast<Uint8*>(samples.data()),
               .alen = static_cast<Uint32>(samples.size() * sizeof(samples[0])),
               .volume = MIX_MAX_VOLUME};
    }
    return chunk;
  }

  // Zero marks a channel that no voice has used, since NewVoice starts at 1.
  std::array<Voice, kChannels> voices_{};
  std::array<Uint64, kChannels> startTicks_{};
  std::map<std::filesystem::path, Decoded> decoded_;
};

class AudioThread {
 public:
  using Order = std::function<void(Mixer&)>;

  void Start() {
    // A thread that gave up stays joinable, so a second call doesn't try the device again.
    if (thread_.joinable()) return;
    listening_ = true;
    // Assigning an empty jthread requests a stop and joins the old thread.
    App::Stopping().Add(App::Owner(), [this] { thread_ = {}; });
    thread_ = std::jthread([this](std::stop_token stop) { Run(stop); });
  }

  Voice NewVoice() { return ++lastVoice_; }

  void Send(Order order) {
    const std::lock_guard lock(mutex_);
    // Before Start and after a failure no one takes orders, so none may pile up.
    if (!listening_) return;
    orders_.push_back(std::move(order));
    arrived_.notify_one();
  }

 private:
  void Run(std::stop_token stop) try {
    UseSdlOnThisThread();
    Mixer mixer;
    while (const Order order = Receive(stop)) order(mixer);
  } catch (const std::exception& error) {
    Debug::Log(fmt::format("Playing on without sound: {}", error.what()));
    const std::lock_guard lock(mutex_);
    listening_ = false;
    orders_.clear();
  }

  /// Empty once the app shuts down.
  Order Receive(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    arrived_.wait(lock, stop, [this] { return !orders_.empty(); });
    // A stop request wins over orders still waiting, and the empty Order ends the loop in Run.
    if (stop.stop_requested()) return {};
    Order order = std::move(orders_.front());
    orders_.pop_front();
    return order;
  }

  Voice lastVoice_ = 0;
  std::mutex mutex_;
  std::condition_variable_any arrived_;
  std::deque<Order> orders_;
  bool listening_ = false;
  // Declared last, so that it is joined before the queue and mutex it uses are destroyed.
  std::jthread thread_;
};

void SendToChannel(Voice voice, std::function<void(Mixer&, int)> action) {
  AppState<AudioThread>().Send([=](Mixer& mixer) {
    if (const auto channel = mixer.ChannelOf(voice)) action(mixer, *channel);
  });
}

}  // namespace

void AudioDevice::Open() { AppState<AudioThread>().Start(); }

Voice AudioDevice::Play(std::shared_ptr<AudioClip> clip, float volume, bool loop) {
  AudioThread& thread = AppState<AudioThread>();
  const Voice voice = thread.NewVoice();
  // The copied pointer keeps the clip alive until the order has run. The clip must not be null.
  thread.Send([=](Mixer& mixer) { mixer.Play(voice, *clip, volume, loop); });
  return voice;
}

void AudioDevice::SetVolume(Voice voice, float volume) {
  SendToChannel(voice, [volume](Mixer&, int channel) { Mixer::SetVolume(channel, volume); });
}

void AudioDevice::SetPaused(Voice voice, bool paused) {
  SendToChannel(
      voice, [paused](Mixer&, int channel) { paused ? Mix_Pause(channel) : Mix_Resume(channel); });
}

void AudioDevice::Stop(Voice voice) { SendToChannel(voice, &Mixer::Stop); }

}  // namespace engine
