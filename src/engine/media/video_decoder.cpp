/*
 * Opens a video file through FFmpeg and turns its frames into RGBA bitmaps of one fixed size, each
 * with a start and end time. Open prepares the container and codec. Each Next call then gets one
 * frame from Decode, which calls Feed whenever the codec wants more data, and Picture scales and
 * centres it. Frames come strictly forwards, so playing again takes a new decoder. Negative FFmpeg
 * results go through Check, which throws them as exceptions with FFmpeg's message.
 */
#include "engine/media/video_decoder.h"

#include <algorithm>
#include <stdexcept>

#include "engine/media/ffmpeg.h"

namespace engine {
namespace {

/// Videos are downloaded, and a playlist could name any file or address.
constexpr const char* kContainers = "mp4,webm,gif";
// This limits the area, not the sides: 8192 by 2048 counts the same as 4096 by 4096.
constexpr std::int64_t kMostPixels = 4096 * 4096;
/// For a file that doesn't say how long its frames last.
constexpr double kUsualFrameSeconds = 1.0 / 30;

}  // namespace

// Owns the FFmpeg objects of one file. Members are initialized in the order of declaration, so
// `av` must stay above the packet and frames that are allocated through it. The object is complete
// before Open runs, so when Open throws, the destructor still releases what was made; FFmpeg's
// free functions accept the pointers that are still null.
struct VideoDecoder::State {
  ~State() {
    av.sws_freeContext(scaler);
    av.av_frame_free(&scaled);
    av.av_frame_free(&frame);
    av.av_packet_free(&packet);
    av.avcodec_free_context(&codec);
    av.avformat_close_input(&container);
  }

  int Check(int result) const {
    if (result >= 0) return result;
    char message[AV_ERROR_MAX_STRING_SIZE] = {};
    av.av_strerror(result, message, sizeof message);
    throw std::runtime_error(message);
  }

  void Open(const std::filesystem::path& file) {
    AVDictionary* options = nullptr;
    av.av_dict_set(&options, "protocol_whitelist", "file", 0);
    av.av_dict_set(&options, "format_whitelist", kContainers, 0);
    // Naming the protocol keeps a colon in the path, as in "clip:1.mp4", from being read as the
    // end of a protocol name.
    const std::string url = "file:" + file.string();
    const int opened = av.avformat_open_input(&container, url.c_str(), nullptr, &options);
    // FFmpeg leaves the options it did not use in the dictionary, so it is freed before Check can
    // throw.
    av.av_dict_free(&options);
    Check(opened);

    const AVCodec* decoder = nullptr;
    const int index =
        Check(av.av_find_best_stream(container, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0));
    stream = container->streams[index];
    codec = av.avcodec_alloc_context3(decoder);
    Check(av.avcodec_parameters_to_context(codec, stream->codecpar));
    codec->thread_count = 1;
    codec->max_pixels = kMostPixels;
    Check(av.avcodec_open2(codec, decoder, nullptr));
  }

  /// Gives the codec the next packet, or tells it that there is none.
  void Feed() {
    do {
      // av_read_frame does not release what the packet held before, so that happens on each round,
      // including after packets of other streams such as sound.
      av.av_packet_unref(packet);
      const int read = av.av_read_frame(container, packet);
      if (read == AVERROR_EOF) {
        // A null packet starts draining: the codec hands out the frames it has held back and then
        // reports AVERROR_EOF, which ends Decode.
        Check(av.avcodec_send_packet(codec, nullptr));
        return;
      }
      Check(read);
    } while (packet->stream_index != stream->index);
    Check(av.avcodec_send_packet(codec, packet));
  }

  // Packets and frames need not pair up, so this feeds the codec until it stops answering EAGAIN.
  // False means that the last frame has been handed out; other failures throw.
  bool Decode() {
    int received = 0;
    while ((received = av.avcodec_receive_frame(codec, frame)) == AVERROR(EAGAIN)) Feed();
    if (received == AVERROR_EOF) return false;
    Check(received);
    return true;
  }

