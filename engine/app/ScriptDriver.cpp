/*
 * Turns script lines into calls on the running application and their results into JSON answers.
 * Run reads lines and hands each to Execute, which splits it, looks up the handler by its first
 * word and folds the returned fields, or the exception thrown, into one answer. The built-in
 * handlers inject input or change state and then step the application, so their answers describe
 * the state after those frames. Failures add up in a counter that decides the exit code, and the
 * quit flag ends the reading loop.
 */
#include "engine/app/ScriptDriver.h"

#include <cmath>
#include <istream>
#include <ostream>

#include <sys/resource.h>

#include "engine/app/Application.h"
#include "engine/app/KeyCommands.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

using json = nlohmann::json;

// Requires an exact argument count; the exception becomes a failed answer in Execute.
void Expect(const ScriptDriver::Args& args, size_t count, const char* usage) {
    if (args.size() != count) throw DriverError(std::string("usage: ") + usage);
}

}  // namespace

ScriptDriver::ScriptDriver(Application& app) : app_(app) {
    RegisterBuiltins();
}

SceneManager& ScriptDriver::scenes() {
    return app_.scenes();
}

// The component writes its own fields first, then at most one registered describer adds to them.
// Which one fits depends on the dynamic type alone, so the search runs once per type and its
// result is kept in chosen_.
void ScriptDriver::Describe(const Component& component, json& out) {
    component.Describe(out);
    const std::type_index type(typeid(component));
    auto it = chosen_.find(type);
    if (it == chosen_.end()) {
        int found = -1;
        // Runs backwards so that the latest registration wins. The probe keeps the output
        // untouched until a describer has accepted the component.
        for (int i = static_cast<int>(describers_.size()) - 1; i >= 0 && found < 0; --i) {
            json probe;
            if (describers_[static_cast<std::size_t>(i)](component, probe)) {
                found = i;
                out.update(probe);
            }
        }
        // A miss is stored as -1, so a type without a describer is not searched again until a new
        // registration clears the table.
        chosen_.emplace(type, found);
        return;
    }
    if (it->second >= 0) describers_[static_cast<std::size_t>(it->second)](component, out);
}

// Walks the subtree depth first. All components of a node write into the node's own object, so
// equal field names share one slot; "components" and "children" are set last and replace any field
// of that name.
json ScriptDriver::DumpNode(const Node& node) {
    json out;
    out["name"] = node.name();
    out["active"] = node.activeSelf();
    out["activeInHierarchy"] = node.activeInHierarchy();
    json components = json::array();
    for (const auto& c : node.components()) {
        components.push_back(c->TypeName());
        Describe(*c, out);
    }
    out["components"] = std::move(components);
    json children = json::array();
    for (const auto& child : node.children()) children.push_back(DumpNode(*child));
    out["children"] = std::move(children);
    return out;
}

void ScriptDriver::RegisterCommand(std::string name, Handler handler) {
    commands_[std::move(name)] = std::move(handler);
}

bool ScriptDriver::HasCommand(std::string_view name) const {
    return commands_.find(name) != commands_.end();
}

std::vector<std::string> ScriptDriver::commandNames() const {
    std::vector<std::string> names;
    for (const auto& [name, handler] : commands_) names.push_back(name);
    return names;
}

ScriptDriver::Args ScriptDriver::Tokenize(std::string_view line) {
    return DriverLine::Tokenize(line);
}

float ScriptDriver::ParseFloat(const std::string& text, std::string_view what) {
    return DriverLine::ParseFloat(text, what);
}

long long ScriptDriver::ParseInt(const std::string& text, std::string_view what) {
    return DriverLine::ParseInt(text, what);
}

std::string ScriptDriver::Dump(const json& answer) {
    return DriverLine::Dump(answer);
}

