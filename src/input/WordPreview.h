#pragma once

#include "engine/core/Math.h"

// What the answer check shows on the word preview once a swipe ends, and where the letters of
// a found word take off from.
class WordPreview {
  public:
    virtual void SetAnswerColor() = 0;
    virtual void SetExistColor() = 0;
    // Also sounds the wrong-word clip.
    virtual void SetWrongColor() = 0;
    virtual void FadeOut() = 0;
    // The word's letters fly off the plate (to a row, to the bonus list): the plate keeps its
    // colour and shows the word no more, until the next swipe spells another.
    virtual void LettersTakeOff() = 0;
    // Characters of the spelled word as shown.
    virtual int textLength() const = 0;
    // World position of the shaped word, and the local scale of its label.
    virtual engine::Vec3 anchorPosition() const = 0;
    virtual engine::Vec3 textScale() const = 0;

  protected:
    ~WordPreview() = default;
};
