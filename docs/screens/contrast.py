#!/usr/bin/env python3
"""Text contrast of screenshots, measured from their pixels.

Every screenshot comes with the node tree dumped on the same frame (the driver's `dump`), which
says where each visible label lies and in what colour. Within a label's rectangle (cut to the
masks above it) the ink is the pixels within an RGB distance of 20 of that colour, blended by
the label's opacity, and the background the commonest colour within 4 pixels of them, the
ink's fringe left out; the label's contrast is the WCAG ratio of the two relative luminances.
A label with no such pixels, or whose ink is within 1.15:1 of what lies behind it, is not
drawn there (clipped away or covered) and is left out. With a dialog (or a panel with its
backdrop) open only the top one and the persistent layer (the advert bar) are read: the
screen under the dimmer is not for reading.

  contrast.py split ANSWERS DUMPDIR      pairs each `screenshot` answer with the `dump` after it
                                         and writes DUMPDIR/<png name>.json
  contrast.py measure PNG DUMP           prints every label's ratio, lowest first
  contrast.py table SHOTDIR DUMPDIR      a Markdown table: one line per screenshot with a dump
  contrast.py compare BEFORE.md AFTER.md two such tables side by side

Pixels are read through ImageMagick's `convert`.
"""
import json
import os
import subprocess
import sys

SKIP_BELOW = 1.15


def read_rgb(path):
    size = subprocess.run(["identify", "-format", "%w %h", path], check=True,
                          capture_output=True, text=True).stdout.split()
    w, h = int(size[0]), int(size[1])
    raw = subprocess.run(["convert", path, "-alpha", "off", "-depth", "8", "rgb:-"],
                         check=True, capture_output=True).stdout
    return w, h, raw


def luminance(rgb):
    def lin(c):
        c = c / 255.0
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = rgb
    return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b)


def ratio(l1, l2):
    hi, lo = max(l1, l2), min(l1, l2)
    return (hi + 0.05) / (lo + 0.05)


def clipped(rect, clip):
    if clip is None:
        return rect
    x0, y0 = max(rect[0], clip[0]), max(rect[1], clip[1])
    x1 = min(rect[0] + rect[2], clip[0] + clip[2])
    y1 = min(rect[1] + rect[3], clip[1] + clip[3])
    return [x0, y0, x1 - x0, y1 - y0] if x1 > x0 and y1 > y0 else None


def labels(node, path="", clip=None):
    """Visible labels, each with its rectangle cut to the masks above it."""
    here = path + "/" + node["name"] if path else node["name"]
    if not node.get("activeInHierarchy", True):
        return
    if "RectMask" in node.get("components", []) and node.get("rect"):
        clip = clipped(node["rect"], clip) or [0, 0, 0, 0]
    if node.get("text") and node.get("rect") and node.get("alpha", 1) > 0.02:
        rect = clipped(node["rect"], clip)
        if rect:
            yield here, dict(node, rect=rect)
    for child in node.get("children", []):
        yield from labels(child, here, clip)


def readable_roots(dump):
    roots = [r for r in dump.get("roots", []) if r.get("activeInHierarchy", True)]
    persistent = [r for r in dump.get("persistent", []) if r.get("activeInHierarchy", True)]
    for r in roots:
        if r["name"] == "Dialogs":
            open_dialogs = [d for d in r.get("children", []) if d.get("activeInHierarchy")]
            if open_dialogs:
                return [open_dialogs[-1]] + persistent
    # A panel over a screen dims it with its own backdrop.
    for r in roots:
        panels = [c for c in r.get("children", []) if c.get("activeInHierarchy") and any(
            g["name"] == "Backdrop" and g.get("activeInHierarchy") and g.get("alpha", 0) > 0.2
            for g in c.get("children", []))]
        if panels:
            return [panels[-1]] + persistent
    return roots + persistent


def hex_rgb(text):
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4))


def dist2(p, q):
    return (p[0] - q[0]) ** 2 + (p[1] - q[1]) ** 2 + (p[2] - q[2]) ** 2


def mode(pixels):
    counts = {}
    for p in pixels:
        key = (p[0] >> 3, p[1] >> 3, p[2] >> 3)
        counts[key] = counts.get(key, 0) + 1
    top = max(counts, key=counts.get)
    members = [p for p in pixels if (p[0] >> 3, p[1] >> 3, p[2] >> 3) == top]
    return tuple(sum(c[i] for c in members) / len(members) for i in range(3))


