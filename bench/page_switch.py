#!/usr/bin/env python3
"""Page switches over all 51 forums, timed from the command until the page is on screen, for
the forum-like and the script-heavy page sets of open_all.py (the same pages, each a site of
its own on 127.0.0.1 to 127.0.0.52). build/bench/page_switch runs the real main window with
the real engine: start-up from a web.ini and wang.dat written here, "打开全部网页", then every
page gets a mark of its own colour in its top left corner, and each switch is timed until
the X server shows that colour there.

The switches: first the first showing of every forum after open all (打开论坛, then 下页 from
forum 0 to 50); then ROUNDS rounds (default 3) of 打开论坛, 下页 through all forums and on to
the start page, a pick of each forum in the forum box, and 上页 from forum 50 back to the
start page. Printed per set: the median, p90 and max in ms until the page came on screen to
stay ("on screen": whichever document of the page draws it, the one it held or one the switch
loaded), the median until it was first drawn, how many switches showed something else (a
blank page) between the two; how many switches loaded the page again, and for those the time
until the new document came on screen to stay ("new document"); the timeouts. The load
average is printed before and after each set. SET=forum or SET=script runs one set only;
TRACE=1 also prints the colours each switch saw where the page's mark goes.

    bench/page_switch.sh [path/to/Pellorin]      (needs DISPLAY)
"""
import collections
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import open_all  # noqa: E402  (the page sets and their servers)

PAGES = 52  # the start page and the 51 forums
open_all.PAGES = PAGES  # the pages open_all.py serves by default, whatever PAGES says
ROUNDS = int(os.environ.get("ROUNDS", "3"))
SETS = [name for name in os.environ.get("SET", "forum,script").split(",") if name]
GOAL_MS = 50  # median on the forum-like set
TIMEOUT = 3600  # seconds for one set's run of the program

# Rows of the table: a title and which switch lines (way, round, to) belong to it. The first
# showing: every forum brought to the front for the first time since open all (打开论坛, 下页).
ROWS = [
    ("first showing", lambda way, rnd, to: rnd == 0 and to != "start"),
    ("下页", lambda way, rnd, to: rnd > 0 and way == "next"),
    ("上页", lambda way, rnd, to: rnd > 0 and way == "previous"),
    ("下页 and 上页", lambda way, rnd, to: rnd > 0 and way in ("next", "previous")),
    ("forum box", lambda way, rnd, to: rnd > 0 and way == "combo"),
    ("打开论坛", lambda way, rnd, to: rnd > 0 and way == "open-forum"),
]


Switch = collections.namedtuple(
    "Switch", "way round origin to first shown settled reloaded blank timeout")


def write_settings(folder, sites):
    """web.ini as open_all.py writes it (home "Home", forums "Forum 0" to "Forum 50"), and the
    forum box's list in wang.dat as the program saves it: the home's name, then the forums'."""
    with open(os.path.join(folder, "web.ini"), "w", newline="") as ini:
        ini.write(open_all.web_ini(sites[0].url, [s.url for s in sites[1:]]))
    names = ["Home"] + [f"Forum {i}" for i in range(open_all.FORUM_SLOTS)]
    with open(os.path.join(folder, "wang.dat"), "w", newline="") as combo:
        combo.write("".join(name + "\r\n" for name in names))


def run_program(program, folder):
    """Runs the in-process benchmark; returns its switch lines as tuples."""
    samples = []
    with tempfile.TemporaryFile(mode="w+") as errors:
        process = subprocess.Popen([program, folder, "--rounds", str(ROUNDS)],
                                   stdout=subprocess.PIPE, stderr=errors, text=True)
        for line in process.stdout:
            fields = line.rstrip("\n").split("\t")
            if fields[0] == "switch":
                way, rnd, origin, to, first, shown, settled, reloaded, blank, timeout = fields[1:]
                samples.append(Switch(way, int(rnd), origin, to, number(first), number(shown),
                                      number(settled), reloaded == "1", blank == "1", timeout))
            elif line.startswith("#"):
                print(f"  {line[1:].strip()}", flush=True)
        code = process.wait(TIMEOUT)
        errors.seek(0)
        told = [line.rstrip() for line in errors
                if code != 0 or line.startswith(("message box:", "not every", "pages did not"))]
        for line in told[-40:]:
            print(f"  page_switch: {line}")
    if code != 0:
        sys.exit(f"page_switch ended with {code}")
    return samples