std::optional<json> ScriptDriver::Execute(std::string_view line) {
    Args words = Tokenize(line);
    // The test looks at the first word, so a comment may be indented. Skipped lines give no answer
    // and do not count as failures.
    if (words.empty() || words.front().front() == '#') return std::nullopt;
    const std::string name = words.front();
    words.erase(words.begin());
    json answer = {{"cmd", name}};
    // Every failure goes through here, so each failed command is counted exactly once. Fields
    // already in the answer stay.
    auto fail = [&](const std::string& message) {
        answer["ok"] = false;
        answer["error"] = message;
        ++failures_;
        return answer;
    };
    auto it = commands_.find(name);
    if (it == commands_.end()) return fail("unknown command");
    json result;
    try {
        result = it->second(words);
    } catch (const std::exception& e) {
        return fail(e.what());
    } catch (...) {
        return fail("the command failed");
    }
    if (result.is_object()) {
        // The driver alone sets "cmd" and "ok"; a handler's fields of those names are dropped.
        for (auto& [key, value] : result.items())
            if (key != "cmd" && key != "ok") answer[key] = value;
    } else if (!result.is_null()) {
        answer["result"] = result;
    }
    // A handler can also fail without throwing, by returning an "error" field. One that is not a
    // string is turned into its JSON text, so the answer's error is text in either case.
    if (answer.contains("error")) {
        const std::string message = answer["error"].is_string() ? answer["error"].get<std::string>()
                                                                : Dump(answer["error"]);
        return fail(message);
    }
    answer["ok"] = true;
    return answer;
}

int ScriptDriver::Run(std::istream& in, std::ostream& out) {
    std::string line;
    // Both stop conditions are tested before reading, so that after "quit" no further line is
    // waited for. Each answer is flushed because the script's writer may wait for it before
    // sending the next command.
    while (!quit_ && !Application::stopSignal() && std::getline(in, line)) {
        if (auto answer = Execute(line)) out << Dump(*answer) << "\n" << std::flush;
    }
    // The count covers the driver's whole life, including commands passed directly to Execute.
    return failures_ > 0 ? 1 : 0;
}

