#!/usr/bin/env python3
"""Fails when an #include in src/ reaches a folder its layer may not use (src/layers.txt).

Usage: layers_test.py SRC_DIR. Core folders include by "folder/name.h"; gui and cli include their
own headers by bare or "print/..." names. The core never includes a Qt header.
"""
import os
import re
import sys

CORE = 'core'
OUTSIDE = ('gui', 'cli')


def read_table(path):
    allowed = {}
    for line in open(path, encoding='utf-8'):
        line = line.split('#', 1)[0].strip()
        if not line:
            continue
        folder, _, below = line.partition(':')
        allowed[folder.strip()] = below.split()
    return allowed


def reachable(allowed, folder):
    seen, todo = {folder}, [folder]
    while todo:
        for b in allowed[todo.pop()]:
            if b not in seen:
                seen.add(b)
                todo.append(b)
    return seen


def target_of(src, folder, rel_dir, name, core_folders):
    """The layer an include names, or None for a system or library header."""
    first = name.split('/', 1)[0]
    if '/' in name and first in core_folders and os.path.exists(os.path.join(src, CORE, name)):
        return first
    for outside in OUTSIDE:
        if os.path.exists(os.path.join(src, outside, name)):
            # A gui or cli file names its own headers relative to its folder.
            if folder == outside or not os.path.exists(os.path.join(src, folder, rel_dir, name)):
                return outside
    if os.path.exists(os.path.join(src, CORE, rel_dir, name)) and folder not in OUTSIDE:
        return folder
    return None


def check(src):
    allowed = read_table(os.path.join(src, 'layers.txt'))
    core_folders = set(allowed) - set(OUTSIDE)
    faults = []
    include = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')
    for top in (CORE,) + OUTSIDE:
        for dirpath, _, files in os.walk(os.path.join(src, top)):
            for f in sorted(files):
                if not f.endswith(('.h', '.cpp')):
                    continue
                path = os.path.join(dirpath, f)
                rel = os.path.relpath(path, os.path.join(src, top))
                folder = rel.split(os.sep, 1)[0] if top == CORE else top
                if top == CORE and folder not in core_folders:
                    faults.append(f'{path}: not in a layer of src/layers.txt')
                    continue
                rel_dir = os.path.dirname(rel) if top == CORE else ''
                ok = reachable(allowed, folder)
                for n, line in enumerate(open(path, encoding='utf-8'), 1):
                    m = include.match(line)
                    if not m:
                        continue
                    kind, name = m.groups()
                    if kind == '<':
                        if top == CORE and re.match(r'Q[A-Za-z]', name):
                            faults.append(f'{path}:{n}: the core includes Qt <{name}>')
                        continue
                    t = target_of(src, folder, rel_dir, name, core_folders)
                    if t is not None and t not in ok:
                        faults.append(f'{path}:{n}: {folder}/ may not include "{name}" ({t}/)')
    return faults


def main():
    src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', 'src')
    faults = check(src)
    for f in faults:
        print(f)
    if faults:
        print(f'{len(faults)} include(s) break the layers of src/layers.txt')
        return 1
    print('every include keeps to the layers of src/layers.txt')
    return 0


if __name__ == '__main__':
    sys.exit(main())
