#!/usr/bin/env bash
# The Debian package as a player gets it: built with CPack, unpacked into a temporary root
# (a prefix the game was not built for), checked by lintian, desktop-file-validate and
# appstreamcli, then the installed binary plays level 1 to the win on a fresh XDG data folder,
# with no --assets or --data-dir to lean on.
# Usage: installed_game.sh CPACK BUILD_DIR VERSION
set -euo pipefail
cpack="$1" build="$2" version="$3"
work="$(mktemp -d "${TMPDIR:-/tmp}/harf-package-XXXXXX")"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }
for tool in dpkg-deb desktop-file-validate appstreamcli lintian; do
  command -v "$tool" >/dev/null || fail "$tool is missing; run scripts/setup"
done

(cd "$build" && "$cpack" -G DEB -B "$work/pkg" >"$work/cpack.log" 2>&1) ||
  { cat "$work/cpack.log" >&2; fail "cpack"; }
deb="$work/pkg/harf_${version}_amd64.deb"
[ -f "$deb" ] || fail "no $deb: $(ls "$work/pkg")"

# Library dependencies come from dpkg-shlibdeps, with versions.
depends="$(dpkg-deb -f "$deb" Depends)"
for lib in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsqlcipher0 libfribidi0 libnotify4 libc6; do
  grep -Eq "(^|, )$lib \(>= " <<<"$depends" || fail "Depends lacks $lib: $depends"
done
lintian --fail-on error "$deb" >"$work/lintian.log" 2>&1 ||
  { cat "$work/lintian.log" >&2; fail "lintian"; }

root="$work/root"
dpkg-deb -x "$deb" "$root"
usr="$root/usr"
for f in bin/harf share/harf/DictionaryDB2.db share/harf/DictionaryDB2.db-key share/harf/DictionaryDB2.db-sha256 \
         share/harf/sounds/click.ogg share/harf/music/calm1.ogg \
         share/applications/org.harf.game.desktop share/metainfo/org.harf.game.metainfo.xml \
         share/icons/hicolor/scalable/apps/org.harf.game.svg share/man/man6/harf.6.gz \
         share/doc/harf/copyright; do
  [ -s "$usr/$f" ] || fail "the package lacks $f"
done
desktop-file-validate "$usr/share/applications/org.harf.game.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$usr/share/metainfo/org.harf.game.metainfo.xml" >"$work/as.log" 2>&1 ||
  { cat "$work/as.log" >&2; fail "metainfo"; }

# The licence: GPL-3.0-or-later in the metainfo and the source tree, and a machine-readable
# copyright file whose every licence named is given in full or pointed to.
grep -q '<project_license>GPL-3.0-or-later</project_license>' \
  "$usr/share/metainfo/org.harf.game.metainfo.xml" || fail "no project licence in the metainfo"
cmp -s "$(dirname "$0")/../../LICENSE" /usr/share/common-licenses/GPL-3 || fail "LICENSE is not the GPL-3"
python3 - "$usr/share/doc/harf/copyright" <<'PY' || fail "copyright file"
import sys
paragraphs = [p for p in open(sys.argv[1], encoding="utf-8").read().split("\n\n") if p.strip()]
assert paragraphs[0].startswith("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/")
named, given = set(), set()
for p in paragraphs[1:]:
    fields = dict(l.split(":", 1) for l in p.splitlines() if l and not l[0].isspace() and ":" in l)
    lic = fields["License"].strip()
    if "Files" in fields:
        named.add(lic)
        if len(p.split("License:", 1)[1].splitlines()) > 1 and not "Comment" in fields:
            given.add(lic)
    else:
        given.add(lic)
assert named <= given, "licences without their text: %s" % (named - given)
PY

# --version names the content digest of the database the package carries.
digest="$("$build/tools/levelgen/levelgen" --check "$usr/share/harf/DictionaryDB2.db" --targets report |
          sed -n 's/^content digest: //p')"
