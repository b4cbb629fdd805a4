#!/usr/bin/env python3
"""Figures of "打开全部网页" on two sets of 52 pages, each page a site of its own. The forum-like
set (SET=forum): pages of 50-200 KB with images and a small script. The script-heavy set
(SET=script): pages that are a 1-2 MB script bundle rendering a thread of posts from data, with
a style sheet of 4,000 rules (260 KB) and word and trigram indexes the script keeps, as
single-page forum front ends do. SET=forum,script (the default) runs both and prints them side
by side. Each page is a site of its own: its own loopback address, 127.0.0.1 to 127.0.0.52 (SAME_SITE=1: all on
127.0.0.1, a port each). Pellorin shows the first as its start page and has the other 51 as its
forums; the button is pressed with a real mouse click (xdotool). Measured: the time from the
click until every page has raised its load event, and the memory then (PSS summed from /proc
over the program and all its processes). The peer: Debian's headless Chromium opening the same
52 pages as tabs through its DevTools endpoint, same figures. Median of RUNS runs (default 5).
Each run also lists the processes by kind (count and MiB PSS) and the anonymous part of the
PSS: the rest is the shared libraries' pages, whose PSS goes down while other programs on the
machine map the same libraries (the run says how many do). PEER=0 leaves Chromium out when
trying engine switches, which Pellorin takes from QTWEBENGINE_CHROMIUM_FLAGS. PAGES=11 sets
only the start page and 10 forums, as a user with fewer forums has; the other slots stay
unset (the peer opens the 11 pages). The load average is printed before and after each set.

Each page reports its load event to its own server (/loaded), so both browsers are measured
the same way and neither needs instrumentation.

    bench/open_all.sh [path/to/Pellorin]      (needs DISPLAY, xdotool and chromium)
"""
import collections
import json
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

# The program starts for root only when told to run without the web engine's sandbox.
ROOT_SWITCHES = ["--no-sandbox"] if os.geteuid() == 0 else []

PAGES = int(os.environ.get("PAGES", "52"))  # fewer: the other forum slots are left unset
FORUM_SLOTS = 51
RUNS = int(os.environ.get("RUNS", "5"))
PEER = os.environ.get("PEER", "1") != "0"  # PEER=0 leaves Chromium out, for quick trials
SAME_SITE = os.environ.get("SAME_SITE", "0") == "1"
SETS = [name for name in os.environ.get("SET", "forum,script").split(",") if name]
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


def script_module(i, rng):
    """One module of a bundle, as a bundler emits it: a few functions the page runs while it
    renders posts (formatting, hashing, ordering) and a library's worth that it never calls
    (parsed, not compiled)."""
    seed, mul = rng.randrange(1, 9999), rng.choice((31, 33, 37, 131, 65599))
    table = ",".join(str(rng.randrange(1000)) for _ in range(24))
    field = rng.choice(("likes", "id", "time"))
    used = (
        f"M[{i}]=function(x){{var K=[{table}];"
        f"function a(s){{var o=[];for(var j=0;j<s.length;j++){{var c=s.charCodeAt(j);"
        f"o.push(c>{rng.randrange(60, 90)}&&c<127?String.fromCharCode(c):s[j]);}}return o.join('');}}"
        f"function b(p){{var h={seed};for(var j=0;j<p.length;j++)h=(h*{mul}+p.charCodeAt(j))|0;"
        f"return h>>>0;}}"
        f"function c(n){{return K[n%K.length]*{rng.randrange(2, 9)}+n;}}"
        f"function d(o){{var r={{}};for(var k in o)if(Object.prototype.hasOwnProperty.call(o,k))"
        f"r[k+'_{i}']=o[k];return r;}}"
        f"function e(l){{return l.slice().sort(function(p,q){{return(p.{field}-q.{field})||(p.id-q.id);}});}}"
        f"x.fmt=function(t){{return a(t).split(/\\n\\n/).map(function(para){{"
        f"var m=/^> (.*)$/.exec(para);if(m)return h('blockquote',{{'class':'q{i % 7}'}},[m[1]]);"
        f"var kids=[],re=/\\*\\*([^*]+)\\*\\*/g,at=0,r;"
        f"while((r=re.exec(para))){{kids.push(para.slice(at,r.index),h('b',{{}},[r[1]]));at=re.lastIndex;}}"
        f"kids.push(para.slice(at));return h('p',{{}},kids);}});}};"
        f"x.hash=b;x.pick=c;x.tag=d;x.order=e;x.ready=c({rng.randrange(99)})>0;")
    unused = []
    for k in range(rng.randrange(6, 12)):
        cases = "".join(f"case'{rng.choice(WORDS)}{n}':return v*{rng.randrange(2, 99)}+{n};"
                        for n in range(rng.randrange(6, 14)))
        unused.append(
            f"x.u{k}=function(v,w){{switch(w){{{cases}default:"
            f"return w&&w.length>{rng.randrange(9)}?x.u{k}(v+1,w.slice(1)):v;}}}};"
            f"x.v{k}=function(o){{var s=0,q=Object.keys(o||{{}});for(var j=0;j<q.length;j++)"
            f"s+=typeof o[q[j]]==='number'?o[q[j]]*{rng.randrange(2, 50)}:String(o[q[j]]).length;"
            f"return s%{rng.randrange(7, 9999)};}};")
    return used + "".join(unused) + "};\n"


