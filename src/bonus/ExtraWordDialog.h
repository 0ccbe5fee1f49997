#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/core/Weak.h"
#include "ui/Dialog.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

class ExtraProgress;
class RubyPayout;

// The bonus-word reward: shows "collected/target", offers the claim once the target is
// reached and pays it as rubies flying to the balance, one ruby per landing.
class ExtraWordDialog : public Dialog {
  public:
    engine::Node* claimTr = nullptr;
    ExtraProgress* extraProgress = nullptr;
    engine::Node* claimButton = nullptr;
    engine::Label* progressText = nullptr;
    // Says how many rewards wait when more than one does, in the place of the note, which is
    // hidden meanwhile; both optional.
    engine::Label* waitingText = nullptr;
    engine::Label* noteText = nullptr;
    int claimQuantity = 0;

    // Where the rubies fly to; unset: the scene object named kBalanceName.
    engine::Node* rubyBalance = nullptr;
    static constexpr const char* kBalanceName = "RubyBalance";
    static constexpr const char* kWordListName = "EW_DictionaryButtons";
    static constexpr float kRubySpeed = 30;

    void UpdateUI();
    void Claim();
    // Makes every bonus-word list of the screen visible.
    void ShowWords();

    // What one claim's flight needs, taken at the claim: the flight outlives the dialog.
    struct Flight {
        std::vector<engine::Vec3> path;
        int quantity = 0;
        engine::Template ruby;
        engine::Weak<engine::Node> layer;
        engine::Weak<RubyPayout> payout;
    };
    static engine::Routine ClaimEffect(Flight flight);

    void Awake() override;
    void Start() override;
    std::string TypeName() const override { return "ExtraWordDialog"; }

  private:
    engine::Node* FindBalance() const;
};
