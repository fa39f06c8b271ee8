#!/usr/bin/env bash
# Photos on white in a Firefox window, none of them the game: ImageMagick's own pictures (a rose, a
# wizard, its logo, granite, a palette) and fractal plasma in random colours and in sky colours,
# placed at random on a white page under Firefox's toolbars (of 0, 41, 87 and 120 pixels at 100 %),
# at 100, 150 and 200 % display scaling. vorlint-inspect window --browser firefox must find the
# game in none of them. Prints "photos N placed N".
#   chance_photos_test.sh VORLINT_INSPECT [PAGES_PER_DISPLAY]
set -u
inspect=$1
pages=${2:-12}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
RANDOM=35
pictures=(rose: wizard: logo: granite: netscape: plasma:fractal plasma:skyblue-white plasma:tan-white
          plasma:steelblue-lightblue)
toolbars=(0 41 87 120)
total=0 placed=0
for display in 100 150 200; do
  width=$((1280 * display / 100)) height=$((900 * display / 100))
  for ((n = 0; n < pages; n++)); do
    toolbar=$((toolbars[n % 4] * display / 100))
    args=(-seed $((RANDOM)) -size "${width}x${height}" xc:white)
    [ "$toolbar" -gt 0 ] && args+=(\( -size "${width}x${toolbar}" xc:'rgb(249,249,251)' \) -geometry +0+0 -composite)
    for ((p = 0; p < 1 + RANDOM % 4; p++)); do
      picture=${pictures[RANDOM % ${#pictures[@]}]}
      size=$(((80 + RANDOM % 360) * display / 100))
      args+=(\( "$picture" -resize "${size}x${size}!" \) -geometry "+$((RANDOM % (width - size)))+$((toolbar + RANDOM % (height - toolbar - size / 2)))" -composite)
    done
    file="$work/photos-$display-$n.bmp"
    convert "${args[@]}" -type TrueColor "BMP3:$file" || { echo "FAIL convert could not draw $file"; exit 1; }
    result=$("$inspect" window "$file" --browser firefox --display "$display")
    total=$((total + 1))
    if [ "$result" != 'status "Game not seen in browser"' ]; then
      placed=$((placed + 1))
      echo "FAIL display $display page $n (${args[*]}): $result"
    fi
  done
done
echo "photos $total placed $placed"
[ "$placed" -eq 0 ]
