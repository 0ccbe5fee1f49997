#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Label;
}

// A shaped text is in display order, so a renderer that wraps it left to right puts the end
// of the sentence on the first line. Once the label is laid out, this rewrites it with its
// lines in reverse order, each line's "-"-separated pieces on lines of their own (also
// reversed), and every "|" removed.
class TextOverflowCheck : public engine::Component {
  public:
    engine::Label* mytext = nullptr;
    std::vector<std::string> strArray;
    int loopcount = 0;

    void Start() override;
    void test();
    void test2();
    std::string TypeName() const override { return "TextOverflowCheck"; }
};
