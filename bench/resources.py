#!/usr/bin/env python3
"""Runs a shell command several times and prints its peak resident memory in MB (the largest of
the runs) and its CPU time, user plus system, in seconds (the median of the runs), to the
microsecond that the kernel counts, where time(1) prints hundredths: the small pairs' CPU is a
few hundredths. The command's exit status does not matter.

Usage: resources.py RUNS COMMAND"""
import os
import statistics
import subprocess
import sys


def main():
    runs, command = int(sys.argv[1]), sys.argv[2]
    peaks, cpus = [], []
    for _ in range(runs):
        child = subprocess.Popen(["sh", "-c", command], stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL)
        _, _, usage = os.wait4(child.pid, 0)
        # The kernel gives the largest resident set of the child and its descendants in KB.
        peaks.append(usage.ru_maxrss / 1024)
        cpus.append(usage.ru_utime + usage.ru_stime)
    print(f"{max(peaks):.0f} {statistics.median(cpus):.3f}")


if __name__ == "__main__":
    main()
