/*
 * Turns text into audio samples by having Java synthesise a WAV file and decoding it here. Speak
 * hands over the text, the language and the target path, reads the file with ReadWav and deletes
 * it. The cancel flag is looked at before and after the synthesis, not during it. The file name is
 * fixed, so Speak calls that share a folder must not overlap.
 */
#include "AndroidSpeech.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "AndroidJni.h"

namespace harf::android {
namespace {

// Built byte by byte, so neither the host's byte order nor alignment matters. The bytes 44 AC 00
// 00 (hex) give 44100. The top byte is widened to unsigned before the shift, to keep it out of an
// int's sign bit.
std::uint32_t Le32(const std::uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t Le16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

// A non-null c selects the three-string form of the Java method; otherwise only a and b are
// passed, and the signature changes with it.
bool CallBool(const char* name, std::string_view a, std::string_view b, const std::string* c) {
    JNIEnv* env = AndroidJni::Env();
    jmethodID m =
        AndroidJni::Static(name, c ? "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)Z"
                                   : "(Ljava/lang/String;Ljava/lang/String;)Z");
    if (!m) return false;
    jstring ja = AndroidJni::String(std::string(a)), jb = AndroidJni::String(std::string(b));
    jstring jc = c ? AndroidJni::String(*c) : nullptr;
    const bool ok = c ? env->CallStaticBooleanMethod(AndroidJni::Activity(), m, ja, jb, jc)
                      : env->CallStaticBooleanMethod(AndroidJni::Activity(), m, ja, jb);
    env->DeleteLocalRef(ja);
    env->DeleteLocalRef(jb);
    if (jc) env->DeleteLocalRef(jc);
    return !AndroidJni::Failed(name) && ok;
}

}  // namespace

AndroidSpeech::AndroidSpeech(std::string cacheDir) : cacheDir_(std::move(cacheDir)) {}

bool AndroidSpeech::available() const {
    return CallBool("speechAvailable", "", "", nullptr);
}

bool AndroidSpeech::HasVoice(std::string_view language) {
    return CallBool("speechHasVoice", language, "", nullptr);
}

std::optional<engine::SpeechPcm> AndroidSpeech::Speak(std::string_view text,
                                                      std::string_view language,
                                                      const std::atomic<bool>* cancel) {
    if (text.empty() || (cancel && *cancel)) return std::nullopt;
    const std::string wav = cacheDir_ + "/speech.wav";
    if (!CallBool("speechSynthesize", text, language, &wav)) return std::nullopt;
    auto pcm = ReadWav(wav);
    // Removed before the second cancel check, so a call cancelled during the synthesis does not
    // leave its file behind.
    std::remove(wav.c_str());
    if (cancel && *cancel) return std::nullopt;
    return pcm;
}

std::optional<engine::SpeechPcm> AndroidSpeech::ReadWav(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    // The header is "RIFF", a four-byte size that is not checked, and "WAVE". The length test
    // comes first so that the comparisons stay inside the buffer.
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) ||
        std::memcmp(bytes.data() + 8, "WAVE", 4))
        return std::nullopt;
    int channels = 0, bits = 0, rate = 0;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const std::uint32_t size = Le32(&bytes[at + 4]);
        const size_t body = at + 8;
        // The loop condition guarantees that body is within the buffer, so the subtraction cannot
        // wrap, as adding size to body could. A chunk that claims more bytes than are left ends
        // the search with no result.
        if (size > bytes.size() - body) break;
        // The last field read is the two bytes at offset 14, hence the minimum of 16.
        if (!std::memcmp(&bytes[at], "fmt ", 4) && size >= 16) {
            if (Le16(&bytes[body]) != 1) return std::nullopt;  // PCM only
            channels = Le16(&bytes[body + 2]);
            rate = static_cast<int>(Le32(&bytes[body + 4]));
            bits = Le16(&bytes[body + 14]);
        } else if (!std::memcmp(&bytes[at], "data", 4)) {
            // The format has to come before the samples: if no "fmt " chunk was seen, bits is
            // still 0 and the file is rejected.
            if (bits != 16 || channels < 1 || channels > 2 || rate <= 0) return std::nullopt;
            engine::SpeechPcm pcm;
            pcm.sampleRate = rate;
            const size_t frame = 2 * static_cast<size_t>(channels);
            // A frame is 2 bytes in mono and 4 in stereo. An incomplete frame at the end is
            // skipped: 10 bytes of stereo give two samples.
            for (size_t i = body; i + frame <= body + size; i += frame) {
                int sum = 0;
                for (int c = 0; c < channels; ++c)
                    sum += static_cast<std::int16_t>(Le16(&bytes[i + 2 * c]));
                // Stereo is averaged: 100 and 300 give 200. The sum is an int, so two 16-bit
                // values cannot overflow it.
                pcm.samples.push_back(static_cast<std::int16_t>(sum / channels));
            }
            return pcm;
        }
        // Chunks are padded to an even length that size does not count: a body at 20 with size 5
        // puts the next chunk at 26.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

}  // namespace harf::android
