#!/usr/bin/env python3
"""Soak of Pellorin: hidden in the tray with the pulse running and the boss-key watch active,
"打开全部网页" every minute against the 52 local forum-like pages of the open-all benchmark,
for SOAK_MINUTES minutes (default 30). Every minute it prints the memory (PSS, from /proc) of
the program's own process and of all its processes, so the curve shows whether memory keeps
growing, and the processor use of all its processes while hidden between two loads (in % of
one core), with every page loaded.

The button sits in the window, so each minute the boss key (Ctrl+Alt+A, captured at start)
brings the window back, the button is clicked with the mouse, and the window is minimised into
the tray again as soon as the click is in: it is hidden all the time but a moment a minute,
while the pages load and are measured.

    bench/soak.sh [path/to/Pellorin]      (needs DISPLAY with openbox and trayer, xdotool)
"""
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import open_all  # noqa: E402  the pages, the program run and the memory figures
from idle_cpu import CAPTURE_BOX, CLK_TCK, find_colour, ticks, viewable, wait_until  # noqa: E402

MINUTES = float(os.environ.get("SOAK_MINUTES", "30"))
PERIOD = 60.0
SETTLE = 5.0
HOTKEY = "ctrl+alt+a"


def hide(program):
    open_all.xdotool("windowminimize", program.window)
    if not wait_until(lambda: not viewable(program.window)):
        sys.exit("the window did not hide")


def show(program):
    open_all.xdotool("key", HOTKEY)
    if not wait_until(lambda: viewable(program.window)):
        sys.exit("the boss key did not bring the window back")
    time.sleep(0.3)  # the window manager places it before the click


def mib(kib):
    return f"{kib / 1024:7.1f}"


def main():
    exe = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "build", "Pellorin")
    if not os.environ.get("DISPLAY"):
        sys.exit("DISPLAY is not set: start scripts/xsession.sh first")
    sites = [open_all.Site(i) for i in range(open_all.PAGES)]
    print(f"soak: {MINUTES:g} min, open all every {PERIOD:.0f} s, {open_all.PAGES} pages on "
          f"127.0.0.1 to 127.0.0.52; the window hidden in between", flush=True)
    program = open_all.Program(os.path.abspath(exe), sites, open_toolbox=True)
    try:
        open_all.wait_loaded(sites[:1], program.started, "the start page")
        time.sleep(SETTLE)
        # The boss key: the capture box of the toolbox panel takes Ctrl+Alt+A.
        x, y = find_colour(CAPTURE_BOX)
        open_all.xdotool("mousemove", str(x), str(y), "click", "1")
        time.sleep(0.3)
        open_all.xdotool("key", HOTKEY)
        time.sleep(0.3)
        hide(program)

        print(" min   load s   program MiB   all MiB   anonymous MiB   processes   "
              "hidden CPU %", flush=True)
        begin = time.monotonic()
        minute = 0
        idle = None  # processor ticks and time when the last measurement ended
        while minute < MINUTES:
            hidden_cpu = "      -"
            if idle:
                spent = sum(ticks(pid) or 0 for pid in idle[2]) - idle[0]
                hidden_cpu = f"{100.0 * spent / CLK_TCK / (time.monotonic() - idle[1]):7.2f}"
            show(program)
            clicked = program.click_open_all()
            hide(program)
            done = open_all.wait_loaded(sites, clicked, "Pellorin")
            time.sleep(open_all.SETTLE)
            own = open_all.rollup_kib(program.pid, "Pss")[0]
            m = open_all.memory(program.pid)
            print(f"{minute:4d}   {done - clicked:6.2f}   {mib(own):>11}   {mib(m.pss):>7}   "
                  f"{mib(m.anon):>13}   {m.processes:9d}   {hidden_cpu:>12}", flush=True)
            processes = open_all.tree(program.pid)
            idle = (sum(ticks(pid) or 0 for pid in processes), time.monotonic(), processes)
            minute += 1
            time.sleep(max(0.0, begin + minute * PERIOD - time.monotonic()))
    finally:
        program.close()


if __name__ == "__main__":
    main()
