#!/usr/bin/env python3
"""Finds cycles of #include between units: a header and its source taken together.

A cycle between units means neither can be understood, built or tested without the
other; this check keeps them broken. Prints each cycle and exits 1 if any is found.
Usage: include-cycles.py SOURCE_ROOT
"""
import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
SOURCE_SUFFIXES = {".h", ".cpp"}


def unit_of(path, root):
    return path.relative_to(root).with_suffix("").as_posix()


def include_graph(root):
    graph = {}
    for path in sorted(root.rglob("*")):
        if path.suffix not in SOURCE_SUFFIXES:
            continue
        unit = unit_of(path, root)
        edges = graph.setdefault(unit, set())
        for name in INCLUDE.findall(path.read_text(encoding="utf-8", errors="replace")):
            for base in (path.parent, root):
                target = (base / name).resolve()
                if target.is_file() and root in target.parents:
                    included = unit_of(target, root)
                    if included != unit:
                        edges.add(included)
                    break
    return graph


def strongly_connected(graph):
    """Tarjan's algorithm, iterative so that deep include chains cannot overflow the stack."""
    index, low, on_stack, stack, found = {}, {}, set(), [], []
    counter = 0
    for start in graph:
        if start in index:
            continue
        work = [(start, iter(sorted(graph[start])))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, children = work[-1]
            child = next(children, None)
            if child is None:
                work.pop()
                if work:
                    parent = work[-1][0]
                    low[parent] = min(low[parent], low[node])
                if low[node] == index[node]:
                    component = []
                    while True:
                        member = stack.pop()
                        on_stack.discard(member)
                        component.append(member)
                        if member == node:
                            break
                    if len(component) > 1:
                        found.append(sorted(component))
            elif child not in index:
                index[child] = low[child] = counter
                counter += 1
                stack.append(child)
                on_stack.add(child)
                work.append((child, iter(sorted(graph.get(child, ())))))
            elif child in on_stack:
                low[node] = min(low[node], index[child])
    return sorted(found)


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    root = Path(sys.argv[1]).resolve()
    cycles = strongly_connected(include_graph(root))
    for component in cycles:
        print("units that include one another: " + ", ".join(component))
    return 1 if cycles else 0


if __name__ == "__main__":
    sys.exit(main())
