#!/usr/bin/env python3
"""Fails when the shipped 32-bit library could not load or run on Windows 95 or NT 4 and the processors of their time.

    check_platform.py [FOLDER]      by default build/win32, where NPVELLUM.dll and its object files are

Neither Wine nor a processor of today shows either fault, so this reads the bytes. Windows refuses to load a library
that imports a function it lacks: every import must be in docs/imports.txt, which says which releases have it, and the
list holds nothing that the library does not import. The object files of our own sources may use only the instructions
of the Pentium Pro, which PENTIUM_PRO lists: a later instruction need not name a register of its own (fisttp, popcnt,
movbe, crc32, fxsave), and some run on an older processor as another one (tzcnt as bsf, with another result for 0),
so naming what is allowed is surer than naming what is not. No MMX or SSE instruction is on the list; those systems
would not keep the SSE registers across a task switch either. The compiler's runtime is not read: a disassembly of
the whole library reads its exception tables as code too. Its one use of SSE is in fesetround, after asking the
processor but not the system whether it has SSE (Windows 95 and NT 4 never turn it on), and the runtime calls that only
to round to nearest where the rounding was another; every call into the library sets rounding to nearest first.
"""
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
LIST = ROOT / "docs/imports.txt"
OBJDUMP = "i686-w64-mingw32-objdump"
CONDITIONS = "o no b nb ae nae c nc e z ne nz be nbe a na s ns p pe np po l nl ge nge le nle g ng".split()

# The instructions of the Pentium Pro as objdump names them in Intel syntax, without the operand size that AT&T syntax
# adds: the integer instructions of the 386, 486 and Pentium, the x87 ones, and what the Pentium Pro added (cmov,
# fcmov, fcomi, rdpmc, ud2). The system instructions that a library never runs are left out, so that one would show.
PENTIUM_PRO = frozenset("""
    aaa aad aam aas adc add and bound bsf bsr bswap bt btc btr bts call cbw cdq clc cld cmc cmp cmps cmpxchg cmpxchg8b
    cpuid cwd cwde daa das dec div enter idiv imul inc int int3 into jcxz jecxz jmp lahf lds lea leave les lfs lgs lods
    loop loope loopne lss mov movs movsx movzx mul neg nop not or pop popa popad popf popfd push pusha pushad pushf
    pushfd rcl rcr rdpmc rdtsc ret rol ror sahf sal sar sbb scas shl shld shr shrd stc std stos sub test ud2 wait xadd
    xchg xlat xor
    f2xm1 fabs fadd faddp fbld fbstp fchs fclex fcom fcomi fcomip fcomp fcompp fcos fdecstp fdiv fdivp fdivr fdivrp
    ffree fiadd ficom ficomp fidiv fidivr fild fimul fincstp finit fist fistp fisub fisubr fld fld1 fldcw fldenv fldl2e
    fldl2t fldlg2 fldln2 fldpi fldz fmul fmulp fnclex fninit fnop fnsave fnstcw fnstenv fnstsw fpatan fprem fprem1
    fptan frndint frstor fsave fscale fsin fsincos fsqrt fst fstcw fstenv fstp fstsw fsub fsubp fsubr fsubrp ftst fucom
    fucomi fucomip fucomp fucompp fwait fxam fxch fxtract fyl2x fyl2xp1
    fcmovb fcmove fcmovbe fcmovu fcmovnb fcmovne fcmovnbe fcmovnu
    """.split()) | {f"{stem}{condition}" for stem in ("j", "set", "cmov") for condition in CONDITIONS}
# What objdump writes before an instruction's name for its prefixes.
PREFIXES = frozenset("rep repz repe repnz repne lock data16 addr16 cs ds es fs gs ss".split())
LINE = re.compile(r"\s*[0-9a-f]+:\t(.*)")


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


def later_instructions(unit):
    """Yields each instruction of the object file that the Pentium Pro lacks, as "name: line of the disassembly"."""
    code = subprocess.run([OBJDUMP, "-d", "-M", "intel", "--no-show-raw-insn", unit], check=True, capture_output=True,
                          text=True)
    for line in code.stdout.splitlines():
        if not (instruction := LINE.match(line)):
            continue
        words = instruction[1].partition("#")[0].split()
        while words and words[0] in PREFIXES:
            words.pop(0)
        if words and words[0] not in PENTIUM_PRO:
            yield f"{words[0]}: {instruction[1].strip()}"


def instruction_faults(folder):
    """Names each object file that uses an instruction that the Pentium Pro lacks, with those instructions."""
    units = sorted((folder / "src").rglob("*.obj"))
    with ThreadPoolExecutor() as pool:
        for unit, found in zip(units, pool.map(lambda unit: list(later_instructions(unit)), units)):
            if found:
                names = sorted({line.partition(":")[0] for line in found})
                yield (f"has in {unit.relative_to(folder)} what a Pentium Pro lacks: {', '.join(names)}, as in"
                       + "".join(f"\n  {line}" for line in found[:3]))


def main():
    folder = ROOT / (sys.argv[1] if sys.argv[1:] else "build/win32")
    library = folder / "NPVELLUM.dll"
    if not library.exists() or not any((folder / "src").rglob("*.obj")):
        return f"{library} and its object files are not built"

    imported, allowed = set(imports(library)), listed()
    faults = [f"imports {name}, which is not in docs/imports.txt" for name in sorted(imported - allowed)]
    faults += [f"no longer imports {name}: take it out of docs/imports.txt" for name in sorted(allowed - imported)]
    faults += instruction_faults(folder)
    return "\n".join(f"{library.name} {fault}" for fault in faults) or 0


if __name__ == "__main__":
    sys.exit(main())
