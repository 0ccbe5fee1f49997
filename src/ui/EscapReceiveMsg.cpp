/*
 * Tracks the enabled panels in a static list and derives the shared flag from it.
 */
#include "ui/EscapReceiveMsg.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/platform/UrlOpener.h"

void EscapReceiveMsg::OnEnable() {
    // Removing first keeps one entry per panel.
    Forget();
    shown_.push_back(this);
    EscapeRecieve = true;
}

void EscapReceiveMsg::OnDisable() {
    Forget();
}

EscapReceiveMsg::~EscapReceiveMsg() {
    // Without this the static list could keep a pointer to a destroyed panel.
    Forget();
}

void EscapReceiveMsg::Forget() {
    std::erase(shown_, this);
    EscapeRecieve = !shown_.empty();
}

void EscapReceiveMsg::Update() {
    if (engine::Input::Main().GetBackDown()) node().SetActive(false);
}

void EscapReceiveMsg::WebsiteLink() {
    engine::UrlOpener::Instance().Open(websiteUrl);
}