def big_stylesheet(rng):
    """A front end's style sheet: about 4,000 rules (200 KB), most for components the page
    does not show, some matching the thread's posts by attribute and position."""
    rules = []
    for n in range(4000):
        colour = f"#{rng.randrange(0x1000000):06x}"
        kind = n % 8
        if kind == 0:
            selector = f".thread .post[data-id='{rng.randrange(150)}'] .author"
        elif kind == 1:
            selector = f".post:nth-child({rng.randrange(2, 9)}n+{rng.randrange(8)}) .body p"
        elif kind == 2:
            selector = f".q{rng.randrange(7)} b, .likes:hover"
        else:
            selector = f".{rng.choice(WORDS)}-{n}>.c{n}[aria-busy]:not(.off)"
        rules.append(f"{selector}{{color:{colour};margin:{rng.randrange(9)}px {rng.randrange(9)}px}}")
    return "\n".join(rules)


def make_script_site(index):
    """One script-heavy page: an empty page whose 1.0-2.0 MB bundle (growing with the index)
    renders a thread of posts from data it carries: virtual nodes built from each post, then
    the page made from them, as single-page forum front ends do. The page also carries a large
    style sheet and keeps word and trigram indexes of the thread in memory for its search
    box, as such front ends do."""
    rng = random.Random(1000 + index)
    target = 1_000_000 + (1_000_000 * index) // max(PAGES - 1, 1)
    posts = []
    for n in range(120):
        paragraphs = []
        for _ in range(rng.randrange(1, 5)):
            words = [rng.choice(WORDS) for _ in range(rng.randrange(20, 80))]
            words[rng.randrange(len(words))] = f"**{rng.choice(WORDS)}**"
            text = " ".join(words)
            paragraphs.append("> " + text if rng.random() < 0.2 else text)
        posts.append({"id": n, "author": f"member{rng.randrange(999)}", "time": 1_600_000_000 + n * 3600,
                      "likes": rng.randrange(200), "body": "\n\n".join(paragraphs)})
    data = "var DATA=" + json.dumps({"title": f"Thread {index}", "posts": posts}) + ";\n"
    runtime = (
        "function h(t,p,k){return{t:t,p:p,k:k};}\n"
        "function mount(v){if(typeof v==='string')return document.createTextNode(v);"
        "var e=document.createElement(v.t);for(var a in v.p)e.setAttribute(a,v.p[a]);"
        "for(var i=0;i<v.k.length;i++)e.appendChild(mount(v.k[i]));return e;}\n"
        "function render(){var n=M.length,mods=[];for(var i=0;i<n;i++){var x={};M[i](x);mods.push(x);}"
        "var posts=mods[0].order(DATA.posts),kids=[h('h1',{},[DATA.title])];"
        "for(var i=0;i<posts.length;i++){var p=posts[i],m=mods[(p.id*7)%n],"
        "tag=m.tag({id:p.id,likes:p.likes}),c='#'+(m.hash(p.author)%0xffffff).toString(16);"
        "kids.push(h('div',{'class':'post','data-id':String(tag['id_'+((p.id*7)%n)])},"
        "[h('div',{'class':'author','style':'color:'+c},[p.author]),"
        "h('div',{'class':'time'},[new Date(p.time*1000).toISOString().slice(0,16)]),"
        "h('div',{'class':'body'},m.fmt(p.body)),"
        "h('div',{'class':'likes'},[String(m.pick(p.likes))+' likes'])]));}"
        "document.getElementById('app').appendChild(mount(h('div',{'class':'thread'},kids)));}\n"
        "function buildIndexes(){var words=new Map(),tri=new Map(),posts=[];"
        "for(var i=0;i<DATA.posts.length;i++){var p=DATA.posts[i],lower=p.body.toLowerCase(),"
        "ws=lower.split(/[^a-z0-9]+/),grams=new Map();"
        "for(var k=0;k+3<=lower.length;k++){var g=lower.substr(k,3);grams.set(g,(grams.get(g)||0)+1);"
        "var s=tri.get(g);if(!s){s=new Set();tri.set(g,s);}s.add(p.id);}"
        "for(var j=0;j<ws.length;j++){var w=ws[j];if(!w)continue;var l=words.get(w);"
        "if(!l){l=[];words.set(w,l);}l.push({post:p.id,at:j,author:p.author});}"
        "posts.push({id:p.id,lower:lower,tokens:ws,grams:grams});}"
        "window.SEARCH={words:words,trigrams:tri,posts:posts};}\n")
    modules, size, i = [], len(data) + len(runtime), 0
    while size < target:
        module = script_module(i, rng)
        modules.append(module)
        size += len(module)
        i += 1
    bundle = "var M=[];\n" + "".join(modules) + data + runtime + "render();buildIndexes();\n"
    html = (f"<!DOCTYPE html><html><head><meta charset='utf-8'><title>Thread {index}</title>"
            f"<style>.post{{margin:8px;border-bottom:1px solid #ccc}}.author{{font-weight:bold}}"
            f"blockquote{{color:#555}}</style><link rel='stylesheet' href='/app.css'>"
            f"<script src='/bundle.js' defer></script></head>"
            f"<body><div id='app'></div><script>window.addEventListener('load',function(){{"
            f"new Image().src='/loaded?'+Date.now();}});</script></body></html>")
    return {"/": (b"text/html; charset=utf-8", html.encode()),
            "/bundle.js": (b"application/javascript", bundle.encode()),
            "/app.css": (b"text/css", big_stylesheet(rng).encode())}