def measure_label(raw, w, h, node):
    x, y, rw, rh = node["rect"]
    x0, y0 = max(0, int(x)), max(0, int(y))
    x1, y1 = min(w, int(x + rw + 0.999)), min(h, int(y + rh + 0.999))
    if x1 - x0 < 2 or y1 - y0 < 2:
        return None
    at = lambda px, py: tuple(raw[(py * w + px) * 3:(py * w + px) * 3 + 3])
    box = [(px, py) for py in range(y0, y1) for px in range(x0, x1)]
    # The ink as the label would draw it over the rectangle's commonest colour.
    first_bg = mode([at(px, py) for px, py in box])
    colour, alpha = hex_rgb(node.get("color", "#ffffff")), float(node.get("alpha", 1))
    expected = tuple(colour[i] * alpha + first_bg[i] * (1 - alpha) for i in range(3))
    if dist2(expected, first_bg) < 12 ** 2:
        return None
    near = [(px, py) for px, py in box if dist2(at(px, py), expected) < 20 ** 2]
    if len(near) < 4:
        return None
    ink_pixels = [at(px, py) for px, py in near]
    ink = tuple(sum(p[i] for p in ink_pixels) / len(ink_pixels) for i in range(3))
    # What lies right behind the glyphs: the commonest colour within 4 pixels of the ink,
    # the ink and its antialiased fringe left out.
    inked = set(near)
    ring = set()
    for px, py in near:
        for dy in (-4, 0, 4):
            for dx in (-4, 0, 4):
                q = (px + dx, py + dy)
                if 0 <= q[0] < w and 0 <= q[1] < h and q not in inked:
                    ring.add(q)
    behind = [at(*q) for q in ring]
    behind = [p for p in behind if dist2(p, ink) > 90 ** 2] or behind
    if not behind:
        return None
    bg = mode(behind)
    value = ratio(luminance(ink), luminance(bg))
    if value < SKIP_BELOW:
        return None
    return value, bg


def measure(png, dump):
    w, h, raw = read_rgb(png)
    results = []
    for root in readable_roots(dump):
        for path, node in labels(root):
            found = measure_label(raw, w, h, node)
            if not found:
                continue
            value, bg = found
            results.append({"path": path, "text": node["text"], "ratio": round(value, 2),
                            "background": "#%02x%02x%02x" % tuple(int(round(c)) for c in bg)})
    results.sort(key=lambda r: r["ratio"])
    return results


def split(answers, dumpdir):
    os.makedirs(dumpdir, exist_ok=True)
    pending = None
    with open(answers, encoding="utf-8") as f:
        for line in f:
            try:
                a = json.loads(line)
            except ValueError:
                continue
            if a.get("cmd") == "screenshot" and a.get("ok"):
                pending = os.path.basename(a["file"])
            elif a.get("cmd") == "dump" and a.get("ok") and pending:
                with open(os.path.join(dumpdir, pending + ".json"), "w", encoding="utf-8") as out:
                    json.dump(a, out)
                pending = None


def table(shotdir, dumpdir):
    rows = ["| Screen | Texts | Lowest | Lowest text |", "|---|---|---|---|"]
    worst = None
    for name in sorted(os.listdir(shotdir)):
        dump_file = os.path.join(dumpdir, name + ".json")
        if not name.endswith(".png") or not os.path.exists(dump_file):
            continue
        with open(dump_file, encoding="utf-8") as f:
            found = measure(os.path.join(shotdir, name), json.load(f))
        if not found:
            continue
        low = found[0]
        worst = low["ratio"] if worst is None else min(worst, low["ratio"])
        rows.append("| %s | %d | %.2f:1 | `%s` |" % (name[:-4], len(found), low["ratio"],
                                                    low["path"]))
    rows.append("")
    rows.append("Lowest of all: %s" % ("%.2f:1" % worst if worst is not None else "none"))
    return "\n".join(rows)


def read_table(path):
    rows = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            cells = [c.strip() for c in line.strip().strip("|").split("|")]
            if len(cells) == 4 and cells[2].endswith(":1"):
                rows[cells[0]] = (cells[2], cells[3])
    return rows


def compare(before_md, after_md):
    before, after = read_table(before_md), read_table(after_md)
    lines = ["| Screen | Before | After | Lowest text after |", "|---|---|---|---|"]
    for name in sorted(set(before) | set(after)):
        b = before.get(name, ("—", ""))[0]
        a, where = after.get(name, ("—", ""))
        lines.append("| %s | %s | %s | %s |" % (name, b, a, where))
    return "\n".join(lines)


def main(argv):
    if len(argv) == 4 and argv[1] == "split":
        split(argv[2], argv[3])
    elif len(argv) == 4 and argv[1] == "measure":
        with open(argv[3], encoding="utf-8") as f:
            for r in measure(argv[2], json.load(f)):
                print("%6.2f  %s  %s" % (r["ratio"], r["background"], r["path"]))
    elif len(argv) == 4 and argv[1] == "table":
        print(table(argv[2], argv[3]))
    elif len(argv) == 4 and argv[1] == "compare":
        print(compare(argv[2], argv[3]))
    else:
        sys.stderr.write(__doc__)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