[ -n "$digest" ] || fail "no content digest for the packaged database"
got="$("$usr/bin/harf" --version)"
[ "$got" = "harf $version (content $digest)" ] || fail "--version says: $got (digest $digest)"

mkdir -p "$work/home"
find "$root" | sort >"$work/before"
env -i PATH=/usr/bin:/bin HOME="$work/home" XDG_DATA_HOME="$work/xdg" \
  python3 - "$usr" "$work/xdg/harf" <<'PY'
import json
import os
import struct
import subprocess
import sys

usr, data = sys.argv[1], sys.argv[2]


def check(condition, what):
    if not condition:
        raise SystemExit("FAILED: " + what)


for size in (48, 128, 256, 512):
    png = "%s/share/icons/hicolor/%dx%d/apps/org.harf.game.png" % (usr, size, size)
    check(os.path.isfile(png), "no %d px icon" % size)
    with open(png, "rb") as f:
        head = f.read(24)
    check(head[:8] == b"\x89PNG\r\n\x1a\n", "%s is no PNG" % png)
    check(struct.unpack(">II", head[16:24]) == (size, size), "%s is not %d px" % (png, size))

game = subprocess.Popen([usr + "/bin/harf", "--headless", "--script", "-"], stdin=subprocess.PIPE,
                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                        encoding="utf-8")


def ok(line):
    game.stdin.write(line + "\n")
    game.stdin.flush()
    answer = game.stdout.readline()
    check(answer, "the game ended before answering " + line)
    a = json.loads(answer)
    check(a.get("ok"), "%s -> %s" % (line, a))
    return a


ok("frames 2")
ok("log")
ok("load 4")
ok("frames 3")
st = ok("state")
check(st["scene"] == "Game" and st["mode"] == "campaign", "not a campaign game: %s" % st["scene"])
check(st["address"] == {"world": 0, "subWorld": 0, "level": 1}, "address %s" % st["address"])
lines = ok("log")["lines"]
check("Database not in Persistent path" in lines and "Database written" in lines,
      "first start did not deploy the database: %s" % lines)
for word in st["level"]["answers"]:
    ok("swipe-word " + word)
    ok("frames 90")
ok("frames 150")
st = ok("state")
check(st["isGameComplete"] and st.get("winDialog"), "level 1 not won: %s" % st.get("winDialog"))
check(st["winDialog"]["isShowing"], "no win display: %s" % st["winDialog"])
ok("quit")
game.stdin.close()
check(game.wait(timeout=30) == 0, "the game exited with %s" % game.returncode)

with open(usr + "/share/harf/DictionaryDB2.db", "rb") as a, open(data + "/DictionaryDB2.db", "rb") as b:
    check(a.read() == b.read(), "the working copy differs from the packaged database")
# The key built with the database is kept as shipped: the first start did not derive it.
with open(usr + "/share/harf/DictionaryDB2.db-key", "rb") as a, \
        open(data + "/DictionaryDB2.db-key", "rb") as b:
    check(a.read() == b.read(), "the kept key is not the shipped one")
check(os.path.isfile(data + "/prefs.sqlite"), "no preferences in the XDG data folder")
PY
find "$root" | sort >"$work/after"
cmp -s "$work/before" "$work/after" || fail "the game wrote into its installation: $(diff "$work/before" "$work/after")"

# The build tree holds the same database, so a game that read its assets from there would pass
# the run above: with the fixture database in the package, the first start must deploy that one.
cp "$build/fixtures/DictionaryDB2.db" "$build/fixtures/DictionaryDB2.db-sha256" "$usr/share/harf/"
printf 'load 4\nframes 3\nquit\n' |
  env -i PATH=/usr/bin:/bin HOME="$work/home" XDG_DATA_HOME="$work/xdg2" \
    "$usr/bin/harf" --headless --script - >/dev/null 2>&1 || fail "the second run failed"
cmp -s "$usr/share/harf/DictionaryDB2.db" "$work/xdg2/harf/DictionaryDB2.db" ||
  fail "the game did not read its database from the installation"
echo "package: $(basename "$deb") ok"