class Site:
    """One page (of the forum-like or the script-heavy set) on its own port; remembers when
    its load events arrived."""

    def __init__(self, index, kind="forum"):
        self.files = make_script_site(index) if kind == "script" else make_site(index)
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

        # Forums live on sites of their own, and the engine gives an IP address's pages one
        # site whatever the port; so each page has its own loopback address (all of
        # 127.0.0.0/8 is the loopback interface). SAME_SITE=1 puts them all on 127.0.0.1.
        host = "127.0.0.1" if SAME_SITE else f"127.0.0.{index + 1}"
        self.server = ThreadingHTTPServer((host, 0), Handler)
        self.port = self.server.server_address[1]
        self.url = f"http://{host}:{self.port}/"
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


def kind_of(pid):
    """A process's kind: the engine's --type= switch (zygote, gpu-process, utility, ...),
    else its command name (the program itself, or Chromium's browser process). Renderers
    forked by a zygote keep its command line; they are told apart by their zygote parent."""
    def switch_type(process):
        try:
            with open(f"/proc/{process}/cmdline", "rb") as cmdline:
                # Chromium rewrites its helpers' command lines as one text with spaces.
                for argument in cmdline.read().replace(b"\0", b" ").split():
                    if argument.startswith(b"--type="):
                        return argument[len(b"--type="):].decode()
        except OSError:
            pass
        return None

    kind = switch_type(pid)
    try:
        if kind == "zygote":
            with open(f"/proc/{pid}/stat") as stat:
                parent = int(stat.read().rsplit(")", 1)[1].split()[1])
            return "renderer" if switch_type(parent) == "zygote" else kind
        if kind:
            return kind
        with open(f"/proc/{pid}/comm") as comm:
            return comm.read().strip()
    except OSError:
        return "?"


def rollup_kib(pid, *fields):
    with open(f"/proc/{pid}/smaps_rollup") as rollup:
        values = dict(line.split()[:2] for line in rollup if line.split()[0].endswith(":"))
    return [int(values.get(f"{field}:", 0)) for field in fields]


def largest_file(pid):
    """The file that makes up most of the process's memory (the engine's library)."""
    sizes, current = {}, None
    with open(f"/proc/{pid}/smaps") as smaps:
        for line in smaps:
            parts = line.split()
            if not parts[0].endswith(":"):
                current = parts[5] if len(parts) > 5 and parts[5].startswith("/") else None
            elif parts[0] == "Rss:" and current:
                sizes[current] = sizes.get(current, 0) + int(parts[1])
    return max(sizes, key=sizes.get) if sizes else None


