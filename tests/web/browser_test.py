#!/usr/bin/python3
"""The web build in headless Chromium, driven through its DevTools protocol.

The page is served from build-web/ on 127.0.0.1 and opened with ?automation: the title screen
shows, a pointer tap on the Play button reaches the activity map, the makeup studio opens and an
item changes the bride; after a reload the stored progress is still there and the video locks
are closed again; a damaged stored file is set aside. With --figures it prints the load time and the frame times instead.

Run by `make test-web`; needs Debian's chromium and python3-websocket (scripts/setup-web).
"""

import argparse
import functools
import http.server
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request

import websocket

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DESIGN_W, DESIGN_H = 768, 1024       # portrait design points
STEP_SEC = 0.05                      # how often a condition is polled
PAGE_TIMEOUT_SEC = 60                # the page's download, compile and first frames
SCENE_TIMEOUT_SEC = 30               # one scene change


class Failure(Exception):
    pass


class Page:
    """One Chromium tab over the DevTools protocol."""

    def __init__(self, ws_url):
        self.ws = websocket.create_connection(ws_url, timeout=PAGE_TIMEOUT_SEC)
        self.next_id = 0
        self.console = []

    def call(self, method, **params):
        self.next_id += 1
        self.ws.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            msg = json.loads(self.ws.recv())
            if msg.get("method") == "Runtime.consoleAPICalled":
                self.console.append(" ".join(str(a.get("value", a.get("description", ""))) for a in msg["params"]["args"]))
            if msg.get("id") == self.next_id:
                if "error" in msg:
                    raise Failure(f"{method}: {msg['error']}")
                return msg["result"]

    def js(self, expression, await_promise=False):
        r = self.call("Runtime.evaluate", expression=expression, awaitPromise=await_promise, returnByValue=True)
        if "exceptionDetails" in r:
            d = r["exceptionDetails"]
            raise Failure(d.get("exception", {}).get("description", d.get("text", "script error")))
        return r["result"].get("value")

    def run(self, lines):
        """window.vernolia.run: the outputs of the lines."""
        return self.js(f"window.vernolia.run({json.dumps(lines)})")

    def dump(self):
        return json.loads(self.run("dump")[0])

    def settings(self):
        return json.loads(self.run("settings")[0])

    def open(self, url):
        self.call("Page.navigate", url=url)
        self.wait_for("window.vernolia && window.Module && Module.calledRun === true", PAGE_TIMEOUT_SEC)
        self.js("window.vernolia.ready", await_promise=True)

    def wait_for(self, expression, timeout_sec):
        end = time.monotonic() + timeout_sec
        while time.monotonic() < end:
            try:
                if self.js(f"!!({expression})"):
                    return
            except Failure:
                pass
            time.sleep(STEP_SEC)
        raise Failure(f"timed out waiting for {expression}\nconsole:\n" + "\n".join(self.console[-20:]))

    def wait_running(self, name, timeout_sec=SCENE_TIMEOUT_SEC):
        end = time.monotonic() + timeout_sec
        seen = None
        while time.monotonic() < end:
            d = self.dump()
            seen = d["running"]
            if seen == name and not d["transition"]:
                return d
            time.sleep(STEP_SEC)
        raise Failure(f"expected {name} running, still {seen}\nconsole:\n" + "\n".join(self.console[-20:]))

    def tap(self, x, y):
        """A real pointer press and release at design point (x, y) on the letterboxed canvas."""
        r = self.js("(() => { const b = document.getElementById('canvas').getBoundingClientRect();"
                    " return [b.left, b.top, b.width, b.height]; })()")
        px = r[0] + x / DESIGN_W * r[2]
        py = r[1] + (1 - y / DESIGN_H) * r[3]
        # The pointer moves there first, as a real one does: SDL places a press where the last
        # move left the pointer.
        self.call("Input.dispatchMouseEvent", type="mouseMoved", x=px, y=py)
        time.sleep(0.05)
        for kind in ("mousePressed", "mouseReleased"):
            self.call("Input.dispatchMouseEvent", type=kind, x=px, y=py, button="left", clickCount=1)
            time.sleep(0.1)  # frames pass between the press and the release


class Server:
    """build-web/ over HTTP on 127.0.0.1, on a port of the system's choosing."""

    def __init__(self, folder):
        handler = functools.partial(Quiet, directory=folder)
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.port = self.httpd.server_address[1]
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def close(self):
        self.httpd.shutdown()


