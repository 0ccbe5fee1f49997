/*
 * Puts a recording opener in place of the global one, feeds it a table of links and checks both
 * what Open returns and whether the link was passed on.
 */
#include "engine/platform/UrlOpener.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

#include <memory>
#include <string>

TEST(UrlOpener, HandsOnOnlyPlainLinksOfKnownSchemes) {
    engine::Log::SetEcho(false);
    const struct {
        // Not a C string, as one case has a NUL inside: its length of 22 covers 20 characters of
        // link, the NUL and the x.
        std::string url;
        bool accepted;
    } cases[] = {
        {"https://play.google.com/store/apps/details?id=org.harf.game", true},
        {"http://example.org/ar/dict/ar-ar/%D9%83%D8%AA%D8%A8", true},
        {"mailto:contact@example.org?subject=&body=", true},
        {"market://details?id=org.harf.game", true},
        {"HTTPS://EXAMPLE.ORG", true},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"--help", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--new-window", false},
        {std::string("https://example.org/\0x", 22), false},
        {"", false},
    };
    auto owned = std::make_unique<engine::RecordingUrlOpener>();
    engine::RecordingUrlOpener& opener = *owned;
    // Ownership moves away here, so the recorder is reached through the reference taken before.
    engine::UrlOpener::SetInstance(std::move(owned));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        opener.Clear();
        EXPECT_EQ(engine::UrlOpener::Instance().Open(c.url), c.accepted);
        EXPECT_EQ(opener.opened().size(), c.accepted ? 1u : 0u);
    }
    engine::UrlOpener::SetInstance(nullptr);
}
