#!/usr/bin/env bash
# Pictures of the desktop program as a user meets it: under a window manager (openbox) on
# 1280 × 800 and 1366 × 768 screens, at 9, 11 and 12 pt and 100, 125 and 150 % scale, and in
# the five languages, each combined into a montage; and a walk through the window by the Tab
# key alone, one picture per stop. Needs Xvfb, openbox, xdotool and ImageMagick, and a build
# in build/.
#   scripts/window-shots.sh [FOLDER]      (docs/window by default)
# FOLDER receives the three montages and the window at 1280 × 800, 12 pt, 125 %; the single
# pictures stay in a temporary folder unless ORVIK_KEEP_SHOTS=1.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/window}
program=$PWD/build/app/orvik
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
montages=$out
[ "${ORVIK_KEEP_SHOTS:-0}" = 1 ] || out=$work/shots
mkdir -p "$out"

# One run of the program on a screen of its own: SCREEN (WxH), font DPI (96 shows the default
# 9 pt font at 9 pt, 117 at 11 pt, 128 at 12 pt), scale factor, language number, picture
# name, and what to do once the window is up (a shell snippet; $out and $name are known).
run() {
  local screen=$1 dpi=$2 scale=$3 language=$4 name=$5 then=${6:-}
  local home=$work/$name
  mkdir -p "$home/Tavrenor/Orvik30"
  printf '[Settings]\nLanguage=%s\nAutoCheckUpdates=0\n' "$language" \
    >"$home/Tavrenor/Orvik30/Orvik30.ini"
  xvfb-run -a -s "-screen 0 ${screen}x24" env XDG_CONFIG_HOME="$home" HOME="$home" \
    QT_FONT_DPI="$dpi" QT_SCALE_FACTOR="$scale" out="$out" name="$name" program="$program" \
    bash -c '
      openbox >/dev/null 2>&1 &
      sleep 1
      "$program" >/dev/null 2>&1 &
      for i in $(seq 50); do
        xdotool search --name "Orvik" >/dev/null 2>&1 && break
        sleep 0.2
      done
      sleep 3
      import -window root "$out/$name.png"
      '"$then"'
      kill %2 2>/dev/null || true
      kill %1 2>/dev/null || true
    '
}

# The window at each screen, font size and scale.
sizes=()
for screen in 1280x800 1366x768; do
  for font in 9:96 11:117 12:128; do
    for scale in 1 1.25 1.5; do
      name=window-$screen-${font%%:*}pt-$(awk "BEGIN{print $scale*100}")pc
      run "$screen" "${font##*:}" "$scale" 0 "$name"
      sizes+=("$out/$name.png")
    done
  done
done
montage -depth 8 -colors 256 -label '%t' -pointsize 14 -geometry 640x400+6+6 -tile 3x "${sizes[@]}" \
  "$montages/window-sizes-montage.png"

# The window in each language at 1280 × 800, 10 pt.
languages=()
for language in 0:en 1:fr 2:de 3:es 4:sv; do
  name=window-${language##*:}
  run 1280x800 107 1 "${language%%:*}" "$name"
  languages+=("$out/$name.png")
done
montage -depth 8 -colors 256 -label '%t' -pointsize 14 -geometry 640x400+6+6 -tile 3x "${languages[@]}" \
  "$montages/window-languages-montage.png"

# The keyboard walk: Tab through the input page to the results' tabs, the arrow keys to the
# Header page and Tab through its fields, Ctrl+PgDn to the Variants page and on, and Shift+Tab
# back; a picture after each key, named after it.
run 1280x800 96 1 0 keyboard-walk-start '
  xdotool search --name "Orvik" windowactivate --sync 2>/dev/null || true
  step=0
  for key in Tab Tab Tab Tab Tab Tab Tab Tab Right Right Right Tab Tab Tab Tab \
             ctrl+Next Tab Tab Tab shift+Tab shift+Tab; do
    step=$((step + 1))
    xdotool key "$key"
    sleep 0.3
    import -window root "$out/keyboard-walk-$(printf %02d $step)-$key.png"
  done
'
montage -depth 8 -colors 256 -label '%t' -pointsize 12 -geometry 512x320+4+4 -tile 5x "$out"/keyboard-walk-[0-9]*.png \
  "$montages/keyboard-walk-montage.png"
cp "$out/window-1280x800-12pt-125pc.png" "$montages/"
echo "pictures in $montages"
