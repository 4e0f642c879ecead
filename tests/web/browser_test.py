#!/usr/bin/python3
"""The web build in headless Chromium, driven through its DevTools protocol.

The page is served from build-web/ on 127.0.0.1 and opened with ?automation: the title screen
shows, a pointer tap on the Play button reaches the activity map, the makeup studio opens and an
item changes the bride; the emulated network going offline and online again is the connectivity
answer; the window minimised and restored sends the game to the background and back; after a
reload the stored progress is still there and the video locks are closed again; sharing from the
title is a browser download under the desktop's file name; a damaged stored file is set aside; a
touch-screen finger is the one finger; Escape is Back; a play recorded with ?record and saved by
window.vernolia.report replays natively (build/vernolia --replay) to the same store and scene; and
the checks of the page as a web game (one game per browser, saves that never silently fail, the
title up on its own pack while the rest is held back and a waiting loading screen after it, a
loading percentage that counts the program, the page's shape and pixels, an installable page, a
small download, a heap that stays small through the styling scenes). With --figures it prints the load
time, the download and first frame on the loopback and at 50 Mbit/s, the heap after the styling
scenes and the frame times of the title, the makeup studio and the kitchen instead (--json FILE
keeps them).

Run by `make test-web`; needs Debian's chromium and python3-websocket (scripts/setup-web).
"""

import argparse
import array
import base64
import cmath
import contextlib
import functools
import gzip
import http.server
import json
import math
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time
import urllib.error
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
        self.warnings = []  # the texts of console warnings and errors
        self.paused = []    # requests held by Fetch.enable's patterns, oldest first

    def call(self, method, **params):
        self.next_id += 1
        self.ws.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            msg = json.loads(self.ws.recv())
            if msg.get("method") == "Runtime.consoleAPICalled":
                text = " ".join(str(a.get("value", a.get("description", ""))) for a in msg["params"]["args"])
                self.console.append(text)
                if msg["params"].get("type") in ("warning", "error"):
                    self.warnings.append(text)
            if msg.get("method") == "Fetch.requestPaused":
                self.paused.append(msg["params"])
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

    def open(self, url, rest=True):
        """Opens the page and waits for its game to run and, unless rest is False, for the rest of
        its files (fetched while the title shows), so that a check's scene changes never wait."""
        self.call("Page.navigate", url=url)
        self.wait_for("window.vernolia && window.Module && Module.calledRun === true", PAGE_TIMEOUT_SEC)
        self.js("window.vernolia.ready", await_promise=True)
        if rest:
            self.wait_for("window.vernolia.rest().arrived", PAGE_TIMEOUT_SEC)

    def next_paused(self, timeout_sec=SCENE_TIMEOUT_SEC):
        """The next request a Fetch pattern holds back."""
        self.wait_until("a held request", lambda: self.js("1") and self.paused, timeout_sec)
        return self.paused.pop(0)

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
        px, py = self.canvas_point(x, y)
        # The pointer moves there first, as a real one does: SDL places a press where the last
        # move left the pointer.
        self.call("Input.dispatchMouseEvent", type="mouseMoved", x=px, y=py)
        time.sleep(0.05)
        for kind in ("mousePressed", "mouseReleased"):
            self.call("Input.dispatchMouseEvent", type=kind, x=px, y=py, button="left", clickCount=1)
            time.sleep(0.1)  # frames pass between the press and the release


    def canvas_point(self, x, y):
        """Design point (x, y), y up → the page's CSS pixels on the letterboxed canvas."""
        r = self.js("(() => { const b = document.getElementById('canvas').getBoundingClientRect();"
                    " return [b.left, b.top, b.width, b.height]; })()")
        return r[0] + x / DESIGN_W * r[2], r[1] + (1 - y / DESIGN_H) * r[3]

    def touch_tap(self, x, y):
        """A finger on the touch screen pressed and lifted at design point (x, y)."""
        px, py = self.canvas_point(x, y)
        self.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": px, "y": py, "id": 1}])
        time.sleep(0.1)  # frames pass between the press and the release
        self.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def log_events(self, kind):
        return [e for e in map(json.loads, self.run("log")[0].splitlines()) if e["kind"] == kind]

    def wait_until(self, what, condition, timeout_sec=SCENE_TIMEOUT_SEC):
        end = time.monotonic() + timeout_sec
        while not condition():
            if time.monotonic() > end:
                raise Failure(f"timed out waiting for {what}\nconsole:\n" + "\n".join(self.console[-20:]))
            time.sleep(STEP_SEC)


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
    """Serves files gzipped to a browser that takes it, as a web host would."""
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm"}
    gzipped = {}  # path -> (modification time, gzipped bytes)
    lock = threading.Lock()

    def do_GET(self):
        path = self.translate_path(self.path)
        if "gzip" not in self.headers.get("Accept-Encoding", "") or not os.path.isfile(path):
            return super().do_GET()
        mtime = os.path.getmtime(path)
        with self.lock:
            cached = self.gzipped.get(path)
            if not cached or cached[0] != mtime:
                with open(path, "rb") as f:
                    cached = self.gzipped[path] = (mtime, gzip.compress(f.read(), 6))
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(cached[1])))
        self.send_header("Cache-Control", "no-cache")
        self.end_headers()
        self.wfile.write(cached[1])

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

    def page(self, target_id=None):
        with urllib.request.urlopen(f"http://127.0.0.1:{self.port}/json/list") as r:
            tabs = [t for t in json.load(r) if t["type"] == "page" and target_id in (None, t["id"])]
        p = Page(tabs[0]["webSocketDebuggerUrl"])
        p.target_id = tabs[0]["id"]
        p.call("Runtime.enable")
        p.call("Page.enable")
        return p

    def new_tab(self, url):
        """A second tab on the page's origin."""
        target = self.session().call("Target.createTarget", url=url)["targetId"]
        return self.page(target)

    def close_tab(self, page):
        self.session().call("Target.closeTarget", targetId=page.target_id)

    def session(self):
        """The browser's own session (downloads, windows)."""
        with urllib.request.urlopen(f"http://127.0.0.1:{self.port}/json/version") as r:
            return Page(json.load(r)["webSocketDebuggerUrl"])

    def close(self):
        self.proc.terminate()
        try:
            self.proc.wait(10)
        except subprocess.TimeoutExpired:
            self.proc.kill()
        shutil.rmtree(self.profile, ignore_errors=True)


def emulate_network(page, offline=False, bytes_per_sec=-1):
    """The page's network as Chromium emulates it: offline, or throttled (-1: as it is)."""
    page.call("Network.emulateNetworkConditions", offline=offline, latency=0, downloadThroughput=bytes_per_sec,
              uploadThroughput=bytes_per_sec)


@contextlib.contextmanager
def network_offline(page):
    """The network gone for the page while the block runs, back afterwards whatever happens."""
    page.call("Network.enable")
    emulate_network(page, offline=True)
    try:
        yield
    finally:
        emulate_network(page)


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


