#!/usr/bin/env python3
"""Fails when a file under src/ includes what its layer may not know. docs/architecture.md gives the reasons."""
import re
import sys
from pathlib import Path

SOURCES = Path(__file__).resolve().parent.parent / "src"
LEVEL = {"resources": 0, "framework": 1, "formula": 2, "model": 3, "fielddata": 3, "filling": 4, "links": 4, "host": 5}
OPEN_TO_FORMULAS = {"model/records/intrusive_list.h", "model/records/int_exception.h"}


def may_include(file, header):
    layer = file.parts[0]
    if LEVEL[header.split("/")[0]] <= LEVEL[layer] or (layer == "formula" and header in OPEN_TO_FORMULAS):
        return True
    if layer == "framework" or file.suffix != ".cpp":
        return False
    return layer != "formula" or file.name == "formula_bridge.cpp" or "math_tool" in file.parts


faults = [
    f"src/{path.relative_to(SOURCES)} includes {header}, from a higher layer"
    for path in sorted([*SOURCES.rglob("*.h"), *SOURCES.rglob("*.cpp")])
    for header in re.findall(r'^#include "(.+)"', path.read_text(errors="replace"), re.MULTILINE)
    if not may_include(path.relative_to(SOURCES), header)
]
sys.exit("\n".join(faults) or 0)
