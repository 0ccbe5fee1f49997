#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Animator;
class Image;
class Label;
class Random;
}  // namespace engine

// The short praise shown when the grid's last row or a large level is found.
class Compliment : public engine::Component {
  public:
    enum class Type : int { Threehit, Fourhit, GoodJob, Great, Welldone, Excellent, Awesome };

    engine::Animator* anim = nullptr;
    engine::Image* sRenderer = nullptr;
    std::vector<std::string> sprites;  // indexed by Type
    // We draw the praise as a word when there is no picture for it.
    engine::Label* caption = nullptr;
    std::vector<std::string> captions;  // indexed by Type, UTF-8 display text
    engine::Random* random = nullptr;   // unset: the process's source

    bool IsAvailable2Show() const;
    void ShowRandom();
    // The praises that fit a found word: a count word only for its own length ("ثلاثية!" is
    // three letters), the strongest ones for long words and the word that uses the whole
    // wheel; letters 0 (a won level): the plain ones.
    static std::vector<Type> Fitting(int letters, bool fullWheel);
    // One of those, at random.
    void ShowFor(int letters, bool fullWheel);
    void Show(Type type);

    std::string TypeName() const override { return "Compliment"; }

    int shownIndex() const { return shown_; }

  private:
    void ShowIndex(int index);
    int shown_ = -1;
};
