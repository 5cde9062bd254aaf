#!/usr/bin/env python3
"""Times short whole processes: runs each command in turn, round after round, spawned without a
shell (whose fork would weigh on a run of a millisecond), and prints for each the median of its
wall times and of its CPU times (user plus system, the kernel's count) in milliseconds, one line
a command. With --cores, this process and so every command is pinned to those cores first.

Usage: startup.py [--cores 0,1] ROUNDS DIRECTORY COMMAND..., each COMMAND one string split at
blanks."""
import os
import statistics
import sys
import time


def main():
    arguments = sys.argv[1:]
    if arguments[0] == "--cores":
        os.sched_setaffinity(0, {int(core) for core in arguments[1].split(",")})
        arguments = arguments[2:]
    rounds, directory, commands = int(arguments[0]), arguments[1], [c.split() for c in arguments[2:]]
    os.chdir(directory)
    null = os.open(os.devnull, os.O_WRONLY)
    walls = [[] for _ in commands]
    cpus = [[] for _ in commands]
    # A warm-up round first, not counted.
    for round_ in range(rounds + 1):
        for i, command in enumerate(commands):
            start = time.perf_counter()
            pid = os.posix_spawnp(command[0], command, os.environ,
                                  file_actions=[(os.POSIX_SPAWN_DUP2, null, 1),
                                                (os.POSIX_SPAWN_DUP2, null, 2)])
            _, _, usage = os.wait4(pid, 0)
            wall = time.perf_counter() - start
            if round_ > 0:
                walls[i].append(wall * 1000)
                cpus[i].append((usage.ru_utime + usage.ru_stime) * 1000)
    for i in range(len(commands)):
        print(f"{statistics.median(walls[i]):.3f} {statistics.median(cpus[i]):.3f}")


if __name__ == "__main__":
    main()
