#pragma once

#include <string>
#include <vector>

#include "ui/Dialog.h"

// A dialog of pages chosen by tab buttons; one page is shown at a time.
class TabDialog : public Dialog {
  public:
    std::vector<engine::Node*> tabButtons;
    std::vector<engine::Node*> tabContents;
    std::vector<engine::Node*> tabNameObjects;
    std::vector<std::string> tabName;
    int currentTab = 0;

    void TabChanged(int index);
    void SetCurrentTab(int index);

    virtual void TabVisible(int index) { (void)index; }
    virtual void TabSelected(int index);
    virtual void TabUnselected(int index);
    std::string TypeName() const override { return "TabDialog"; }
};
