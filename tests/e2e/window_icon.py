#!/usr/bin/env python3
"""Whether an X window carries the game's icon: its _NET_WM_ICON holds a picture of the
reference PNG's size whose every pixel is the reference's (fully transparent pixels compare by
their alpha alone). Prints the sizes the window carries; exits 1 when the icon is missing or
another picture.

Usage: window_icon.py WINDOW_ID REFERENCE_PNG
"""
import subprocess
import sys


def window_icons(window):
    """The pictures of the window's _NET_WM_ICON: {(width, height): [ARGB, ...]}."""
    out = subprocess.run(["xprop", "-id", window, "-notype", "32c", "_NET_WM_ICON"],
                         capture_output=True, text=True, check=False).stdout
    if "=" not in out:
        return {}
    numbers = [int(n) for n in out.split("=", 1)[1].replace(",", " ").split()]
    icons, at = {}, 0
    while at + 2 <= len(numbers):
        width, height = numbers[at], numbers[at + 1]
        pixels = numbers[at + 2:at + 2 + width * height]
        if width <= 0 or height <= 0 or len(pixels) != width * height:
            break
        icons[(width, height)] = pixels
        at += 2 + width * height
    return icons


def reference_pixels(png):
    """The PNG's size and its pixels as ARGB numbers, decoded by ImageMagick."""
    size = subprocess.run(["identify", "-format", "%w %h", png], capture_output=True, text=True,
                          check=True).stdout.split()
    raw = subprocess.run(["convert", png, "-depth", "8", "rgba:-"], capture_output=True,
                         check=True).stdout
    pixels = [(raw[i + 3] << 24) | (raw[i] << 16) | (raw[i + 1] << 8) | raw[i + 2]
              for i in range(0, len(raw), 4)]
    return (int(size[0]), int(size[1])), pixels


def main():
    window, png = sys.argv[1], sys.argv[2]
    icons = window_icons(window)
    if not icons:
        print(f"window {window} carries no icon (_NET_WM_ICON is not set)")
        return 1
    sizes = " ".join(f"{w}x{h}" for w, h in sorted(icons))
    size, want = reference_pixels(png)
    got = icons.get(size)
    if got is None:
        print(f"window {window} carries icons of {sizes}, none of {size[0]}x{size[1]}")
        return 1
    wrong = sum(1 for g, w in zip(got, want)
                if (g >> 24) != (w >> 24) or ((w >> 24) != 0 and g != w))
    if wrong:
        print(f"window {window}'s {size[0]}x{size[1]} icon differs from {png} in {wrong} pixels "
              f"of {len(want)} (it carries {sizes})")
        return 1
    print(f"window {window} carries the icon of {png} (sizes {sizes})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
