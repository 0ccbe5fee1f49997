/*
 * Asks for a spoken answer with a null synthesiser installed and expects a DriverError, not a
 * silent success.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "driver/SpeechCommands.h"
#include "engine/app/ScriptDriver.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/Speech.h"
#include "ui/WordSpeaker.h"

// The driver's speak answer; the real synthesiser is covered by the end-to-end script.
TEST(SpeechCommandsTest, SpeakAnswersUnavailableWithoutASynthesiser) {
    engine::Log::SetEcho(false);
    engine::PreferenceStore::SetInstance(std::make_unique<engine::MemoryPreferenceStore>());
    engine::Speech::SetInstance(std::make_unique<engine::NullSpeech>());
    {
        // The inner block destroys the node and its speaker before the speech and preference
        // instances are reset below.
        engine::Node node("Sound");
        auto& speaker = node.AddComponent<WordSpeaker>();
        try {
            SpeakAnswer(speaker, "حَرْف");
            // Reached only if nothing was thrown; it records the failure without throwing, so the
            // catch cannot hide it.
            ADD_FAILURE() << "speak answered without a synthesiser";
        } catch (const engine::DriverError& e) {
            EXPECT_STREQ(e.what(), "unavailable");
        }
    }
    engine::Speech::SetInstance(nullptr);
    engine::PreferenceStore::SetInstance(nullptr);
}
