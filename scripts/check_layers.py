#!/usr/bin/env python3
"""Fails when a file under src/ reaches what its layer may not know. docs/architecture.md gives the reasons.

    check_layers.py [OBJECTS]

Without OBJECTS it reads the include lines and the forward declarations of the sources. With OBJECTS, a build's folder
of the library's object files (build/win32/src/CMakeFiles/vellum_objects.dir), it also reads what each object needs
and defines, so that a call, a dynamic_cast, a virtual table or a member definition that goes up fails the check even
where no include line shows it.
"""
import re
import subprocess
import sys
from collections import defaultdict
from pathlib import Path

SOURCES = Path(__file__).resolve().parent.parent / "src"
LEVEL = {"resources": 0, "framework": 1, "formula": 2, "model": 3, "fielddata": 3, "filling": 4, "links": 4, "host": 5}

# The only classes whose files (header and source) may reach a higher layer, and why.
BRIDGES = {}

CLASS_DEFINITION = re.compile(r"^\s*(?:class|struct|union)\s+(?:\[\[[^\]]*\]\]\s*)?(\w+)\b(?!::)[^;()=]*\{", re.MULTILINE)
ENUM_DEFINITION = re.compile(r"^\s*enum\s+(?:class|struct)?\s*(\w+)\b(?!::)[^;()=]*\{", re.MULTILINE)
FORWARD_DECLARATION = re.compile(r"^\s*(?:class|struct|enum class|enum)\s+(\w+)\s*(?::\s*\w+\s*)?;", re.MULTILINE)
# A name in a symbol, but not that of the function itself.
IDENTIFIER = re.compile(r"[A-Za-z_]\w*(?!\w|\(|\[abi)")


def layer_of(path):
    return path.parts[0]


def is_bridge(path):
    return Path(path).with_suffix("").as_posix() in BRIDGES


def sources():
    return sorted([*SOURCES.rglob("*.h"), *SOURCES.rglob("*.cpp")])


def type_layers():
    """Each type that the sources define, with the lowest layer that defines one of that name."""
    lowest = {}
    for path in sources():
        relative = path.relative_to(SOURCES)
        text = path.read_text(errors="replace")
        for name in [*CLASS_DEFINITION.findall(text), *ENUM_DEFINITION.findall(text)]:
            level = LEVEL[layer_of(relative)]
            if lowest.get(name, (99,))[0] > level:
                lowest[name] = (level, relative.as_posix())
    return lowest


def include_faults():
    for path in sources():
        relative = path.relative_to(SOURCES)
        if is_bridge(relative):
            continue
        for header in re.findall(r'^#include "(.+)"', path.read_text(errors="replace"), re.MULTILINE):
            if LEVEL[header.split("/")[0]] > LEVEL[layer_of(relative)]:
                yield f"src/{relative} includes {header}, from a higher layer"


def declaration_faults(types):
    for path in SOURCES.rglob("*.h"):
        relative = path.relative_to(SOURCES)
        if is_bridge(relative):
            continue
        for name in FORWARD_DECLARATION.findall(path.read_text(errors="replace")):
            level, home = types.get(name, (0, ""))
            if level > LEVEL[layer_of(relative)]:
                yield f"src/{relative} declares {name}, a class of src/{home}"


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
        for name in names:
            homes[name].add(LEVEL[layer_of(Path(source))])
    for source in sorted({*needed, *defined}):
        if is_bridge(source) or not (SOURCES / source).exists():  # The build may keep objects of removed files.
            continue
        level = LEVEL[layer_of(Path(source))]
        seen = set()
        for name in sorted(needed[source]):
            if min(homes.get(name, {0})) > level:
                seen.add(name)
                yield f"src/{source} needs {name}, which only a higher layer defines"
        # Type information, virtual tables and inline members of a higher class are made where they are used.
        for name in sorted(needed[source] | defined[source]):
            higher = sorted({word for word in IDENTIFIER.findall(name) if types.get(word, (0,))[0] > level})
            if higher and name not in seen:
                yield f"src/{source} needs {name}, of {', '.join(higher)} from a higher layer"


def main():
    types = type_layers()
    faults = [*include_faults(), *declaration_faults(types)]
    faults += [f"src/{bridge} is named a bridge but is missing" for bridge in BRIDGES
               if not (SOURCES / f"{bridge}.cpp").exists()]
    if len(sys.argv) > 1:
        faults += symbol_faults(Path(sys.argv[1]).resolve(), types)
    sys.exit("\n".join(faults) or 0)


main()
