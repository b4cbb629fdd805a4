#!/usr/bin/env python3
"""Figures of "打开全部网页": 52 forum-like pages (50-200 KB with images and scripts), each on
its own 127.0.0.1 port. Pellorin shows the first as its start page and has the other 51 as its
forums; the button is pressed with a real mouse click (xdotool). Measured: the time from the
click until every page has raised its load event, and the memory then (PSS summed from /proc
over the program and all its processes). The peer: Debian's headless Chromium opening the same
52 pages as tabs through its DevTools endpoint, same figures. Median of RUNS runs (default 5).

Each page reports its load event to its own server (/loaded), so both browsers are measured
the same way and neither needs instrumentation.

    bench/open_all.sh [path/to/Pellorin]      (needs DISPLAY, xdotool and chromium)
"""
import os
import random
import shutil
import socket
import statistics
import struct
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request
import zlib
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

PAGES = 52
RUNS = int(os.environ.get("RUNS", "5"))
LOAD_TIMEOUT = 180
SETTLE = 1.0  # seconds after the last load before memory is read

# ---------------------------------------------------------------- pages


def png(width, height, rng):
    """A noisy RGB PNG (does not compress: its size is about width*height*3)."""
    raw = b"".join(b"\x00" + rng.randbytes(width * 3) for _ in range(height))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 1)) + chunk(b"IEND", b""))


WORDS = ("forum thread reply post member moderator board topic quote signature online "
         "message profile search register login today yesterday new hot sticky").split()


def make_site(index):
    """One forum page: HTML with posts, a script that builds part of the page, a style
    sheet and a few images; 50-200 KB in all, growing with the index."""
    rng = random.Random(index)
    target = 50_000 + (150_000 * index) // (PAGES - 1)
    images = {f"/img{i}.png": png(48, 24 + rng.randrange(40), rng) for i in range(3)}
    script = ("function buildIndex(){var t=document.getElementById('index');"
              "for(var i=0;i<300;i++){var r=t.insertRow();r.insertCell().textContent='Topic '+i;"
              "r.insertCell().textContent=(i*7919)%1000;}}\n"
              + "".join(f"function helper{i}(a){{return a.map(function(x){{return x*{i}+1;}})"
                        f".filter(function(x){{return x%3;}}).length;}}\n" for i in range(150)))
    style = "".join(f".post{i}{{margin:{i % 9}px;color:#{(i * 4099) % 0xffffff:06x}}}\n"
                    for i in range(200))
    fixed = sum(map(len, images.values())) + len(script) + len(style)
    posts, size = [], 0
    while size < max(target - fixed, 10_000):
        text = " ".join(rng.choice(WORDS) for _ in range(60))
        post = f"<div class='post{len(posts) % 200}'><b>member{rng.randrange(999)}</b><p>{text}</p></div>\n"
        posts.append(post)
        size += len(post)
    imgs = "".join(f"<img src='{name}'>" for name in images)
    html = (f"<!DOCTYPE html><html><head><meta charset='utf-8'><title>Forum {index}</title>"
            f"<link rel='stylesheet' href='/forum.css'><script src='/app.js'></script></head>"
            f"<body><h1>Forum {index}</h1>{imgs}<table id='index'></table>{''.join(posts)}"
            f"<script>buildIndex();window.addEventListener('load',function(){{"
            f"new Image().src='/loaded?'+Date.now();}});</script></body></html>")
    files = {"/": (b"text/html; charset=utf-8", html.encode()),
             "/app.js": (b"application/javascript", script.encode()),
             "/forum.css": (b"text/css", style.encode())}
    files.update({name: (b"image/png", data) for name, data in images.items()})
    return files


