#!/usr/bin/env python3
"""Fails when the shipped 32-bit library could not load or run on Windows 95 or NT 4 and the processors of their time.

    check_platform.py [FOLDER]      by default build/win32, where NPVELLUM.dll and its object files are

Neither Wine nor a processor of today shows either fault, so this reads the bytes. Windows refuses to load a library
that imports a function it lacks: every import must be in docs/imports.txt, which says which releases have it, and the
list holds nothing that the library does not import. No processor of that time has SSE or SSE2, the Pentium Pro has
no MMX either, and those systems would not keep the SSE registers across a task switch: the object files of our own
sources must use none of them. The compiler's runtime is not read: a disassembly of the whole library reads its
exception tables as code too. Its one use of SSE is in fesetround, after asking the processor but not the system
whether it has SSE (Windows 95 and NT 4 never turn it on), and the runtime calls that only to round to nearest where
the rounding was another; every call into the library sets rounding to nearest first.
"""
import re
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
LIST = ROOT / "docs/imports.txt"
OBJDUMP = "i686-w64-mingw32-objdump"
VECTOR = re.compile(r"%[xyz]?mm\d|\b(ldmxcsr|stmxcsr|emms|femms|[slm]fence|movnti|clflush|prefetch\w*)\b")


def imports(library):
    """Yields each function that the library imports, as "DLL!name" or "DLL!#ordinal", the module's name in capitals."""
    header = subprocess.run([OBJDUMP, "-p", library], check=True, capture_output=True, text=True).stdout
    module = None
    for line in header.partition("The Import Tables")[2].partition("The Export Tables")[0].splitlines():
        if name := re.match(r"\s*DLL Name: (\S+)", line):
            module = name[1].upper()
        elif entry := re.match(r"\t[0-9a-f]+\t +\d+ +(\w+)", line):
            yield f"{module}!{entry[1]}"
        elif ordinal := re.match(r"\t[0-9a-f]+\t +(\d+) +<none>", line):
            yield f"{module}!#{ordinal[1]}"


def listed():
    """The functions of docs/imports.txt, named as imports() names them."""
    lines = LIST.read_text().splitlines()
    return {f"{fields[0].upper()}!{fields[1]}" for line in lines if (fields := line.split()) and line[0] != "#"}


def vector_instructions(folder):
    for unit in sorted((folder / "src").rglob("*.obj")):
        code = subprocess.run([OBJDUMP, "-d", "--no-show-raw-insn", unit], check=True, capture_output=True, text=True)
        for line in code.stdout.splitlines():
            if VECTOR.search(line.partition("#")[0]):
                yield f"{unit.relative_to(folder)}: {line.strip()}"


def main():
    folder = ROOT / (sys.argv[1] if sys.argv[1:] else "build/win32")
    library = folder / "NPVELLUM.dll"
    if not library.exists() or not any((folder / "src").rglob("*.obj")):
        return f"{library} and its object files are not built"

    imported, allowed = set(imports(library)), listed()
    faults = [f"imports {name}, which is not in docs/imports.txt" for name in sorted(imported - allowed)]
    faults += [f"no longer imports {name}: take it out of docs/imports.txt" for name in sorted(allowed - imported)]
    if found := list(vector_instructions(folder)):
        faults.append(f"has {len(found)} MMX or SSE instructions of its own, such as:" + "".join(
            f"\n  {line}" for line in found[:5]))
    return "\n".join(f"{library.name} {fault}" for fault in faults) or 0


if __name__ == "__main__":
    sys.exit(main())
