#pragma once

#include <functional>
#include <string>

namespace engine {

// The calls the game makes to the platform's store for one-off purchases of consumable
// products. The store asks the player and takes the payment; the game credits what was bought
// only when the result says Purchased.
class PurchaseSdk {
  public:
    enum class Result { Purchased, Cancelled, Failed };
    using Callback = std::function<void(Result)>;

    virtual ~PurchaseSdk() = default;

    // The price as the store shows it ("0.99 US$"); empty for a product it does not sell.
    virtual std::string Price(const std::string& productId) const = 0;
    // Starts buying: done runs exactly once, on the main thread, when the player has answered
    // and the store has settled. False (and done never runs) for an unknown product or while
    // another purchase is still open.
    virtual bool Purchase(const std::string& productId, Callback done) = 0;
    virtual bool busy() const = 0;
};

const char* ResultName(PurchaseSdk::Result result);

}  // namespace engine