void ScriptDriver::RegisterBuiltins() {
    RegisterCommand("frames", [this](const Args& a) {
        Expect(a, 1, "frames N");
        const long long n = ParseInt(a[0], "N");
        // The upper bound also keeps the conversion to int below in range.
        if (n < 0 || n > 1000000) throw DriverError("N must be between 0 and 1000000");
        app_.Steps(static_cast<int>(n));
        return json{{"frame", Time::frameCount()}, {"time", Time::time()}};
    });
    RegisterCommand("wait", [this](const Args& a) {
        Expect(a, 1, "wait SECONDS");
        const float s = ParseFloat(a[0], "SECONDS");
        if (s < 0 || s > 3600) throw DriverError("SECONDS must be between 0 and 3600");
        // Rounds up to whole steps, but takes off a little first so that float error does not add
        // a frame: a quotient of 30.00001 gives 30 frames rather than 31, while 30.2 still gives
        // 31. Zero seconds gives no frames.
        const int n = static_cast<int>(std::ceil(s / Time::kFixedStep - 1e-4));
        app_.Steps(n);
        return json{{"frames", n}, {"frame", Time::frameCount()}, {"time", Time::time()}};
    });
    // Scripts speak canvas units (top-left, y down); input arrives in screen pixels, which
    // differ from canvas units in a window of any other size.
    auto toScreen = [this](Vec2 topLeft) {
        // The size is read on each call, so a window resized between two commands is still hit
        // correctly.
        const Backend& backend = app_.backend();
        const Vec2 screen{static_cast<float>(backend.screenWidth()),
                          static_cast<float>(backend.screenHeight())};
        return Canvas::CanvasToScreen(Canvas::FromTopLeft(topLeft), screen);
    };
    // Builds the handler for one pointer event, which differs from the others just in its usage
    // text and the Input method called. The inner lambda copies its captures, since the locals
    // here are gone by the time a command runs.
    auto pointer = [this, toScreen](const char* usage, void (Input::*inject)(Vec2)) {
        return [this, usage, inject, toScreen](const Args& a) {
            Expect(a, 2, usage);
            const Vec2 p{ParseFloat(a[0], "X"), ParseFloat(a[1], "Y")};
            (app_.input().*inject)(toScreen(p));
            app_.Step();
            // "ui" is read after the step, so it tells whether the interface claimed the pointer
            // in that frame.
            return json{{"x", p.x}, {"y", p.y}, {"ui", app_.input().pointerClaimedByUi()}};
        };
    };
    RegisterCommand("down", pointer("down X Y", &Input::InjectPointerDown));
    RegisterCommand("move", pointer("move X Y", &Input::InjectPointerMove));
    RegisterCommand("up", pointer("up X Y", &Input::InjectPointerUp));
    RegisterCommand("tap", [this, toScreen](const Args& a) {
        if (a.empty()) throw DriverError("usage: tap PATH");
        // Node names may hold blanks ("Scroll View"): the path is the rest of the line.
        std::string path = a[0];
        for (std::size_t i = 1; i < a.size(); ++i) path += " " + a[i];
        Node* node = app_.scenes().Find(path);
        if (!node) throw DriverError("no node at " + path);
        if (!node->activeInHierarchy()) throw DriverError("node is inactive: " + path);
        const auto* rt = node->GetComponent<RectTransform>();
        if (!rt) throw DriverError("node has no rectangle: " + path);
        // The tap aims at the centre of the node's rectangle. Whatever lies on top there receives
        // it, which is why the answer names the button clicked separately from the path.
        const Vec2 c = Canvas::ToTopLeft(rt->canvasRect().center());
        // The last clicked button may stem from an earlier tap, so the count is compared to tell
        // whether this one clicked at all; if not, "clicked" stays null.
        const long long clicksBefore = UiPointer::clickCount();
        app_.input().InjectPointerDown(toScreen(c));
        // Press and release get a frame each, so the application sees them as two separate events
        // in time.
        app_.Step();
        app_.input().InjectPointerUp(toScreen(c));
        app_.Step();
        json clicked = nullptr;
        if (UiPointer::clickCount() != clicksBefore)
            if (Button* b = UiPointer::lastClicked()) clicked = b->node().path();
        return json{{"path", path}, {"x", c.x}, {"y", c.y}, {"clicked", clicked}};
    });
    RegisterCommand("scroll", [this, toScreen](const Args& a) {
        Expect(a, 3, "scroll X Y STEPS");
        const Vec2 p{ParseFloat(a[0], "X"), ParseFloat(a[1], "Y")};
        const float steps = ParseFloat(a[2], "STEPS");
        app_.input().InjectScroll(toScreen(p), steps);
        app_.Step();
        return json{{"x", p.x}, {"y", p.y}, {"steps", steps}};
    });
    RegisterKeyCommands(*this);
    RegisterCommand("load", [this](const Args& a) {
        Expect(a, 1, "load SCENE");
        const auto index = app_.scenes().ResolveScene(a[0]);
        if (!index) throw DriverError("no scene " + a[0]);
        app_.scenes().LoadScene(*index);
        app_.Step();
        return json{{"scene", app_.scenes().SceneName(*index)}, {"index", *index}};
    });
    RegisterCommand("dump", [this](const Args& a) {
        if (a.size() > 1) throw DriverError("usage: dump [PATH]");
        SceneManager& sm = app_.scenes();
        if (a.size() == 1) {
            Node* node = sm.Find(a[0]);
            if (!node) throw DriverError("no node at " + a[0]);
            return json{{"path", a[0]}, {"node", DumpNode(*node)}};
        }
        // Without a path the whole tree is dumped: the active scene's roots and, apart from them,
        // those of the persistent scene. With no active scene the name and roots are empty.
        json roots = json::array();
        if (Scene* s = sm.activeScene())
            for (const auto& r : s->roots()) roots.push_back(DumpNode(*r));
        json persistent = json::array();
        for (const auto& r : sm.persistentScene().roots()) persistent.push_back(DumpNode(*r));
        return json{{"scene", sm.activeScene() ? sm.activeScene()->name() : ""},
                    {"index", sm.activeSceneIndex()},
                    {"roots", std::move(roots)},
                    {"persistent", std::move(persistent)}};
    });
    RegisterCommand("log", [](const Args& a) {
        Expect(a, 0, "log");
        return json{{"lines", Log::TakeNew()}};
    });
    RegisterCommand("screenshot", [this](const Args& a) {
        Expect(a, 1, "screenshot FILE");
        std::string error;
        if (!app_.backend().SaveScreenshot(a[0], error)) throw DriverError(error);
        return json{{"file", a[0]}};
    });
    RegisterCommand("quit", [this](const Args& a) {
        Expect(a, 0, "quit");
        // The flag ends Run's loop, and the request tells the application itself to quit.
        quit_ = true;
        app_.RequestQuit();
        return json{{"frame", Time::frameCount()}};
    });
    // Frame costs since the last "perf reset" (or the start) and the process's peak memory.
    RegisterCommand("perf", [this](const Args& a) {
        if (!(a.empty() || (a.size() == 1 && a[0] == "reset")))
            throw DriverError("usage: perf [reset]");
        // The figures are taken before a reset clears them, so "perf reset" still reports the
        // period it ends.
        json out = app_.frameStats().ToJson();
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        // Linux gives this in kilobytes. It is the peak of the whole process, so a reset does not
        // lower it.
        out["maxRssKb"] = usage.ru_maxrss;
        if (!a.empty()) app_.frameStats().Reset();
        return out;
    });
}

}  // namespace engine
