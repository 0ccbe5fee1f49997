#pragma once

#include <string>

// Takes the word of every finished swipe: the game screen's answer grid.
class AnswerCheck {
  public:
    // word: as swiped, empty for a tap that selected nothing.
    virtual void CheckAnswer(const std::u32string& word) = 0;

  protected:
    ~AnswerCheck() = default;
};
