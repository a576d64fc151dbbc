# SPDX-License-Identifier: MIT
"""startup.py RUNS PROGRAM FLOOR: run by bench/startup on its own X server.

Each run starts the process and waits for the MapNotify of its window on the
root window; the time between is the time to window. 300 ms later, once
painted, the process's VmRSS is read from /proc, and RssAnon, the part of it
that no file backs: resident memory counts the pages of the shared libraries
the process has touched (ICU's, say), which every process that maps them
shares and the system can drop at will. Runs of the program and of the floor
alternate, after one warm-up run of each.
"""
import os
import select
import statistics
import subprocess
import sys
import time

from Xlib import X, display

SETTLE_SECONDS = 0.3
TIMEOUT_SECONDS = 20


def resident_mib(pid):
    """Returns VmRSS and RssAnon in MiB."""
    found = {}
    with open(f'/proc/{pid}/status') as status:
        for line in status:
            key, _, value = line.partition(':')
            if key in ('VmRSS', 'RssAnon'):
                found[key] = int(value.split()[0]) / 1024.0
    return found['VmRSS'], found['RssAnon']


def run_once(x, program):
    while x.pending_events():
        x.next_event()
    start = time.perf_counter()
    process = subprocess.Popen([program], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        deadline = start + TIMEOUT_SECONDS
        mapped = None
        while mapped is None:
            if not x.pending_events():
                left = deadline - time.perf_counter()
                if left <= 0 or not select.select([x.fileno()], [], [], left)[0]:
                    raise RuntimeError(f'{program}: no window within {TIMEOUT_SECONDS} s')
            event = x.next_event()
            if event.type == X.MapNotify:
                mapped = time.perf_counter()
        time.sleep(SETTLE_SECONDS)
        return (mapped - start) * 1000.0, resident_mib(process.pid)
    finally:
        process.terminate()
        process.wait()


def describe(values, unit):
    return (f'{statistics.median(values):8.2f} {unit}  '
            f'({min(values):.2f} to {max(values):.2f})')


def main():
    runs = int(sys.argv[1])
    program, floor = sys.argv[2], sys.argv[3]
    x = display.Display()
    x.screen().root.change_attributes(event_mask=X.SubstructureNotifyMask)
    x.sync()

    run_once(x, program)
    run_once(x, floor)
    times = {program: [], floor: []}
    memory = {program: [], floor: []}
    anonymous = {program: [], floor: []}
    for _ in range(runs):
        for command in (program, floor):
            elapsed, (resident, anon) = run_once(x, command)
            times[command].append(elapsed)
            memory[command].append(resident)
            anonymous[command].append(anon)

    print(f'{runs} runs each, alternating, after a warm-up run of each')
    print(f'{"":14}{"time to window, median (min to max)":38}{"resident memory once shown":38}'
          'of it anonymous')
    for name, command in (('mileage-cost', program), ('Qt floor', floor)):
        print(f'{name:14}{describe(times[command], "ms"):38}{describe(memory[command], "MiB"):38}'
              f'{describe(anonymous[command], "MiB")}')
    ratio = statistics.median(times[program]) / statistics.median(times[floor])
    extra = statistics.median(memory[program]) - statistics.median(memory[floor])
    extra_anonymous = statistics.median(anonymous[program]) - statistics.median(anonymous[floor])
    print(f'ratio of medians: {ratio:.3f} x the floor (goal: at most 1.05)')
    print(f'memory beyond the floor: {extra:+.2f} MiB resident, {extra_anonymous:+.2f} MiB of it '
          'anonymous (goal: at most +2 MiB anonymous; the rest is pages of shared libraries)')


if __name__ == '__main__':
    main()
