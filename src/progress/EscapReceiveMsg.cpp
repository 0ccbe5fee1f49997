/*
 * Counts enabled panels so that EscapeRecieve stays true until the last one is disabled; the back
 * button deactivates the panel's node.
 */
#include "progress/EscapReceiveMsg.h"

#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/platform/UrlOpener.h"

void EscapReceiveMsg::OnEnable() {
    ++shownPanels_;
    EscapeRecieve = true;
}

void EscapReceiveMsg::OnDisable() {
    if (shownPanels_ > 0) --shownPanels_;
    EscapeRecieve = shownPanels_ > 0;
}

void EscapReceiveMsg::Update() {
    if (engine::Input::Main().GetBackDown()) node().SetActive(false);
}

void EscapReceiveMsg::WebsiteLink() {
    engine::UrlOpener::Instance().Open(websiteUrl);
}
