#include "ad_creatives/video_file.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

#include <dlfcn.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace ad_creatives {
namespace {

constexpr int kFramesPerSecond = 30;
constexpr const char* kQuality = "25";
/// The encoder writes its thread count into the file, and by default takes it from the machine's
/// cores: a fixed count makes the same bytes everywhere.
constexpr int kEncoderThreads = 12;

void Check(bool succeeded, const char* step) {
  if (!succeeded) throw std::runtime_error(std::string("can't ") + step);
}

/// The settings that keep x264 off its AVX-512 code, or "" for another encoder.
///
/// That code weighs sixteen blocks at a time in the macroblock tree, so where a row is not a
/// multiple of sixteen blocks wide it reads the costs of blocks past the row's end. For the frames
/// that no other frame refers to, x264 clears those costs for one row only, as wide as the picture,
/// and the reads past it take in whatever the heap held before: the bytes of the video would follow
/// the heap. Up to AVX2 it reads only what it wrote, and makes the bytes that AVX-512 makes on a
/// clean heap.
std::string WithoutAvx512(const AVCodec& codec) {
  if (std::strcmp(codec.name, "libx264") != 0) return "";
  struct CpuName {
    const char* name;
    std::uint32_t flags;
  };
  // Both are exported by the encoder's library, which libavcodec has loaded.
  const auto detect = reinterpret_cast<std::uint32_t (*)()>(dlsym(RTLD_DEFAULT, "x264_cpu_detect"));
  const auto* names = static_cast<const CpuName*>(dlsym(RTLD_DEFAULT, "x264_cpu_names"));
  if (!detect || !names) return "";
  // Each name stands for its instruction set with all those below it.
  std::uint32_t upToAvx2 = 0;
  std::uint32_t upToAvx512 = 0;
  for (; names->flags; ++names) {
    if (std::strcmp(names->name, "AVX2") == 0) upToAvx2 = names->flags;
    if (std::strcmp(names->name, "AVX512") == 0) upToAvx512 = names->flags;
  }
  return "asm=" + std::to_string(detect() & ~(upToAvx512 & ~upToAvx2));
}

template <class T>
auto Owned(T* object, void (*free)(T**)) {
  return std::shared_ptr<T>(object, [free](T* old) { free(&old); });
}

std::shared_ptr<AVCodecContext> OpenEncoder(engine::Pixels size) {
  const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_H264);
  Check(codec, "find an H.264 encoder");
  const auto encoder = Owned(avcodec_alloc_context3(codec), avcodec_free_context);
  encoder->width = size.x;
  encoder->height = size.y;
  encoder->pix_fmt = AV_PIX_FMT_YUV420P;
  encoder->time_base = {1, kFramesPerSecond};
  encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  encoder->thread_count = kEncoderThreads;
  av_opt_set(encoder->priv_data, "crf", kQuality, 0);
  if (const std::string settings = WithoutAvx512(*codec); !settings.empty()) {
    Check(av_opt_set(encoder->priv_data, "x264-params", settings.c_str(), 0) >= 0,
          "choose the encoder's instruction sets");
  }
  Check(avcodec_open2(encoder.get(), codec, nullptr) >= 0, "open the encoder");
  return encoder;
}

/// A null frame drains the encoder.
void Encode(AVCodecContext& encoder, const AVFrame* frame, AVFormatContext& container) {
  Check(avcodec_send_frame(&encoder, frame) >= 0, "encode a frame");
  const auto packet = Owned(av_packet_alloc(), av_packet_free);
  while (avcodec_receive_packet(&encoder, packet.get()) >= 0) {
    packet->duration = 1;
    av_packet_rescale_ts(packet.get(), encoder.time_base, container.streams[0]->time_base);
    Check(av_interleaved_write_frame(&container, packet.get()) >= 0, "write a frame");
  }
}

}  // namespace

void WriteVideo(const std::filesystem::path& file, engine::Pixels size, float seconds,
                const std::function<engine::Bitmap(float seconds)>& pictureAt) {
  av_log_set_level(AV_LOG_ERROR);
  const auto encoder = OpenEncoder(size);
  AVFormatContext* made = nullptr;
  Check(avformat_alloc_output_context2(&made, nullptr, "mp4", file.c_str()) >= 0, "start the file");
  const std::shared_ptr<AVFormatContext> container(made, avformat_free_context);
  avcodec_parameters_from_context(avformat_new_stream(made, nullptr)->codecpar, encoder.get());
  Check(avio_open(&made->pb, file.c_str(), AVIO_FLAG_WRITE) >= 0, "open the file");
  Check(avformat_write_header(made, nullptr) >= 0, "write the header");

  const std::shared_ptr<SwsContext> converter(
      sws_getContext(size.x, size.y, AV_PIX_FMT_RGBA, size.x, size.y, encoder->pix_fmt,
                     SWS_BICUBIC | SWS_ACCURATE_RND, nullptr, nullptr, nullptr),
      sws_freeContext);
  for (int index = 0; index < seconds * kFramesPerSecond; ++index) {
    const auto frame = Owned(av_frame_alloc(), av_frame_free);
    frame->format = encoder->pix_fmt;
    frame->width = size.x;
    frame->height = size.y;
    frame->pts = index;
    Check(av_frame_get_buffer(frame.get(), 0) >= 0, "make a frame");
    const engine::Bitmap picture = pictureAt(static_cast<float>(index) / kFramesPerSecond);
    const std::uint8_t* planes[AV_NUM_DATA_POINTERS] = {picture.rgba.data()};
    const int strides[AV_NUM_DATA_POINTERS] = {size.x * engine::Bitmap::kChannels};
    sws_scale(converter.get(), planes, strides, 0, size.y, frame->data, frame->linesize);
    Encode(*encoder, frame.get(), *made);
  }
  Encode(*encoder, nullptr, *made);
  Check(av_write_trailer(made) >= 0 && avio_closep(&made->pb) >= 0, "finish the file");
}

}  // namespace ad_creatives
