/*
 * Opens the Ogg Vorbis file afresh for each request, once to measure it and again for each decode,
 * so a clip keeps neither an open file nor samples between calls. Both paths go through
 * SampleCount, which refuses a wrong format before any buffer is sized.
 */
#include "engine/audio/audio_clip.h"

#include <bit>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "engine/core/asset_error.h"
#include "engine/storage/resources.h"

namespace engine {
namespace {

class VorbisFile {
 public:
  explicit VorbisFile(const std::filesystem::path& path) : path_(path) {
    if (ov_fopen(path.c_str(), &file_) != 0) throw AssetError(path, "not an Ogg Vorbis file");
  }
  VorbisFile(const VorbisFile&) = delete;
  ~VorbisFile() { ov_clear(&file_); }

  std::size_t SampleCount() {
    const vorbis_info& info = *ov_info(&file_, -1);
    if (info.channels != 1 || info.rate != AudioClip::kSampleRate) {
      throw AssetError(path_, "not mono at 44100 Hz");
    }
    const ogg_int64_t count = ov_pcm_total(&file_, -1);
    // The total is negative when the library can't tell the length, so this covers that as well as
    // an empty stream.
    if (count <= 0) throw AssetError(path_, "holds no sound");
    return count;
  }

  std::vector<std::int16_t> ReadAll() {
    std::vector<std::int16_t> samples(SampleCount());
    char* next = reinterpret_cast<char*>(samples.data());
    // ov_read may return fewer bytes than asked for, so it is called until the buffer is full.
    // Zero here means that the stream ended before its stated total.
    for (const char* end = next + samples.size() * sizeof(samples[0]); next != end;) {
      const long read = ov_read(&file_, next, static_cast<int>(end - next),
                                std::endian::native == std::endian::big, sizeof(samples[0]),
                                /*sgned=*/1, nullptr);
      if (read <= 0) throw AssetError(path_, "the sound is damaged");
      next += read;
    }
    return samples;
  }

 private:
  std::string path_;
  OggVorbis_File file_;
};

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
  return std::make_shared<AudioClip>(Resources::PathOf(path));
}

// file_ is declared before length_, so it is set by the time the temporary VorbisFile opens it.
// 66150 samples give 1.5 seconds.
AudioClip::AudioClip(std::filesystem::path file)
    : file_(std::move(file)),
      length_(static_cast<float>(VorbisFile(file_).SampleCount()) / kSampleRate) {}

std::vector<std::int16_t> AudioClip::Decode() const { return VorbisFile(file_).ReadAll(); }

}  // namespace engine
