#pragma once

namespace engine {
class Node;
}

class ExtraWord;
class MonoUtils;
class WordRegion;

// The game screen's bonus-word pieces: the collector and its repeat message, the lights of
// the bonus button, the list of word buttons ("EW_DictionaryButtons"), the reward dialog's
// template, the flying word and ruby templates; and the bonus part of the driver's state.
struct ExtraWordView {
    // Under canvas; uses its "ExtraWordButton" (made when missing). The grid hands its bonus
    // words to the collector. While the list is open the swipe handler's object (when given)
    // is switched off.
    static ExtraWord& Build(engine::Node& canvas, WordRegion& grid, MonoUtils& utils,
                            engine::Node* lineDrawer = nullptr);
    // The reward dialog as a dialog template (DialogType::ExtraWord).
    static engine::Node& BuildDialog(engine::Node& parent);
};
