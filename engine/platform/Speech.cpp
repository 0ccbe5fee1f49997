/*
 * Keeps the process's one synthesiser in a mutex-guarded slot that Instance fills on demand, Probe
 * only reads and SetInstance replaces.
 */
#include "engine/platform/Speech.h"

#include <mutex>

#include "engine/core/Log.h"
#include "engine/platform/EspeakSpeech.h"

namespace engine {

namespace {

struct Slot {
    std::mutex mutex;
    std::unique_ptr<Speech> speech;
};

Slot& TheSlot() {
    static Slot slot;
    return slot;
}

std::unique_ptr<Speech> MakeDesktopSpeech() {
    auto desktop = std::make_unique<EspeakSpeech>();
    if (desktop->available()) return desktop;
    Log::Warning("Speech: " + desktop->problem() + "; words are not spoken");
    // A non-null object fills the slot, so later Instance calls do not retry the desktop start.
    return std::make_unique<NullSpeech>();
}

}  // namespace

Speech& Speech::Instance() {
    Slot& slot = TheSlot();
    std::lock_guard lock(slot.mutex);
    if (!slot.speech) slot.speech = MakeDesktopSpeech();
    return *slot.speech;
}

bool Speech::Probe(std::string_view language) {
    Slot& slot = TheSlot();
    // Waits while another thread's Instance starts the synthesiser under this lock.
    std::lock_guard lock(slot.mutex);
    if (slot.speech) return slot.speech->MayHaveVoice(language);
    return EspeakSpeech::Probe(language);
}

void Speech::SetInstance(std::unique_ptr<Speech> speech) {
    Slot& slot = TheSlot();
    std::lock_guard lock(slot.mutex);
    // Destroys the previous synthesiser, so references from Instance end here; after null, the
    // next Instance call makes the desktop one.
    slot.speech = std::move(speech);
}

}  // namespace engine