def title_to_map(page):
    """From the title, once its entrance is over, Play to the activity map, once its own is."""
    page.wait_running("MainScreen")
    time.sleep(2)  # the title's entrance
    page.tap(*PLAY)
    page.wait_running("LevelScreen")
    time.sleep(3)  # the map's entrance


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
    """Escape is the Back key: on the activity map it goes home to the title, on the title the
    game asks the host for its exit dialog."""
    def exit_calls():
        return sum(1 for e in page.log_events("host") if e["method"] == "exitGameAdPopup")
    def escape():
        for kind in ("rawKeyDown", "keyUp"):
            page.call("Input.dispatchKeyEvent", type=kind, key="Escape", code="Escape", windowsVirtualKeyCode=27)
            time.sleep(0.1)
    page.wait_running("LevelScreen")
    time.sleep(1)  # the map's home button is open
    before = exit_calls()
    escape()
    page.wait_running("MainScreen")
    check(exit_calls() == before, "on the map Escape goes home, not to the exit dialog")
    escape()
    page.wait_until("the exit dialog", lambda: exit_calls() == before + 1)


# The makeup studio's second necklace in the panel the play-through opened: behind a video lock.
LOCKED_ITEM = (84, 567)


def count_scene(page, cls, op):
    return sum(1 for e in page.log_events("scene") if e["class"] == cls and e["op"] == op)


def online_is_connectivity(page):
    """navigator.onLine is the connectivity answer: offline, a video lock says there is no
    internet and plays nothing; online again, the same lock plays the rewarded video."""
    def boxes():
        return [e["text"] for e in page.log_events("messagebox")]
    def videos():
        return sum(1 for e in page.log_events("host") if e["method"] == "ShowRewardedVideo")
    page.wait_running("MakeupView")
    boxes_before, videos_before, pops = len(boxes()), videos(), count_scene(page, "LoadingVideo", "pop")
    with network_offline(page):
        check(page.js("navigator.onLine") is False, "the emulated network is offline")
        page.tap(*LOCKED_ITEM)
        page.wait_until("the offline message", lambda: len(boxes()) == boxes_before + 1)
        check("NO INTERNET" in boxes()[-1], f"offline, the lock says so: {boxes()[-1]!r}")
        page.wait_until("the video screen's return", lambda: count_scene(page, "LoadingVideo", "pop") == pops + 1)
        check(videos() == videos_before, "offline, no video plays")
    check(page.js("navigator.onLine") is True, "the emulated network is online again")
    page.wait_running("MakeupView")
    page.tap(*LOCKED_ITEM)
    page.wait_until("the rewarded video", lambda: videos() == videos_before + 1)
    check(len(boxes()) == boxes_before + 1, "online, no message")
    page.run("video-close")
    page.wait_running("MakeupView")


def hidden_is_background(page):
    """The page going hidden sends the game to the background (its music and sounds pause); shown
    again, it comes back (they resume)."""
    def music(op):
        return sum(1 for e in page.log_events("music") if e["op"] == op)
    paused, resumed = music("pause"), music("resume")
    set_hidden(page, True)
    try:
        page.wait_until("the music to pause", lambda: music("pause") == paused + 1)
        check(music("resume") == resumed, "hidden, the music stays paused")
    finally:
        set_hidden(page, False)
    page.wait_until("the music to resume", lambda: music("resume") == resumed + 1)


def set_hidden(page, hidden):
    """Minimises the browser window or restores it: the page goes hidden or visible as when the
    player switches away, and the browser tells the page so."""
    window = page.call("Browser.getWindowForTarget")["windowId"]
    page.call("Browser.setWindowBounds", windowId=window,
              bounds={"windowState": "minimized" if hidden else "normal"})
    state = "hidden" if hidden else "visible"
    page.wait_until(f"the page {state}", lambda: page.js("document.visibilityState") == state)


# The title's share button.
TITLE_SHARE = (599, 369)


def share_downloads(page, browser, folder):
    """Sharing from the title offers the screen picture as a browser download under a name of its
    own; the notice names the download, and no copy stays in the page or its storage."""
    page.wait_running("MainScreen")
    browser.call("Browser.setDownloadBehavior", behavior="allow", downloadPath=folder)
    time.sleep(2)  # the title's entrance
    page.tap(*TITLE_SHARE)
    def finished():
        names = os.listdir(folder)
        return names and not any(n.endswith(".crdownload") for n in names)
    page.wait_until("the shared picture's download", finished)
    names = os.listdir(folder)
    check(len(names) == 1 and re.fullmatch(r"Vernolia_\d{8}_\d{6}_shared\.png", names[0]),
          f"one download under a name of its own: {names}")
    with open(os.path.join(folder, names[0]), "rb") as f:
        check(f.read(8) == b"\x89PNG\r\n\x1a\n", "the download is a PNG")
    notices = [e["text"] for e in page.log_events("log") if "Shared picture" in e.get("text", "")]
    check(notices and notices[-1].endswith("downloaded as " + names[0]), f"the notice names the download: {notices}")
    saved, waiting = page.js("[Module.FS.readdir('/save'), Module.FS.readdir('/downloads/share')]")
    check("share" not in saved and "gallery" not in saved, f"no copy goes to the browser's storage: {saved}")
    check(not any(n.endswith(".png") for n in waiting), f"no copy stays in the page's memory: {waiting}")


def two_tabs_one_game(pages, browser, url):
    """One game per browser: a second tab on the same origin does not start a game of its own
    beside the first (whose saves it would overwrite); once the first tab has gone it offers to
    take over, and plays on from the first tab's progress."""
    first = pages["page"]
    first.wait_running("MainScreen")
    first.run("set collectStar int 77")
    first.js("window.vernolia.synced()", await_promise=True)
    second = browser.new_tab(url)
    second.wait_for("window.vernolia && window.vernolia.elsewhere === true", PAGE_TIMEOUT_SEC)
    time.sleep(1)
    check(second.js("Module.calledRun") is not True, "the second tab runs no game of its own")
    check("another tab" in second.js("document.body.innerText"), "the second tab says where the game is")
    check(second.js("!!document.getElementById('take-over')") is False, "no take-over while the first tab plays")
    browser.close_tab(first)
    second.wait_for("document.getElementById('take-over')", PAGE_TIMEOUT_SEC)
    second.js("document.getElementById('take-over').click()")
    second.wait_for("Module.calledRun === true", PAGE_TIMEOUT_SEC)
    second.js("window.vernolia.ready", await_promise=True)
    second.wait_running("MainScreen")
    check(second.settings().get("collectStar") == 77, "the second tab plays on from the first tab's progress")
    pages["page"] = second


