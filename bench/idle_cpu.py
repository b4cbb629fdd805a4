#!/usr/bin/env python3
"""Boss-key figures of Pellorin, with the window hidden in the tray and a watch active:

1. processor use over IDLE_SECONDS seconds (default 60), from /proc: the utime and stime ticks of
   the program and every process it started (the web engine's helpers), as a percentage of
   one core;
2. the time from the hotkey press (Ctrl+Alt+A, sent through XTEST) to the window being
   mapped again (its MapNotify), over RUNS presses (default 10): median, min and max.

The program runs from a fresh copy of the executable with private per-user folders; its
start page is a closed port on 127.0.0.1, so nothing loads and nothing leaves the machine.
The toolbox panel opens at start; the capture box is found on the screen by its colour.

    bench/idle_cpu.sh [path/to/Pellorin]      (needs DISPLAY with openbox and trayer)
"""
import ctypes
import ctypes.util
import os
import select
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

# The program starts for root only when told to run without the web engine's sandbox.
ROOT_SWITCHES = ["--no-sandbox"] if os.geteuid() == 0 else []

SECONDS = int(os.environ.get("IDLE_SECONDS", "60"))
RUNS = int(os.environ.get("RUNS", "10"))
CAPTURE_BOX = (192, 192, 255)
SETTLE = 5.0
CLK_TCK = os.sysconf("SC_CLK_TCK")


def run(*args):
    return subprocess.run(args, capture_output=True, text=True).stdout.strip()


def forum_list():
    lines = ["Home", "http://127.0.0.1:9/"]
    for _ in range(51):
        lines += ["", "http://"]
    lines += ["", "1", "0", "0", "1", ""]  # Text3(52), (51) open toolbox, 53, 54, (55) lock, Text4
    return ("\r\n".join(lines) + "\r\n").encode()


def process_tree(root):
    parents = {}
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open(f"/proc/{entry}/stat") as f:
                    stat = f.read()
            except OSError:
                continue
            parents[int(entry)] = int(stat[stat.rindex(")") + 2:].split()[1])
    tree, frontier = {root}, [root]
    while frontier:
        children = [p for p, parent in parents.items() if parent in frontier]
        tree.update(children)
        frontier = children
    return tree


def ticks(pid):
    try:
        with open(f"/proc/{pid}/stat") as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return int(fields[11]) + int(fields[12])  # utime, stime (fields 14 and 15)
    except OSError:
        return None


def window_of(pid, deadline=60):
    end = time.time() + deadline
    while time.time() < end:
        ids = run("xdotool", "search", "--all", "--onlyvisible", "--pid", str(pid),
                  "--name", "^Pellorin$")
        if ids:
            return ids.splitlines()[-1]
        time.sleep(0.05)
    sys.exit("the main window did not appear")


def viewable(window):
    return "IsViewable" in run("xwininfo", "-id", window)


def wait_until(condition, deadline=15):
    end = time.time() + deadline
    while time.time() < end:
        if condition():
            return True
        time.sleep(0.05)
    return False


