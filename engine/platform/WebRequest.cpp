/*
 * Makes form requests through one process-wide, replaceable factory; while none is set, Post
 * returns a request that is already finished with an error.
 */
#include "engine/platform/WebRequest.h"

namespace engine {

namespace {

WebRequest::Factory& InstalledFactory() {
    static WebRequest::Factory factory;
    return factory;
}

}  // namespace

std::unique_ptr<WebRequest> WebRequest::Post(const std::string& url, const Form& form) {
    if (const Factory& factory = InstalledFactory()) return factory(url, form);
    return std::make_unique<FinishedWebRequest>("no network connection", "");
}

void WebRequest::SetFactory(Factory factory) {
    InstalledFactory() = std::move(factory);
}

}  // namespace engine
