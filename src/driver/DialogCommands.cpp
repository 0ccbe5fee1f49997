/*
 * Lets a script open, close, press and list dialogs through a single "dialog" command. The first
 * argument picks the action; the handler first makes sure the services exist, then acts on the
 * shared DialogController. Bad input throws DriverError, and a successful action ends in Answer,
 * which reports the dialogs left open afterwards.
 */
#include "driver/DialogCommands.h"

#include <nlohmann/json.hpp>

#include "driver/Describers.h"
#include "engine/app/ScriptDriver.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "ui/Dialog.h"
#include "ui/DialogController.h"

namespace {

using Args = engine::ScriptDriver::Args;

// Turns an unknown type into a DriverError, so callers get a valid value or don't go on.
DialogType TypeArg(const std::string& text) {
    const auto type = ParseDialogType(text);
    if (!type) throw engine::DriverError("no dialog type " + text);
    return *type;
}

// Needs a live DialogController, which the command checks before it gets here.
nlohmann::json Answer() {
    nlohmann::json out;
    DescribeDialogs(*DialogController::instance, out);
    return out;
}

// The button named name inside the current dialog (depth first).
engine::Button* FindButton(engine::Node& node, const std::string& name) {
    // A node with the right name but no Button doesn't end the search; it goes on into the
    // children.
    if (node.name() == name)
        if (auto* b = node.GetComponent<engine::Button>()) return b;
    for (const auto& child : node.children())
        if (auto* b = FindButton(*child, name)) return b;
    return nullptr;
}

}  // namespace

void RegisterDialogCommands(engine::ScriptDriver& driver, std::function<void()> ensureServices) {
    driver.RegisterCommand("dialog", [ensureServices](const Args& a) -> nlohmann::json {
        if (a.empty()) throw engine::DriverError("dialog show|close|list|press ...");
        // Must come before instance is read, since this call may be what creates the controller.
        if (ensureServices) ensureServices();
        auto* controller = DialogController::instance;
        if (!controller) throw engine::DriverError("no dialog controller");
        const std::string& verb = a[0];
        if (verb == "show") {
            if (a.size() < 2 || a.size() > 3)
                throw engine::DriverError("dialog show TYPE [OPTION]");
            // Used when the script gives no third argument.
            DialogShow option = DialogShow::REPLACE_CURRENT;
            if (a.size() == 3) {
                const auto parsed = ParseDialogShow(a[2]);
                if (!parsed) throw engine::DriverError("no dialog option " + a[2]);
                option = *parsed;
            }
            // Type and option are both parsed before GetDialog, so a mistyped one throws before a
            // dialog is made.
            const DialogType type = TypeArg(a[1]);
            Dialog* made = controller->GetDialog(type);
            if (!made) throw engine::DriverError("no template for " + a[1]);
            controller->ShowDialog(made, option);
        } else if (verb == "close") {
            // With a type, closes the dialog of that type; a bare "dialog close" closes the
            // current one.
            if (a.size() == 2)
                controller->CloseDialog(TypeArg(a[1]));
            else
                controller->CloseCurrentDialog();
        } else if (verb == "press") {
            if (a.size() != 2) throw engine::DriverError("dialog press BUTTON");
            Dialog* current = controller->current();
            if (!current) throw engine::DriverError("no dialog is open");
            engine::Button* button = nullptr;
            // A slash marks a path from the dialog's own node, which singles out one of several
            // buttons with the same name. A plain name takes the first match at any depth.
            if (a[1].find('/') != std::string::npos) {
                if (engine::Node* n = current->node().Find(a[1]))
                    button = n->GetComponent<engine::Button>();
            } else {
                button = FindButton(current->node(), a[1]);
            }
            if (!button) throw engine::DriverError("no button " + a[1]);
            // The click may close the dialog, so current and button aren't used after it.
            button->Click();
        } else if (verb == "ask" || verb == "notice") {
            // dialog ask TITLE WORDS | MESSAGE WORDS  (the title may be left empty)
            std::string title, message;
            bool inMessage = false;
            for (std::size_t i = 1; i < a.size(); ++i) {
                // Only the first bar separates: "ask Quit | Are you sure" gives the title "Quit"
                // and the message "Are you sure". A later bar is kept as a word of the message.
                if (a[i] == "|" && !inMessage) {
                    inMessage = true;
                    continue;
                }
                std::string& into = inMessage ? message : title;
                if (!into.empty()) into += ' ';
                into += a[i];
            }
            // Without a bar all the words were gathered as the title, so the swap makes them the
            // message and leaves the title empty.
            if (!inMessage) std::swap(title, message);
            if (verb == "ask")
                controller->ShowYesNoDialog(title, message, nullptr, nullptr,
                                            DialogShow::REPLACE_CURRENT);
            else
                controller->ShowOkDialog(title, message, nullptr, DialogShow::REPLACE_CURRENT);
        } else if (verb != "list") {
            throw engine::DriverError("dialog show|close|list|press ...");
        }
        return Answer();
    });
}
