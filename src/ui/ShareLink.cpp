#include "ui/ShareLink.h"

#include "engine/core/Log.h"
#include "engine/platform/ShareIntent.h"

void ShareLink::ButtonShare() {
    if (!isProcessing) StartRoutine(ShareScreenshot());
}

engine::Routine ShareLink::ShareScreenshot() {
    isProcessing = true;
    co_await engine::EndOfFrame();
    engine::Intent intent;
    intent.action = engine::Intent::ACTION_SEND;
    intent.type = "text/plain";
    intent.extras[engine::Intent::EXTRA_TEXT] = link;
    // Refused or not, the button works again: a stuck flag would refuse every later share.
    if (!engine::ShareIntent::Instance().Start(intent))
        engine::Log::Error("Share: no application took the link");
    isProcessing = false;
}
