/*
 * Opens dialogs from templates and tracks them with weak references: stack_ holds the open ones in
 * opening order, current_ the one that close requests and type queries go to. GetDialog builds the
 * copy; ShowDialog then deals with the dialog already showing, subscribes to the new one and shows
 * it. A dialog's closed event leads back into OnOneDialogClosed, which drops its entry and either
 * shows the next one down or raises onDialogsClosed. PruneDead clears out dialogs that were
 * destroyed without closing.
 */
#include "ui/DialogController.h"

#include "common/AdvertService.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "ui/Dialog.h"
#include "ui/OkDialog.h"
#include "ui/YesNoDialog.h"

void DialogController::Awake() {
    instance = this;
    if (engine::SceneManager::instance)
        sceneLoaded_ = engine::SceneManager::instance->sceneLoaded.Add([this](int) {
            // The old scene's dialogs are gone with it.
            PruneDead();
        });
}

AdvertService& DialogController::Adverts() {
    if (instance && instance->adverts) return *instance->adverts;
    return AdvertService::Logging();
}

DialogController::~DialogController() {
    // A later controller may have taken over instance in its Awake; destroying the older one must
    // leave that pointer alone.
    if (instance == this) instance = nullptr;
}

void DialogController::OnDestroy() {
    sceneLoaded_.Reset();
    stack_.clear();
    if (instance == this) instance = nullptr;
}

std::vector<Dialog*> DialogController::dialogs() const {
    std::vector<Dialog*> out;
    for (const auto& e : stack_)
        if (auto* d = e.dialog.get()) out.push_back(d);
    return out;
}

void DialogController::PruneDead() {
    std::erase_if(stack_, [](const Entry& e) { return !e.dialog.get(); });
    if (current_.expired()) current_ = {};
}

// The root is looked up by name for each dialog and made on first need, so every active scene gets
// its own. A root already being destroyed is passed over, since it would take the new dialog with
// it. Without a scene, the top of the controller's own tree serves as parent.
engine::Node& DialogController::DialogParent() {
    engine::Scene* scene = nullptr;
    if (engine::SceneManager::instance) scene = engine::SceneManager::instance->activeScene();
    if (!scene) scene = node().scene();
    if (scene) {
        for (const auto& root : scene->roots())
            if (root->name() == kDialogRoot && !root->destroyPending()) return *root;
        return scene->CreateRoot(kDialogRoot);
    }
    engine::Node* top = &node();
    while (top->parent()) top = top->parent();
    return *top;
}

// The result is not on the stack yet: a caller that doesn't pass it to ShowDialog has to destroy
// it.
Dialog* DialogController::GetDialog(DialogType type) {
    const auto index = static_cast<std::size_t>(type);
    if (index >= baseDialogs.size() || !baseDialogs[index]) {
        engine::Log::Error("No dialog template for " + std::string(DialogTypeName(type)));
        return nullptr;
    }
    const engine::Template& base = baseDialogs[index];
    // The type is on the copy before its creation hooks run.
    const engine::Template typed = [&base, type](engine::Node& parent) -> engine::Node& {
        engine::Node& made = base(parent);
        if (auto* dialog = made.GetComponent<Dialog>()) dialog->dialogType = type;
        return made;
    };
    engine::Node& made = engine::Instantiate(typed, DialogParent());
    auto* dialog = made.GetComponent<Dialog>();
    if (!dialog) {
        engine::Log::Error("Dialog template " + std::string(DialogTypeName(type)) +
                           " makes no dialog");
        made.Destroy();
        return nullptr;
    }
    // A dialog that is its own canvas is placed by that canvas.
    if (!made.GetComponent<engine::Canvas>()) {
        made.SetPosition(node().position());
        made.SetRotationZ(node().rotationZ());
    }
    return dialog;
}

