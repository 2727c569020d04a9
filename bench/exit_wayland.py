#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The end of the program under a Wayland compositor, on demand:
#   bench/exit_wayland.py VESK COMPOSITOR_WINDOW [KEY] [ROUNDS] [AFTER_S]
# with WAYLAND_DISPLAY naming the compositor and DISPLAY the X server its
# window is on (weston's X backend, as tests/desktop/test_wayland.sh starts
# it); KEY (default ctrl+q) goes to that window through xdotool AFTER_S
# (default 0.5) after the first frame. The time is from the client's last
# xdg_toplevel.destroy in its own WAYLAND_DEBUG log, stamped in wall-clock
# microseconds modulo 2^32, to the process's end.
import os
import re
import subprocess
import sys
import tempfile
import time

vesk, comp = sys.argv[1], sys.argv[2]
key = sys.argv[3] if len(sys.argv) > 3 else "ctrl+q"
rounds = int(sys.argv[4]) if len(sys.argv) > 4 else 5
after = float(sys.argv[5]) if len(sys.argv) > 5 else 0.5
times = []
with tempfile.TemporaryDirectory() as work:
    for i in range(rounds):
        log = os.path.join(work, f"round-{i}.log")
        env = dict(os.environ, WAYLAND_DEBUG="1")
        env.pop("QT_QPA_PLATFORM", None)
        with open(log, "w") as err:
            p = subprocess.Popen([vesk, "--seed", str(i + 1)], stderr=err, stdout=subprocess.DEVNULL, env=env)
        # The first frame: a buffer committed once the toplevel's configure was acked.
        t0 = time.time()
        while time.time() - t0 < 20:
            s = open(log).read()
            if "ack_configure" in s and "wl_buffer" in s and ".commit()" in s.split("ack_configure", 1)[1]:
                break
            time.sleep(0.01)
        time.sleep(after)
        subprocess.run(["xdotool", "windowfocus", comp], stderr=subprocess.DEVNULL)
        subprocess.run(["xdotool", "key", "--clearmodifiers", "--delay", "0", key])
        try:
            p.wait(timeout=30)
        except subprocess.TimeoutExpired:
            p.kill()
            p.wait()
            print(f"round {i + 1}: did not end within 30 s (the key reached no window?)")
            continue
        end_ms = (int(time.time() * 1e6) % 2**32) / 1000
        stamps = [float(m.group(1)) for m in
                  re.finditer(r"^\[\s*([0-9.]+)\]\s+-> xdg_toplevel@\d+\.destroy\(\)", open(log).read(), re.M)]
        if not stamps:
            print(f"round {i + 1}: no toplevel destroyed, status {p.returncode}")
            continue
        ms = end_ms - stamps[-1]
        if ms < 0:
            ms += 2**32 / 1000
        times.append(ms)
        print(f"round {i + 1}: {ms:.1f} ms, status {p.returncode}")
times.sort()
if times:
    print(f"last window closed to process end: median {times[len(times) // 2]:.1f} ms, worst {times[-1]:.1f} ms "
          f"over {len(times)} rounds")