def number(text):
    return None if text == "-" else float(text)


def figures(values):
    """Median, p90 and max of the values, or None when there are none."""
    if not values:
        return None
    ordered = sorted(values)
    return statistics.median(ordered), ordered[len(ordered) * 9 // 10], ordered[-1]


def cells(values):
    found = figures(values)
    return " ".join(f"{v:6.1f}" for v in found) if found else f"{'-':>6} {'-':>6} {'-':>6}"


def print_table(samples):
    print(f"  {'switch':20} {'n':>4}  {'on screen ms: median':>20} {'p90':>6} {'max':>6}  "
          f"{'first drawn':>11}  {'blank between':>13}  {'reloads':>7}  "
          f"{'new document ms: median':>23} {'p90':>6} {'max':>6}  timeouts")
    medians = {}
    for title, belongs in ROWS:
        rows = [s for s in samples if belongs(s.way, s.round, s.to)]
        if not rows:
            continue
        shown = [s.shown for s in rows if s.shown is not None]
        first = [s.first for s in rows if s.first is not None]
        settled = [s.settled for s in rows if s.reloaded and s.settled is not None]
        first_median = f"{statistics.median(first):11.1f}" if first else f"{'-':>11}"
        timeouts = [f"{s.way} {s.origin}->{s.to}: {s.timeout}" for s in rows if s.timeout != "-"]
        print(f"  {title:20} {len(rows):4}  {cells(shown):>34}  {first_median}  "
              f"{sum(s.blank for s in rows):13}  {sum(s.reloaded for s in rows):7}  "
              f"{cells(settled):>37}  {len(timeouts)}", flush=True)
        for timeout in timeouts[:5]:
            print(f"      timed out: {timeout}")
        if shown:
            medians[title] = statistics.median(shown)
    return medians


def run_set(program, kind):
    sites = [open_all.Site(i, kind) for i in range(PAGES)]
    sizes = sorted(site.size() for site in sites)
    folder = tempfile.mkdtemp(prefix="page-switch-")
    try:
        write_settings(folder, sites)
        print(f"{open_all.SET_NAMES[kind]} set: {PAGES} pages, {sizes[0] // 1024}-"
              f"{sizes[-1] // 1024} KB each; {ROUNDS} rounds; load average "
              f"{open_all.load_average()}", flush=True)
        samples = run_program(program, folder)
    finally:
        for site in sites:
            site.server.shutdown()
            site.server.server_close()
        shutil.rmtree(folder, ignore_errors=True)
    medians = print_table(samples)
    print(f"  load average after the {open_all.SET_NAMES[kind]} set: {open_all.load_average()}",
          flush=True)
    return medians


def main():
    program = os.path.abspath(sys.argv[1])
    if not os.environ.get("DISPLAY"):
        sys.exit("DISPLAY is not set: start scripts/xsession.sh first")
    unknown = [kind for kind in SETS if kind not in open_all.SET_NAMES]
    if unknown:
        sys.exit(f"unknown SET {','.join(unknown)}: forum, script or forum,script")
    medians = {kind: run_set(program, kind) for kind in SETS}
    if "forum" in medians:
        verdicts = [f"{title} {medians['forum'][title]:.1f} ms, "
                    f"{'met' if medians['forum'][title] < GOAL_MS else 'NOT MET'}"
                    for title in ("下页 and 上页", "forum box") if title in medians["forum"]]
        print(f"\ngoal, median on screen under {GOAL_MS} ms on the forum-like set: "
              + "; ".join(verdicts))


if __name__ == "__main__":
    main()
