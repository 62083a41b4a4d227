#!/usr/bin/env python3
"""Fails when a source file under src/ is not named in docs/architecture.md, or the document names
a file that is gone.

Usage: architecture_doc_test.py SRC_DIR DOC. A file counts as named when the list of its folder
holds its stem as `stem.*`, `stem.h`, `stem.cpp` (with or without the folder) or, in a group of
names such as `zoom_window_tool`, as `stem`.
"""
import os
import re
import sys


def stems(src):
    found = {}
    for folder, _, files in os.walk(src):
        for f in files:
            stem, ext = os.path.splitext(f)
            if ext in ('.h', '.cpp'):
                rel = os.path.relpath(os.path.join(folder, stem), src)
                found.setdefault(rel, set()).add(ext)
    return found


def main():
    src, doc = sys.argv[1], sys.argv[2]
    text = open(doc, encoding='utf-8').read()
    named = set(re.findall(r'`([A-Za-z0-9_/.*]+)`', text))
    missing = []
    for rel in sorted(stems(src)):
        stem = os.path.basename(rel)
        folder = os.path.dirname(rel)
        short = os.path.relpath(rel, 'core') if rel.startswith('core/') else rel
        forms = {stem, stem + '.*', stem + '.h', stem + '.cpp', short + '.*', short + '.h',
                 short + '.cpp', rel + '.*', rel + '.h', rel + '.cpp'}
        if folder in ('gui/print', 'core/print'):
            forms |= {'print/' + stem + '.*', 'print/' + stem + '.h', 'print/' + stem + '.cpp'}
        if not forms & named:
            missing.append(rel)
    for rel in missing:
        print(f'{rel}: not named in {doc}')
    # A name with an extension must be a file that is there.
    every = {os.path.basename(rel) for rel in stems(src)} | {
        os.path.basename(p) for p in os.listdir(os.path.join(src, '..', 'tests', 'core'))}
    gone = sorted(n for n in named if re.search(r'\w\.(\*|h|cpp)$', n)
                  and os.path.basename(re.sub(r'\.(\*|h|cpp)$', '', n)) not in
                  {os.path.splitext(e)[0] for e in every})
    for name in gone:
        print(f'{name}: named in {doc} but no such file')
    return 1 if missing or gone else 0


if __name__ == '__main__':
    sys.exit(main())
