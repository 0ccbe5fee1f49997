#include "scenes/ListLook.h"

#include "engine/core/Node.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "scenes/dialogs/DialogKit.h"

using engine::Color;
using engine::Node;
using engine::Vec2;

namespace ListLook {

Colors ColorsOf(Mark mark) {
    switch (mark) {
        case Mark::Solved:
            // A deeper green than the answer colour, so the white check stands out on it.
            return {DialogKit::Card, DialogKit::Ink, Color::FromHex("#2c7a38"), Color::White()};
        case Mark::Current:
            return {DialogKit::Accent, DialogKit::Ink, DialogKit::Ink, DialogKit::Accent};
        case Mark::Locked:
            break;
    }
    return {Color::FromHex("#2a5653"), Color::FromHex("#d5e0dc"), Color::FromHex("#1a4442"),
            Color::FromHex("#d5e0dc")};
}

Node& BuildBadge(Node& parent, Vec2 center, float d) {
    Node& badge = DialogKit::Place(parent.AddChild("State"), center, {d, d});
    DialogKit::Fill(badge, "@circle", Color::Clear());
    DialogKit::Text(badge, "Glyph", "", {0, 1}, {d, d}, static_cast<int>(d * 0.45f), Color::White(),
                    engine::FontFace::Latin);
    // A padlock: the shackle is a ring (a disc with a hole of the badge's colour) that the body
    // covers below its middle; the keyhole is a dot of the badge's colour.
    Node& lock = DialogKit::Place(badge.AddChild("Lock"), {0, 0}, {d, d});
    Node& shackle =
        DialogKit::Place(lock.AddChild("Shackle"), {0, d * 0.11f}, {d * 0.4f, d * 0.4f});
    DialogKit::Fill(shackle, "@circle", Color::White());
    Node& hole = DialogKit::Place(shackle.AddChild("Hole"), {0, 0}, {d * 0.22f, d * 0.22f});
    DialogKit::Fill(hole, "@circle", Color::White());
    Node& body = DialogKit::Place(lock.AddChild("Body"), {0, -d * 0.1f}, {d * 0.5f, d * 0.38f});
    DialogKit::Fill(body, engine::Renderer::Rounded(d * 0.07f), Color::White());
    Node& key = DialogKit::Place(body.AddChild("Keyhole"), {0, 0}, {d * 0.1f, d * 0.1f});
    DialogKit::Fill(key, "@circle", Color::White());
    lock.SetActive(false);
    return badge;
}

void ShowMark(Node& badge, Mark mark) {
    const Colors c = ColorsOf(mark);
    if (auto* disc = badge.GetComponent<engine::Image>()) disc->SetColor(c.badge);
    Node* lock = badge.Find("Lock");
    if (lock) {
        lock->SetActive(mark == Mark::Locked);
        for (const char* ink : {"Shackle", "Body"})
            if (Node* n = lock->Find(ink)) n->GetComponent<engine::Image>()->SetColor(c.badgeMark);
        for (const char* cut : {"Shackle/Hole", "Body/Keyhole"})
            if (Node* n = lock->Find(cut)) n->GetComponent<engine::Image>()->SetColor(c.badge);
    }
    if (Node* glyph = badge.Find("Glyph")) {
        auto* label = glyph->GetComponent<engine::Label>();
        // A check for a solved one, a play mark for the one to play; the lock is drawn.
        label->SetText(mark == Mark::Solved ? "\u2713" : mark == Mark::Current ? "\u25B6" : "");
        label->SetColor(c.badgeMark);
    }
}

}  // namespace ListLook
