#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A sound in an Ogg Vorbis file. It needs no sound device, and may be used on any thread.
class AudioClip {
 public:
  /// Every clip is mono at this rate, so that nothing is converted and loops stay seamless.
  static constexpr int kSampleRate = 44100;

  /// The file at a path under assets/. Reads only its length. Throws AssetError.
  static std::shared_ptr<AudioClip> Load(const std::string& path);

  explicit AudioClip(std::filesystem::path file);

  const std::filesystem::path& File() const { return file_; }
  /// In seconds.
  float Length() const { return length_; }
  /// Reads all of its samples, which is slow. Throws AssetError.
  std::vector<std::int16_t> Decode() const;

 private:
  std::filesystem::path file_;
  float length_ = 0;
};

}  // namespace engine
