#include "engine/platform/EspeakSpeech.h"

#include <mutex>

#include "engine/core/Log.h"
#include "engine/platform/ArabicMarks.h"

#ifdef HARF_HAVE_ESPEAK
#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

#include <filesystem>
#include <map>
#endif

namespace engine {

#ifdef HARF_HAVE_ESPEAK

namespace {

// The library's state is process-wide: one lock and one start for every instance. It is never
// terminated: espeak_Terminate can hang joining the library's own event thread (a lost wake-up
// in 1.51), and the state is wanted until the process ends anyway.
struct Library {
    std::mutex mutex;
    bool started = false;
    int sampleRate = 0;
    std::string voice;  // selected now; selecting one reloads its dictionary
};

Library& TheLibrary() {
    static Library library;
    return library;
}

struct Collect {
    std::vector<std::int16_t>* samples;
    const std::atomic<bool>* cancel;
};

int OnSamples(short* wav, int count, espeak_EVENT* events) {
    auto* into = events ? static_cast<Collect*>(events->user_data) : nullptr;
    if (!into) return 0;
    if (into->cancel && into->cancel->load()) return 1;
    if (wav && count > 0) into->samples->insert(into->samples->end(), wav, wav + count);
    return 0;
}

}  // namespace

EspeakSpeech::EspeakSpeech() {
    Library& lib = TheLibrary();
    std::lock_guard lock(lib.mutex);
    if (!lib.started) {
        // Synchronous output: samples go to the callback, no device of its own is opened.
        const int rate =
            espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
        if (rate <= 0) {
            problem_ = "libespeak-ng cannot start (no voice data)";
            return;
        }
        espeak_SetSynthCallback(OnSamples);
        lib.sampleRate = rate;
        lib.started = true;
    }
    sampleRate_ = lib.sampleRate;
    started_ = true;
}

EspeakSpeech::~EspeakSpeech() = default;

bool EspeakSpeech::SelectVoice(std::string_view language) {
    Library& lib = TheLibrary();
    if (lib.voice == language) return true;
    const std::string name(language);
    if (missingVoices_.count(name)) return false;
    if (espeak_SetVoiceByName(name.c_str()) != EE_OK) {
        Log::Warning("Speech: no voice for \"" + name + "\"");
        missingVoices_.insert(name);
        return false;
    }
    lib.voice = name;
    return true;
}

bool EspeakSpeech::HasVoice(std::string_view language) {
    if (!started_) return false;
    std::lock_guard lock(TheLibrary().mutex);
    return SelectVoice(language);
}

bool EspeakSpeech::Probe(std::string_view language) {
    // Found once a language: the files do not come and go while the game runs, and a later
    // look would wait for a synthesis holding the library.
    static std::mutex mutex;
    static std::map<std::string, bool, std::less<>> found;
    std::lock_guard cached(mutex);
    if (auto it = found.find(language); it != found.end()) return it->second;
    std::string folder;
    {
        // Only the library's notion of its data folder is set here (as its start would set it),
        // under its lock: nothing is read or loaded.
        std::lock_guard lock(TheLibrary().mutex);
        espeak_ng_InitializePath(nullptr);
        const char* path = nullptr;
        espeak_Info(&path);
        folder = path ? path : "";
    }
    std::error_code ec;
    const bool installed =
        !folder.empty() && std::filesystem::is_regular_file(folder + "/phontab", ec) &&
        std::filesystem::is_regular_file(folder + "/" + std::string(language) + "_dict", ec);
    found.emplace(std::string(language), installed);
    return installed;
}

std::optional<SpeechPcm> EspeakSpeech::Speak(std::string_view text, std::string_view language,
                                             const std::atomic<bool>* cancel) {
    if (!started_ || text.empty()) return std::nullopt;
    std::lock_guard lock(TheLibrary().mutex);
    if (!SelectVoice(language)) return std::nullopt;
    SpeechPcm pcm;
    pcm.sampleRate = sampleRate_;
    Collect into{&pcm.samples, cancel};
    // The library wants the terminating zero, and the shadda before its vowel.
    const std::string z = ShaddaBeforeVowel(text);
    const espeak_ERROR error = espeak_Synth(z.c_str(), z.size() + 1, 0, POS_CHARACTER, 0,
                                            espeakCHARS_UTF8, nullptr, &into);
    if (error != EE_OK) {
        Log::Warning("Speech: synthesis failed (" + std::to_string(error) + ")");
        return std::nullopt;
    }
    if (cancel && cancel->load()) return std::nullopt;
    if (pcm.samples.empty()) return std::nullopt;
    return pcm;
}

#else

EspeakSpeech::EspeakSpeech() : problem_("built without libespeak-ng") {}
EspeakSpeech::~EspeakSpeech() = default;
bool EspeakSpeech::SelectVoice(std::string_view) {
    return false;
}
bool EspeakSpeech::HasVoice(std::string_view) {
    return false;
}
bool EspeakSpeech::Probe(std::string_view) {
    return false;
}
std::optional<SpeechPcm> EspeakSpeech::Speak(std::string_view, std::string_view,
                                             const std::atomic<bool>*) {
    return std::nullopt;
}

#endif

}  // namespace engine
