#!/usr/bin/env python3
# Writes the living-room part of wedding-day.txt: runs the play-through up to it on build/vernolia,
# then reads the scene dump to tap each plus marker in turn (panning the room to reach those
# beyond the screen), buys the second variant in the panel and closes it, until every slot is
# furnished; the lines go between the script's two room markers. Run from the checkout's root:
#   tests/playthrough/record-room.py
import json, os, subprocess, sys, tempfile

SCRIPT = "tests/playthrough/wedding-day.txt"
BEGIN = "# ---- generated: the living room furnished"
END = "# ---- end of the generated living room\n"


class Game:
    def __init__(self, work):
        self.work, self.count = work, 0
        self.proc = subprocess.Popen(["build/vernolia", "--headless", "--script", "-", "--save-dir",
                                      os.path.join(work, "save"), "--seed", "1"], stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)

    def send(self, line):
        self.proc.stdin.write(line + "\n")
        self.proc.stdin.flush()

    def sync(self):
        self.count += 1
        self.send("echo sync%d" % self.count)
        while self.proc.stdout.readline().strip() != "sync%d" % self.count:
            pass

    def read(self, command):
        path = os.path.join(self.work, "out.json")
        self.send("%s %s" % (command, path))
        self.sync()
        with open(path) as f:
            return json.load(f)


def find(node, picture, hits, wanted=lambda n: True):
    if not node.get("visible", True):
        return
    if node.get("picture") == picture and wanted(node):
        x, y, w, h = node["box"]
        hits.append((x + w / 2, y + h / 2, y))
    for child in node.get("children", []):
        find(child, picture, hits, wanted)


def reachable(x, y):
    # on screen and clear of the photo and cooking buttons below and the menu and balance above
    return 50 < x < 718 and 60 < y < 985 and not (y < 230 and (x < 160 or x > 600)) \
        and not (y > 900 and (x < 120 or x > 560))


def furnish(game):
    out = []
    def do(line):
        out.append(line)
        game.send(line)
    for _ in range(60):
        markers = []
        find(game.read("dump")["root"], "RoomDeco_PlusThumb_0.png", markers,
             lambda n: n.get("tag") == 1 and n.get("opacity") == 255)
        if not markers:
            return out
        near = [m for m in markers if reachable(m[0], m[1])]
        if not near:
            left = any(m[0] < 384 for m in markers)
            do("drag 150 600 650 600 0.5" if left else "drag 650 600 150 600 0.5")
            do("wait 0.5")
            continue
        do("tap %d %d" % (round(near[0][0]), round(near[0][1])))
        do("wait 1.5")
        panel = game.read("dump")["root"]
        boxes, done = [], []
        for picture in ("Deco_Panel_Box_0.png", "Deco_Panel_Box_1.png"):
            find(panel, picture, boxes)
        find(panel, "Deco_DoneBtn.png", done)
        if len(boxes) < 2 or not done:
            sys.exit("record-room: the marker at %d %d opened no panel" % near[0][:2])
        second = sorted(boxes)[1]
        do("expect node class DecorationPanelClass")
        do("tap %d %d" % (round(second[0]), round(second[2] + 45)))  # its price, low in the box
        do("wait 1.5")
        do("tap %d %d" % (round(done[0][0]), round(done[0][1])))
        do("wait 3")
        do("expect no-node class DecorationPanelClass")
        out.append("expect setting collectStar %d" % game.read("settings")["collectStar"])
    sys.exit("record-room: markers were left after 60 steps")


def main():
    with open(SCRIPT) as f:
        text = f.read()
    begin, end = text.index(BEGIN), text.index(END)
    body = text.index("\n# ", begin + len(BEGIN))  # the comment lines under the marker stay
    while text.startswith("# ", body + 1):
        body = text.index("\n", body + 1)
    with tempfile.TemporaryDirectory() as work:
        game = Game(work)
        for line in text[:begin].splitlines():
            game.send(line)
        game.sync()
        lines = furnish(game)
        game.proc.stdin.close()
        game.proc.wait()
    with open(SCRIPT, "w") as f:
        f.write(text[:body + 1] + "\n".join(lines) + "\n" + text[end:])


if __name__ == "__main__":
    main()
