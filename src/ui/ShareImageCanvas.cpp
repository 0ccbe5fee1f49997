/*
 * Captures the screen and, in ShareScreenshot, writes it as a PNG named after the local time and
 * offers it to other applications with the message in mensaje. Both routines wait for the end of
 * the frame before reading the screen. shareSceenshot starts the one that stops after the capture,
 * without a file or an intent.
 */
#include "ui/ShareImageCanvas.h"

#include <cstdio>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/platform/ShareIntent.h"
#include "engine/ui/Image.h"

using engine::Intent;

std::string ShareImageCanvas::FileName(const std::tm& t) {
    char buffer[40];
    // tm counts years from 1900 and months from 0, so tm_year 124 and tm_mon 2 print as 2024-03.
    // The name takes 21 characters, and two shares within one second get the same one.
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d-%02d%02d%02d.png", t.tm_year + 1900,
                  t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
    return buffer;
}

std::tm ShareImageCanvas::LocalNow() const {
    if (now) return now();
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return local;
}

void ShareImageCanvas::shareSceenshot() {
    StartRoutine(ShareScreenshot_take());
}

engine::Routine ShareImageCanvas::ShareScreenshot_take() {
    isProcessing = true;
    co_await engine::EndOfFrame();
    std::string error;
    if (!engine::ScreenCapture::Instance().ReadScreen(error))
        engine::Log::Error("Share: cannot capture the screen: " + error);
}

engine::Routine ShareImageCanvas::ShareScreenshot() {
    isProcessing = true;
    co_await engine::EndOfFrame();
    auto& capture = engine::ScreenCapture::Instance();
    // A file address is absolute whatever the data folder was given as.
    std::error_code ec;
    // With ec given, a failure yields an empty path instead of an exception thrown inside the
    // routine.
    const std::string path =
        std::filesystem::absolute(
            std::filesystem::path(engine::Paths::PersistentDataPath()) / FileName(LocalNow()), ec)
            .string();
    std::string error;
    // The PNG is written only if the read succeeded, and one error string serves both steps.
    bool shared = capture.ReadScreen(error) && capture.EncodePng(path, error);
    if (!shared) {
        engine::Log::Error("Share: cannot write the screenshot: " + error);
    } else {
        // Set once the file is written, so it names that file even when no application accepts the
        // share.
        lastFile_ = path;
        Intent intent;
        intent.action = Intent::ACTION_SEND;
        intent.extras[Intent::EXTRA_STREAM] = "file://" + path;
        intent.type = "text/plain";
        intent.extras[Intent::EXTRA_TEXT] = mensaje;
        intent.extras[Intent::EXTRA_SUBJECT] = "SUBJECT";
        // The receivers are told what the file is: a PNG.
        intent.type = "image/png";
        shared = engine::ShareIntent::Instance().Start(intent);
        if (!shared) engine::Log::Error("Share: no application took the screenshot");
    }
    // A failed share must not leave the button dead.
    isProcessing = false;
    if (buttonShare) buttonShare->SetEnabled(true);
}
