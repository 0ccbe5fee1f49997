/*
 * Keeps a shop in memory with room for one open purchase. Purchase parks the product and its
 * callback in pending_ and done_; Confirm and Cancel both go through Finish, which empties the
 * two, counts the result and calls the callback. A product must be set before it can be bought,
 * since Purchase refuses an id that prices_ lacks.
 */
#include "engine/platform/SimulatedStore.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {

const char* ResultName(PurchaseSdk::Result result) {
    switch (result) {
        case PurchaseSdk::Result::Purchased:
            return "purchased";
        case PurchaseSdk::Result::Cancelled:
            return "cancelled";
        case PurchaseSdk::Result::Failed:
            return "failed";
    }
    return "failed";
}

void SimulatedStore::SetProduct(const std::string& productId, const std::string& price) {
    prices_[productId] = price;
}

std::string SimulatedStore::Price(const std::string& productId) const {
    auto it = prices_.find(productId);
    return it == prices_.end() ? std::string() : it->second;
}

// False means refused: done is dropped without being called, so the caller has to handle the
// refusal itself.
bool SimulatedStore::Purchase(const std::string& productId, Callback done) {
    if (busy()) {
        Log::Info("Store: a purchase is already open; " + productId + " refused");
        return false;
    }
    if (!prices_.count(productId)) {
        Log::Error("Store: no product " + productId);
        return false;
    }
    pending_ = productId;
    done_ = std::move(done);
    Log::Info("Store: asking to buy " + productId + " for " + Price(productId));
    return true;
}

bool SimulatedStore::Confirm() {
    // outcome_ is read at this moment, so SetOutcome still has effect while a purchase is waiting.
    return Finish(outcome_ == Outcome::Success ? Result::Purchased : Result::Failed);
}

bool SimulatedStore::Cancel() {
    return Finish(Result::Cancelled);
}

// The sheet closes before the game hears the result, so the game may start another purchase
// from its callback.
bool SimulatedStore::Finish(Result result) {
    if (!busy()) return false;
    const std::string product = std::move(pending_);
    // A moved-from string has no promised content and busy() reads pending_, so it is emptied
    // explicitly.
    pending_.clear();
    Callback done = std::move(done_);
    done_ = nullptr;
    // Counted before the callback runs, which therefore already sees the new count.
    ++counts_[result];
    Log::Info("Store: " + product + " " + ResultName(result));
    if (done) done(result);
    return true;
}

int SimulatedStore::count(Result result) const {
    auto it = counts_.find(result);
    return it == counts_.end() ? 0 : it->second;
}

nlohmann::json SimulatedStore::Describe() const {
    nlohmann::json products = nlohmann::json::object();
    for (const auto& [id, price] : prices_) products[id] = price;
    // Stays JSON null while nothing is waiting.
    nlohmann::json pending = nullptr;
    if (busy()) pending = {{"product", pending_}, {"price", pendingPrice()}};
    return {{"products", products},
            {"outcome", outcome_ == Outcome::Success ? "success" : "failure"},
            {"pending", pending},
            {"purchased", count(Result::Purchased)},
            {"cancelled", count(Result::Cancelled)},
            {"failed", count(Result::Failed)}};
}

}  // namespace engine
