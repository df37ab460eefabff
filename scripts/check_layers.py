#!/usr/bin/env python3
"""Fails when a file under src/ reaches a folder that comes after its own in ORDER below: a higher layer, or a later
group of its own layer. docs/architecture.md states the order and gives the reasons.

    check_layers.py [OBJECTS]

Without OBJECTS it reads the include lines and the forward declarations of the sources. With OBJECTS, a build's folder
of the library's object files (build/win32/src/CMakeFiles/vellum_objects.dir), it also reads what each object needs
and defines, so that a call, a dynamic_cast, a virtual table or a member definition that goes up, or forward in its
layer, fails the check even where no include line shows it.
"""
import re
import subprocess
import sys
from collections import defaultdict
from pathlib import Path

SOURCES = Path(__file__).resolve().parent.parent / "src"
ARCHITECTURE = SOURCES.parent / "docs" / "architecture.md"

# The order of src/, from the bottom: each line a layer, each list in it a group of folders. A file may reach its own
# group and those before it, in its layer and below; the folders of one group use each other freely. A folder stands for
# all that lies under it. docs/architecture.md states this same table, and the check fails when it does not.
ORDER = [
    ("resources", [["resources"]]),
    ("framework", [["framework/base"], ["framework/io"], ["framework/gdi"], ["framework/commands"],
                   ["framework/windows", "framework/documents", "framework/bars", "framework/printing",
                    "framework/ole"]]),
    ("formula", [["formula"]]),
    ("model", [["model/drawing"], ["model/system"],
               ["model/records", "model/pages", "model/attributes", "model/fonts", "model/rules", "model/images",
                "fielddata/text", "fielddata/types", "fielddata/editing", "fielddata/drawing", "model/objects",
                "model/document"]]),
    ("filling", [["links/dde"], ["links/mail", "links/fax"], ["filling/math_tool"],
                 ["filling/views", "filling/document", "filling/bars", "filling/tips", "filling/printing",
                  "links/database", "filling/actions"]]),
    ("host", [["host"]]),
]
RANK = {folder: (layer, group) for layer, (_, groups) in enumerate(ORDER)
        for group, folders in enumerate(groups) for folder in folders}

CLASS_DEFINITION = re.compile(r"^\s*(?:class|struct|union)\s+(?:\[\[[^\]]*\]\]\s*)?(\w+)\b(?!::)[^;()=]*\{", re.MULTILINE)
ENUM_DEFINITION = re.compile(r"^\s*enum\s+(?:class|struct)?\s*(\w+)\b(?!::)[^;()=]*\{", re.MULTILINE)
FORWARD_DECLARATION = re.compile(r"^\s*(?:class|struct|enum class|enum)\s+(\w+)\s*(?::\s*\w+\s*)?;", re.MULTILINE)
# A name in a symbol, but not that of the function itself.
IDENTIFIER = re.compile(r"[A-Za-z_]\w*(?!\w|\(|\[abi)")


def rank_of(path):
    """The layer and the group of a path under src/."""
    parts = Path(path).parts
    for length in range(len(parts), 0, -1):
        if "/".join(parts[:length]) in RANK:
            return RANK["/".join(parts[:length])]
    sys.exit(f"src/{Path(path).as_posix()} lies in no folder of the order in {Path(__file__).name}")


def above(rank, level):
    """Why what has `rank` lies out of reach of what has `level`, or None."""
    if rank[0] > level[0]:
        return "from a higher layer"
    if rank[0] == level[0] and rank[1] > level[1]:
        return "from a later group of its layer"
    return None


def sources():
    return sorted([*SOURCES.rglob("*.h"), *SOURCES.rglob("*.cpp")])


def type_ranks():
    """Each type that the sources define, with the lowest rank that defines one of that name."""
    lowest = {}
    for path in sources():
        relative = path.relative_to(SOURCES)
        text = path.read_text(errors="replace")
        for name in [*CLASS_DEFINITION.findall(text), *ENUM_DEFINITION.findall(text)]:
            rank = rank_of(relative)
            if name not in lowest or lowest[name][0] > rank:
                lowest[name] = (rank, relative.as_posix())
    return lowest


def include_faults():
    for path in sources():
        relative = path.relative_to(SOURCES)
        for header in re.findall(r'^#include "(.+)"', path.read_text(errors="replace"), re.MULTILINE):
            if why := above(rank_of(header), rank_of(relative)):
                yield f"src/{relative} includes {header}, {why}"


def declaration_faults(types):
    for path in sorted(SOURCES.rglob("*.h")):
        relative = path.relative_to(SOURCES)
        for name in FORWARD_DECLARATION.findall(path.read_text(errors="replace")):
            if name in types and (why := above(types[name][0], rank_of(relative))):
                yield f"src/{relative} declares {name}, a class of src/{types[name][1]} {why}"


def symbols(objects):
    """For each object under OBJECTS, by its source's path: the symbols it needs and those it defines, demangled."""
    files = sorted(objects.rglob("*.obj"))
    if not files:
        sys.exit(f"{objects} holds no objects; build the library first")
    nm = "i686-w64-mingw32-nm" if "win32" in objects.as_posix() else "x86_64-w64-mingw32-nm"
    output = subprocess.run([nm, "-A", "-C", *map(str, files)], capture_output=True, text=True, check=True).stdout
    needed, defined = defaultdict(set), defaultdict(set)
    prefix = len(str(objects)) + 1
    for line in output.splitlines():
        file, _, rest = line.partition(".obj:")
        source = file[prefix:]
        kind, _, name = rest.strip().partition(" ")
        if len(kind) != 1:  # An address comes first for what the object defines.
            kind, _, name = name.partition(" ")
        if kind == "U":
            needed[source].add(name)
        elif kind.isupper():
            defined[source].add(name)
    return needed, defined


def symbol_faults(objects, types):
    needed, defined = symbols(objects)
    homes = defaultdict(set)
    for source, names in defined.items():
        if (SOURCES / source).exists():
            for name in names:
                homes[name].add(rank_of(source))
    for source in sorted({*needed, *defined}):
        if not (SOURCES / source).exists():  # The build may keep objects of removed files.
            continue
        level = rank_of(source)
        seen = set()
        for name in sorted(needed[source]):
            if name in homes and (why := above(min(homes[name]), level)):
                seen.add(name)
                yield f"src/{source} needs {name}, which only a folder {why} defines"
        # Type information, virtual tables and inline members of a higher class are made where they are used.
        for name in sorted(needed[source] | defined[source]):
            higher = sorted({word for word in IDENTIFIER.findall(name)
                             if word in types and above(types[word][0], level)})
            if higher and name not in seen:
                yield f"src/{source} needs {name}, of {', '.join(higher)} from a higher layer or a later group"


def order_table():
    """ORDER as the rows of the table in docs/architecture.md."""
    return [f"| {layer} | {' · '.join(', '.join(f'`{folder}`' for folder in group) for group in groups)} |"
            for layer, groups in ORDER]


def document_faults():
    lines = ARCHITECTURE.read_text().splitlines()
    rows = order_table()
    if any(row not in lines for row in rows):
        yield "\n".join([f"{ARCHITECTURE.relative_to(SOURCES.parent)} does not state ORDER; its table should read:",
                          "| Layer | Groups, from the bottom |", "|---|---|", *rows])


def main():
    types = type_ranks()
    faults = [*include_faults(), *declaration_faults(types), *document_faults()]
    if len(sys.argv) > 1:
        faults += symbol_faults(Path(sys.argv[1]).resolve(), types)
    sys.exit("\n".join(faults) or 0)


main()