def foreign_sharers(root, processes):
    """Processes outside the tree that map the tree's largest file: they take a share of its
    pages, so the tree's PSS reads lower while they run."""
    path, count = largest_file(root), 0
    for entry in os.listdir("/proc"):
        if entry.isdigit() and int(entry) not in processes:
            try:
                with open(f"/proc/{entry}/maps") as maps:
                    count += any(path in line for line in maps)
            except OSError:
                pass
    return count


def memory(root):
    """PSS in KiB summed over the process tree, the anonymous part of it (which no process
    outside the tree shares), the number of processes, per kind of process its count and PSS,
    and how many processes outside the tree share its largest file."""
    total, anon, kinds, processes = 0, 0, {}, tree(root)
    for pid in processes:
        try:
            pss, pss_anon = rollup_kib(pid, "Pss", "Pss_Anon")
        except OSError:
            continue
        total += pss
        anon += pss_anon
        count, sum_kib = kinds.get(kind_of(pid), (0, 0))
        kinds[kind_of(pid)] = (count + 1, sum_kib + pss)
    return Memory(total, anon, len(processes), kinds, foreign_sharers(root, processes))


Memory = collections.namedtuple("Memory", "pss anon processes kinds sharers")


def kinds_text(kinds):
    return ", ".join(f"{name} {count}x {kib / 1024:.0f}"
                     for name, (count, kib) in sorted(kinds.items(), key=lambda k: -k[1][1]))

# ---------------------------------------------------------------- Pellorin


def xdotool(*args):
    return subprocess.run(["xdotool", *args], capture_output=True, text=True).stdout.strip()


def web_ini(home, forums, open_toolbox=False):
    lines = ["Home", home]
    for i in range(FORUM_SLOTS):
        lines += [f"Forum {i}", forums[i] if i < len(forums) else "http://"]
    # Settings cells 52, 51 (open the toolbox panel at start), 53, 54, 55 (boss key locked);
    # then the boss key's name.
    lines += ["", "1" if open_toolbox else "", "0", "0", "1", ""]
    return "\r\n".join(lines) + "\r\n"


INNER_WIDTH, INNER_HEIGHT = 10680, 8805  # twips: the window's inner area
OPEN_ALL_CENTRE_X = 5040 + 1335 / 2      # twips: "打开全部网页" in the button row
BUTTON_Y_TWIPS = 150                     # inside the button, whatever the pulse does


