"""The table of `make bench`: measures each figure, then prints it beside its goal and anchor.

Rows for scenes are data: one automation script per scene in bench/scenes/ (its lines up to the
first `stats` bring the scene to its busiest moment, the lines up to the second are that moment).
Add a file there and every per-scene row gets it.
"""
import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
BIN = ROOT / "build" / "vernolia"
BENCH = ROOT / "build" / "bench"
SCENES = sorted((ROOT / "bench" / "scenes").glob("*.txt"))
PLAYTHROUGH = ROOT / "bench" / "playthrough.txt"
FRAME_MS = 1000.0 / 60.0

rows = []  # (figure, measured, goal, anchor, ok)


def row(figure, measured, goal, anchor, ok):
    rows.append((figure, measured, goal, anchor, "yes" if ok else "NO"))


def cold_start(tmp, runs):
    """Process start to the first frame of the loading screen: the echo after one frame."""
    times = []
    for i in range(runs):
        start = time.perf_counter()
        p = subprocess.Popen([str(BIN), "--headless", "--script", "-", "--seed", "1", "--save-dir",
                              str(tmp / f"cold{i}")], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        p.stdin.write("wait 0.0167\necho first-frame\n")
        p.stdin.flush()
        line = p.stdout.readline()
        times.append((time.perf_counter() - start) * 1000.0)
        p.stdin.close()
        p.wait()
        if line.strip() != "first-frame":
            sys.exit("bench: the cold start run printed nothing")
    ms = statistics.median(times)
    row("cold start, first launch to the loading screen's first frame (median of %d)" % runs, "%.1f ms" % ms,
        "≤ 50 ms", "phone launch target 400 ms; 'excessive' 5 s", ms <= 50)


def google_bench(name, filt, reps):
    """The median of `reps` runs of one benchmark: one run on a shared machine can read a third high."""
    out = subprocess.run([str(BENCH / name), "--benchmark_filter=" + filt, "--benchmark_format=json",
                          "--benchmark_repetitions=%d" % reps, "--benchmark_report_aggregates_only=true"],
                         capture_output=True, text=True, check=True, env=dict(os.environ, SDL_VIDEODRIVER="dummy"))
    runs = json.loads(out.stdout)["benchmarks"]
    return next(b for b in runs if b.get("aggregate_name", "median") == "median")


def actions(reps):
    b = google_bench("bench_actions", "BM_ActionsFrame$", reps)
    ms = b["real_time"]
    row("actions: 10,000 nodes running eased sequences, one frame (median of %d runs)" % reps,
        "%.3f ms (%.0f ns an action)" %
        (ms, b["ns_per_action"] * 1e9), "≤ 0.25 ms", "tween libraries: microseconds a tween", ms <= 0.25)


def store(reps):
    b = google_bench("bench_store", "BM_Store300SetFlush", reps)
    ms = b["real_time"]
    row("store: the first launch's 300 set+flush pairs (median of %d runs)" % reps, "%.2f ms" % ms, "≤ 10 ms",
        "rename-and-sync-per-write store: 70 ms", ms <= 10)


def scene_bench(mode, scene, prefix=()):
    out = subprocess.run([*prefix, str(BENCH / "bench_scenes"), mode, str(scene)], capture_output=True, text=True)
    if out.returncode != 0:
        print("bench: %s %s failed: %s" % (mode, scene.stem, out.stderr.strip()), file=sys.stderr)
        return None
    return json.loads(out.stdout.strip().splitlines()[-1])


def per_scene(window_prefix):
    for scene in SCENES:
        name = scene.stem.split("-", 1)[1]
        logic = scene_bench("logic", scene)
        if logic:
            med, worst = logic["logic"]["median_ms"], logic["logic"]["max_ms"]
            row("logic of a frame: %s (median; longest)" % name, "%.4f ms; %.3f ms" % (med, worst), "≤ 0.5 ms",
                "5 % of the 10.8 ms a mobile game spends of a 60 Hz frame", med <= 0.5)
        soft = scene_bench("software", scene)
        if soft:
            ratio = soft["draw"]["median_ms"] / soft["plain"]["median_ms"]
            row("drawing, software 768×1024: %s (engine / plain SDL loop)" % name, "%.2f ms / %.2f ms = %.2f×" %
                (soft["draw"]["median_ms"], soft["plain"]["median_ms"], ratio), "≤ 1.0×",
                "a plain loop of one SDL call per quad", ratio <= 1.0)
    if window_prefix is None:
        return
    for scene in SCENES:
        name = scene.stem.split("-", 1)[1]
        win = scene_bench("window", scene, window_prefix)
        if not win:
            continue
        f, d, p = win["frame"], win["draw"], win["plain"]
        ratio = d["median_ms"] / p["median_ms"]
        row("window frame, %s 768×1024: %s (median / p99 / longest; engine ÷ plain)" % (win["renderer"], name),
            "%.1f / %.1f / %.1f ms; %.2f×" % (f["median_ms"], f["p99_ms"], f["max_ms"], ratio),
            "≤ 1.25×; p99 ≤ 16.7 ms", "a plain SDL loop on the same renderer: %.1f ms median" % p["median_ms"],
            ratio <= 1.25 and f["p99_ms"] <= FRAME_MS)


def rss_kb(pid):
    for line in Path("/proc/%d/status" % pid).read_text().splitlines():
        if line.startswith("VmRSS:"):
            return int(line.split()[1])
    return 0


def playthrough(tmp):
    script = PLAYTHROUGH.read_text().replace("{dir}", str(tmp))
    start = time.perf_counter()
    p = subprocess.Popen([str(BIN), "--headless", "--script", "-", "--seed", "1", "--save-dir", str(tmp / "play")],
                         stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, text=True)
    p.stdin.write(script)
    p.stdin.close()
    _, status, usage = os.wait4(p.pid, 0)  # this process's own peak, not the largest child's so far
    p.returncode = os.waitstatus_to_exitcode(status)
    wall = time.perf_counter() - start
    if p.returncode != 0:
        sys.exit("bench: the play-through failed")
    peak_mb = usage.ru_maxrss / 1024.0
    stats = json.loads((tmp / "playthrough.json").read_text())
    longest = stats["max_ms"]
    row("longest frame of the play-through, headless without drawing", "%.1f ms" % longest, "≤ 33 ms",
        "two frames at 60 Hz", longest <= 33)
    row("peak memory (resident set) over the play-through", "%.0f MB" % peak_mb, "≤ 100 MB",
        "a low-end phone game: 150 MB", peak_mb <= 100)
    speed = stats["frames"] / 60.0 / wall
    row("play-through speed headless, as a multiple of real time (%d virtual s)" % (stats["frames"] // 60),
        "%.0f×" % speed, "≥ 1000×", "bot soaks in the industry: 10–15×", speed >= 1000)


def soak(tmp):
    """Resident set after the play-through, then after one more virtual hour on the title screen."""
    p = subprocess.Popen([str(BIN), "--headless", "--script", "-", "--seed", "1", "--save-dir", str(tmp / "soak")],
                         stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def at(lines):
        p.stdin.write(lines + "\necho mark\n")
        p.stdin.flush()
        while p.stdout.readline().strip() != "mark":
            pass
        return rss_kb(p.pid)

    at(PLAYTHROUGH.read_text().replace("{dir}", str(tmp)) + "wait 60")
    first = at("wait 60")
    last = at("wait 3600")
    p.stdin.close()
    p.wait()
    growth = (last - first) / 1024.0
    row("memory growth over one virtual hour of soak (title screen)", "%.2f MB" % growth, "< 1 MB",
        "", growth < 1)


# The page's rows: (figure in the --figures JSON, what the row says, unit divisor, unit, goal, anchor).
PAGE_ROWS = (
    ("download bytes, loopback", "page: the whole download as sent, gzipped", 1e6, "MB", 6.0,
     "18.4 MB before the pictures were shrunk"),
    ("first frame ms, loopback", "page: first frame on the loopback", 1000.0, "s", 0.5, "a page's first paint: 1 s"),
    ("first frame ms, 50 Mbit/s", "page: first frame at 50 Mbit/s", 1000.0, "s", 1.5, "3.8 s before the pictures were shrunk"),
    ("everything arrived ms, 50 Mbit/s", "page: every file there at 50 Mbit/s (the rest while the title shows)",
     1000.0, "s", 4.0, "the launch's loading screen and the title's entrance: 3 s"),
    ("heap bytes after styling", "page: wasm heap after the six styling scenes", 2**20, "MB", 64.0,
     "159 MB before (the same scenes)"),
    ("p99 frame interval ms, title", "page: p99 frame interval, title", 1.0, "ms", 17.7, "60 Hz: 16.7 ms"),
    ("p99 frame interval ms, makeup studio", "page: p99 frame interval, makeup studio", 1.0, "ms", 17.7,
     "60 Hz: 16.7 ms"),
    ("p99 frame interval ms, kitchen", "page: p99 frame interval, kitchen", 1.0, "ms", 17.7, "60 Hz: 16.7 ms"),
)


def page(tmp):
    """The web build in headless Chromium (tests/web/browser_test.py --figures), when build-web/ is there."""
    if not (ROOT / "build-web" / "vernolia-packs.json").exists() or not shutil.which("chromium"):
        print("bench: no build-web/ (make web) or no chromium; the page rows are skipped", file=sys.stderr)
        return
    out = tmp / "page.json"
    subprocess.run(["/usr/bin/python3", str(ROOT / "tests" / "web" / "browser_test.py"), "--figures", "--seconds", "10",
                    "--json", str(out)], check=True, stdout=subprocess.DEVNULL)
    figures = json.loads(out.read_text())
    for key, figure, divisor, unit, goal, anchor in PAGE_ROWS:
        value = figures[key] / divisor
        row(figure, "%.2f %s" % (value, unit), "≤ %g %s" % (goal, unit), anchor, value <= goal)


def print_table():
    head = ("figure", "measured", "goal", "anchor", "met")
    widths = [max(len(r[i]) for r in rows + [head]) for i in range(5)]
    line = lambda r: "| " + " | ".join(r[i].ljust(widths[i]) for i in range(5)) + " |"
    print(line(head))
    print("|" + "|".join("-" * (w + 2) for w in widths) + "|")
    for r in rows:
        print(line(r))
    print("\n%d cores (os.cpu_count), load average %.1f at the end" % (os.cpu_count(), os.getloadavg()[0]))


def window_prefix():
    """How to reach a display: the one there is, else a virtual one; None when neither."""
    if os.environ.get("DISPLAY"):
        return []
    if shutil.which("xvfb-run"):
        return ["xvfb-run", "-a", "-s", "-screen 0 1280x1100x24"]
    print("bench: no display and no xvfb-run (scripts/setup bench installs it); the window rows are skipped",
          file=sys.stderr)
    return None


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--quick", action="store_true", help="fewer repetitions: a look, not figures to report")
    args = ap.parse_args()
    with tempfile.TemporaryDirectory(prefix="vernolia-bench-") as t:
        tmp = Path(t)
        cold_start(tmp, 5 if args.quick else 21)
        actions(1 if args.quick else 5)
        store(1 if args.quick else 5)
        per_scene(window_prefix())
        playthrough(tmp)
        soak(tmp)
        page(tmp)
    print_table()


if __name__ == "__main__":
    main()
