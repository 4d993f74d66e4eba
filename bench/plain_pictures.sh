#!/usr/bin/env bash
# Writes a plain 48 x 56 black BMP under every picture name of the catalogue's two ships
# (62 files) into FOLDER, for measuring the program where the generated pictures are missing.
#   plain_pictures.sh FOLDER
set -euo pipefail
folder=$1
readonly width=48 height=56
row=$((width * 3))  # 24 bits a pixel: a multiple of four bytes already
pixels=$((row * height))

le32() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $((($1 >> 8) & 255)))\\x$(printf %02x $((($1 >> 16) & 255)))\\x$(printf %02x $((($1 >> 24) & 255)))"; }
bmp() {
  {
    printf 'BM'; le32 $((54 + pixels)); le32 0; le32 54
    le32 40; le32 $width; le32 $height; printf '\x01\x00\x18\x00'; le32 0; le32 $pixels; le32 2835; le32 2835; le32 0; le32 0
    head -c "$pixels" /dev/zero
  } >"$folder/$1"
}

# Picture letter, last explosion frame and last damage stage of each ship, as the catalogue has them.
for ship in "2 10 6" "1 5 6"; do
  read -r digit blasts stages <<<"$ship"
  for side in a b; do
    bmp "Ship$digit$side.bmp"
    bmp "Sh$digit$side.Bmp"
    for ((k = 1; k <= blasts; k++)); do bmp "Ex$digit$side$k.bmp"; done
    for ((k = 1; k <= stages; k++)); do bmp "Ship$digit$side$k.bmp"; done
  done
done