def idb_bytes(page):
    """What the save folder holds in IndexedDB: bytes per file."""
    return page.js("""new Promise((resolve, reject) => {
        const open = indexedDB.open('/save');
        open.onerror = () => reject(open.error);
        open.onsuccess = () => {
            const sizes = {};
            const cursor = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').openCursor();
            cursor.onsuccess = () => {
                const c = cursor.result;
                if (!c) { open.result.close(); resolve(sizes); return; }
                sizes[c.key] = c.value.contents ? c.value.contents.length : 0;
                c.continue();
            };
        };
    })""", await_promise=True)


def saves_stay_small(page):
    """Every save copies the save folder into IndexedDB: what it copies stays the size of the
    progress, however many saves came before."""
    page.wait_running("MainScreen")
    for i in range(300):
        page.run(f"set saveCount int {i}")
        page.js("window.vernolia.synced()", await_promise=True)
    sizes = idb_bytes(page)
    total = sum(sizes.values())
    check(sizes.get("/save/settings.sqlite-wal", 0) == 0, f"the log is empty in IndexedDB: {sizes}")
    check(not any(k.endswith(".png") for k in sizes), f"no picture stays in IndexedDB: {sizes}")
    check(total < 128 * 1024, f"300 saves leave {total} bytes in IndexedDB: {sizes}")
    # A save compares with what the page last wrote, not with a read of the database, whose index
    # slows with every overwrite; and saves a fraction of a millisecond apart all arrive.
    reads = page.js("""(async () => {
        let reads = 0;
        const open = IDBIndex.prototype.openKeyCursor;
        IDBIndex.prototype.openKeyCursor = function () { reads += 1; return open.apply(this, arguments); };
        try {
            for (let i = 1000; i < 1200; i++) {
                window.vernolia.run('set saveCount int ' + i);
                if (i % 2) await window.vernolia.synced();
            }
            await window.vernolia.synced();
        } finally {
            IDBIndex.prototype.openKeyCursor = open;
        }
        return reads;
    })()""", await_promise=True)
    check(reads == 0, f"100 saves read the database's index {reads} times")
    page.open(page.js("location.href"))
    page.wait_running("MainScreen")
    kept = page.settings().get("saveCount")
    check(kept == 1199, f"the last of quick saves is kept: saveCount is {kept}, not 1199")


def cleared_storage_keeps_saving(page, origin, url):
    """Site data cleared in the middle of a game: the next save fails, the player is told once
    that progress is not saved, the page reopens the database and tries again, and once it works
    everything that waited is there after a reload."""
    page.wait_running("MainScreen")
    def boxes():
        return [e for e in page.log_events("messagebox") if e.get("title") == "Progress not saved"]
    told = len(boxes())
    page.run("set collectStar int 55")
    page.js("window.vernolia.synced()", await_promise=True)
    page.call("Storage.clearDataForOrigin", origin=origin, storageTypes="indexeddb")
    page.run("set collectStar int 56")
    page.wait_until("the player to be told that progress is not saved", lambda: len(boxes()) == told + 1)
    page.run("set reachLevel int 4")  # a save while the trouble lasts
    page.wait_until("a save that works again", lambda: page.js("window.vernolia.saves().failures") == 0)
    page.js("window.vernolia.synced()", await_promise=True)
    check(len(boxes()) == told + 1, "the player is told once")
    page.open(url)
    page.wait_running("MainScreen")
    s = page.settings()
    check(s.get("collectStar") == 56 and s.get("reachLevel") == 4, f"everything that waited is kept: {s}")


def long_text_is_refused(page):
    """window.vernolia.run: a text over the bound is refused with a clear error and runs nothing;
    one under it arrives whole (through the heap, not the program's stack); the game plays on."""
    page.wait_running("MainScreen")
    try:
        page.run("echo " + "x" * 1_400_000)
    except Failure as e:
        check("too long" in str(e), f"the error says why: {str(e)[:200]}")
    else:
        raise Failure("a text of 1.4 million characters was run")
    check(page.run("echo " + "y" * 500_000) == ["y" * 500_000], "a long line under the bound arrives whole")
    check(page.run("echo still here") == ["still here"], "the game plays on")


def leaving_returns_to_title(page, base):
    """The exit dialog's Yes in a page goes back to the title (the page's own way of leaving), not
    to a blank page."""
    page.open(base + "?seed=7")
    page.run("set isRateNever bool true\nset isTrakingPermissionShown bool true")
    page.js("window.vernolia.synced()", await_promise=True)
    page.open(base + "?seed=7")
    page.wait_running("MainScreen")
    time.sleep(2)  # the title's entrance
    for kind in ("rawKeyDown", "keyUp"):
        page.call("Input.dispatchKeyEvent", type=kind, key="Escape", code="Escape", windowsVirtualKeyCode=27)
        time.sleep(0.1)
    time.sleep(0.5)
    # The dialog's Yes button, as the host lays it out over the canvas (pixels, y up).
    b = page.js("(() => { const r = document.getElementById('canvas').getBoundingClientRect();"
                " return [r.left, r.top, r.width, r.height]; })()")
    w, h = b[2], b[3]
    pw, ph = min(w * 0.84, 640), min(h * 0.5, 420)
    bh = max(44, ph * 0.14)
    x, y_up = w / 2 - pw / 4, (h - ph) / 2 + ph * 0.08 + bh / 2
    px, py = b[0] + x, b[1] + h - y_up
    page.call("Input.dispatchMouseEvent", type="mouseMoved", x=px, y=py)
    time.sleep(0.05)
    for kind in ("mousePressed", "mouseReleased"):
        page.call("Input.dispatchMouseEvent", type=kind, x=px, y=py, button="left", clickCount=1)
        time.sleep(0.1)
    page.wait_for("performance.getEntriesByType('navigation')[0].type === 'reload' && window.Module &&"
                  " Module.calledRun === true", PAGE_TIMEOUT_SEC)
    page.js("window.vernolia.ready", await_promise=True)
    page.wait_running("MainScreen")


def drag_keeps_the_clock(page, url):
    """A drag in the page moves its finger over the page's own frames: the game's clock is not
    fast-forwarded by the drag's length. (Last on this page: the finger stays down for a minute.)"""
    page.open(url)
    page.wait_running("MainScreen")
    before = page.dump()["time"]
    page.run("drag 700 40 700 40 60")
    after = page.dump()["time"]
    check(after - before < 2, f"a one-minute drag moved the game's clock {after - before:.1f} s at once")


def shaped_tab(browser, url, width, height, scale, mobile):
    """A tab of its own size and pixel density, opened on url."""
    tab = browser.new_tab("about:blank")
    tab.call("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=scale,
             mobile=mobile)
    tab.open(url)
    return tab


def canvas_box(tab):
    return tab.js("(() => { const c = document.getElementById('canvas'), r = c.getBoundingClientRect();"
                  " return {pxW: c.width, pxH: c.height, cssW: r.width, cssH: r.height,"
                  " pageW: innerWidth, pageH: innerHeight}; })()")


