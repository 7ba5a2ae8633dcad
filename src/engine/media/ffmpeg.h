#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace engine {

/// FFmpeg's functions, looked up when the first video is opened. Linking them would load well over
/// a hundred libraries at every launch, for a video that most players never see.
class Ffmpeg {
  class Library {
   public:
    explicit Library(const char* name);
    void* Find(const char* function) const;

   private:
    void* handle_;
  };

  // The codec and utility libraries come with the first.
  Library format_{"libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR)};
  Library scale_{"libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR)};

  Ffmpeg() { av_log_set_level(AV_LOG_QUIET); }

 public:
  /// Slow the first time. Throws std::runtime_error when FFmpeg is not installed. Any thread.
  static const Ffmpeg& Load();

#define FFMPEG_FUNCTION(library, name) \
  decltype(&::name) name = reinterpret_cast<decltype(&::name)>(library.Find(#name))
  FFMPEG_FUNCTION(format_, av_dict_free);
  FFMPEG_FUNCTION(format_, av_dict_set);
  FFMPEG_FUNCTION(format_, av_find_best_stream);
  FFMPEG_FUNCTION(format_, av_frame_alloc);
  FFMPEG_FUNCTION(format_, av_frame_free);
  FFMPEG_FUNCTION(format_, av_frame_get_buffer);
  FFMPEG_FUNCTION(format_, av_frame_unref);
  FFMPEG_FUNCTION(format_, av_log_set_level);
  FFMPEG_FUNCTION(format_, av_packet_alloc);
  FFMPEG_FUNCTION(format_, av_packet_free);
  FFMPEG_FUNCTION(format_, av_packet_unref);
  FFMPEG_FUNCTION(format_, av_read_frame);
  FFMPEG_FUNCTION(format_, av_strerror);
  FFMPEG_FUNCTION(format_, avcodec_alloc_context3);
  FFMPEG_FUNCTION(format_, avcodec_free_context);
  FFMPEG_FUNCTION(format_, avcodec_open2);
  FFMPEG_FUNCTION(format_, avcodec_parameters_to_context);
  FFMPEG_FUNCTION(format_, avcodec_receive_frame);
  FFMPEG_FUNCTION(format_, avcodec_send_packet);
  FFMPEG_FUNCTION(format_, avformat_close_input);
  FFMPEG_FUNCTION(format_, avformat_open_input);
  FFMPEG_FUNCTION(scale_, sws_freeContext);
  FFMPEG_FUNCTION(scale_, sws_getCachedContext);
  FFMPEG_FUNCTION(scale_, sws_scale);
#undef FFMPEG_FUNCTION
};

}  // namespace engine
