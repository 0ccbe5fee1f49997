#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Template.h"
#include "engine/core/Weak.h"
#include "ui/DialogShow.h"
#include "ui/DialogType.h"

class AdvertService;
class Dialog;

// Creates dialogs by type and keeps the stack of open ones: decides what happens to the dialog
// on screen when another is asked for, and tells the dimmer when the first opens and the last
// closes. Dialogs are made in the active scene and die with it.
class DialogController : public engine::Component {
  public:
    static inline DialogController* instance = nullptr;
    // The advert layer, handed in with the persistent services; unset: calls are only logged.
    AdvertService* adverts = nullptr;
    // What every screen's advert calls go to: the live controller's adverts.
    static AdvertService& Adverts();

    // One template per DialogType value; empty ones cannot be shown.
    std::array<engine::Template, kDialogTypeCount> baseDialogs;

    engine::Event<> onDialogsOpened;
    engine::Event<> onDialogsClosed;

    // Name of the scene root that holds the dialogs.
    static constexpr const char* kDialogRoot = "Dialogs";

    Dialog* current() const { return current_.get(); }
    // Open dialogs, bottom first.
    std::vector<Dialog*> dialogs() const;

    void ShowDialog(int type);
    void ShowDialog(DialogType type, DialogShow option);
    void ShowDialog(Dialog* dialog, DialogShow option);
    // A YesNo dialog with the texts and actions (no title: an empty one).
    void ShowYesNoDialog(const std::string& title, const std::string& content,
                         std::function<void()> onYesListener, std::function<void()> onNoListenter,
                         DialogShow option);
    void ShowOkDialog(const std::string& title, const std::string& content,
                      std::function<void()> onOkListener, DialogShow option);
    // A new copy of the type's template (null and logged without one).
    Dialog* GetDialog(DialogType type);

    void CloseCurrentDialog();
    void CloseDialog(DialogType type);
    bool IsDialogShowing() const { return current() != nullptr; }
    bool IsDialogShowing(DialogType type) const;

    void OnOneDialogOpened(Dialog& dialog) { (void)dialog; }
    void OnOneDialogClosed(Dialog& dialog);

    void Awake() override;
    void OnDestroy() override;
    ~DialogController() override;
    std::string TypeName() const override { return "DialogController"; }

  private:
    struct Entry {
        engine::Weak<Dialog> dialog;
        engine::Subscription opened;
        engine::Subscription closed;
    };
    engine::Node& DialogParent();
    void PruneDead();

    engine::Weak<Dialog> current_;
    std::vector<Entry> stack_;
    engine::Subscription sceneLoaded_;
};