def screen_shapes(browser, folder):
    """The shape comes from the page: a phone gets the phone layout drawn at its device pixels, a
    wide screen the landscape design, both filling the page; ?window= keeps its shape on screen;
    flags a page cannot use are refused by name. (On an origin of its own: one game per browser.)"""
    server = Server(folder)
    base = f"http://127.0.0.1:{server.port}/index.html"
    try:
        phone = shaped_tab(browser, base + "?automation&seed=7", 390, 844, 3, True)
        d = phone.wait_running("MainScreen")
        b = canvas_box(phone)
        check(d["globals"]["isPhone"] is True, f"a phone page gets the phone layout: {b}")
        check(abs(b["pxW"] - 3 * b["cssW"]) <= 3 and abs(b["pxH"] - 3 * b["cssH"]) <= 3,
              f"a phone page is drawn at its device pixels: {b}")
        check(b["cssH"] >= 0.98 * b["pageH"] and b["cssW"] >= 0.98 * b["pageW"], f"the game fills the phone: {b}")
        browser.close_tab(phone)
        wide = shaped_tab(browser, base + "?automation&seed=7", 1920, 1080, 1, False)
        d = wide.wait_running("MainScreen")
        b = canvas_box(wide)
        check(d["root"]["w"] == 1024 and d["root"]["h"] == 768, f"a wide page gets the landscape design: {d['root']['w']}")
        check(b["cssW"] >= 0.98 * b["pageW"] and b["cssH"] >= 0.98 * b["pageH"], f"the game fills the wide page: {b}")
        wide.call("Emulation.setDeviceMetricsOverride", width=1000, height=1000, deviceScaleFactor=1, mobile=False)
        wide.wait_until("the view to follow the resize", lambda: canvas_box(wide)["cssW"] <= 1000)
        b = canvas_box(wide)
        check(abs(b["cssW"] / b["cssH"] - 1920 / 1080) < 0.01, f"a resize keeps the launch shape, letterboxed: {b}")
        for query, word in (("?seed=", "seed"), ("?save-dir=/x", "save-dir")):
            wide.call("Page.navigate", url=base + query)
            def refused():
                text = wide.js("document.body && document.body.innerText") or ""
                return "cannot start" in text and word in text
            wide.wait_until(f"{query} refused by name", refused)
        browser.close_tab(wide)
        small = shaped_tab(browser, base + "?automation&window=1x1", 600, 800, 1, False)
        b = canvas_box(small)
        check(abs(b["cssW"] - b["cssH"]) <= 1 and b["cssW"] >= 590, f"?window=1x1 keeps its square shape on screen: {b}")
        browser.close_tab(small)
    finally:
        server.close()


def installable(page, base, url):
    """An installable web game: a manifest with icons, a favicon, no zoom, pull-to-refresh or text
    selection on the game, engine log lines as information, and a second visit that starts with
    the network gone."""
    page.wait_running("MainScreen")
    def fetch(name):
        try:
            with urllib.request.urlopen(base.replace("index.html", name)) as r:
                return r.read()
        except urllib.error.URLError as e:
            raise Failure(f"{name}: {e}")
    manifest = json.loads(fetch("manifest.webmanifest"))
    sizes = sorted(i["sizes"] for i in manifest["icons"])
    check(sizes == ["192x192", "512x512"] and manifest["display"] in ("fullscreen", "standalone"),
          f"the manifest: {manifest}")
    favicon = page.js("(document.querySelector('link[rel=icon]') || {}).href || 'favicon.ico'").split("/")[-1]
    for name in [i["src"] for i in manifest["icons"]] + [favicon]:
        check(fetch(name)[:8] == b"\x89PNG\r\n\x1a\n", f"{name} is a picture")
    style = page.js("(() => { const s = getComputedStyle(document.body);"
                    " return [s.userSelect, s.overscrollBehaviorY, document.querySelector('meta[name=viewport]').content]; })()")
    check(style[0] == "none" and style[1] == "none" and "user-scalable=no" in style[2], f"no selection or zoom: {style}")
    engine_warnings = [w for w in page.warnings if w.startswith(("engine:", "host:", "game:", "render:"))]
    check(not engine_warnings, f"engine log lines are not warnings: {engine_warnings[:3]}")
    kept = page.js("Promise.race([navigator.serviceWorker.ready.then(() => true),"
                   " new Promise(r => setTimeout(() => r(false), 20000))])", await_promise=True)
    check(kept, "a service worker keeps the game's files")
    with network_offline(page):
        page.open(url)
        page.wait_running("MainScreen")


def touch_is_the_finger(page):
    """A finger on a touch screen is the one finger: a touch tap on Play reaches the activity map."""
    page.wait_running("MainScreen")
    time.sleep(2)  # the title's entrance
    page.touch_tap(*PLAY)
    page.wait_running("LevelScreen")


# The title's sparkle and sound switch (design points, portrait).
TITLE_SPARKLE = (514, 856)
TITLE_SOUND = (719, 369)


def label_texts(node):
    """Every label's text in a dump's subtree."""
    texts = [node["text"]] if node.get("type") == "Label" else []
    for child in node.get("children", []):
        texts += label_texts(child)
    return texts


def title_before_the_rest(browser, folder):
    """The title comes with only its own pack while the rest of the game's files is held back: it
    looks up nothing of the rest and shows no missing picture. Play then shows the loading screen
    waiting with the rest's progress, a failed fetch says so and is tried again, and once the rest
    comes the map follows by itself. (On an origin of its own, in a tab of its own: a first visit.)"""
    server = Server(folder)
    base = f"http://127.0.0.1:{server.port}/index.html"
    try:
        with urllib.request.urlopen(base.replace("index.html", "vernolia-packs.json")) as r:
            index = json.load(r)
    except urllib.error.URLError as e:
        server.close()
        raise Failure(f"the page has no index of its packs: {e}")
    rest_names = {f["filename"].split("/")[-1] for f in index["rest"]["index"]["files"]}
    page = browser.new_tab("about:blank")
    page.call("Fetch.enable", patterns=[{"urlPattern": "*vernolia-rest.data*", "requestStage": "Request"}])
    try:
        page.open(base + "?automation&seed=7", rest=False)
        held = page.next_paused()
        page.wait_running("MainScreen")
        time.sleep(2)  # the title's entrance
        for at in (TITLE_SPARKLE, TITLE_SOUND, TITLE_SOUND):
            page.tap(*at)
            time.sleep(1)
        check(page.js("window.vernolia.rest().arrived") is False, "the rest is still held back")
        looked_up = set(page.run("resources")[0].split("\n")) - {""}
        outside = sorted(looked_up & rest_names)
        check(not outside, f"the title looks up files of the rest: {outside}")
        missing = [t for t in page.console if "missing" in t or "not found" in t]
        check(not missing, f"the title misses files: {missing[:3]}")
        page.tap(*PLAY)
        page.wait_running("LoadingScreen")
        time.sleep(4)  # longer than the loading screen stays when everything is there
        d = page.dump()
        check(d["running"] == "LoadingScreen" and d["resources"]["arrived"] is False,
              f"leaving the title waits for the rest: {d['running']}, {d['resources']}")
        check("Loading 0 %" in label_texts(d["root"]), f"the waiting screen shows the progress: {label_texts(d['root'])}")
        page.call("Fetch.failRequest", requestId=held["requestId"], errorReason="InternetDisconnected")
        page.wait_until("the failure shown", lambda: "Download failed, trying again" in label_texts(page.dump()["root"]))
        retried = page.next_paused()
        page.call("Fetch.continueRequest", requestId=retried["requestId"])
        page.wait_running("LevelScreen")
        check(page.js("window.vernolia.rest().failures") == 1, "the failed fetch was tried once more")
    finally:
        browser.close_tab(page)
        server.close()


