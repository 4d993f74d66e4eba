#!/usr/bin/env python3
"""Checks that a program links no library beyond those its layers allow.

Usage: rules_link.py [--must-refuse] BINARY...

Reads each binary's needed shared libraries (objdump -p, its NEEDED entries) and prints them
as a table. The rules' programs may need the C and C++ runtimes (their tests, the test framework
too) and nothing else: a window system, Qt, SDL or D-Bus among them means a rule, or a test of
the rules, reached out of its layer, and the run fails naming the library. With --must-refuse
the run passes only if every binary named is refused, so the check is seen to catch what it is
there to catch.
"""
import re
import subprocess
import sys

# The runtimes every C++ program needs, the sanitizers' among them, and the test framework the
# rules' own tests are built on.
ALLOWED = re.compile(r"^(libc|libm|libstdc\+\+|libgcc_s|ld-linux[-\w]*|libasan|libubsan|libtsan|liblsan"
                     r"|libgtest|libgtest_main|libgmock|libgmock_main)\.so(\.[\d.]+)?$")


def needed_libraries(binary: str) -> list[str]:
    dump = subprocess.run(["objdump", "-p", binary], check=True, capture_output=True, text=True).stdout
    return [line.split()[1] for line in dump.splitlines() if line.split()[:1] == ["NEEDED"]]


def refused_libraries(binary: str) -> list[str]:
    needed = needed_libraries(binary)
    print(f"{binary}:")
    for library in needed:
        print(f"    {library:<28} {'allowed' if ALLOWED.match(library) else 'REFUSED'}")
    return [library for library in needed if not ALLOWED.match(library)]


def main(arguments: list[str]) -> int:
    must_refuse = arguments[:1] == ["--must-refuse"]
    binaries = arguments[1:] if must_refuse else arguments
    if not binaries:
        print(__doc__, file=sys.stderr)
        return 2
    failed = False
    for binary in binaries:
        refused = refused_libraries(binary)
        if must_refuse and not refused:
            print(f"{binary}: links only runtimes, though it was named as one that must be refused")
            failed = True
        elif not must_refuse and refused:
            print(f"{binary}: the rules link {', '.join(refused)}")
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
