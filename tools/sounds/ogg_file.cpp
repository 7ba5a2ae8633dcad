/*
 * Encodes mono samples as Ogg Vorbis and writes them to a file. The Encoder's constructor sends
 * the headers; each Write then passes samples to the analysis, which yields blocks, then packets,
 * then pages for the stream. A last empty Write is needed to bring out what the encoder still
 * holds back.
 */
#include "sounds/ogg_file.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include <vorbis/vorbisenc.h>

namespace sounds {
namespace {

constexpr float kQuality = 0.5f;
constexpr std::size_t kSamplesAtOnce = 4096;

// Owns the four library structures. `state_` points to `info_` and `block_` to `state_`, so a copy
// would share their memory; the destructor clears them in the reverse order of their set-up.
class Encoder {
 public:
  Encoder(std::ostream& out, int sampleRate) : out_(out) {
    vorbis_info_init(&info_);
    if (vorbis_encode_init_vbr(&info_, 1, sampleRate, kQuality) != 0) {
      throw std::runtime_error("The encoder refuses the sample rate");
    }
    vorbis_analysis_init(&state_, &info_);
    vorbis_block_init(&state_, &block_);
    // A fixed serial number gives the same file for the same score.
    ogg_stream_init(&stream_, 1);
    WriteHeaders();
  }
  Encoder(const Encoder&) = delete;
  ~Encoder() {
    ogg_stream_clear(&stream_);
    vorbis_block_clear(&block_);
    vorbis_dsp_clear(&state_);
    vorbis_info_clear(&info_);
  }

  /// No samples end the stream.
  void Write(std::span<const float> samples) {
    const int count = static_cast<int>(samples.size());
    std::ranges::copy(samples, vorbis_analysis_buffer(&state_, count)[0]);
    vorbis_analysis_wrote(&state_, count);
    // The analysis works in blocks of its own size, so one call may yield no block or several.
    while (vorbis_analysis_blockout(&state_, &block_) == 1) {
      ogg_packet packet;
      vorbis_analysis(&block_, &packet);
      ogg_stream_packetin(&stream_, &packet);
    }
    // Takes only pages that are full, or the rest once the stream has ended.
    WritePages(ogg_stream_pageout);
  }

 private:
  void WriteHeaders() {
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    ogg_packet headers[3];
    vorbis_analysis_headerout(&state_, &comment, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers) ogg_stream_packetin(&stream_, &header);
    // Flushing brings out pages that aren't full, so the audio begins on a page of its own, as
    // Vorbis in Ogg requires.
    WritePages(ogg_stream_flush);
    vorbis_comment_clear(&comment);
  }

  // Takes either way of drawing pages from the stream, and writes until there are none left.
  void WritePages(int (*nextPage)(ogg_stream_state*, ogg_page*)) {
    for (ogg_page page; nextPage(&stream_, &page) != 0;) {
      out_.write(reinterpret_cast<const char*>(page.header), page.header_len);
      out_.write(reinterpret_cast<const char*>(page.body), page.body_len);
    }
  }

  std::ostream& out_;
  vorbis_info info_;
  vorbis_dsp_state state_;
  vorbis_block block_;
  ogg_stream_state stream_;
};

}  // namespace

void WriteOgg(const std::filesystem::path& file, std::span<const float> samples, int sampleRate) {
  std::ofstream out(file, std::ios::binary);
  Encoder encoder(out, sampleRate);
  // 10000 samples go in as 4096, 4096 and 1808. No piece is empty, which would end the stream
  // early.
  for (std::size_t first = 0; first < samples.size(); first += kSamplesAtOnce) {
    encoder.Write(samples.subspan(first, std::min(kSamplesAtOnce, samples.size() - first)));
  }
  encoder.Write({});
  // A stream stays failed once it has failed, so this one check also covers the opening and every
  // write before it.
  if (!out.flush()) throw std::runtime_error("Cannot write " + file.string());
}

}  // namespace sounds
