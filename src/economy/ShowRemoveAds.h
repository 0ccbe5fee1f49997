#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace engine {
class Label;
class Node;
class RectTransform;
}  // namespace engine

// The panel that trades rubies for switching adverts off; its state follows the balance and
// the adverts' switch.
class ShowRemoveAds : public engine::Component {
  public:
    static constexpr int kPrice = 2000;

    engine::Label* RemoveadsStatment = nullptr;
    engine::Node* StoreBtn = nullptr;
    engine::Node* RemoveAdsBtn = nullptr;

    // The three statements (the interface speaks Arabic): enough rubies, too few, done.
    std::string confirmStatement = "هل أنت متأكد من إنفاق 2000 ياقوتة لإزالة الإعلانات؟";
    std::string shortStatement = "رصيدك لا يكفي، تحتاج إلى 2000 ياقوتة لإزالة الإعلانات";
    std::string doneStatement = "تمت إزالة الإعلانات بنجاح";

    void Start() override;
    void OnDestroy() override;
    void YesBtn();
    std::string TypeName() const override { return "ShowRemoveAds"; }

  private:
    static bool Removed();
    void Refresh();
    void SetStatement(const std::string& text);
    engine::RectTransform* StatementRect() const;

    engine::Subscription changed_;
    engine::Vec2 statementAt_;  // where the statement stands above a button
};
