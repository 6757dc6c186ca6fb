#!/usr/bin/env bash
# A catalogue made by velmora-make, as its author makes one: a blank table for a folder of photos
# (two as a phone takes them, in Display P3: a JPEG turned by its orientation tag and a HEIC),
# the table filled in as a spreadsheet saves it, the catalogue made and checked. The viewer
# started on it lists the works under "all designs", and the turned photo's work page shows it
# upright and in its colours.
source "$(dirname "$0")/e2e.sh"
built=$1
read_layout "$built"

photos="$E2E_TMP/photos"
mkdir -p "$photos"
"$built/../tests/e2e/velmora_phone_photo" "$photos/IMG_0001.jpg" turned &&
    "$built/../tests/e2e/velmora_phone_photo" "$photos/IMG_0002.HEIC" || fail "no phone photos"
cp "$built/images/big/vesna-1.jpg" "$photos/IMG_0003.jpg"

table="$E2E_TMP/works.csv"
"$built/velmora-make" --table "$photos" >"$table" || fail "velmora-make wrote no blank table"
[ "$(grep -c 'IMG_000[123]' "$table")" = 3 ] || fail "the blank table lacks a photo: $(cat "$table")"
# Filled in: semicolons, a byte-order mark, a description on two lines.
{
    printf '\xef\xbb\xbfphoto;name;author;complexity;time;colours;theme;materials;mood;description\r\n'
    printf 'IMG_0001.jpg;Алые маки;Салон Аврора;средняя;60;красный, синий;цветы;лаки;нежный;"Маки\r\nна синем"\r\n'
    printf 'IMG_0002.HEIC;Маки в ночи;Салон Аврора;низкая;40;красный, синий;цветы;акрил;нежный;\r\n'
    printf 'IMG_0003.jpg;Шахматы;Nika;высокая;90;черный, белый;узоры;лаки;спокойный;\r\n'
} >"$table"

APP="$E2E_TMP/made"
"$built/velmora-make" "$photos" "$table" "$APP" || fail "velmora-make made no catalogue"
"$built/velmora" --check "$APP" || fail "the made catalogue fails the check"
for phone in "$APP"/images/middle/author1-{1,2}.jpg; do
    read -r red green blue <<<"$(jpeg_pixel "$phone" 130 20)"
    [ "$red" -gt 240 ] && [ "$green" -lt 25 ] && [ "$blue" -lt 25 ] ||
        fail "$phone's top is $red $green $blue, not sRGB's red upright"
    read -r red green blue <<<"$(jpeg_pixel "$phone" 130 400)"
    [ "$blue" -gt 240 ] && [ "$red" -lt 25 ] || fail "$phone's bottom is $red $green $blue, not blue"
done
phone="$APP/images/middle/author1-1.jpg"

printf '[MESSAGES]\r\nshowclosemessage=0\r\n' >>"$APP/settings.ini"
VIEWER_COMMAND=("$built/velmora" "$APP")
start_xserver 1280x1024
start_viewer
screenshot main
xdotool mousemove $((MAIN_X + ALL_DESIGNS_SIGN_X)) $((MAIN_Y + ALL_DESIGNS_SIGN_Y)) click 1
wait_for_result "all designs"
[ "${works[*]}" = "author1-1 author1-2 author2-1" ] || fail "all designs lists ${works[*]}"

xdotool mousemove "$THUMB_X" "$THUMB_Y" click 1
wait_for_picture workpage $((CHILD_X + 672)) $((CHILD_Y + 277)) "$phone" 130 212 ||
    fail "the card did not open the phone photo's work page"
near $(pixel_at workpage $((CHILD_X + 672)) $((CHILD_Y + 85))) $(jpeg_pixel "$phone" 130 20) ||
    fail "the work page does not show the photo's top"
close_viewer 30
