#!/usr/bin/env python3
"""Fails when a file under src/ includes what its layer may not know. docs/architecture.md gives the reasons."""
import re
import sys
from pathlib import Path

SOURCES = Path(__file__).resolve().parent.parent / "src"
LEVEL = {"resources": 0, "framework": 1, "formula": 2, "model": 3, "fielddata": 3, "filling": 4, "links": 4, "host": 5}

# The only files that may include from a higher layer, and why.
BRIDGES = {
    "model/document/form_document.cpp": "the document finds its fill view, owns its mail message, asks DDE clients",
    "model/objects/buttons/action_button.cpp": "an action button stores and copies its actions, which filling runs",
}


def may_include(file, header):
    layer = file.parts[0]
    if LEVEL[header.split("/")[0]] <= LEVEL[layer]:
        return True
    return file.as_posix() in BRIDGES


faults = [
    f"src/{path.relative_to(SOURCES)} includes {header}, from a higher layer"
    for path in sorted([*SOURCES.rglob("*.h"), *SOURCES.rglob("*.cpp")])
    for header in re.findall(r'^#include "(.+)"', path.read_text(errors="replace"), re.MULTILINE)
    if not may_include(path.relative_to(SOURCES), header)
]
faults += [f"src/{bridge} is named a bridge but is missing" for bridge in BRIDGES if not (SOURCES / bridge).exists()]
sys.exit("\n".join(faults) or 0)
