/*
 * Checks links against a short list of schemes and passes the accepted ones to a replaceable
 * opener. Open runs the check before the virtual OpenAccepted, so through it an implementation
 * receives only links that passed. The current opener sits in one process-wide slot, filled on
 * first request if nothing was installed.
 */
#include "engine/platform/UrlOpener.h"

#include <SDL.h>

#include <array>

#include "engine/core/Log.h"

namespace engine {

namespace {

std::unique_ptr<UrlOpener>& Installed() {
    static std::unique_ptr<UrlOpener> opener;
    return opener;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

}  // namespace

bool UrlOpener::IsAcceptable(std::string_view url) {
    static constexpr std::array<std::string_view, 4> kSchemes = {"http://", "https://",
                                                                 "mailto:", "market://"};
    bool known = false;
    for (auto scheme : kSchemes)
        if (StartsWith(url, scheme) && url.size() > scheme.size()) known = true;
    if (!known) return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    return true;
}

bool UrlOpener::Open(std::string_view url) {
    if (!IsAcceptable(url)) {
        Log::Warning("Link refused: " + std::string(url));
        return false;
    }
    return OpenAccepted(std::string(url));
}

UrlOpener& UrlOpener::Instance() {
    auto& opener = Installed();
    if (!opener) opener = std::make_unique<DesktopUrlOpener>();
    return *opener;
}

// Destroys the previous opener, so a reference from Instance() must not be kept across this call;
// null makes the next Instance() create the desktop one.
void UrlOpener::SetInstance(std::unique_ptr<UrlOpener> opener) {
    Installed() = std::move(opener);
}

bool DesktopUrlOpener::OpenAccepted(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("Link not opened: " + url + " (" + SDL_GetError() + ")");
        return false;
    }
    return true;
}

bool RecordingUrlOpener::OpenAccepted(const std::string& url) {
    opened_.push_back(url);
    Log::Info("Open URL: " + url);
    return true;
}

}  // namespace engine