class Quiet(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm"}

    def log_message(self, *args):
        pass


class Browser:
    """Headless Chromium with a profile of its own, so IndexedDB lives only as long as the test."""

    def __init__(self):
        exe = shutil.which("chromium") or shutil.which("chromium-browser")
        if not exe:
            raise Failure("no chromium: run scripts/setup-web")
        self.profile = tempfile.mkdtemp(prefix="vernolia-chromium-")
        self.proc = subprocess.Popen(
            [exe, "--headless=new", "--no-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
             "--autoplay-policy=no-user-gesture-required", "--remote-debugging-port=0",
             "--remote-debugging-address=127.0.0.1", "--window-size=600,800", "--no-first-run",
             "--disable-background-timer-throttling", "--disable-renderer-backgrounding",
             f"--user-data-dir={self.profile}", "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        port_file = os.path.join(self.profile, "DevToolsActivePort")
        end = time.monotonic() + PAGE_TIMEOUT_SEC
        while not os.path.exists(port_file) or os.path.getsize(port_file) == 0:
            if time.monotonic() > end or self.proc.poll() is not None:
                raise Failure("chromium did not open its DevTools port")
            time.sleep(STEP_SEC)
        with open(port_file) as f:
            self.port = int(f.readline())

    def page(self):
        with urllib.request.urlopen(f"http://127.0.0.1:{self.port}/json/list") as r:
            tabs = [t for t in json.load(r) if t["type"] == "page"]
        p = Page(tabs[0]["webSocketDebuggerUrl"])
        p.call("Runtime.enable")
        p.call("Page.enable")
        return p

    def close(self):
        self.proc.terminate()
        try:
            self.proc.wait(10)
        except subprocess.TimeoutExpired:
            self.proc.kill()
        shutil.rmtree(self.profile, ignore_errors=True)


def check(cond, message):
    if not cond:
        raise Failure(message)


# The taps of the makeup tour: Play, the makeup activity, its level, then the item panel's first
# tool and an item (design points, portrait).
PLAY = (613, 533)
MAP_MAKEUP = (100, 544)
MAKEUP_LEVEL = (500, 590)
PANEL_TOOL = (243, 214)
PANEL_ITEM = (84, 400)


def play_through(page, url):
    page.open(url)
    title = page.wait_running("MainScreen")
    check(title["globals"]["isPhone"] is False, "a 3:4 page is the tablet layout")
    page.tap(*PLAY)
    page.wait_running("LevelScreen")
    time.sleep(3)  # the map's entrance
    page.tap(*MAP_MAKEUP)
    time.sleep(1.5)
    page.tap(*MAKEUP_LEVEL)
    before = page.wait_running("MakeupView")["globals"]["look"]
    time.sleep(3)  # the studio's entrance
    page.tap(*PANEL_TOOL)
    time.sleep(1.2)
    page.tap(*PANEL_ITEM)
    time.sleep(1.0)
    after = page.dump()["globals"]["look"]
    check(after != before, f"an item changes the bride's look: {before} stayed")
    shot = page.run("screenshot")[0]
    check(shot.startswith("data:image/png;base64,") and len(shot) > 10000, "a screenshot is a PNG data URL")


def reload_keeps_progress(page, url):
    visits = page.settings().get("pageVisits", 0)
    page.run(f"set pageVisits int {visits + 1}\nset collectStar int 321\nset MakeupView_5 bool false")
    page.js("window.vernolia.synced()", await_promise=True)
    page.open(url)
    page.wait_running("MainScreen")
    s = page.settings()
    check(s.get("pageVisits") == visits + 1, f"the visit count survives the reload: {s.get('pageVisits')}")
    check(s.get("collectStar") == 321, f"the star balance survives the reload: {s.get('collectStar')}")
    check(s.get("MakeupView_5") is True, "a video lock opened before the reload is closed again")


def damaged_store_set_aside(page, url):
    """A stored file that is not a settings store is set aside on the next visit, and the game
    starts afresh beside it."""
    page.js("Module.FS.writeFile('/save/settings.sqlite', 'not a database '.repeat(400));"
            "try { Module.FS.unlink('/save/settings.sqlite-wal'); } catch (e) {}"
            "Module.vernoliaSync()")
    page.js("window.vernolia.synced()", await_promise=True)
    page.open(url)
    page.wait_running("MainScreen")
    names = page.js("Module.FS.readdir('/save')")
    check("settings.sqlite.damaged" in names, f"the damaged file is set aside: {names}")
    check("pageVisits" not in page.settings(), "the new store starts empty of the old keys")


def escape_is_back(page):
    """Escape on the title is the Back key: the game asks the host for its exit dialog."""
    page.wait_running("MainScreen")
    def exit_calls():
        return sum(1 for line in page.run("log")[0].splitlines()
                   if json.loads(line).get("method") == "exitGameAdPopup")
    before = exit_calls()
    for kind in ("rawKeyDown", "keyUp"):
        page.call("Input.dispatchKeyEvent", type=kind, key="Escape", code="Escape", windowsVirtualKeyCode=27)
        time.sleep(0.1)
    end = time.monotonic() + SCENE_TIMEOUT_SEC
    while exit_calls() != before + 1 and time.monotonic() < end:
        time.sleep(STEP_SEC)
    check(exit_calls() == before + 1, "Escape asks for the exit dialog once")


def automation_contract(page):
    for bad, word in (("wait 1", "wait"), ("tap 1", "tap"), ("kill", "kill")):
        try:
            page.run(f"echo first\n{bad}")
        except Failure as e:
            check("line 2" in str(e) and word in str(e), f"'{bad}' is refused naming line 2: {e}")
        else:
            raise Failure(f"'{bad}' was not refused")
    check(page.run("echo hello page") == ["hello page"], "echo returns its text")
    events = [json.loads(line) for line in page.run("log")[0].splitlines()]
    check(any(e["kind"] == "scene" for e in events), "the log holds the scene changes")


def figures(page, base, seconds):
    """Load time and frame times: the title as a player opens the page, then the makeup studio."""
    page.call("Page.navigate", url=base)
    page.wait_for("window.vernolia && Module.calledRun === true", PAGE_TIMEOUT_SEC)
    page.js("window.vernolia.ready", await_promise=True)
    ready_ms = page.js("performance.now()")
    first_ms = page.js("window.vernolia.firstFrameMs")
    page.wait_running("MainScreen")
    title_ms = page.js("performance.now()")
    print(f"load: program running {ready_ms:.0f} ms, first frame drawn {first_ms:.0f} ms,"
          f" title screen up {title_ms:.0f} ms after navigation began")
    report_frames(page, "title", seconds)
    play_through(page, base + "?automation&seed=7")
    report_frames(page, "makeup studio", seconds)


def report_frames(page, name, seconds):
    page.js("window.vernolia.recordFrames(true)")
    time.sleep(seconds)
    r = page.js("window.vernolia.recordFrames(false)")
    work, gaps = sorted(r["workMs"]), sorted(r["gapMs"])
    print(f"{name}: {len(work)} frames in {seconds:g} s; work per frame median {statistics.median(work):.2f} ms,"
          f" 95th percentile {work[int(0.95 * len(work))]:.2f} ms; frame interval median {statistics.median(gaps):.2f} ms")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--dir", default=os.path.join(ROOT, "build-web"))
    ap.add_argument("--figures", action="store_true", help="print load and frame figures")
    ap.add_argument("--seconds", type=float, default=10.0)
    args = ap.parse_args()
    check_build(args.dir)
    server = Server(args.dir)
    browser = Browser()
    passed = failed = 0
    try:
        page = browser.page()
        base = f"http://127.0.0.1:{server.port}/index.html"
        if args.figures:
            figures(page, base, args.seconds)
            return 0
        url = base + "?automation&seed=7"
        for name, step in (("play-through", lambda: play_through(page, url)),
                           ("automation-contract", lambda: automation_contract(page)),
                           ("reload-keeps-progress", lambda: reload_keeps_progress(page, url)),
                           ("damaged-store-set-aside", lambda: damaged_store_set_aside(page, url)),
                           ("escape-is-back", lambda: escape_is_back(page))):
            try:
                step()
                passed += 1
                print(f"web: {name}: ok", flush=True)
            except Failure as e:
                failed += 1
                print(f"web: {name}: FAILED: {e}", flush=True)
    finally:
        browser.close()
        server.close()
    print(f"web: {passed} passed, {failed} failed")
    return 1 if failed else 0


def check_build(folder):
    for f in ("index.html", "page.js", "vernolia.js", "vernolia.wasm", "vernolia.data"):
        if not os.path.exists(os.path.join(folder, f)):
            raise SystemExit(f"web: {folder}/{f} is missing: run `make web`")


if __name__ == "__main__":
    sys.exit(main())
