#!/usr/bin/env python3
"""Writes docs/classes.md, the map of the classes under src/: for each class that a header defines, the header, the
other files that define its members, and the first sentence of the comment that opens it.

    class_map.py            writes the page
    class_map.py --check    fails when the page differs from what the sources give
"""
import re
import sys
from collections import defaultdict
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SOURCES = ROOT / "src"
PAGE = ROOT / "docs" / "classes.md"

# The layers from the bottom, with their folders, as docs/architecture.md names them.
LAYERS = [
    ("framework", ["framework"]),
    ("formula", ["formula"]),
    ("model", ["model", "fielddata"]),
    ("filling", ["filling", "links"]),
    ("host", ["host"]),
]

COMMENT_OR_TEXT = re.compile(r'//[^\n]*|/\*.*?\*/|^[ \t]*#[^\n]*|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'',
                             re.DOTALL | re.MULTILINE)
CLASS_HEAD = re.compile(r"\b(?:class|struct)\s+(?:\[\[[^\]]*\]\]\s*)?(?:\w+\s+)?(?!final\b)(\w+)\s*(?:final\s*)?(?::[^;{()]*)?$")
NAMESPACE_HEAD = re.compile(r"\b(?:namespace(?:\s+\w+)?|extern\s+\"C\")\s*$")
# A member defined outside its class: `Type Class::member(`, at the start of a line as the formatter leaves it.
MEMBER_DEFINITION = re.compile(r"^(?!\s)(?:[^(;{}=]*?[\s*&>])?((?:\w+(?:<[^<>()]*>)?::)+)(~?\w+|operator\b[^(]*)\s*\(",
                               re.MULTILINE)
MEMBER_VARIABLE = re.compile(r"^(?!\s)[^(;{}=]*?[\s*&>]((?:\w+(?:<[^<>()]*>)?::)+)\w+(?:\[[^\]]*\])?\s*[={;]",
                             re.MULTILINE)
SENTENCE_END = re.compile(r"(?<=[.!?])\s+(?=[A-Z`\"(])")


def blank(match):
    """A comment, a preprocessor line or a literal, kept only as its line breaks, so that braces inside it do not
    count."""
    text = match.group(0)
    if text.lstrip().startswith(("//", "/*", "#")):
        return "\n" * text.count("\n")
    return text[0] + " " * (len(text) - 2) + text[-1]


def top_level_classes(text):
    """The classes that `text` defines outside any other class or function, with the line where each begins."""
    code = COMMENT_OR_TEXT.sub(blank, text)
    classes, stack, start = [], [], 0
    for index, character in enumerate(code):
        if character == ";" or character == "}":
            if character == "}" and stack:
                stack.pop()
            start = index + 1
        elif character == "{":
            head = " ".join(code[start:index].split())
            head = re.sub(r"^(?:public|private|protected)\s*:\s*", "", head)
            match = CLASS_HEAD.search(head) if "(" not in head and "=" not in head.split(":")[0] else None
            if match and all(kind == "namespace" for kind in stack) and not head.startswith("enum"):
                keyword = max(code.rfind("class", start, index), code.rfind("struct", start, index))
                classes.append((match.group(1), code.count("\n", 0, keyword) + 1))
                stack.append("class")
            elif NAMESPACE_HEAD.search(head):
                stack.append("namespace")
            else:
                stack.append("other")
            start = index + 1
    return classes


def opening_sentence(lines, line):
    """The first sentence of the comment just above `line` (counted from 1), over a template line if there is one."""
    index = line - 2
    while index >= 0 and lines[index].lstrip().startswith("template"):
        index -= 1
    comment = []
    while index >= 0 and lines[index].lstrip().startswith("//"):
        comment.insert(0, lines[index].strip()[2:].strip())
        index -= 1
    text = " ".join(comment).strip()
    return SENTENCE_END.split(text, maxsplit=1)[0] if text else ""


def find_classes():
    classes = {}
    for header in sorted(SOURCES.rglob("*.h")):
        text = header.read_text(errors="replace")
        lines = text.splitlines()
        for name, line in top_level_classes(text):
            if name not in classes:
                exported = re.search(rf"\b(?:class|struct)\s+VELLUM_EXPORT\s+{name}\b", text) is not None
                classes[name] = {"header": header, "about": opening_sentence(lines, line), "members": set(),
                                 "exported": exported}
    return classes


def find_members(classes):
    for source in sorted([*SOURCES.rglob("*.cpp"), *SOURCES.rglob("*.h")]):
        code = COMMENT_OR_TEXT.sub(blank, source.read_text(errors="replace"))
        for match in [*MEMBER_DEFINITION.finditer(code), *MEMBER_VARIABLE.finditer(code)]:
            owner = re.sub(r"<[^<>()]*>", "", match.group(1)).split("::")[0]
            if owner in classes and source != classes[owner]["header"]:
                classes[owner]["members"].add(source)


def cell(text):
    return text.replace("|", "\\|")


def page(classes):
    by_folder = defaultdict(list)
    for name, entry in classes.items():
        folder = entry["header"].relative_to(SOURCES).parts[:2]
        by_folder["/".join(folder[:-1] if folder[-1].endswith(".h") else folder)].append(name)
    out = [
        "# The classes",
        "",
        "Each class that a header under `src/` defines, by layer from the bottom and by folder: its header, the other files",
        "that define its members, and the sentence that opens it. `scripts/class_map.py` writes this page from the",
        "sources, and `scripts/check` fails when it is stale. A class marked *exported* is `VELLUM_EXPORT`: the DLL",
        "exports its members, for programs that link against the import library.",
        "",
        f"{len(classes)} classes in {len({entry['header'] for entry in classes.values()})} headers.",
    ]
    for layer, roots in LAYERS:
        out += ["", f"## {layer}"]
        for folder in sorted(f for f in by_folder if f.split("/")[0] in roots):
            out += ["", f"### src/{folder}", "", "| Class | Header | Members also in | What it is |", "|---|---|---|---|"]
            base = SOURCES / folder
            for name in sorted(by_folder[folder], key=lambda n: (str(classes[n]["header"]), n.lower())):
                entry = classes[name]
                header = entry["header"].relative_to(base).as_posix()
                # Those of the folder first, by their path inside it; then those of other folders, by their path in src/.
                inside = sorted(m.relative_to(base).as_posix() for m in entry["members"] if base in m.parents)
                outside = sorted(m.relative_to(SOURCES).as_posix() for m in entry["members"] if base not in m.parents)
                members = ", ".join(f"`{path}`" for path in inside + outside)
                mark = " *exported*" if entry["exported"] else ""
                out.append(f"| `{name}`{mark} | `{header}` | {members} | {cell(entry['about'])} |")
    return "\n".join(out) + "\n"


def main():
    classes = find_classes()
    find_members(classes)
    text = page(classes)
    if sys.argv[1:] == ["--check"]:
        silent = [f"{entry['header'].relative_to(ROOT)}: {name} opens with no comment"
                  for name, entry in sorted(classes.items()) if not entry["about"]]
        stale = PAGE.read_text() != text if PAGE.exists() else True
        if stale:
            silent.append(f"{PAGE.relative_to(ROOT)} is not what the sources give; remake it with scripts/class_map.py")
        sys.exit("\n".join(silent) or 0)
    PAGE.write_text(text)


main()
