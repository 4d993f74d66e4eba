#!/usr/bin/env python3
"""Reads every #include "..." of the tree and checks it against the layers' allowed edges.

Usage: include_layers.py ROOT

Each folder of the tree is a layer and may include only the folders below it, as the table
says. An include that runs up a layer or sideways is named by its file and line, and the
run fails. So does a source folder the table does not know, and an include that does not
name its folder, since neither can be checked.
"""
import os
import pathlib
import re
import sys

# Which folders each folder's files may include, besides its own.
ALLOWED = {
    "common": set(),
    "battle": {"common"},
    "fleet": {"battle", "common"},
    "desktop": {"common"},
    "sound": {"desktop", "common"},
    "pads": {"battle", "desktop", "common"},
    "screens": {"fleet", "battle", "common"},
    "app": {"screens", "sound", "pads", "desktop", "fleet", "battle", "common"},
    "assets": {"common"},
    "tools": {"app", "screens", "sound", "pads", "desktop", "fleet", "battle", "common", "assets"},
}
# The measuring and testing trees stand outside the game and may include any of it.
UNRESTRICTED = {"bench", "tests"}
# Folders that hold no source of the game.
NOT_SOURCE = {"dist", "cmake", "docs", "scripts", "debian"}

SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc"}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def is_build_tree(folder: pathlib.Path) -> bool:
    """A CMake build folder, whatever its name: what it holds was generated, not written."""
    return (folder / "CMakeCache.txt").is_file()


def is_whole_system(folder: pathlib.Path) -> bool:
    """A chroot (scripts/in_chroot.sh keeps them in the build folder): a system's own headers."""
    return (folder / "etc" / "os-release").exists()


def sources(root: pathlib.Path):
    """The tree's source files, outside hidden folders and build folders at any depth."""
    for folder, subfolders, files in os.walk(root):
        here = pathlib.Path(folder)
        subfolders[:] = sorted(name for name in subfolders
                               if not name.startswith(".") and not is_build_tree(here / name)
                               and not is_whole_system(here / name)
                               and not (here == root and name in NOT_SOURCE))
        for name in sorted(files):
            if pathlib.Path(name).suffix in SOURCE_SUFFIXES:
                yield here / name


def check(root: pathlib.Path) -> list[str]:
    faults = []
    unknown = set()
    for path in sources(root):
        relative = path.relative_to(root)
        top = relative.parts[0]
        if len(relative.parts) == 1 or top in NOT_SOURCE:
            continue
        if top in UNRESTRICTED:
            continue
        if top not in ALLOWED:
            if top not in unknown:
                unknown.add(top)
                faults.append(f"{relative}: the folder {top}/ is in no layer of the table")
            continue
        lines = path.read_text(encoding="utf-8", errors="replace").splitlines()
        for number, line in enumerate(lines, start=1):
            match = INCLUDE.match(line)
            if not match:
                continue
            included = match.group(1)
            target = included.split("/")[0] if "/" in included else None
            if target is None:
                faults.append(f"{relative}:{number}: #include \"{included}\" names no folder")
            elif target != top and target not in ALLOWED[top]:
                faults.append(f"{relative}:{number}: {top}/ may not include {target}/ (#include \"{included}\")")
    return faults


def main() -> int:
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    root = pathlib.Path(sys.argv[1]).resolve()
    faults = check(root)
    for fault in faults:
        print(fault)
    checked = sum(1 for top in ALLOWED if (root / top).is_dir())
    print(f"{len(faults)} includes or folders out of their layers, in {checked} layers")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
