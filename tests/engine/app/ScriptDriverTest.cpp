/*
 * Feeds text commands to the driver of a headless Application and checks the JSON answers. The
 * fixture builds a two-scene app with one clickable button; Run sends a single line through
 * Execute, while whole scripts go through the driver's own Run with string streams. Between them
 * the tests cover normal answers, refused input, malformed bytes and describers for component
 * types the engine does not know. Command line parsing is tested at the end without the fixture.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <sstream>

#include "engine/app/Application.h"
#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Paths.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/RectTransform.h"

using namespace engine;
using json = nlohmann::json;

namespace {

// Gives each test a fresh app with scene 0 loaded. No frame is stepped here, so frame numbers in
// the answers count from the test's own first command.
class ScriptDriverTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // These are process-wide; values left by an earlier test would shift the frame numbers,
        // pointer state and log lines checked below.
        Time::Reset();
        Frame::Reset();
        Scheduler::Clear();
        Input::Main().Reset();
        UiPointer::Reset();
        Log::SetEcho(false);
        Log::Clear();
        dataDir = std::filesystem::temp_directory_path() / "harf-driver-test";
        CommandLine cl;
        cl.headless = true;
        cl.dataDir = dataDir.string();
        cl.seed = 7;
        app = std::make_unique<Application>(cl);
        // Capturing this is sound because TearDown destroys the app while the fixture, and so
        // clicks, still exists.
        app->scenes().RegisterScene(0, "Menu", [this](Scene& s) {
            Node& canvas = s.CreateRoot("Canvas");
            canvas.AddComponent<Canvas>();
            Node& play = canvas.AddChild("Play");
            play.AddComponent<Image>().SetColor(Color::FromHex("#e63946"));
            play.AddComponent<Button>().onClick.AddForever([this] { ++clicks; });
            // The button is centred at (360, 640), so its left edge is 360 - 200 / 2 = 260 and its
            // top 640 - 100 / 2 = 590.
            play.GetComponent<RectTransform>()->SetSizeDelta({200, 100});
            canvas.AddChild("Hidden").SetActive(false);
        });
        app->scenes().RegisterScene(1, "Game", [](Scene& s) { s.CreateRoot("Board"); });
        app->LoadFirstScene();
    }
    void TearDown() override {
        // The app goes first, so nothing of it is still using the folder when that is deleted.
        app.reset();
        std::filesystem::remove_all(dataDir);
    }
    // Dereferences the answer, so line must be a real command; blank and comment lines give none
    // and are passed to Execute directly.
    json Run(const std::string& line) { return *app->driver().Execute(line); }

    std::filesystem::path dataDir;
    std::unique_ptr<Application> app;
    int clicks = 0;
};

TEST_F(ScriptDriverTest, CommandsAnswerWithTheirState) {
    EXPECT_EQ(Paths::PersistentDataPath(), dataDir.string());
    json a = Run("frames 3");
    EXPECT_EQ(a["ok"], true);
    EXPECT_EQ(a["frame"], 3);
    a = Run("wait 0.5");
    // Half a second answers 30 frames, so a headless frame advances time by 1/60 s whatever the
    // real clock does.
    EXPECT_EQ(a["frames"], 30);

    a = Run("tap Canvas/Play");
    EXPECT_EQ(a["ok"], true) << a.dump();
    EXPECT_EQ(a["clicked"], "Canvas/Play");
    EXPECT_EQ(a["x"], 360);
    EXPECT_EQ(a["y"], 640);
    EXPECT_EQ(clicks, 1);

    // The same by hand, the finger a little unsteady; the button's top-left corner is at
    // (260, 590).
    EXPECT_EQ(Run("down 265 595")["ui"], true);
    // A shift of 7 and 5 units between down and up, ending inside the button, must still count as
    // a click and not as a drag.
    Run("move 272 600");
    Run("up 272 600");
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(Run("down 10 10")["ui"], false) << "nothing there: gameplay gets the pointer";
    Run("up 10 10");

    a = Run("dump Canvas/Play");
    // The colour was set without alpha; the answer spells out the opaque ff.
    EXPECT_EQ(a["node"]["color"], "#e63946ff");
    EXPECT_EQ(a["node"]["rect"], json::parse("[260.0, 590.0, 200.0, 100.0]"));
    EXPECT_THAT(a["node"]["components"].get<std::vector<std::string>>(),
                ::testing::ElementsAre("RectTransform", "Image", "Button"));
    a = Run("dump");
    EXPECT_EQ(a["scene"], "Menu");
    // The second child is Hidden: a dump lists inactive nodes too, whereas a tap on one is
    // refused.
    EXPECT_EQ(a["roots"][0]["children"][1]["active"], false);

    Log::Info("hello");
    EXPECT_EQ(Run("log")["lines"], json::parse(R"(["hello"])"));
    // Reading the log consumes it, so a second call at once has no lines.
    EXPECT_EQ(Run("log")["lines"], json::array());

    a = Run("load Game");
    // A scene can be loaded by name or by index; the answer gives both ways of naming it.
    EXPECT_EQ(a["index"], 1);
    EXPECT_EQ(app->scenes().activeScene()->name(), "Game");
    EXPECT_EQ(Run("load 0")["scene"], "Menu");
    EXPECT_EQ(Run("key back")["ok"], true);
    // An answer of "ui": false is a result, not a failure, so it does not count here.
    EXPECT_FALSE(app->driver().anyFailed());
}

TEST_F(ScriptDriverTest, BadInputAnswersAnErrorAndTheRunGoesOn) {
    // Fails in three ways: a DriverError, a returned "error" field and an ordinary exception. All
    // must reach the script as the same kind of answer.
    app->driver().RegisterCommand("echo", [](const ScriptDriver::Args& args) -> json {
        if (args.empty()) throw DriverError("say something");
        if (args[0] == "soft") return {{"error", "refused"}};
        if (args[0] == "boom") throw std::invalid_argument("bad argument");
        return {{"said", args[0]}};
    });
    // Covers unknown commands, missing, malformed, surplus and out-of-range arguments, absent or
    // inactive nodes, and handlers that fail. At 60 frames a second, "wait 1e9" would otherwise
    // mean 60 billion frames.
    const char* bad[] = {"nope",
                         "frames",
                         "frames x",
                         "frames -1",
                         "wait 1e9",
                         "down 1",
                         "down a b",
                         "tap Canvas/Missing",
                         "tap Canvas/Hidden",
                         "tap Canvas/Play x",
                         "key home",
                         "load 9",
                         "dump Nowhere",
                         "screenshot /tmp/none.png",
                         "echo",
                         "echo soft",
                         "echo boom",
                         "quit now"};
    for (const char* line : bad) {
        const json a = Run(line);
        EXPECT_EQ(a["ok"], false) << line;
        EXPECT_TRUE(a["error"].is_string() && !a["error"].get<std::string>().empty()) << line;
    }
    // Each bad line counts exactly once. Taking the size from the array keeps the check right when
    // lines are added.
    EXPECT_EQ(app->driver().failures(), static_cast<int>(std::size(bad)));
    EXPECT_EQ(Run("echo hi")["said"], "hi");
    EXPECT_FALSE(app->driver().Execute("   # comment").has_value());
    EXPECT_FALSE(app->driver().Execute("").has_value());

    // The failed second line does not stop the script, but quit does: the last command gets no
    // answer.
    std::istringstream script("frames 1\nnope\nquit\nframes 1\n");
    std::ostringstream out;
    EXPECT_EQ(app->driver().Run(script, out), 1);
    std::istringstream lines(out.str());
    std::string line;
    std::vector<std::string> cmds;
    while (std::getline(lines, line)) cmds.push_back(json::parse(line)["cmd"]);
    EXPECT_THAT(cmds, ::testing::ElementsAre("frames", "nope", "quit")) << "nothing after quit";
}

// Answers echo the script's bytes; whatever they are, every answer line is valid JSON.
TEST_F(ScriptDriverTest, AnswersStayValidJsonWhateverBytesTheScriptSends) {
    app->driver().RegisterCommand("echo", [](const ScriptDriver::Args& args) -> json {
        // Two arguments make the handler throw an int, which a catch of std::exception would let
        // through.
        if (args.size() > 1) throw 7;  // not even an exception type
        return {{"said", args.empty() ? "" : args[0]}};
    });
    // A stray byte, an overlong form and a cut-off sequence are tried as argument, path, scene and
    // command name. The last line is well formed and serves as the control.
    std::istringstream script(
        "echo \xff\n"
        "echo \xc0\xaf\n"
        "tap Canvas/\xff\n"
        "load \xc0\xaf\n"
        "\xfe\xfe x\n"
        "echo \xe2\x82\n"
        "echo a b\n"
        "echo \xd9\x83\xd8\xaa\xd8\xa8\n");
    std::ostringstream out;
    // At least four of these lines fail, yet the result is 1: it is a status, not a count of
    // failures.
    EXPECT_EQ(app->driver().Run(script, out), 1);
    std::istringstream lines(out.str());
    std::vector<json> answers;
    for (std::string line; std::getline(lines, line);) {
        ASSERT_NO_THROW(answers.push_back(json::parse(line))) << line;
        // By default nlohmann's dump throws on invalid UTF-8, so this proves the strings inside
        // can be written out again.
        ASSERT_NO_THROW(answers.back().dump()) << "only valid UTF-8 inside";
    }
    // One answer per line, in order, is what lets the indices below stand for script lines.
    ASSERT_EQ(answers.size(), 8u);
    EXPECT_EQ(answers[0]["said"], "\xef\xbf\xbd") << "a bad byte becomes U+FFFD";
    EXPECT_EQ(answers[2]["ok"], false);
    EXPECT_EQ(answers[3]["ok"], false);
    EXPECT_EQ(answers[4]["error"], "unknown command");
    EXPECT_EQ(answers[6]["ok"], false) << "a handler throwing anything is an error answer";
    EXPECT_EQ(answers[7]["said"], "\xd9\x83\xd8\xaa\xd8\xa8") << "valid text passes unchanged";
}

// Components of types the engine does not know, described from outside: a base class and one
// derived type with a describer of its own, another derived type without.
struct Piece : Component {
    int weight = 3;
    std::string TypeName() const override { return "Piece"; }
};
struct Gem : Piece {
    std::string TypeName() const override { return "Gem"; }
};
struct Pebble : Piece {
    std::string TypeName() const override { return "Pebble"; }
};

TEST_F(ScriptDriverTest, DescribersAddTheFieldsOfTheTypesTheyAreRegisteredFor) {
    ScriptDriver& driver = app->driver();
    driver.RegisterDescriber<Piece>([](const Piece& p, json& out) {
        out["weight"] = p.weight;
        out["kind"] = "piece";
    });
    // Writes only "kind", so a "weight" in Gem's answer would reveal that the base describer had
    // run as well.
    driver.RegisterDescriber<Gem>([](const Gem&, json& out) { out["kind"] = "gem"; });
    Node& canvas = *app->scenes().activeScene()->Find("Canvas");
    struct Case {
        const char* path;
        const char* kind;  // nullptr: no describer's fields
    };
    // Added to the live scene after the describers were registered; no frame has to run before a
    // dump finds them.
    canvas.AddChild("Piece").AddComponent<Piece>();
    canvas.AddChild("Gem").AddComponent<Gem>();
    canvas.AddChild("Pebble").AddComponent<Pebble>();
    const Case cases[] = {
        {"Canvas/Piece", "piece"},
        {"Canvas/Gem", "gem"},       // its own describer, registered after its base's
        {"Canvas/Pebble", "piece"},  // none of its own: its base class's
        {"Canvas/Play", nullptr},    // engine components: their own Describe alone
    };
    for (int round = 0; round < 2; ++round)  // the second time from the describers chosen
        for (const Case& c : cases) {
            const json node = Run(std::string("dump ") + c.path)["node"];
            if (!c.kind) {
                EXPECT_FALSE(node.contains("kind")) << c.path;
                // The image's own field shows that the node was still described in full, only
                // without a registered describer.
                EXPECT_TRUE(node.contains("color")) << c.path;
                continue;
            }
            EXPECT_EQ(node["kind"], c.kind) << c.path << " round " << round;
            // Comparing with a std::string compares the text; two char pointers would be compared
            // by address.
            if (c.kind == std::string("gem"))
                EXPECT_FALSE(node.contains("weight")) << "its describer alone, not its base's";
            else
                EXPECT_EQ(node["weight"], 3) << c.path;
        }
}

// A good line must leave error empty, which is how a caller tells success, since Parse returns a
// CommandLine either way.
TEST(CommandLineTest, ParsesEveryOptionAndRefusesBadOnes) {
    std::string error;
    CommandLine cl = CommandLine::Parse(
        {"--headless", "--data-dir", "/d", "--assets", "/a", "--seed", "12", "--script", "-"},
        error);
    EXPECT_EQ(error, "");
    EXPECT_TRUE(cl.headless);
    EXPECT_EQ(cl.dataDir, "/d");
    EXPECT_EQ(cl.assetsDir, "/a");
    EXPECT_EQ(cl.seed, 12u);
    EXPECT_EQ(cl.script, "-");
    EXPECT_TRUE(CommandLine::Parse({"--help"}, error).help);
    EXPECT_TRUE(CommandLine::Parse({"--version"}, error).version);
    // Only the first entry names its type; the type of the list is deduced from it, and the plain
    // braced entries convert to it.
    for (std::vector<std::string> bad : {std::vector<std::string>{"--seed", "x"},
                                         {"--seed", "-3"},
                                         {"--seed"},
                                         {"--script"},
                                         // an unset variable in a harness: never the default
                                         // folder, the player's own progress
                                         {"--data-dir", ""},
                                         {"--assets", ""},
                                         {"--script", ""},
                                         {"--frobnicate"}}) {
        CommandLine::Parse(bad, error);
        EXPECT_FALSE(error.empty()) << bad[0];
    }
}

}  // namespace