void DialogController::ShowDialog(int type) {
    // Checked while still an int, before the cast to DialogType.
    if (type < 0 || type >= static_cast<int>(kDialogTypeCount)) {
        engine::Log::Error("No dialog type " + std::to_string(type));
        return;
    }
    ShowDialog(GetDialog(static_cast<DialogType>(type)), DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
}

void DialogController::ShowDialog(DialogType type, DialogShow option) {
    ShowDialog(GetDialog(type), option);
}

void DialogController::ShowDialog(Dialog* dialog, DialogShow option) {
    if (!dialog) return;
    PruneDead();
    if (Dialog* shown = current()) {
        switch (option) {
            case DialogShow::DONT_SHOW_IF_OTHERS_SHOWING:
                // The copy was built before this choice was made. Destroy takes effect later, so
                // it is deactivated first to keep it out of sight.
                dialog->node().SetActive(false);
                dialog->node().Destroy();
                return;
            case DialogShow::STACK:
                shown->Hide();
                break;
            case DialogShow::REPLACE_CURRENT:
                // Close raises the closed event before it returns, so OnOneDialogClosed runs here
                // and may make the dialog underneath current; the assignment to current_ below
                // must come after that.
                shown->Close();
                break;
            case DialogShow::SHOW_PREVIOUS:
            case DialogShow::OVER_CURRENT:
                break;
        }
    }
    current_ = engine::Weak<Dialog>(*dialog);
    // A returning dialog still has its entry and subscriptions; a second entry would handle its
    // closing twice.
    if (option != DialogShow::SHOW_PREVIOUS) {
        Entry entry;
        entry.dialog = engine::Weak<Dialog>(*dialog);
        entry.opened = dialog->onDialogOpened.Add([this](Dialog& d) { OnOneDialogOpened(d); });
        entry.closed = dialog->onDialogClosed.Add([this](Dialog& d) { OnOneDialogClosed(d); });
        stack_.push_back(std::move(entry));
    }
    dialog->Show();
    // Raised for a returning dialog too, so listeners can hear it several times before
    // onDialogsClosed.
    onDialogsOpened.Raise();
}

void DialogController::OnOneDialogClosed(Dialog& dialog) {
    const auto it = std::find_if(stack_.begin(), stack_.end(),
                                 [&dialog](const Entry& e) { return e.dialog.Is(&dialog); });
    if (current() != &dialog) {
        // Closed while under another one (its own back key over OVER_CURRENT): it must not
        // come back as the current dialog once it is gone.
        if (it != stack_.end()) stack_.erase(it);
        return;
    }
    // Cleared before ShowDialog below, so the dialog that is closing is not treated as the one
    // showing. With A stacked under B, closing B leaves only A's entry and shows A again; closing
    // A then empties the stack and raises onDialogsClosed.
    current_ = {};
    if (it != stack_.end()) stack_.erase(it);
    PruneDead();
    if (stack_.empty()) {
        onDialogsClosed.Raise();
        return;
    }
    ShowDialog(stack_.back().dialog.get(), DialogShow::SHOW_PREVIOUS);
}

void DialogController::ShowYesNoDialog(const std::string& title, const std::string& content,
                                       std::function<void()> onYesListener,
                                       std::function<void()> onNoListenter, DialogShow option) {
    Dialog* made = GetDialog(DialogType::YesNo);
    auto* dialog = dynamic_cast<YesNoDialog*>(made);
    if (!dialog) {
        // A null made was already logged by GetDialog; only a dialog of the wrong class is left to
        // report and destroy.
        if (made) {
            engine::Log::Error("The YesNo template is no yes/no dialog");
            made->node().Destroy();
        }
        return;
    }
    Dialog::SetText(dialog->title, title);
    Dialog::SetText(dialog->message, content);
    dialog->onYesClick = std::move(onYesListener);
    dialog->onNoClick = std::move(onNoListenter);
    // Texts and callbacks are set first, because ShowDialog may show the dialog or destroy it
    // straight away.
    ShowDialog(dialog, option);
}

void DialogController::ShowOkDialog(const std::string& title, const std::string& content,
                                    std::function<void()> onOkListener, DialogShow option) {
    Dialog* made = GetDialog(DialogType::Ok);
    auto* dialog = dynamic_cast<OkDialog*>(made);
    if (!dialog) {
        if (made) {
            engine::Log::Error("The Ok template is no ok dialog");
            made->node().Destroy();
        }
        return;
    }
    Dialog::SetText(dialog->title, title);
    Dialog::SetText(dialog->message, content);
    dialog->onOkClick = std::move(onOkListener);
    ShowDialog(dialog, option);
}

void DialogController::CloseCurrentDialog() {
    if (Dialog* shown = current()) shown->Close();
}

void DialogController::CloseDialog(DialogType type) {
    // Looks at the current dialog only; one of this type waiting lower on the stack stays open.
    if (Dialog* shown = current(); shown && shown->dialogType == type) shown->Close();
}

bool DialogController::IsDialogShowing(DialogType type) const {
    const Dialog* shown = current();
    return shown && shown->dialogType == type;
}
