"""One headless game process driven command by command, for the game-screen scripts.

Usage from a script:  python3 lib/harf_session.py is not run directly; import Session.
"""
import atexit
import contextlib
import json
import os
import shutil
import subprocess
import sys
import tempfile


class Session:
    def __init__(self, harf, build_dir, data_dir, database=None, window=False, display=None):
        """database: the level database to package (default: the small test fixture);
        window: a real window on a virtual display (xvfb-run), software renderer;
        display: a real window, software renderer, on this X display (":N") the caller runs."""
        self.data_dir = data_dir
        # Named without "..", so the assets stay reachable when a test removes the data folder.
        self.assets = os.path.abspath(os.path.join(data_dir, "..", "assets"))
        os.makedirs(self.assets, exist_ok=True)
        db = database or os.path.join(build_dir, "fixtures", "DictionaryDB2.db")
        shutil.copy(db, os.path.join(self.assets, "DictionaryDB2.db"))
        args = ["--seed", "5", "--data-dir", data_dir, "--assets", self.assets, "--script", "-"]
        env = dict(os.environ)
        if display:
            command = [harf] + args
            env["DISPLAY"] = display
            env["HARF_RENDERER"] = "software"
            env["ASAN_OPTIONS"] = ":".join(filter(None, [env.get("ASAN_OPTIONS"), "detect_leaks=0"]))
        elif window:
            command = ["xvfb-run", "-a", "-s", "-screen 0 900x1400x24", harf] + args
            env["HARF_RENDERER"] = "software"
            # The display libraries keep a few allocations until exit; theirs, not ours.
            env["ASAN_OPTIONS"] = ":".join(filter(None, [env.get("ASAN_OPTIONS"), "detect_leaks=0"]))
        else:
            command = [harf, "--headless"] + args
        self.proc = subprocess.Popen(
            command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
            text=True, encoding="utf-8", env=env)

    def cmd(self, line):
        self.proc.stdin.write(line + "\n")
        self.proc.stdin.flush()
        answer = self.proc.stdout.readline()
        if not answer:
            raise SystemExit("the game ended before answering: " + line)
        return json.loads(answer)

    def ok(self, line):
        a = self.cmd(line)
        if not a.get("ok"):
            raise SystemExit("command failed: %s -> %s" % (line, a))
        dumps = os.environ.get("HARF_DUMPS")
        if dumps and line.startswith("screenshot "):
            # The node tree of the same frame, for the screenshots' contrast table.
            os.makedirs(dumps, exist_ok=True)
            with open(os.path.join(dumps, os.path.basename(a["file"]) + ".json"), "w",
                      encoding="utf-8") as f:
                json.dump(self.ok("dump"), f)
        return a

    def state(self):
        return self.ok("state")

    def frames(self, n):
        return self.ok("frames %d" % n)

    def seconds(self, s):
        return self.frames(int(round(s * 60)))

    def log(self):
        return self.ok("log")["lines"]

    def close(self):
        try:
            self.cmd("quit")
        except (SystemExit, BrokenPipeError, ValueError):
            pass
        self.proc.stdin.close()
        return self.proc.wait(timeout=30)


def workspace():
    """A fresh folder with an empty data folder in it, removed when the script ends."""
    root = tempfile.mkdtemp(prefix="harf-e2e-")
    atexit.register(shutil.rmtree, root, True)
    data = os.path.join(root, "data")
    os.makedirs(data)
    return root, data


@contextlib.contextmanager
def fresh_session(database=None, window=False, display=None):
    """A game on an empty data folder for the script's HARF BUILD_DIR; yields (session, root)
    and always quits the game and removes the folder, whatever the script raised."""
    harf, build = main_args()
    root, data = workspace()
    s = Session(harf, build, data, database, window, display)
    try:
        yield s, root
    finally:
        s.close()
        shutil.rmtree(root, ignore_errors=True)


def check(condition, what):
    if not condition:
        raise SystemExit("FAILED: " + what)


def main_args():
    if len(sys.argv) < 3:
        raise SystemExit("usage: SCRIPT HARF BUILD_DIR")
    return sys.argv[1], sys.argv[2]


def walk(node, path=""):
    here = path + "/" + node["name"] if path else node["name"]
    yield here, node
    for child in node.get("children", []):
        yield from walk(child, here)


def nodes(session):
    d = session.ok("dump")
    for root in d["roots"]:
        yield from walk(root)


def centre(node):
    x, y, w, h = node["rect"]
    return x + w / 2, y + h / 2


def row_button(session, answer):
    """Centre of the dictionary button of the row whose answer is given."""
    for _, node in nodes(session):
        if node["name"] == "LineWord" and node.get("answer") == answer:
            for child in node.get("children", []):
                if child["name"] == "WordWithHarakat_Button":
                    return centre(child)
    raise SystemExit("no dictionary button for " + answer)


def tap_at(session, x, y):
    session.ok("down %g %g" % (x, y))
    session.frames(1)
    session.ok("up %g %g" % (x, y))
    session.frames(2)
