#include "bonus/ExtraWordDialog.h"

#include "engine/platform/ArabicShaper.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "bonus/ExtraProgress.h"
#include "bonus/ExtraWord.h"
#include "bonus/RubyFly.h"
#include "bonus/RubyPayout.h"
#include "common/CPlayerPrefs.h"
#include "common/MonoUtils.h"
#include "common/PrefCatalog.h"
#include "common/Prefs.h"
#include "economy/CurrencyController.h"
#include "engine/anim/Tween.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/ui/Label.h"
#include "ui/CUtils.h"

namespace {

// Depth first, a node before its children, so the first match in tree order wins; null when there
// is none.
engine::Node* FindNamed(engine::Node& n, std::string_view name) {
    if (n.name() == name) return &n;
    for (const auto& c : n.children())
        if (engine::Node* found = FindNamed(*c, name)) return found;
    return nullptr;
}

// Goes on below a match, so nested nodes of the same name are reached too. fn is a plain function
// pointer, so a lambda passed here cannot capture.
void ForEachNamed(engine::Node& n, std::string_view name, void (*fn)(engine::Node&)) {
    if (n.name() == name) fn(n);
    for (const auto& c : n.children()) ForEachNamed(*c, name, fn);
}

}  // namespace

void ExtraWordDialog::Awake() {
    Dialog::Awake();
    dialogType = DialogType::ExtraWord;
}

void ExtraWordDialog::Start() {
    Dialog::Start();
    if (extraProgress) {
        // Both values are set before UpdateUI, which compares them to decide whether the claim
        // button shows.
        extraProgress->target = static_cast<float>(Prefs::extraTarget());
        extraProgress->current(static_cast<float>(Prefs::extraProgress()));
    }
    UpdateUI();
}

void ExtraWordDialog::UpdateUI() {
    if (!extraProgress) return;
    const int current = static_cast<int>(extraProgress->current());
    const int target = static_cast<int>(extraProgress->target);
    if (claimButton) claimButton->SetActive(extraProgress->current() >= extraProgress->target);
    if (progressText) progressText->SetText(ExtraProgress::Count(current, target));
    if (waitingText) {
        const int waiting = ExtraProgress::Waiting(current, target);
        // The labels fill holders of their own: the holders come and go.
        auto holder = [](engine::Label& l) -> engine::Node& {
            return l.node().parent() ? *l.node().parent() : l.node();
        };
        holder(*waitingText).SetActive(waiting > 1);
        if (noteText) holder(*noteText).SetActive(waiting <= 1);
        if (waiting > 1)
            waitingText->SetText(engine::ArabicShaper::shape(
                "المكافآت المنتظرة: " + std::to_string(waiting), true, false));
    }
}

void ExtraWordDialog::Claim() {
    if (!extraProgress) return;
    const int target = static_cast<int>(extraProgress->target);
    // The button is hidden below the target; a stray press must not drive the count negative.
    if (target <= 0 || extraProgress->current() < extraProgress->target) return;
    // A target beyond the game's own 10 (a forged one) pays no more than the game's claims.
    claimQuantity = std::min(target / 5 * 2, PrefCatalog::kMaxClaimRubies);
    // The spent progress and the rubies owed for it reach the disk together.
    CPlayerPrefs::Batch flush;
    extraProgress->current(extraProgress->current() - static_cast<float>(target));
    Prefs::extraProgress(static_cast<int>(extraProgress->current()));
    UpdateUI();

    // The rubies fly on the dialog layer, which stays when the dialog closes; the payout there
    // owns the flight and pays whatever is left if the flight is cut short.
    engine::Node& layer = node().parent() ? *node().parent() : node();
    RubyPayout* payout = layer.GetComponent<RubyPayout>();
    if (!payout) payout = &layer.AddComponent<RubyPayout>();
    Flight flight;
    const engine::Vec3 begin = claimTr ? claimTr->position() : node().position();
    engine::Node* balance = FindBalance();
    const engine::Vec3 end = balance ? balance->position() : begin;
    flight.path = {begin, CUtils::GetMiddlePoint(begin, end, -0.4f), end};
    flight.quantity = claimQuantity;
    if (MonoUtils::instance) flight.ruby = MonoUtils::instance->rubyFly;
    flight.layer = engine::Weak<engine::Node>(layer);
    flight.payout = engine::Weak<RubyPayout>(*payout);
    payout->Owe(claimQuantity);
    payout->StartRoutine(ClaimEffect(std::move(flight)));

    if (Prefs::extraTarget() == 5 && Prefs::totalExtraAdded() > 10) {
        Prefs::extraTarget(10);
        extraProgress->target = 10;
        UpdateUI();
    }
    // After the target rose: the bonus button shows the count against the new one.
    if (ExtraWord::instance) ExtraWord::instance->OnClaimed();
}

engine::Routine ExtraWordDialog::ClaimEffect(Flight flight) {
    for (int i = 0; i < flight.quantity; ++i) {
        engine::Node* layer = flight.layer.get();
        if (!layer) co_return;
        if (!flight.ruby) {
            // No ruby to show: each still arrives on its own beat.
            if (RubyPayout* p = flight.payout.get())
                p->Landed();
            else
                CurrencyController::CreditBalance(1);
        } else {
            engine::Node& ruby = engine::Instantiate(flight.ruby, *layer);
            ruby.SetPosition(flight.path.front());
            ruby.SetLocalScale({0.5f, 0.5f, 0.5f});
            RubyFly* fly = ruby.GetComponent<RubyFly>();
            if (!fly) fly = &ruby.AddComponent<RubyFly>();
            fly->payout = flight.payout;
            engine::Weak<RubyFly> weakFly(*fly);
            engine::Tween::MovePath(ruby, flight.path).SetSpeed(kRubySpeed).OnComplete([weakFly] {
                if (RubyFly* f = weakFly.get()) f->OnMoveComplete();
            });
            engine::Tween::ScaleTo(ruby, {0.7f, 0.7f, 0.7f}, 0.3f);
        }
        co_await engine::Wait(0.1f);
    }
}

void ExtraWordDialog::ShowWords() {
    engine::Scene* scene = node().scene();
    engine::Node* canvas = scene ? scene->Find("Canvas") : nullptr;
    if (!canvas) {
        engine::Log::Warning("ExtraWordDialog: no Canvas for the word list");
        return;
    }
    ForEachNamed(*canvas, kWordListName, [](engine::Node& n) { n.SetActive(true); });
}

engine::Node* ExtraWordDialog::FindBalance() const {
    // An assigned rubyBalance wins; otherwise the scene's roots are searched in order on each
    // call, as the result is not kept.
    if (rubyBalance) return rubyBalance;
    engine::Scene* scene = node().scene();
    if (!scene) return nullptr;
    for (const auto& root : scene->roots())
        if (engine::Node* found = FindNamed(*root, kBalanceName)) return found;
    engine::Log::Warning("ExtraWordDialog: no ruby balance to fly to");
    return nullptr;
}