def find_colour(rgb):
    shot = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], capture_output=True).stdout
    # Binary PPM: "P6", width, height, maximum, then RGB triples.
    parts, offset = [], 0
    while len(parts) < 4:
        while shot[offset:offset + 1].isspace():
            offset += 1
        end = offset
        while not shot[end:end + 1].isspace():
            end += 1
        parts.append(shot[offset:end])
        offset = end
    width, height = int(parts[1]), int(parts[2])
    pixels = shot[offset + 1:]
    wanted = bytes(rgb)
    xs, ys = [], []
    for y in range(height):
        row = pixels[y * width * 3:(y + 1) * width * 3]
        x = row.find(wanted * 20)
        while x != -1 and x % 3:
            x = row.find(wanted * 20, x + 1)
        if x != -1:
            xs.append(x // 3)
            ys.append(y)
    if not xs:
        sys.exit("the capture box is not on the screen")
    return min(xs) + 40, (min(ys) + max(ys)) // 2


class X:
    """Just enough Xlib and XTEST to press keys and wait for a window's MapNotify."""
    STRUCTURE_NOTIFY_MASK = 1 << 17
    MAP_NOTIFY = 19

    def __init__(self):
        self.lib = ctypes.CDLL(ctypes.util.find_library("X11"))
        self.xtst = ctypes.CDLL(ctypes.util.find_library("Xtst") or "libXtst.so.6")
        self.lib.XOpenDisplay.restype = ctypes.c_void_p
        self.lib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.display = self.lib.XOpenDisplay(None)
        for name, args in {
            "XSelectInput": [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long],
            "XFlush": [ctypes.c_void_p], "XPending": [ctypes.c_void_p],
            "XConnectionNumber": [ctypes.c_void_p],
            "XNextEvent": [ctypes.c_void_p, ctypes.c_void_p],
            "XKeysymToKeycode": [ctypes.c_void_p, ctypes.c_ulong],
            "XStringToKeysym": [ctypes.c_char_p],
        }.items():
            getattr(self.lib, name).argtypes = args
        self.lib.XStringToKeysym.restype = ctypes.c_ulong
        self.xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                                ctypes.c_ulong]

    def keycode(self, name):
        return self.lib.XKeysymToKeycode(self.display, self.lib.XStringToKeysym(name.encode()))

    def press_combination(self, names):
        codes = [self.keycode(n) for n in names]
        for code in codes:
            self.xtst.XTestFakeKeyEvent(self.display, code, True, 0)
        for code in reversed(codes):
            self.xtst.XTestFakeKeyEvent(self.display, code, False, 0)
        self.lib.XFlush(self.display)

    def watch(self, window):
        self.lib.XSelectInput(self.display, int(window), self.STRUCTURE_NOTIFY_MASK)
        self.lib.XFlush(self.display)

    def wait_for_map(self, timeout=10):
        event = ctypes.create_string_buffer(192)
        end = time.perf_counter() + timeout
        fd = self.lib.XConnectionNumber(self.display)
        while time.perf_counter() < end:
            while self.lib.XPending(self.display):
                self.lib.XNextEvent(self.display, event)
                if ctypes.c_int.from_buffer(event).value == self.MAP_NOTIFY:
                    return time.perf_counter()
            select.select([fd], [], [], 0.05)
        return None


def main():
    exe = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "build", "Pellorin")
    if not os.environ.get("DISPLAY"):
        sys.exit("DISPLAY is not set: start scripts/xsession.sh first")
    work = tempfile.mkdtemp(prefix="pellorin-idle-")
    env = dict(os.environ)
    for name in ("XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"):
        path = os.path.join(work, "home", name.lower())
        os.makedirs(path, mode=0o700)
        env[name] = path
    os.makedirs(os.path.join(work, "bin"))
    program = os.path.join(work, "bin", "Pellorin")
    shutil.copy(exe, program)
    with open(os.path.join(work, "bin", "web.ini"), "wb") as f:
        f.write(forum_list())

    process = subprocess.Popen([program, *ROOT_SWITCHES], env=env, cwd=work, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        window = window_of(process.pid)
        time.sleep(SETTLE)
        x, y = find_colour(CAPTURE_BOX)
        run("xdotool", "mousemove", str(x), str(y), "click", "1")
        time.sleep(0.3)
        run("xdotool", "key", "ctrl+alt+a")
        time.sleep(0.3)
        run("xdotool", "mousemove", "5", "5")

        def hide():
            run("xdotool", "windowminimize", window)
            if not wait_until(lambda: not viewable(window)):
                sys.exit("the window did not hide")

        hide()
        time.sleep(SETTLE)
        tree = process_tree(process.pid)
        before = {pid: ticks(pid) for pid in tree}
        started = time.time()
        time.sleep(SECONDS)
        elapsed = time.time() - started
        after = {pid: ticks(pid) for pid in tree}
        used = {pid: after[pid] - before[pid] for pid in tree
                if before[pid] is not None and after[pid] is not None}
        total = sum(used.values())
        print(f"hidden with a watch active, {elapsed:.1f} s, {len(used)} processes:")
        print(f"  processor use: {total} ticks = {100.0 * total / CLK_TCK / elapsed:.3f} % "
              f"of one core")
        for pid, spent in sorted(used.items(), key=lambda item: -item[1]):
            with open(f"/proc/{pid}/comm") as f:
                name = f.read().strip()
            print(f"    {pid:>7} {name:<20} {spent} ticks")

        x11 = X()
        latencies = []
        for _ in range(RUNS):
            if viewable(window):
                hide()
            time.sleep(0.5)
            x11.watch(window)
            pressed = time.perf_counter()
            x11.press_combination(["Control_L", "Alt_L", "a"])
            mapped = x11.wait_for_map()
            if mapped is None:
                sys.exit("the hotkey did not bring the window back")
            latencies.append((mapped - pressed) * 1000)
            wait_until(lambda: viewable(window))
        print(f"hotkey press to window mapped, {RUNS} presses: median "
              f"{statistics.median(latencies):.1f} ms, min {min(latencies):.1f} ms, "
              f"max {max(latencies):.1f} ms")
    finally:
        process.kill()
        process.wait()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
