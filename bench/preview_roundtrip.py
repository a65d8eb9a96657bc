#!/usr/bin/env python3
"""Times the round trip of a `change` to the preview service (PROGRAM --serve) against `--render`
of the same form as a whole process, on the largest forms below a folder: .dfm for vclloupe, .fmx
for fmxloupe. The two are taken in turns, so that a drift of the machine's speed meets both alike.
Prints per form the median wall time of each and their ratio, then the ratio of the sums.

Usage: bench/preview_roundtrip.py PROGRAM FOLDER [COUNT] [RUNS]
"""
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time


class Service:
    def __init__(self, program):
        self.process = subprocess.Popen([program, "--serve"], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.id = 0

    def request(self, method, params):
        self.id += 1
        body = json.dumps({"jsonrpc": "2.0", "id": self.id, "method": method,
                           "params": params}).encode()
        self.process.stdin.write(b"Content-Length: %d\r\n\r\n" % len(body) + body)
        self.process.stdin.flush()
        header = b""
        while not header.endswith(b"\r\n\r\n"):
            byte = self.process.stdout.read(1)
            if not byte:
                raise RuntimeError("the service ended")
            header += byte
        length = int(header.split(b":")[1].split(b"\r")[0])
        return json.loads(self.process.stdout.read(length))

    def close(self):
        self.process.stdin.close()
        self.process.wait()


def main():
    program, folder = sys.argv[1], sys.argv[2]
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 5
    runs = int(sys.argv[4]) if len(sys.argv) > 4 else 5
    extension = ".fmx" if os.path.basename(program).startswith("fmx") else ".dfm"
    forms = [os.path.join(root, name) for root, _, names in os.walk(folder)
             for name in names if name.lower().endswith(extension)]
    forms.sort(key=os.path.getsize, reverse=True)
    out = os.path.join(tempfile.mkdtemp(), "form.png")
    env = dict(os.environ, QT_QPA_PLATFORM=os.environ.get("QT_QPA_PLATFORM", "offscreen"))
    service = Service(program)
    total_render = total_change = 0.0
    print(f"{'form':50} {'bytes':>9} {'--render ms':>12} {'change ms':>10} {'ratio':>6}")
    for form in forms[:count]:
        with open(form, "rb") as file:
            text = file.read().decode("utf-8", errors="replace")
        opened = service.request("open", {"text": text, "fileName": os.path.abspath(form)})
        if "error" in opened:
            print(f"{os.path.basename(form):50} {opened['error']['message']}")
            continue
        renders, changes = [], []
        for _ in range(runs):
            start = time.perf_counter()
            subprocess.run([program, "--render", form, "-o", out], env=env,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
            renders.append((time.perf_counter() - start) * 1000)
            start = time.perf_counter()
            service.request("change", {"text": text})
            changes.append((time.perf_counter() - start) * 1000)
        render, change = statistics.median(renders), statistics.median(changes)
        total_render += render
        total_change += change
        print(f"{os.path.basename(form)[:50]:50} {os.path.getsize(form):9} {render:12.1f} "
              f"{change:10.1f} {change / render:6.2f}")
    service.close()
    if total_render:
        print(f"change / --render, sums of the medians: {total_change / total_render:.2f}")


if __name__ == "__main__":
    main()
