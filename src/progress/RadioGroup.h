#pragma once

#include <functional>
#include <string>
#include <vector>

// An option selector that keeps its choice in the store. Each highlight is told whether its
// option is the selected one (the scene wires it to the option's image).
class RadioGroup {
  public:
    std::vector<std::function<void(bool shown)>> highlights;
    std::string preferenceKey;
    int selectedIndex = 0;

    // Selects the option stored under preferenceKey (0 when none is).
    void Start();
    void OnItemClick(int index);
    void SaveChanged();
    int GetSelectedIndex() const { return selectedIndex; }

  private:
    void ShowSelected();
};
