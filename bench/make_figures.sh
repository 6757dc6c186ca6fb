#!/usr/bin/env bash
# velmora-make beside libvips's own thumbnail command, on the same photos and the same cores,
# in turn, RUNS times (3 unless given), each figure with its minimum, median and maximum:
#
#  - PHOTOS photos of 12 megapixels (500 unless given; 4032 x 3024 JPEG, as a phone takes them,
#    each of its own content) made into a new catalogue, against vipsthumbnail making the same
#    pictures of each photo (the card, the page and the large picture, and the page's and the
#    large one's at twice the size, cut about the centre, quality 90, stripped), as many photos
#    at once as there are cores and one thread to each, as velmora-make runs them. The reference
#    makes only the pictures; velmora-make also reads the table, hashes each photo, writes the
#    pages and copies the skin;
#  - a second run of velmora-make with no change;
#  - the largest memory velmora-make held (its peak RSS).
#
# Installs and builds what it needs first. Usage: bench/make_figures.sh [RUNS] [PHOTOS]
set -euo pipefail
bench=$(cd "$(dirname "$0")" && pwd)
source "$bench/../scripts/setup.sh"
install_packages viewer test >&2
build_velmora ON >&2
runs=${1:-3}
count=${2:-500}
make_program="$VELMORA_BUILD/velmora/velmora-make"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cores=$(nproc)

# The photos: one of noise over the whole frame (a photo's detail, so each file is of a
# photo's size), and each photo that one with colours of its own.
photos="$work/photos"
mkdir -p "$photos"
vips gaussnoise "$work/noise.v" 4032 3024 --sigma 24 --mean 128
vips bandjoin "$work/noise.v $work/noise.v $work/noise.v" "$work/base.v"
seq "$count" | xargs -P "$cores" -I{} sh -c \
    'vips linear "$1" "$2/IMG_$(printf %04d "$3").jpg[Q=92]" "1 1 1" "$(($3 % 40)) $(($3 % 23)) $(($3 % 31))" --uchar' \
    _ "$work/base.v" "$photos" {}
echo "$count photos, $(du -sm "$photos" | cut -f1) MB" >&2

table="$work/works.csv"
"$make_program" --table "$photos" |
    awk -F, 'NR == 1 { print; next }
        { printf "%s,Работа %d,Автор %d,средняя,60,розовый,цветы,лаки,нежный,\n", $1, NR, NR % 7 }' >"$table"

# seconds COMMAND...: how long it took, in seconds with milliseconds.
seconds() {
    local started ended
    started=$(date +%s%N)
    "$@" >/dev/null 2>&1
    ended=$(date +%s%N)
    echo "$(((ended - started) / 1000000))" | awk '{ printf "%.3f", $1 / 1000 }'
}

# reference OUT: vipsthumbnail's pictures of every photo into OUT.
reference() {
    local out=$1 size folder
    while read -r folder size; do
        mkdir -p "$out/$folder"
        find "$photos" -name '*.jpg' -print0 |
            VIPS_CONCURRENCY=1 xargs -0 -P "$cores" -n 10 vipsthumbnail --size "$size" \
                --smartcrop centre -o "$out/$folder/%s.jpg[Q=90,strip]"
    done <<'SIZES'
small 136x108
middle 260x424
middle2 520x848
big 579x434
big2 1158x868
SIZES
}

made=() referred=() again=() memory=()
for run in $(seq "$runs"); do
    rm -rf "$work/out" "$work/reference"
    sync
    made+=("$(seconds "$make_program" "$photos" "$table" "$work/out")")
    referred+=("$(seconds reference "$work/reference")")
    again+=("$(seconds "$make_program" "$photos" "$table" "$work/out")")
    rm -rf "$work/out"
    memory+=("$(/usr/bin/time -f %M "$make_program" "$photos" "$table" "$work/out" 2>&1 >/dev/null | tail -n 1)")
    echo "run $run: velmora-make ${made[-1]} s, vipsthumbnail ${referred[-1]} s, again ${again[-1]} s, ${memory[-1]} kB" >&2
done

# spread VALUES...: "min / median / max".
spread() {
    printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { printf "%s / %s / %s", v[1], v[int((NR + 1) / 2)], v[NR] }'
}
ratios=()
for i in "${!made[@]}"; do
    ratios+=("$(awk -v a="${made[i]}" -v b="${referred[i]}" 'BEGIN { printf "%.2f", a / b }')")
done
echo "$count photos of 12 MP on $cores cores, $runs runs (min / median / max):"
echo "  velmora-make, a new catalogue: $(spread "${made[@]}") s"
echo "  vipsthumbnail, the same pictures: $(spread "${referred[@]}") s"
echo "  ratio: $(spread "${ratios[@]}")"
echo "  velmora-make again, no change: $(spread "${again[@]}") s"
echo "  velmora-make's peak RSS: $(spread "${memory[@]}") kB"