class Site:
    """One page on its own port; remembers when its load events arrived."""

    def __init__(self, index):
        self.files = make_site(index)
        self.loads = []
        site = self

        class Handler(BaseHTTPRequestHandler):
            def do_GET(self):
                path = self.path.split("?")[0]
                if path == "/loaded":
                    site.loads.append(time.monotonic())
                    self.send_response(204)
                    self.end_headers()
                    return
                kind, body = site.files.get(path, (b"text/plain", b"not found"))
                self.send_response(200 if path in site.files else 404)
                self.send_header("Content-Type", kind.decode())
                self.send_header("Content-Length", str(len(body)))
                self.send_header("Cache-Control", "no-store")
                self.end_headers()
                self.wfile.write(body)

            def log_message(self, *args):
                pass

        self.server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.port = self.server.server_address[1]
        self.url = f"http://127.0.0.1:{self.port}/"
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def size(self):
        return sum(len(body) for _, body in self.files.values())


def loaded_since(sites, since):
    return sum(1 for site in sites if any(t >= since for t in site.loads))


def wait_loaded(sites, since, what):
    deadline = time.monotonic() + LOAD_TIMEOUT
    while loaded_since(sites, since) < len(sites):
        if time.monotonic() > deadline:
            sys.exit(f"{what}: only {loaded_since(sites, since)} of {len(sites)} pages loaded")
        time.sleep(0.01)
    return max(min(t for t in site.loads if t >= since) for site in sites)

# ---------------------------------------------------------------- memory


def tree(root):
    parents = {}
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open(f"/proc/{entry}/stat") as stat:
                    parents[int(entry)] = int(stat.read().rsplit(")", 1)[1].split()[1])
            except OSError:
                pass
    found, frontier = {root}, [root]
    while frontier:
        children = [p for p, parent in parents.items() if parent in frontier and p not in found]
        found.update(children)
        frontier = children
    return found


def pss_kib(root):
    total = 0
    for pid in tree(root):
        try:
            with open(f"/proc/{pid}/smaps_rollup") as rollup:
                total += next(int(line.split()[1]) for line in rollup if line.startswith("Pss:"))
        except (OSError, StopIteration):
            pass
    return total, len(tree(root))

# ---------------------------------------------------------------- Pellorin


def xdotool(*args):
    return subprocess.run(["xdotool", *args], capture_output=True, text=True).stdout.strip()


def web_ini(home, forums):
    lines = ["Home", home]
    for i, url in enumerate(forums):
        lines += [f"Forum {i}", url]
    lines += ["", "", "0", "0", "1", ""]  # settings cells 52, 51, 53, 54, 55; boss key
    return "\r\n".join(lines) + "\r\n"


INNER_WIDTH, INNER_HEIGHT = 10680, 8805  # twips: the window's inner area
OPEN_ALL_CENTRE_X = 5040 + 1335 / 2      # twips: "打开全部网页" in the button row
BUTTON_Y_TWIPS = 150                     # inside the button, whatever the pulse does


