/*
 * Decodes a video file into bitmaps and its sound into 16-bit samples, with FFmpeg functions that
 * are looked up at run time and called through Av(). A Track reads packets, feeds them to its
 * decoder and hands out frames in order; FfmpegDecoder keeps one for the pictures and opens
 * another for the sound, so reading sound does not move the pictures. One picture is held decoded
 * ahead in `upcoming`, which lets Advance see whether the next one is due. Null there means the
 * end of the track.
 */
#include "platform/video/FfmpegDecoder.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include "engine/drawing/Bitmap.h"
#include "platform/system/SharedLibrary.h"

namespace {

// Members are initialised in the order of their declaration, so each library must stand before the
// functions found in it. The major versions come from the headers of the build, which keeps the
// structures used here in step with the loaded libraries.
struct FfmpegFunctions {
    SharedLibrary util{"libavutil.so." AV_STRINGIFY(LIBAVUTIL_VERSION_MAJOR)};
    LIBRARY_FUNCTION(util, av_log_set_level);
    LIBRARY_FUNCTION(util, av_strerror);
    LIBRARY_FUNCTION(util, av_frame_alloc);
    LIBRARY_FUNCTION(util, av_frame_free);
    LIBRARY_FUNCTION(util, av_frame_get_buffer);
    LIBRARY_FUNCTION(util, av_channel_layout_default);

    SharedLibrary codec{"libavcodec.so." AV_STRINGIFY(LIBAVCODEC_VERSION_MAJOR)};
    LIBRARY_FUNCTION(codec, av_packet_alloc);
    LIBRARY_FUNCTION(codec, av_packet_free);
    LIBRARY_FUNCTION(codec, av_packet_unref);
    LIBRARY_FUNCTION(codec, avcodec_alloc_context3);
    LIBRARY_FUNCTION(codec, avcodec_free_context);
    LIBRARY_FUNCTION(codec, avcodec_parameters_to_context);
    LIBRARY_FUNCTION(codec, avcodec_open2);
    LIBRARY_FUNCTION(codec, avcodec_send_packet);
    LIBRARY_FUNCTION(codec, avcodec_receive_frame);
    LIBRARY_FUNCTION(codec, avcodec_flush_buffers);