def progress_counts_the_program(browser, folder):
    """The page's percentage counts every byte that must come before the game starts, the program
    included: with the program's download held back it climbs with the title's files alone and
    never says 100 %; let go, the game starts. (On an origin of its own, in a tab of its own.)"""
    server = Server(folder)
    page = browser.new_tab("about:blank")
    page.call("Fetch.enable", patterns=[{"urlPattern": "*vernolia.wasm*", "requestStage": "Request"}])
    try:
        page.call("Page.navigate", url=f"http://127.0.0.1:{server.port}/index.html?automation")
        held = page.next_paused()
        said = set()
        end = time.monotonic() + 3
        while time.monotonic() < end:
            m = re.search(r"(\d+) %", page.js("document.getElementById('status').textContent") or "")
            if m:
                said.add(int(m.group(1)))
            time.sleep(STEP_SEC)
        check(said and 0 < max(said) < 100, f"with the program held back the page said {sorted(said)} %")
        page.call("Fetch.continueRequest", requestId=held["requestId"])
        page.wait_for("window.Module && Module.calledRun === true", PAGE_TIMEOUT_SEC)
        page.wait_running("MainScreen")
    finally:
        browser.close_tab(page)
        server.close()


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


# ---- the sounds as the page's mixer plays them

MUSIC_LOOPS = ("MainScreen.mp3", "CompetitionBGMusic.mp3")
MUSIC_LOOP_SEC = 24.0        # each music track's length: one pass of its loop
EFFECT_SEC = 1.2             # how much of each effect is heard
MOST_LEAD_MS = 5.0           # an effect sounds this soon after the call at the latest
SOUNDING = 10 ** (-40 / 20)  # an effect sounds from this level on (-40 dBFS)
NEAR_SILENCE = 10 ** (-60 / 20)  # music this quiet for MOST_QUIET_MS is a gap (-60 dBFS)
MOST_QUIET_MS = 1.0
JOIN_NEAR_MS = 2.0           # a click is a step this close to a join ...
JOIN_REACH_MS = 20.0         # ... larger than MOST_JOIN_STEP times the music's largest from there to here
MOST_JOIN_STEP = 2.0
LEAST_PASS_LIKENESS = 0.99   # each pass starts as the first did, a whole loop later
EFFECT_LOUDNESS_DB = -14.0   # the effects' mastered loudness, give or take EFFECT_LOUDNESS_REACH_DB
EFFECT_LOUDNESS_REACH_DB = 3.0
# The kitchen's cues, which must not sound alike.
KITCHEN_CUES = (("cooked", "food red.mp3"), ("burning", "L18_food burn.mp3"), ("served", "Sparkle105.mp3"))
MOST_CUE_LIKENESS = 0.5


def heard(page, lines, seconds):
    """The first channel of what the mixer hands the browser over the `seconds` after the lines run
    (nothing else runs in between): (rate in Hz, samples)."""
    r = page.js(f"(() => {{ window.vernolia.run({json.dumps(lines)});"
                f" return window.vernolia.audio({seconds}); }})()")
    samples = array.array("f")
    samples.frombytes(base64.b64decode(r["samples"]))
    return r["rateHz"], samples


def open_with_sound(page, url):
    """The page as a player's (with ?automation the game plays no sound), once its audio runs."""
    page.open(url)
    page.wait_running("MainScreen")
    page.wait_for("Module.SDL2 && Module.SDL2.audio && Module.SDL2.audio.currentOutputBuffer", PAGE_TIMEOUT_SEC)


def leading_silence_ms(samples, rate):
    at = next((i for i, v in enumerate(samples) if abs(v) >= SOUNDING), len(samples))
    return 1000.0 * at / rate


def momentary_loudness_db(samples, rate):
    """The loudest 100 ms, as the effects are mastered: RMS in dBFS."""
    window, hop = rate // 10, rate // 100
    squares = [v * v for v in samples]
    total = sum(squares[:window])
    best = total
    for at in range(hop, len(squares) - window + 1, hop):
        total += sum(squares[at - hop + window:at + window]) - sum(squares[at - hop:at])
        best = max(best, total)
    return 10 * math.log10(max(best / window, 1e-18))


