/*
 * Pays the offered rubies at the moment the dialog closes. SetAmount writes the number to the
 * label and the message, and Close reads it back from the label, so the sum on screen is the sum
 * credited. Claim pays only by way of Close.
 */
#include "economy/RewardedVideoDialog.h"

#include <charconv>

#include "economy/CurrencyController.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"

void RewardedVideoDialog::SetAmount(int amount) {
    amount_ = std::to_string(amount);
    if (amountText) amountText->SetText(amount_);
    // Once formatted the message has no place left for an amount, as with any format text.
    std::string formatted = messageFormat;
    // The search resumes after the inserted digits, so with 50 the text "{0} + {0}" becomes "50 +
    // 50".
    for (std::size_t at = formatted.find("{0}"); at != std::string::npos;
         at = formatted.find("{0}", at + amount_.size()))
        formatted.replace(at, 3, amount_);
    messageFormat = formatted;
    if (messageText) Dialog::SetText(&messageText->node(), formatted);
}

bool RewardedVideoDialog::ShownAmount(int& amount) const {
    const std::string text = amountText ? amountText->text() : amount_;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, amount);
    // The whole text must parse: "50" passes, while "50 rubies", an empty text or a number too
    // large for int is rejected.
    return !text.empty() && ec == std::errc() && ptr == end;
}

void RewardedVideoDialog::Claim() {
    Close();
    PlayButton();
}

void RewardedVideoDialog::Close() {
    const bool wasShowing = isShowing;
    Dialog::Close();
    // Pays only on the step from showing to closed, so a second Close credits nothing.
    if (!wasShowing || isShowing) return;
    int amount = 0;
    if (ShownAmount(amount))
        CurrencyController::CreditBalance(amount);
    else
        engine::Log::Error("Rewarded video dialog: no amount to pay");
}
