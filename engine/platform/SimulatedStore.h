#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/platform/PurchaseSdk.h"

namespace engine {

// A desktop stand-in for the platform's store. A purchase waits for the player to confirm or
// cancel it on the store's own sheet (see pendingProduct); a confirmed one then ends as outcome
// says. Nothing is paid, but the game sees what a real store would tell it.
class SimulatedStore : public PurchaseSdk {
  public:
    enum class Outcome { Success, Failure };

    // The products on sale and their prices.
    void SetProduct(const std::string& productId, const std::string& price);
    Outcome outcome() const { return outcome_; }
    void SetOutcome(Outcome outcome) { outcome_ = outcome; }

    // The purchase waiting for an answer ("" when none) and its price.
    const std::string& pendingProduct() const { return pending_; }
    std::string pendingPrice() const { return Price(pending_); }
    // The player's answer on the sheet; false when no purchase is waiting.
    bool Confirm();
    bool Cancel();

    int count(Result result) const;
    nlohmann::json Describe() const;

    // ---- PurchaseSdk ----
    std::string Price(const std::string& productId) const override;
    bool Purchase(const std::string& productId, Callback done) override;
    bool busy() const override { return !pending_.empty(); }

  private:
    bool Finish(Result result);

    std::map<std::string, std::string> prices_;
    Outcome outcome_ = Outcome::Success;
    std::string pending_;
    Callback done_;
    std::map<Result, int> counts_;
};

}  // namespace engine