def fft(x):
    n = len(x)
    if n == 1:
        return x
    even, odd = fft(x[0::2]), fft(x[1::2])
    turn = [cmath.exp(-2j * math.pi * k / n) * odd[k] for k in range(n // 2)]
    return [even[k] + turn[k] for k in range(n // 2)] + [even[k] - turn[k] for k in range(n // 2)]


def band_shares(samples, rate):
    """The share of the first second's energy in each half-octave band from 125 Hz up."""
    frame, bands = 2048, [0.0] * 14
    hann = [0.5 - 0.5 * math.cos(2 * math.pi * i / (frame - 1)) for i in range(frame)]
    for at in range(0, min(len(samples), rate) - frame + 1, frame // 2):
        spectrum = fft([samples[at + i] * hann[i] for i in range(frame)])
        for k in range(1, frame // 2):
            band = math.floor(2 * math.log2(k * rate / frame / 125.0))
            if 0 <= band < len(bands):
                bands[band] += abs(spectrum[k]) ** 2
    total = max(sum(bands), 1e-12)
    return [b / total for b in bands]


def likeness(a, b):
    return sum(x * y for x, y in zip(a, b)) / math.sqrt(max(sum(x * x for x in a) * sum(y * y for y in b), 1e-24))


def longest_quiet_run(samples, start):
    longest = run = 0
    for v in samples[start:]:
        run = run + 1 if abs(v) < NEAR_SILENCE else 0
        longest = max(longest, run)
    return longest


def largest_step(samples, start, end):
    return max((abs(samples[i] - samples[i - 1]) for i in range(max(start, 1), min(end, len(samples)))), default=0.0)


def effects_start_at_once(page, url):
    """Every effect the page's mixer plays sounds from the first buffer after the call on, at one
    loudness, and the kitchen's cooked, burning and served cues are told apart."""
    open_with_sound(page, url)
    names = sorted(n for n in page.js("Module.FS.readdir('/resources')") if n.endswith(".mp3") and n not in MUSIC_LOOPS)
    check(len(names) > 20, f"the page holds the effects: {names}")
    cues = dict((name, what) for what, name in KITCHEN_CUES)
    problems, loudness, shares = [], {}, {}
    for name in names:
        rate, samples = heard(page, f"sound stop\nsound effect {name}", EFFECT_SEC)
        lead, loudness[name] = leading_silence_ms(samples, rate), momentary_loudness_db(samples, rate)
        print(f"web: {name:30} lead {lead:5.1f} ms, loudness {loudness[name]:6.1f} dBFS", flush=True)
        if lead >= MOST_LEAD_MS:
            problems.append(f"{name} starts {lead:.1f} ms late")
        if abs(loudness[name] - EFFECT_LOUDNESS_DB) > EFFECT_LOUDNESS_REACH_DB:
            problems.append(f"{name} is at {loudness[name]:.1f} dBFS, not {EFFECT_LOUDNESS_DB:g} ± {EFFECT_LOUDNESS_REACH_DB:g}")
        if name in cues:
            shares[cues[name]] = band_shares(samples, rate)
    page.run("sound stop")
    print(f"web: effects' loudness spread {max(loudness.values()) - min(loudness.values()):.1f} dB", flush=True)
    for i, (what, _) in enumerate(KITCHEN_CUES):
        for other, _ in KITCHEN_CUES[i + 1:]:
            alike = likeness(shares[what], shares[other])
            print(f"web: the {what} and {other} cues: likeness {alike:.3f}", flush=True)
            if alike >= MOST_CUE_LIKENESS:
                problems.append(f"the {what} cue sounds like the {other} cue ({alike:.3f})")
    check(not problems, "; ".join(problems))
    for bad in ("-1", "1e9", "'a'"):
        try:
            page.js(f"window.vernolia.audio({bad})")
        except Failure as e:
            check("seconds of sound" in str(e), f"audio({bad}) is refused saying why: {e}")
        else:
            raise Failure(f"audio({bad}) was not refused")


def music_loops_seamlessly(page, url):
    """Each music track, looped by the page's mixer through two joins, starts at once and plays on
    with no run of near-silence; each pass starts a whole loop after the one before, and at each
    join no sample steps further than the music does around it."""
    open_with_sound(page, url)
    problems = []
    for name in MUSIC_LOOPS:
        rate, samples = heard(page, f"sound stop\nsound music {name}", 2 * MUSIC_LOOP_SEC + 1.5)
        page.run("sound stop")
        onset = next((i for i, v in enumerate(samples) if abs(v) >= NEAR_SILENCE), len(samples))
        onset_ms, quiet_ms = 1000.0 * onset / rate, 1000.0 * longest_quiet_run(samples, onset) / rate
        near, reach = int(JOIN_NEAR_MS * rate / 1000), int(JOIN_REACH_MS * rate / 1000)
        clicks, matches = [], []
        for k in (1, 2):
            join = onset + round(k * MUSIC_LOOP_SEC * rate)
            around = max(largest_step(samples, join - reach, join - near), largest_step(samples, join + near, join + reach))
            clicks.append(largest_step(samples, join - near, join + near) / max(around, 1e-9))
            matches.append(likeness(samples[join:join + rate // 10], samples[onset:onset + rate // 10]))
        print(f"web: {name}: onset {onset_ms:.1f} ms, longest near-silence {quiet_ms:.1f} ms,"
              f" the largest step at each join {', '.join(f'{c:.2f}' for c in clicks)} times the music's around it,"
              f" each pass's first 100 ms like the first's {', '.join(f'{m:.4f}' for m in matches)}", flush=True)
        if onset_ms >= MOST_LEAD_MS:
            problems.append(f"{name} starts {onset_ms:.1f} ms late")
        if quiet_ms >= MOST_QUIET_MS:
            problems.append(f"{name} falls silent for {quiet_ms:.1f} ms in its loop")
        if min(matches) < LEAST_PASS_LIKENESS:
            problems.append(f"{name}'s later passes do not start a whole loop after the first ({min(matches):.4f})")
        if max(clicks) > MOST_JOIN_STEP:
            problems.append(f"{name} clicks at its join: a step {max(clicks):.2f} times the music's around it")
    check(not problems, "; ".join(problems))


# What --figures measured, by name, for --json (bench/table.py reads it).
FIGURES = {}

# The whole download of the page as sent (gzipped, as the test's server and a web host send it).
# Before the pictures were shrunk it was 18.4 MB, with palette PNGs 12.0 MB.
MOST_DOWNLOAD_BYTES = 6_000_000
# The page's memory (its WebAssembly heap, which grows and never shrinks) after the six styling
# scenes: 159 MB while every picture kept its decoded pixels.
MOST_HEAP_BYTES = 64 * 2**20
# Chromium's figure for 50 Mbit/s, in bytes a second.
FIFTY_MBIT_BYTES_PER_SEC = 50e6 / 8


def downloaded_bytes(page):
    """What the page's load took over the network, headers included (bytes)."""
    return page.js("performance.getEntriesByType('navigation').concat(performance.getEntriesByType('resource'))"
                   ".reduce((sum, e) => sum + e.transferSize, 0)")


@contextlib.contextmanager
def nothing_kept(page):
    """Every file from the network: neither the browser's cache nor the page's service worker
    (which would answer a load after the first) serves one."""
    page.call("Network.enable")
    page.call("Network.setCacheDisabled", cacheDisabled=True)
    page.call("Network.setBypassServiceWorker", bypass=True)
    try:
        yield
    finally:
        page.call("Network.setBypassServiceWorker", bypass=False)
        page.call("Network.setCacheDisabled", cacheDisabled=False)


def download_is_small(page, url):
    with nothing_kept(page):
        page.open(url)
        page.wait_for("window.vernolia.firstFrameMs > 0", PAGE_TIMEOUT_SEC)
        page.wait_for("window.vernolia.rest().arrived", PAGE_TIMEOUT_SEC)  # every pack counted
        sent = downloaded_bytes(page)
    check(0 < sent <= MOST_DOWNLOAD_BYTES, f"the page downloads {sent / 1e6:.1f} MB, at most {MOST_DOWNLOAD_BYTES / 1e6:g} MB")


def load_figures(page, base, build=""):
    """The download and the first frame, on the loopback and at 50 Mbit/s, nothing cached (neither
    by the browser nor by the service worker), and when the rest of the files had come (a build that
    fetches everything before it starts has no rest). `build` names another build in the figures."""
    with nothing_kept(page):
        # One visit first, so that every build is measured with its program compiled once before.
        page.call("Page.navigate", url=base)
        page.wait_for("window.vernolia && window.vernolia.firstFrameMs > 0", PAGE_TIMEOUT_SEC)
        for name, throughput in (("loopback", -1), ("50 Mbit/s", FIFTY_MBIT_BYTES_PER_SEC)):
            emulate_network(page, bytes_per_sec=throughput)
            page.call("Page.navigate", url=base)
            page.wait_for("window.vernolia && window.vernolia.firstFrameMs > 0", PAGE_TIMEOUT_SEC)
            first_ms = page.js("window.vernolia.firstFrameMs")
            split = page.js("typeof window.vernolia.rest === 'function'")
            if split:
                page.wait_for("window.vernolia.rest().arrived", PAGE_TIMEOUT_SEC)
            rest_ms = page.js("window.vernolia.rest().arrivedMs") if split else first_ms
            sent = downloaded_bytes(page)
            FIGURES[f"{build}download bytes, {name}"] = sent
            FIGURES[f"{build}first frame ms, {name}"] = first_ms
            FIGURES[f"{build}everything arrived ms, {name}"] = rest_ms
            print(f"{build}load, {name}: {sent / 1e6:.2f} MB downloaded, first frame {first_ms:.0f} ms, every file"
                  f" there {rest_ms:.0f} ms after navigation began")
        emulate_network(page)


def play_lines(page, lines):
    """Script lines on the page's own clock: each `wait S` waits S seconds of real time."""
    pending = []
    for line in lines:
        line = line.strip()
        if not line or line.startswith("#") or line.startswith("stats"):
            continue
        if line.startswith("wait "):
            if pending:
                page.run("\n".join(pending))
                pending = []
            time.sleep(float(line.split()[1]))
        else:
            pending.append(line)
    if pending:
        page.run("\n".join(pending))


# The play-through's lines up to the end of the styling scenes (makeup, dress-up, garland,
# ornaments, groom and photo shoot with its contest).
STYLING_END = "# the stage's menu button"


def styled_heap_bytes(page, url):
    """The heap after the play-through's styling scenes, from a fresh page."""
    page.open(url)
    page.wait_running("MainScreen")
    with open(os.path.join(ROOT, "bench", "playthrough.txt")) as f:
        lines = f.read().split(STYLING_END)[0].splitlines()
    play_lines(page, lines)
    return page.js("Module.HEAP8.length")


def heap_after_styling(page, url):
    heap = styled_heap_bytes(page, url)
    FIGURES["heap bytes after styling"] = heap
    print(f"heap after the six styling scenes: {heap / 2**20:.0f} MB (running {page.dump()['running']})")


def heap_stays_small(page, url):
    heap = styled_heap_bytes(page, url)
    check(page.dump()["running"] != "MainScreen", "the styling scenes did not play")
    check(heap <= MOST_HEAP_BYTES,
          f"the heap is {heap / 2**20:.0f} MB after the six styling scenes, at most {MOST_HEAP_BYTES / 2**20:g} MB")


def figures(page, base, seconds, baseline=None):
    """Load time and frame times: the title as a player opens the page, then the makeup studio and
    the kitchen. With a baseline build folder, its load figures first, in the same run."""
    if baseline:
        server = Server(baseline)
        try:
            load_figures(page, f"http://127.0.0.1:{server.port}/index.html", "baseline ")
        finally:
            server.close()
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
    load_figures(page, base)
    heap_after_styling(page, base + "?automation&seed=7")
    play_through(page, base + "?automation&seed=7")
    report_frames(page, "makeup studio", seconds)
    to_kitchen(page, base + "?automation&seed=7")
    report_frames(page, "kitchen", seconds)


# From the title to the first cooking level: the activity map's cooking card, its Play area, then
# the level map's first button.
MAP_COOKING = (666, 700)
COOKING_PLAY = (448, 450)
COOKING_LEVEL_1 = (80, 762)


def to_kitchen(page, url):
    """The kitchen of the first level with every tutorial seen, so that it plays on its own; the
    title of the next visit offers no rating."""
    page.run("\n".join(["set isRateNever bool true"] + [f"set isDemoPlay_{n} bool true" for n in range(5)]))
    page.js("window.vernolia.synced()", await_promise=True)
    page.open(url)
    title_to_map(page)
    page.tap(*MAP_COOKING)
    time.sleep(1.2)
    page.tap(*COOKING_PLAY)
    page.wait_running("LevelScreen_Cooking")
    time.sleep(2)
    page.tap(*COOKING_LEVEL_1)
    page.wait_running("CookingServing")


# Numbers of the scene may differ this much between the page's maths library and the native one.
POSITION_TOLERANCE = 0.01


def first_difference(live, replayed, tolerance, path="the top"):
    """Where two JSON values first differ, None when equal (numbers within the tolerance)."""
    if isinstance(live, bool) or isinstance(replayed, bool) or not isinstance(live, (int, float)) \
            or not isinstance(replayed, (int, float)):
        if type(live) is not type(replayed):
            return f"{path}: {live!r} against {replayed!r}"
    else:
        return None if abs(live - replayed) <= tolerance else f"{path}: {live!r} against {replayed!r}"
    if isinstance(live, dict):
        if live.keys() != replayed.keys():
            return f"{path}: keys {sorted(live.keys() ^ replayed.keys())} differ"
        for k in live:
            d = first_difference(live[k], replayed[k], tolerance, f"{path}.{k}")
            if d:
                return d
        return None
    if isinstance(live, list):
        if len(live) != len(replayed):
            return f"{path}: {len(live)} entries against {len(replayed)}"
        for i, (a, b) in enumerate(zip(live, replayed)):
            d = first_difference(a, b, tolerance, f"{path}[{i}]")
            if d:
                return d
        return None
    return None if live == replayed else f"{path}: {live!r} against {replayed!r}"


def replay_within_tolerance(native, rec, folder):
    """Plays the recording's script natively on a copy of its store and compares the end with the
    page's: the store exactly, the scene's numbers within POSITION_TOLERANCE."""
    words = next(l for l in open(os.path.join(rec, "play.txt")) if l.startswith("recording ")).split()
    save = os.path.join(folder, "replay-save")
    os.makedirs(save)
    for name in ("settings.sqlite", "settings.sqlite-wal"):
        if os.path.exists(os.path.join(rec, name)):
            shutil.copy(os.path.join(rec, name), save)
    script = os.path.join(folder, "replay.txt")
    dump, store = os.path.join(folder, "replay-dump.json"), os.path.join(folder, "replay-settings.json")
    with open(script, "w") as f:
        f.write(open(os.path.join(rec, "play.txt")).read() + f"\ndump {dump}\nsettings {store}\n")
    # recording VERSION window WxH design ORIENTATION seed N online|offline host|no-host
    flags = [f"--{w}" for w in words[8:10] if w in ("offline", "no-host")]
    r = subprocess.run([native, "--headless", "--script", script, "--save-dir", save, "--window", words[3],
                        "--seed", words[7]] + flags, capture_output=True, text=True, timeout=120)
    check(r.returncode == 0, f"the page's recording does not play natively: {r.stderr[-500:]}")
    live_store = json.load(open(os.path.join(rec, "end-settings.json")))
    check(json.load(open(store)) == live_store, "the native replay's store differs from the page's")
    d = first_difference(json.load(open(os.path.join(rec, "end-dump.json"))), json.load(open(dump)),
                         POSITION_TOLERANCE)
    check(d is None, f"the native replay's scene differs from the page's beyond {POSITION_TOLERANCE}: {d}")


def page_recording_replays_natively(page, base, folder):
    """A play recorded in the page (?record) with real pointer input on the page's own clock,
    saved by window.vernolia.report, replays headless in the native build to the same store and
    scene: exactly, or with the scene's numbers within POSITION_TOLERANCE (it says which)."""
    page.open(base + "?automation")
    page.run("set isRateNever bool true")  # the title of the next visit offers no rating
    page.js("window.vernolia.synced()", await_promise=True)
    page.open(base + "?automation&record")
    title_to_map(page)
    page.tap(*MAP_MAKEUP)
    time.sleep(1.5)
    page.tap(*MAKEUP_LEVEL)
    page.wait_running("MakeupView")
    time.sleep(3)  # the studio's entrance
    page.tap(*PANEL_TOOL)
    time.sleep(1.2)
    page.tap(*PANEL_ITEM)
    time.sleep(1.0)
    report = page.js("window.vernolia.report()")
    rec = os.path.join(folder, "page-recording")
    os.makedirs(rec)
    for name, data in report["files"].items():
        with open(os.path.join(rec, name), "wb") as f:
            f.write(base64.b64decode(data))
    play = open(os.path.join(rec, "play.txt")).read()
    check("\ndown " in play and play.count("\nframe ") > 100, "the page's recording holds its taps and frames")
    native = os.path.join(ROOT, "build", "vernolia")
    check(os.path.exists(native), f"{native} is missing: build natively first (make build)")
    r = subprocess.run([native, "--headless", "--replay", rec], capture_output=True, text=True, timeout=120)
    if r.returncode == 0:
        print("web: the page's recording replays natively to the same scene and store, exactly", flush=True)
        return
    replay_within_tolerance(native, rec, folder)
    print(f"web: the page's recording replays natively: the same store, the scene within {POSITION_TOLERANCE}"
          f" ({r.stderr.strip()})", flush=True)


def report_frames(page, name, seconds):
    page.js("window.vernolia.recordFrames(true)")
    time.sleep(seconds)
    r = page.js("window.vernolia.recordFrames(false)")
    work, gaps = sorted(r["workMs"]), sorted(r["gapMs"])
    FIGURES[f"p99 frame interval ms, {name}"] = gaps[int(0.99 * len(gaps))]
    print(f"{name}: {len(work)} frames in {seconds:g} s; work per frame median {statistics.median(work):.2f} ms,"
          f" 95th percentile {work[int(0.95 * len(work))]:.2f} ms; frame interval median {statistics.median(gaps):.2f} ms,"
          f" 99th percentile {gaps[int(0.99 * len(gaps))]:.2f} ms")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--dir", default=os.path.join(ROOT, "build-web"))
    ap.add_argument("--figures", action="store_true", help="print load and frame figures")
    ap.add_argument("--seconds", type=float, default=10.0)
    ap.add_argument("--json", help="with --figures: also write the figures to this file as JSON")
    ap.add_argument("--only", action="append", help="run only this check (again for more)")
    ap.add_argument("--baseline", help="with --figures: another build folder whose load figures come first")
    args = ap.parse_args()
    check_build(args.dir)
    server = Server(args.dir)
    browser = Browser()
    passed = failed = 0
    downloads = tempfile.mkdtemp(prefix="vernolia-downloads-")
    try:
        page = browser.page()
        base = f"http://127.0.0.1:{server.port}/index.html"
        if args.figures:
            figures(page, base, args.seconds, args.baseline)
            if args.json:
                with open(args.json, "w") as f:
                    json.dump(FIGURES, f)
            return 0
        url = base + "?automation&seed=7"
        origin = f"http://127.0.0.1:{server.port}"
        pages = {"page": page}
        for name, step in (("download-is-small", lambda p: download_is_small(p, url)),
                           ("heap-stays-small", lambda p: heap_stays_small(p, url)),
                           ("title-before-the-rest", lambda p: title_before_the_rest(browser, args.dir)),
                           ("progress-counts-the-program", lambda p: progress_counts_the_program(browser, args.dir)),
                           ("play-through", lambda p: play_through(p, url)),
                           ("automation-contract", automation_contract),
                           ("online-is-connectivity", online_is_connectivity),
                           ("hidden-is-background", hidden_is_background),
                           ("reload-keeps-progress", lambda p: reload_keeps_progress(p, url)),
                           ("share-downloads", lambda p: share_downloads(p, browser.session(), downloads)),
                           ("damaged-store-set-aside", lambda p: damaged_store_set_aside(p, url)),
                           ("touch-is-the-finger", touch_is_the_finger),
                           ("escape-is-back", escape_is_back),
                           ("installable", lambda p: installable(p, base, url)),
                           ("saves-stay-small", saves_stay_small),
                           ("cleared-storage-keeps-saving",
                            lambda p: cleared_storage_keeps_saving(p, origin, url)),
                           ("long-text-is-refused", long_text_is_refused),
                           ("two-tabs-one-game", lambda p: two_tabs_one_game(pages, browser, url)),
                           ("leaving-returns-to-title", lambda p: leaving_returns_to_title(p, base)),
                           ("page-recording-replays-natively",
                            lambda p: page_recording_replays_natively(p, base, downloads)),
                           ("drag-keeps-the-clock", lambda p: drag_keeps_the_clock(p, url)),
                           ("effects-start-at-once", lambda p: effects_start_at_once(p, base + "?seed=7")),
                           ("music-loops-seamlessly", lambda p: music_loops_seamlessly(p, base + "?seed=7")),
                           ("screen-shapes", lambda p: screen_shapes(browser, args.dir))):
            if args.only and name not in args.only:
                continue
            try:
                step(pages["page"])
                passed += 1
                print(f"web: {name}: ok", flush=True)
            except Failure as e:
                failed += 1
                print(f"web: {name}: FAILED: {e}", flush=True)
    finally:
        browser.close()
        server.close()
        shutil.rmtree(downloads, ignore_errors=True)
    print(f"web: {passed} passed, {failed} failed")
    return 1 if failed else 0


def check_build(folder):
    for f in ("index.html", "page.js", "vernolia.js", "vernolia.wasm", "vernolia-packs.json", "vernolia-title.data",
              "vernolia-rest.data"):
        if not os.path.exists(os.path.join(folder, f)):
            raise SystemExit(f"web: {folder}/{f} is missing: run `make web`")


if __name__ == "__main__":
    sys.exit(main())