class Program:
    """Pellorin run from a fresh copy in a temporary folder with private per-user folders,
    its forum list the given sites (the first is the start page)."""

    def __init__(self, exe, sites, open_toolbox=False):
        self.work = tempfile.mkdtemp(prefix="pellorin-bench-")
        env = dict(os.environ)
        for name in ("XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"):
            path = os.path.join(self.work, name.lower())
            os.makedirs(path, mode=0o700)
            env[name] = path
        os.makedirs(os.path.join(self.work, "bin"))
        program = os.path.join(self.work, "bin", "Pellorin")
        shutil.copy(exe, program)
        with open(os.path.join(self.work, "bin", "web.ini"), "w", newline="") as ini:
            ini.write(web_ini(sites[0].url, [s.url for s in sites[1:]], open_toolbox))
        self.started = time.monotonic()
        self.process = subprocess.Popen([program, *ROOT_SWITCHES], env=env, cwd=self.work,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.pid = self.process.pid
        self.window = ""
        while not self.window:
            if self.process.poll() is not None or time.monotonic() - self.started > 60:
                self.close()
                sys.exit("Pellorin did not show its window")
            self.window = xdotool("search", "--onlyvisible", "--pid", str(self.pid),
                                  "--name", "^Pellorin$").split("\n")[-1]
            time.sleep(0.05)

    def click_open_all(self):
        """Clicks "打开全部网页" with the mouse; returns the moment of the click."""
        geometry = dict(line.split("=") for line in
                        xdotool("getwindowgeometry", "--shell", self.window).split("\n"))
        width, height = int(geometry["WIDTH"]), int(geometry["HEIGHT"])
        px_per_twip = width / INNER_WIDTH
        menu_bar = height - round(INNER_HEIGHT * px_per_twip)
        x = round(OPEN_ALL_CENTRE_X * px_per_twip)
        y = menu_bar + round(BUTTON_Y_TWIPS * px_per_twip)
        xdotool("mousemove", "--window", self.window, str(x), str(y))
        clicked = time.monotonic()
        xdotool("click", "1")
        return clicked

    def close(self):
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        shutil.rmtree(self.work, ignore_errors=True)


def run_pellorin(exe, sites):
    program = Program(exe, sites)
    try:
        wait_loaded(sites[:1], program.started, "Pellorin's start page")
        time.sleep(SETTLE)
        clicked = program.click_open_all()
        done = wait_loaded(sites, clicked, "Pellorin")
        time.sleep(SETTLE)
        return done - clicked, memory(program.pid)
    finally:
        program.close()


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
        return done - opened, memory(process.pid)
    finally:
        process.terminate()
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
        shutil.rmtree(profile, ignore_errors=True)

# ---------------------------------------------------------------- main


def load_average():
    with open("/proc/loadavg") as loadavg:
        return " ".join(loadavg.read().split()[:3])


SET_NAMES = {"forum": "forum-like", "script": "script-heavy"}


def run_set(exe, chromium, kind):
    """RUNS runs of both browsers, one after the other, on one set; returns the medians
    (seconds, PSS KiB, anonymous KiB) per browser."""
    sites = [Site(i, kind) for i in range(PAGES)]
    sizes = sorted(site.size() for site in sites)
    where = "127.0.0.1, one port each" if SAME_SITE else f"127.0.0.1 to 127.0.0.{PAGES}, a site each"
    print(f"{SET_NAMES[kind]} set: {PAGES} pages on {where}, {sizes[0] // 1024}-{sizes[-1] // 1024} KB "
          f"per page; median of {RUNS} runs; load average {load_average()}", flush=True)
    results = {"Pellorin": []}
    if PEER:
        results["Chromium"] = []
    for run in range(RUNS):
        results["Pellorin"].append(run_pellorin(exe, sites))
        if PEER:
            results["Chromium"].append(run_chromium(chromium, sites))
        for name, rows in results.items():
            seconds, m = rows[-1]
            shared = f"; {m.sharers} other processes share its largest file" if m.sharers else ""
            print(f"  run {run + 1} {name:9}: {seconds:6.2f} s  {m.pss / 1024:7.1f} MiB PSS, "
                  f"{m.anon / 1024:6.1f} MiB of it anonymous  ({m.processes} processes: "
                  f"{kinds_text(m.kinds)}{shared})", flush=True)
    for site in sites:
        site.server.shutdown()
        site.server.server_close()
    print(f"  load average after the {SET_NAMES[kind]} set: {load_average()}", flush=True)
    return {name: [statistics.median(value) for value in
                   zip(*((seconds, m.pss, m.anon) for seconds, m in rows))]
            for name, rows in results.items()}


def main():
    exe = os.path.abspath(sys.argv[1])
    chromium = shutil.which("chromium")
    if not os.environ.get("DISPLAY"):
        sys.exit("DISPLAY is not set: start scripts/xsession.sh first")
    unknown = [kind for kind in SETS if kind not in SET_NAMES]
    if unknown:
        sys.exit(f"unknown SET {','.join(unknown)}: forum, script or forum,script")
    if os.environ.get("QTWEBENGINE_CHROMIUM_FLAGS"):
        print(f"Pellorin runs with QTWEBENGINE_CHROMIUM_FLAGS={os.environ['QTWEBENGINE_CHROMIUM_FLAGS']}")
    medians = {kind: run_set(exe, chromium, kind) for kind in SETS}
    print(f"\nopen all, {PAGES} pages, median of {RUNS} runs (Pellorin / Chromium where both ran)")
    print(f"{'set':13} {'browser':9} {'time s':>7} {'PSS MiB':>8} {'anon MiB':>9}")
    for kind, rows in medians.items():
        for name, (seconds, pss, anon) in rows.items():
            print(f"{SET_NAMES[kind]:13} {name:9} {seconds:7.2f} {pss / 1024:8.1f} {anon / 1024:9.1f}")
        if PEER:
            ps, pm, pa = rows["Pellorin"]
            cs, cm, ca = rows["Chromium"]
            print(f"{SET_NAMES[kind]:13} {'ratio':9} {ps / cs:7.2f} {pm / cm:8.2f} {pa / ca:9.2f}")


if __name__ == "__main__":
    main()
