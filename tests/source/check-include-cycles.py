#!/usr/bin/env python3
"""Finds include cycles among the modules of a source tree and fails on the first.

A module is a header and its source file of one name (Foo.h and Foo.cpp, Foo_win.cpp too): module A
depends on module B when a file of A includes B's header by its name in quotes. No module may
depend on itself through others; a cycle is printed as "include cycle: A -> B -> A".

Usage: check-include-cycles.py FOLDER
"""
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
SOURCES = {'.h', '.cpp', '.h.in'}


def module_of(path):
    name = path.name
    for suffix in ('.h.in', '.h', '.cpp'):
        if name.endswith(suffix):
            name = name[: -len(suffix)]
            break
    # A platform's source file belongs to its module: CaptureScreenWindows.cpp is its own module,
    # but Foo_win.cpp and Foo_unix.cpp are Foo's.
    return re.sub(r'_(win|unix)$', '', name)


def dependencies(folder):
    files = [p for p in folder.rglob('*') if p.is_file() and any(p.name.endswith(s) for s in SOURCES)]
    headers = {p.name: module_of(p) for p in files if p.name.endswith(('.h', '.h.in'))}
    headers.update({p.name[: -len('.in')]: module_of(p) for p in files if p.name.endswith('.h.in')})
    graph = {}
    for path in files:
        module = module_of(path)
        edges = graph.setdefault(module, set())
        for included in INCLUDE.findall(path.read_text(encoding='utf-8', errors='replace')):
            target = headers.get(pathlib.PurePosixPath(included).name)
            if target is not None and target != module:
                edges.add(target)
    return graph


def first_cycle(graph):
    """A cycle as a list of modules, its first one repeated at the end; None when there is none."""
    state = {}
    trail = []

    def visit(module):
        state[module] = 'open'
        trail.append(module)
        for target in sorted(graph.get(module, ())):
            if state.get(target) == 'open':
                return trail[trail.index(target):] + [target]
            if target not in state:
                found = visit(target)
                if found:
                    return found
        trail.pop()
        state[module] = 'done'
        return None

    for module in sorted(graph):
        if module not in state:
            found = visit(module)
            if found:
                return found
    return None


def main(arguments):
    if len(arguments) != 1 or not pathlib.Path(arguments[0]).is_dir():
        print(__doc__.strip(), file=sys.stderr)
        return 2
    folder = pathlib.Path(arguments[0])
    graph = dependencies(folder)
    cycle = first_cycle(graph)
    if cycle:
        print('include cycle: ' + ' -> '.join(cycle))
        return 1
    print(f'no include cycle among the {len(graph)} modules under {folder}')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
