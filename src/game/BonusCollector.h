#pragma once

#include <string>

// Takes the bonus words the answer check finds: the game screen's bonus-word collector.
class BonusCollector {
  public:
    // word: the corpus spelling of a real word that is no answer of the level.
    virtual void ProcessWorld(const std::u32string& word) = 0;

  protected:
    ~BonusCollector() = default;
};