  void Scale() {
    const Vec2 own(frame->width, frame->height);
    const Vec2 zoom = Vec2(size) / own;
    // The smaller zoom makes both sides fit: 1920 by 1080 into 400 by 400 has zooms of about 0.208
    // and 0.370, which gives 400 by 225. The lower bound of 1 keeps a very thin picture from
    // rounding to nothing.
    const Pixels fitted =
        glm::clamp(Pixels(glm::round(own * std::min(zoom.x, zoom.y))), Pixels(1), size);
    // Reuses the scaler while the sizes and format stay the same, and replaces it when they change
    // in mid-file.
    scaler = av.sws_getCachedContext(scaler, frame->width, frame->height,
                                     static_cast<AVPixelFormat>(frame->format), fitted.x, fitted.y,
                                     AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!scaler) throw std::runtime_error("Unsupported picture format");
    // The scaler may write past the end of a row, so it gets a buffer of FFmpeg's own making.
    av.av_frame_unref(scaled);
    scaled->format = AV_PIX_FMT_RGBA;
    scaled->width = fitted.x;
    scaled->height = fitted.y;
    Check(av.av_frame_get_buffer(scaled, 0));
    av.sws_scale(scaler, frame->data, frame->linesize, 0, frame->height, scaled->data,
                 scaled->linesize);
  }

  Bitmap Picture() {
    Scale();
    Bitmap picture{size, std::vector<std::uint8_t>(size_t{Bitmap::kChannels} * size.x * size.y)};
    // The bitmap starts as zeros, so the margins are transparent. A 400 by 225 picture in 400 by
    // 400 starts at row 87.
    const Pixels margin = (size - Pixels(scaled->width, scaled->height)) / 2;
    for (int row = 0; row < scaled->height; ++row) {
      // Rows are copied one by one because FFmpeg may pad them, which makes linesize larger than
      // the visible row.
      std::copy_n(scaled->data[0] + row * scaled->linesize[0], scaled->width * Bitmap::kChannels,
                  &picture.rgba[((margin.y + row) * size.x + margin.x) * Bitmap::kChannels]);
    }
    return picture;
  }

  // Ticks count in the stream's time base: at 1/1000, 2500 ticks are 2.5 seconds.
  double Seconds(std::int64_t ticks) const {
    return static_cast<double>(ticks) * av_q2d(stream->time_base);
  }

  const Ffmpeg& av = Ffmpeg::Load();
  Pixels size;
  AVFormatContext* container = nullptr;
  const AVStream* stream = nullptr;
  AVCodecContext* codec = nullptr;
  SwsContext* scaler = nullptr;
  AVPacket* packet = av.av_packet_alloc();
  AVFrame* frame = av.av_frame_alloc();
  AVFrame* scaled = av.av_frame_alloc();
  /// The file's own time for its first frame.
  std::optional<double> origin;
  // Where the latest frame ended; a frame without a time stamp starts here.
  double end = 0;
};

VideoDecoder::VideoDecoder(const std::filesystem::path& file, Pixels size)
    : state_(std::make_unique<State>()) {
  state_->size = size;
  state_->Open(file);
}

// Defined where State is complete, which unique_ptr needs to delete it.
VideoDecoder::~VideoDecoder() = default;

std::optional<VideoFrame> VideoDecoder::Next() {
  State& state = *state_;
  if (!state.Decode()) return std::nullopt;
  double start = state.end;
  if (const std::int64_t stamp = state.frame->best_effort_timestamp; stamp != AV_NOPTS_VALUE) {
    // The first stamp becomes zero: stamps of 1.5 and 1.54 seconds give starts of 0 and about
    // 0.04.
    if (!state.origin) state.origin = state.Seconds(stamp);
    start = state.Seconds(stamp) - *state.origin;
  }
  const double duration = state.Seconds(state.frame->pkt_duration);
  state.end = start + (duration > 0 ? duration : kUsualFrameSeconds);
  return VideoFrame{state.Picture(), start, state.end};
}

}  // namespace engine