    SharedLibrary format{"libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR)};
    LIBRARY_FUNCTION(format, avformat_open_input);
    LIBRARY_FUNCTION(format, avformat_close_input);
    LIBRARY_FUNCTION(format, avformat_find_stream_info);
    LIBRARY_FUNCTION(format, av_find_best_stream);
    LIBRARY_FUNCTION(format, av_read_frame);
    LIBRARY_FUNCTION(format, av_seek_frame);

    SharedLibrary scale{"libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR)};
    LIBRARY_FUNCTION(scale, sws_getCachedContext);
    LIBRARY_FUNCTION(scale, sws_freeContext);
    LIBRARY_FUNCTION(scale, sws_scale);

    SharedLibrary resample{"libswresample.so." AV_STRINGIFY(LIBSWRESAMPLE_VERSION_MAJOR)};
    LIBRARY_FUNCTION(resample, swr_alloc_set_opts2);
    LIBRARY_FUNCTION(resample, swr_init);
    LIBRARY_FUNCTION(resample, swr_free);
    LIBRARY_FUNCTION(resample, swr_convert);

    // Failures reach the game's log through exceptions.
    FfmpegFunctions() { av_log_set_level(AV_LOG_QUIET); }
};

const FfmpegFunctions& Av() {
    static const FfmpegFunctions functions;
    return functions;
}

struct Free {
    void operator()(AVFormatContext* container) const { Av().avformat_close_input(&container); }
    void operator()(AVCodecContext* codec) const { Av().avcodec_free_context(&codec); }
    void operator()(AVPacket* packet) const { Av().av_packet_free(&packet); }
    void operator()(AVFrame* frame) const { Av().av_frame_free(&frame); }
    void operator()(SwsContext* scaler) const { Av().sws_freeContext(scaler); }
    void operator()(SwrContext* resampler) const { Av().swr_free(&resampler); }
};

template <class T> using Owned = std::unique_ptr<T, Free>;

// Passes zero and positive results through, so calls that return an index can be wrapped too.
// Negative ones are FFmpeg's errors and are thrown as text.
int Check(int result) {
    if (result >= 0) return result;
    std::array<char, AV_ERROR_MAX_STRING_SIZE> text{};
    Av().av_strerror(result, text.data(), text.size());
    throw std::runtime_error(text.data());
}

/// Reads the picture track or the sound track of a file.
class Track {
public:
    Track(const std::filesystem::path& file, AVMediaType type) {
        AVFormatContext* opened = nullptr;
        // The prefix makes FFmpeg take the name as a path even when it contains a colon, which
        // could otherwise pass for a protocol.
        Check(Av().avformat_open_input(&opened, ("file:" + file.string()).c_str(), nullptr, nullptr));
        container.reset(opened);
        Check(Av().avformat_find_stream_info(opened, nullptr));

        const AVCodec* decoder = nullptr;
        const int index = Av().av_find_best_stream(opened, type, -1, -1, &decoder, 0);
        // A missing track is no error: `stream` stays null, and callers must ask Exists() before
        // TimeOf, Next or Seek, which use it. Other failures, such as a missing decoder, throw in
        // Check.
        if (index == AVERROR_STREAM_NOT_FOUND) return;
        stream = opened->streams[Check(index)];
        codec.reset(Av().avcodec_alloc_context3(decoder));
        Check(Av().avcodec_parameters_to_context(codec.get(), stream->codecpar));
        Check(Av().avcodec_open2(codec.get(), decoder, nullptr));
    }

    bool Exists() const { return stream != nullptr; }
    // FFmpeg counts the duration in microseconds, so 2500000 is 2.5 seconds. An unknown one is a
    // huge negative number and comes out as 0.
    double Length() const { return std::max(0.0, static_cast<double>(container->duration) / AV_TIME_BASE); }

    // Counts from the track's start: with a start tick of 900, a time base of 1/90000 and a
    // timestamp of 90900, the result is 1 second. A frame without a timestamp gets 0.
    double TimeOf(const AVFrame& frame) const {
        if (frame.best_effort_timestamp == AV_NOPTS_VALUE) return 0;
        return static_cast<double>(frame.best_effort_timestamp - StartTick()) * av_q2d(stream->time_base);
    }

    /// Nothing at the end of the track.
    Owned<AVFrame> Next() {
        Owned<AVFrame> frame(Av().av_frame_alloc());
        int result = 0;
        while ((result = Av().avcodec_receive_frame(codec.get(), frame.get())) == AVERROR(EAGAIN)) Feed();
        if (result == AVERROR_EOF) return nullptr;
        Check(result);
        return frame;
    }

    /// Goes to the last key frame before that time.
    void Seek(double seconds) {
        const auto tick = StartTick() + static_cast<int64_t>(seconds / av_q2d(stream->time_base));
        Check(Av().av_seek_frame(container.get(), stream->index, tick, AVSEEK_FLAG_BACKWARD));
        // Drops what the decoder still holds from the old place. It also ends the draining that
        // Feed begins at the end of the file, so decoding can go on after a jump back.
        Av().avcodec_flush_buffers(codec.get());
    }

private:
    int64_t StartTick() const { return stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time; }

    // Reads one packet. Next calls this only when the decoder has asked for more, so there is room
    // for what is sent. A packet of another track is passed over, and Next calls again.
    void Feed() {
        Av().av_packet_unref(packet.get());
        const int result = Av().av_read_frame(container.get(), packet.get());
        if (result == AVERROR_EOF) {
            // A null packet makes the decoder hand out the frames it still holds, after which it
            // reports AVERROR_EOF to Next.
            Check(Av().avcodec_send_packet(codec.get(), nullptr));
            return;
        }
        Check(result);
        if (packet->stream_index == stream->index) Check(Av().avcodec_send_packet(codec.get(), packet.get()));
    }

    Owned<AVFormatContext> container;
    Owned<AVCodecContext> codec;
    Owned<AVPacket> packet{Av().av_packet_alloc()};
    AVStream* stream = nullptr;
};

// Makes interleaved 16-bit samples. The rate is the same on both sides, so a frame gives as many
// samples as it holds, and ReadSound makes room for exactly that many.
Owned<SwrContext> MakeSampleConverter(const AVFrame& from, int channels) {
    AVChannelLayout fromLayout{};
    AVChannelLayout toLayout{};
    Av().av_channel_layout_default(&fromLayout, from.ch_layout.nb_channels);
    Av().av_channel_layout_default(&toLayout, channels);
    SwrContext* made = nullptr;
    Check(Av().swr_alloc_set_opts2(&made, &toLayout, AV_SAMPLE_FMT_S16, from.sample_rate, &fromLayout,
                                   static_cast<AVSampleFormat>(from.format), from.sample_rate, 0, nullptr));
    Owned<SwrContext> converter(made);
    Check(Av().swr_init(made));
    return converter;
}

class FfmpegDecoder : public VideoDecoder {
public:
    explicit FfmpegDecoder(const std::filesystem::path& file) : file(file), pictures(file, AVMEDIA_TYPE_VIDEO) {
        if (pictures.Exists()) upcoming = pictures.Next();
        if (!upcoming) throw std::runtime_error("the file has no pictures");
    }

    double Length() const override { return pictures.Length(); }

    AudioSamples ReadSound() override {
        Track track(file, AVMEDIA_TYPE_AUDIO);
        Owned<AVFrame> frame = track.Exists() ? track.Next() : nullptr;
        if (!frame) return {};

        AudioSamples sound{.rate = frame->sample_rate, .channels = std::min(frame->ch_layout.nb_channels, 2)};
        const Owned<SwrContext> converter = MakeSampleConverter(*frame, sound.channels);
        for (; frame; frame = track.Next()) {
            const size_t filled = sound.values.size();
            // Each channel has its own value, so a stereo frame of 1024 samples adds 2048. The
            // target pointer is taken after the resize, which may move the buffer.
            sound.values.resize(filled + static_cast<size_t>(frame->nb_samples * sound.channels));
            auto* target = reinterpret_cast<uint8_t*>(sound.values.data() + filled);
            Check(Av().swr_convert(converter.get(), &target, frame->nb_samples,
                                   const_cast<const uint8_t**>(frame->extended_data), frame->nb_samples));
        }
        return sound;
    }

    void Seek(double seconds) override {
        pictures.Seek(seconds);
        upcoming = pictures.Next();
        hasJumped = true;
    }

    // Takes every picture that is due but converts only the last. With pictures at 0.04, 0.08 and
    // 0.12 and a time of 0.1, it returns 2 and shows the one at 0.08. When none is due, `frame`
    // stays untouched.
    int Advance(double seconds, Bitmap& frame) override {
        Owned<AVFrame> due;
        int count = 0;
        for (; upcoming && pictures.TimeOf(*upcoming) <= seconds; ++count)
            due = std::exchange(upcoming, pictures.Next());
        if (due) Convert(*due, frame);
        // The pictures between a key frame and the target of a jump were never meant to be shown.
        return std::exchange(hasJumped, false) ? std::min(count, 1) : count;
    }

private:
    void Convert(const AVFrame& from, Bitmap& to) {
        // The call keeps the old scaler while size and format stay the same, and otherwise frees
        // it and makes another. That is why the pointer gives up ownership first.
        scaler.reset(Av().sws_getCachedContext(scaler.release(), from.width, from.height,
                                               static_cast<AVPixelFormat>(from.format), from.width, from.height,
                                               AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr, nullptr, nullptr));
        if (!scaler) throw std::runtime_error("the pictures have an unknown format");

        // The scaler writes whole blocks, so it needs the padded rows of a frame of FFmpeg's own.
        const Owned<AVFrame> padded(Av().av_frame_alloc());
        padded->format = AV_PIX_FMT_BGRA;
        padded->width = from.width;
        padded->height = from.height;
        Check(Av().av_frame_get_buffer(padded.get(), 0));
        Check(Av().sws_scale(scaler.get(), from.data, from.linesize, 0, from.height, padded->data, padded->linesize));
        // A padded row can be longer than width times 4 bytes, so its real length goes along.
        // `padded` is freed on return, so Assign must be done with the pixels by then.
        to.Assign(from.width, from.height, padded->data[0], padded->linesize[0]);
    }

    std::filesystem::path file;
    Track pictures;
    Owned<AVFrame> upcoming;
    Owned<SwsContext> scaler;
    bool hasJumped = false;
};

} // namespace

std::unique_ptr<VideoDecoder> OpenWithFfmpeg(const std::filesystem::path& file) {
    return std::make_unique<FfmpegDecoder>(file);
}