def run_pellorin(exe, sites):
    work = tempfile.mkdtemp(prefix="open-all-")
    try:
        env = dict(os.environ)
        for name in ("XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"):
            path = os.path.join(work, name.lower())
            os.makedirs(path, mode=0o700)
            env[name] = path
        os.makedirs(os.path.join(work, "bin"))
        program = os.path.join(work, "bin", "Pellorin")
        shutil.copy(exe, program)
        with open(os.path.join(work, "bin", "web.ini"), "w", newline="") as ini:
            ini.write(web_ini(sites[0].url, [s.url for s in sites[1:]]))
        started = time.monotonic()
        process = subprocess.Popen([program], env=env, cwd=work, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        try:
            window = ""
            while not window:
                if process.poll() is not None or time.monotonic() - started > 60:
                    sys.exit("Pellorin did not show its window")
                window = xdotool("search", "--onlyvisible", "--pid", str(process.pid),
                                 "--name", "^Pellorin$").split("\n")[-1]
                time.sleep(0.05)
            wait_loaded(sites[:1], started, "Pellorin's start page")
            time.sleep(SETTLE)
            geometry = dict(line.split("=") for line in
                            xdotool("getwindowgeometry", "--shell", window).split("\n"))
            width, height = int(geometry["WIDTH"]), int(geometry["HEIGHT"])
            px_per_twip = width / INNER_WIDTH
            menu_bar = height - round(INNER_HEIGHT * px_per_twip)
            x = round(OPEN_ALL_CENTRE_X * px_per_twip)
            y = menu_bar + round(BUTTON_Y_TWIPS * px_per_twip)
            xdotool("mousemove", "--window", window, str(x), str(y))
            clicked = time.monotonic()
            xdotool("click", "1")
            done = wait_loaded(sites, clicked, "Pellorin")
            time.sleep(SETTLE)
            pss, processes = pss_kib(process.pid)
            return done - clicked, pss, processes
        finally:
            process.terminate()
            try:
                process.wait(10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
    finally:
        shutil.rmtree(work, ignore_errors=True)

# ---------------------------------------------------------------- Chromium


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def run_chromium(chromium, sites):
    profile = tempfile.mkdtemp(prefix="open-all-chromium-")
    port = free_port()
    process = subprocess.Popen(
        [chromium, "--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
         "--disable-background-networking", "--disable-component-update", "--disable-sync",
         f"--user-data-dir={profile}", f"--remote-debugging-port={port}",
         "--remote-debugging-address=127.0.0.1", "about:blank"],
        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        endpoint = f"http://127.0.0.1:{port}/json"
        deadline = time.monotonic() + 60
        while True:
            try:
                urllib.request.urlopen(f"{endpoint}/version", timeout=1).read()
                break
            except OSError:
                if process.poll() is not None or time.monotonic() > deadline:
                    sys.exit("chromium did not start")
                time.sleep(0.05)
        time.sleep(SETTLE)
        opened = time.monotonic()
        for site in sites:
            request = urllib.request.Request(f"{endpoint}/new?{site.url}", method="PUT")
            urllib.request.urlopen(request, timeout=10).read()
        done = wait_loaded(sites, opened, "chromium")
        time.sleep(SETTLE)
        pss, processes = pss_kib(process.pid)
        return done - opened, pss, processes
    finally:
        process.terminate()
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
        shutil.rmtree(profile, ignore_errors=True)

# ---------------------------------------------------------------- main


def main():
    exe = os.path.abspath(sys.argv[1])
    chromium = shutil.which("chromium")
    if not os.environ.get("DISPLAY"):
        sys.exit("DISPLAY is not set: start scripts/xsession.sh first")
    sites = [Site(i) for i in range(PAGES)]
    sizes = sorted(site.size() for site in sites)
    print(f"{PAGES} pages on 127.0.0.1, one port each, {sizes[0] // 1024}-{sizes[-1] // 1024} KB "
          f"per page; median of {RUNS} runs")
    results = {"Pellorin": [], "Chromium": []}
    for run in range(RUNS):
        results["Pellorin"].append(run_pellorin(exe, sites))
        results["Chromium"].append(run_chromium(chromium, sites))
        for name, rows in results.items():
            seconds, pss, processes = rows[-1]
            print(f"  run {run + 1} {name:9}: {seconds:6.2f} s  {pss / 1024:7.1f} MiB PSS  "
                  f"({processes} processes)", flush=True)
    medians = {name: (statistics.median(r[0] for r in rows), statistics.median(r[1] for r in rows))
               for name, rows in results.items()}
    for name, (seconds, pss) in medians.items():
        print(f"{name:9} open all: {seconds:6.2f} s until all {PAGES} loaded, "
              f"{pss / 1024:7.1f} MiB PSS")
    ps, pm = medians["Pellorin"]
    cs, cm = medians["Chromium"]
    print(f"Pellorin / Chromium: time {ps / cs:.2f}, memory {pm / cm:.2f}")


if __name__ == "__main__":
    main()
