#!/usr/bin/env bash
# Builds the benchmarks (optimised, BUILD_DIR, default build-bench), runs them all and prints one
# table of figures, each set against its target. Every target is a ratio of two things measured
# in interleaved pairs in this run (A B A B ..., the first pair dropped): the figure is the median
# of the pairs' ratios and its spread their quartiles. A target is met or MISSED only when the
# whole spread is on one side of it, otherwise the verdict is "unsure". Absolute times are for
# reading; the load average at the start and the end says how busy the machine was.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
build_dir=${BUILD_DIR:-build-bench}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTALLYSCOPE_BENCH=ON >/dev/null
cmake --build "$build_dir" --parallel "$(nproc)" \
  --target bench_read bench_load bench_dialog bench_gif make_pictures gif_from_ppm bench_pointer bench_startup \
  bench_export bench_export_memory >/dev/null
bin=$build_dir/bench
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Windows open on an offscreen screen of the size the tests' Xvfb display has.
cat >"$work/screen.json" <<'EOF2'
{ "screens": [ { "name": "bench", "x": 0, "y": 0, "width": 1280, "height": 1024, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1 } ] }
EOF2
export QT_QPA_PLATFORM=offscreen:configfile=$work/screen.json
load_at_start=$(cut -d' ' -f1-3 /proc/loadavg)
started=$(date -u '+%Y-%m-%d %H:%M UTC')

rows=()
# row WHAT MEASURED TARGET VERDICT
row() { rows+=("| $1 | $2 | $3 | $4 |"); }
# verdict MEDIAN LOW HIGH OP LIMIT: "met" when the whole spread LOW to HIGH keeps OP LIMIT (OP is
# <= or >=), "MISSED" when none of it does, else "unsure"; "no figure" when the benchmark gave none.
verdict() {
  awk -v m="$1" -v lo="$2" -v hi="$3" -v op="$4" -v l="$5" 'BEGIN {
    if (m !~ /^[0-9.e+-]+$/ || lo !~ /^[0-9.e+-]+$/) { print "no figure"; exit }
    a = op == "<=" ? lo <= l : lo >= l; b = op == "<=" ? hi <= l : hi >= l
    print a && b ? "met" : !a && !b ? "MISSED" : "unsure" }'
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }
# spread_text MEDIAN LOW HIGH: "1.234 (1.201–1.266)"
spread_text() { awk -v m="$1" -v lo="$2" -v hi="$3" 'BEGIN { printf "%.3f (%.3f–%.3f)", m, lo, hi }'; }

# csv_field FILE NAME COLUMN: one value of Google Benchmark's CSV output.
csv_field() {
  awk -F, -v name="\"$2\"" -v column="$3" '
    NR == 1 { for (i = 1; i <= NF; ++i) { gsub(/"/, "", $i); index_of[$i] = i } next }
    $1 == name { print $(index_of[column]); exit }' "$1"
}
# csv_ms FILE NAME: a benchmark's median wall time in milliseconds, whatever unit it reports in.
csv_ms() {
  awk -v t="$(csv_field "$1" "$2" real_time)" -v unit="$(csv_field "$1" "$2" time_unit)" \
    'BEGIN { f["ns"] = 1e-6; f["us"] = 1e-3; f["ms"] = 1; f["s"] = 1e3; printf "%.3f", t * f[unit] }'
}
# csv_spread FILE NAME COUNTER: the counter's median, low and high quartile, on one line.
csv_spread() { echo "$(csv_field "$1" "$2" "$3") $(csv_field "$1" "$2" "$3_low") $(csv_field "$1" "$2" "$3_high")"; }
# run_bench PROGRAM CSV [OPTION...]: Google Benchmark's figures as CSV.
run_bench() {
  local program=$1 csv=$2
  shift 2
  "$program" --benchmark_format=csv "$@" >"$csv" 2>/dev/null
}
medians=(--benchmark_repetitions=5 --benchmark_report_aggregates_only=true)
# file_spread FILE: the median and quartiles (nearest rank) of the numbers in FILE, one a line.
file_spread() {
  sort -g "$1" | awk '{ v[NR] = $1 } END {
    q[1] = 0.5; q[2] = 0.25; q[3] = 0.75
    for (i = 1; i <= 3; ++i) { r = int(q[i] * NR); if (r < q[i] * NR) ++r; if (r < 1) r = 1; printf "%s%s", v[r], i < 3 ? " " : "\n" } }'
}
# time_ms COMMAND...: runs COMMAND once and prints its wall time in milliseconds.
time_ms() {
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1
  end=$(date +%s%N)
  awk -v ns=$((end - start)) 'BEGIN { printf "%.3f\n", ns / 1e6 }'
}
# shell_pairs NAME "COMMAND A" "COMMAND B": A and B as whole processes in interleaved pairs, the
# first pair dropped; NAME.a and NAME.b get the times, NAME.ratio the ratios A / B.
shell_pairs() {
  local name=$1 a b
  : >"$name.a"; : >"$name.b"; : >"$name.ratio"
  for i in $(seq 0 7); do
    a=$(eval "time_ms $2")
    b=$(eval "time_ms $3")
    [ "$i" = 0 ] && continue
    echo "$a" >>"$name.a"; echo "$b" >>"$name.b"
    ratio "$a" "$b" >>"$name.ratio"; echo >>"$name.ratio"
  done
}
median_of() { file_spread "$1" | cut -d' ' -f1; }

# verdict_row WHAT "MEASURED PREFIX" "MEDIAN LOW HIGH" OP LIMIT: a row of a paired figure.
verdict_row() {
  local what=$1 prefix=$2 m lo hi
  read -r m lo hi <<<"$3"
  row "$what" "$prefix$(spread_text "$m" "$lo" "$hi")" "$4 $5" "$(verdict "$m" "$lo" "$hi" "$4" "$5")"
}
mbps() { awk -v b="$1" 'BEGIN { printf "%.0f MB/s", b }'; }
ms() { awk -v t="$1" 'BEGIN { printf "%.1f ms", t }'; }
kib() { awk -v k="$1" 'BEGIN { printf "%.0f KiB", k }'; }
mib() { awk -v k="$1" 'BEGIN { printf "%.1f MiB", k / 1024 }'; }

# Reading, each read paired with the best plain read of the same file: the whole file in one read
# into a buffer of its size (bench/PlainCopy.h). cat of a file as large to /dev/null is timed beside
# them, as a whole process, for the speed the page cache itself gives: printed, not a target.
run_bench "$bin/bench_read" "$work/typical.csv" --benchmark_filter=Typical "${medians[@]}"
run_bench "$bin/bench_read" "$work/read.csv" --benchmark_filter=ReadLargest
run_bench "$bin/bench_read" "$work/large.csv" --benchmark_filter=PlainReadOnLargePages
run_bench "$bin/bench_read" "$work/lines.csv" --benchmark_filter=LinesOfLargest "${medians[@]}"
typical_us=$(awk -v ms="$(csv_ms "$work/typical.csv" BM_ReadAndInterpretTypical_median)" 'BEGIN { printf "%.1f", ms * 1000 }')
row "Read and interpret the typical sample" "$typical_us µs" "" ""
shape=0
for name in "short lines" "one long line" "empty lines" "unscrambled CR LF pairs"; do
  read_name="BM_ReadLargest/shape:$shape/iterations:1/manual_time"
  read_mbps=$(csv_field "$work/read.csv" "$read_name" read_mb_per_s)
  copy_mbps=$(csv_field "$work/read.csv" "$read_name" copy_mb_per_s)
  case $name in
    "short lines" | "empty lines")
      what="Refuse a 64 MiB file of $name (too many lines) / plain read of it, speed" ;;
    *) what="Read a 64 MiB file of $name / plain read of it (whole, one read into a buffer of its size), speed" ;;
  esac
  verdict_row "$what" "$(mbps "$read_mbps") / $(mbps "$copy_mbps") = " "$(csv_spread "$work/read.csv" "$read_name" ratio)" ">=" 0.25
  shape=$((shape + 1))
done
# The holder puts a large text on large pages made ready; the plain read given the same pages shows
# how much of the reading's speed is theirs. Printed, not a target: the targets keep the plain read.
large_name="BM_PlainReadOnLargePages/iterations:1/manual_time"
row "Plain read of the 64 MiB file of one long line into large pages made ready, as the holder's room is / plain read, speed" \
  "$(mbps "$(csv_field "$work/large.csv" "$large_name" large_mb_per_s)") / $(mbps "$(csv_field "$work/large.csv" "$large_name" copy_mb_per_s)") = $(spread_text $(csv_spread "$work/large.csv" "$large_name" ratio))" "" ""
# The reading finds the lines' starts as it decodes: the index is made from them, not from the text.
lines_us=$(awk -v t="$(csv_field "$work/lines.csv" BM_LinesOfLargest_median real_time)" \
  -v unit="$(csv_field "$work/lines.csv" BM_LinesOfLargest_median time_unit)" \
  'BEGIN { f["ns"] = 1e-3; f["us"] = 1; f["ms"] = 1e3; f["s"] = 1e6; printf "%.2f", t * f[unit] }')
row "Line index of the 64 MiB text, from the starts found as it was decoded" "$lines_us µs" "" ""
head -c $((64 * 1024 * 1024)) /dev/zero >"$work/cache-64.bin"
: >"$work/cat.ms"
for i in $(seq 0 7); do
  cat_ms=$(time_ms cat "$work/cache-64.bin")
  [ "$i" = 0 ] || echo "$cat_ms" >>"$work/cat.ms"
done
read -r cm cl ch <<<"$(file_spread "$work/cat.ms")"
row "cat of a 64 MiB file to /dev/null, whole process: the page cache's speed, median (quartiles)" "$(awk -v m="$cm" -v lo="$cl" -v hi="$ch" 'BEGIN { b = 64 * 1048576 / 1e6; printf "%.0f MB/s (%.0f–%.0f), %.1f ms", b / (m / 1e3), b / (hi / 1e3), b / (lo / 1e3), m }')" "" ""

# Loading, each case in child processes of their own: the viewer paired with the floor (the plain
# read above, kept, and a bare text area given the same analysis text), and with each pair the
# reading alone (the holder's load and its line index, no window) set against the same floor.
run_bench "$bin/bench_load" "$work/load.csv" --benchmark_filter='^load/'
run_bench "$bin/bench_load" "$work/save.csv" --benchmark_filter='^save'
load_name() { echo "load/$1/$2/iterations:1/manual_time"; }
load_field() { csv_field "$work/load.csv" "$(load_name "$1" "$2")" "$3"; }
scaling=()
worst_time="0 0 0"
worst_memory="0 0 0"
worst_time_what=""
worst_memory_what=""
for size in 1 4 16 64 limit; do
  for shape in short long empty lf widest; do
    [ -n "$(load_field "$shape" "$size" a_ms)" ] || continue
    viewer_ms=$(load_field "$shape" "$size" a_ms)
    viewer_kib=$(load_field "$shape" "$size" added_kib)
    lines=$(load_field "$shape" "$size" lines)
    case $shape in
      short) what="short lines" ;; long) what="one long line" ;; empty) what="empty lines" ;;
      lf) what="lone LF bytes" ;; widest) what="widest lines" ;;
    esac
    what="$what, $([ "$size" = limit ] && echo "at the line limit" || echo "$size MiB")"
    if [ "$(load_field "$shape" "$size" refused)" = 1 ]; then
      scaling+=("| $what | refused: over the limit | $(ms "$viewer_ms") | | | $(mib "$viewer_kib") | | | | |")
      continue
    fi
    floor_ms=$(load_field "$shape" "$size" b_ms)
    floor_kib=$(load_field "$shape" "$size" floor_kib)
    time_spread=$(csv_spread "$work/load.csv" "$(load_name "$shape" "$size")" ratio)
    memory_spread=$(csv_spread "$work/load.csv" "$(load_name "$shape" "$size")" memory)
    read -r tm tl th <<<"$time_spread"
    read -r mm ml mh <<<"$memory_spread"
    if awk -v a="$tm" -v b="${worst_time%% *}" 'BEGIN { exit !(a > b) }'; then worst_time=$time_spread; worst_time_what=$what; fi
    if awk -v a="$mm" -v b="${worst_memory%% *}" 'BEGIN { exit !(a > b) }'; then worst_memory=$memory_spread; worst_memory_what=$what; fi
    time_verdict=$(verdict "$tm" "$tl" "$th" "<=" 1.3)
    memory_verdict=$(verdict "$mm" "$ml" "$mh" "<=" 1.3)
    both=unsure
    [ "$time_verdict" = met ] && [ "$memory_verdict" = met ] && both=met
    [ "$time_verdict" = MISSED ] || [ "$memory_verdict" = MISSED ] && both=MISSED
    read -r rm rl rh <<<"$(csv_spread "$work/load.csv" "$(load_name "$shape" "$size")" read_ratio)"
    scaling+=("| $what | $(printf %.0f "$lines") | $(ms "$viewer_ms") | $(ms "$floor_ms") | $(spread_text "$tm" "$tl" "$th") | $(mib "$viewer_kib") | $(mib "$floor_kib") | $(spread_text "$mm" "$ml" "$mh") | $both | $(ms "$(load_field "$shape" "$size" read_ms)") = $(spread_text "$rm" "$rl" "$rh") |")
  done
done
for size in 1 4 64; do
  verdict_row "Load one long line of $size MiB: time / floor (the plain read, kept, and a bare text area)" \
    "$(ms "$(load_field long "$size" a_ms)") / $(ms "$(load_field long "$size" b_ms)"), pairs: " \
    "$(csv_spread "$work/load.csv" "$(load_name long "$size")" ratio)" "<=" 1.3
done
verdict_row "Read and decode the 64 MiB file of the widest lines (the line limit) / the viewer's floor of showing it" \
  "$(ms "$(load_field widest limit read_ms)") / $(ms "$(load_field widest limit b_ms)"), pairs: " \
  "$(csv_spread "$work/load.csv" "$(load_name widest limit)" read_ratio)" "<=" 0.5
row "Read and decode 64 MiB of one long line / the floor of showing it (a plain read of it and the shown text)" \
  "$(ms "$(load_field long 64 read_ms)") / $(ms "$(load_field long 64 b_ms)"), pairs: $(spread_text $(csv_spread "$work/load.csv" "$(load_name long 64)" read_ratio))" "" ""
verdict_row "Load, any shape and size: time / floor, the largest median ($worst_time_what)" "" "$worst_time" "<=" 1.3
verdict_row "Load, any shape and size: peak memory added / floor, the largest median ($worst_memory_what)" "" "$worst_memory" "<=" 1.3
worst_s=$(awk -v ms="$(load_field widest limit a_ms)" 'BEGIN { printf "%.3f", ms / 1000 }')
worst_gib=$(awk -v k="$(load_field widest limit whole_kib)" 'BEGIN { printf "%.3f", k / 1048576 }')
row "Worst accepted file ($(printf %.0f "$(load_field widest limit lines)") lines, 64 MiB): time to shown, median" "$worst_s s" "<= 2 s" "$(verdict "$worst_s" "$worst_s" "$worst_s" "<=" 2)"
row "Worst accepted file: peak memory of the whole program" "$worst_gib GiB" "<= 1 GiB" "$(verdict "$worst_gib" "$worst_gib" "$worst_gib" "<=" 1)"
lf_ms=$(load_field lf 64 a_ms)
short_ms=$(load_field short 64 a_ms)
row "Refusal of 64 MiB of lone LF bytes (too large) / of 64 MiB of short lines (too many lines)" "$(ms "$lf_ms") / $(ms "$short_ms")" "" ""

save_name=save/iterations:1/manual_time
text_mb=$(csv_field "$work/save.csv" "$save_name" text_mb)
save_mbps=$(awk -v mb="$text_mb" -v ms="$(csv_field "$work/save.csv" "$save_name" b_ms)" 'BEGIN { print mb / (ms / 1000) }')
plain_mbps=$(awk -v mb="$text_mb" -v ms="$(csv_field "$work/save.csv" "$save_name" a_ms)" 'BEGIN { print mb / (ms / 1000) }')
verdict_row "Save the analysis of the worst accepted file / plain save of its bytes, speed" "$(mbps "$save_mbps") / $(mbps "$plain_mbps") = " "$(csv_spread "$work/save.csv" "$save_name" ratio)" ">=" 0.25
save_added=$(csv_field "$work/save.csv" "$save_name" added_kib)
save_text=$(csv_field "$work/save.csv" "$save_name" text_kib)
save_memory=$(ratio "$save_added" "$save_text")
row "Save the analysis: peak memory added / the text's size" "$(mib "$save_added") / $(mib "$save_text") = $save_memory" "<= 2" "$(verdict "$save_memory" "$save_memory" "$save_memory" "<=" 2)"

# Palette and GIF: our program and convert from the same PPM, as whole processes in pairs. The
# size is set against convert and gifsicle -O3 each given our exact pixels (our GIF), without loss.
"$bin/make_pictures" "$work/chart.ppm" "$work/noisy.ppm"
# ImageMagick's own programs by their versioned names where they have them, so that nothing else
# that answers to "convert" on the PATH is timed in their place.
convert=$(command -v convert-im6.q16 || command -v convert)
compare=$(command -v compare-im6.q16 || command -v compare)
for picture in chart noisy; do
  shell_pairs "$work/$picture" "'$bin/gif_from_ppm' '$work/$picture.ppm' '$work/$picture-ours.gif'" \
    "'$convert' '$work/$picture.ppm' '$work/$picture-convert.gif'"
  read -r gm gl gh <<<"$(file_spread "$work/$picture.ratio")"
  "$convert" "$work/$picture-ours.gif" "$work/$picture-convert-same.gif"
  gifsicle -O3 "$work/$picture-ours.gif" -o "$work/$picture-o3.gif"
  changed=$("$compare" -metric AE "$work/$picture-ours.gif" "$work/$picture-convert-same.gif" null: 2>&1 || true)
  ours_size=$(stat -c %s "$work/$picture-ours.gif")
  same_size=$(stat -c %s "$work/$picture-convert-same.gif")
  o3_size=$(stat -c %s "$work/$picture-o3.gif")
  best=$(( same_size < o3_size ? same_size : o3_size ))
  size_ratio=$(awk -v a="$ours_size" -v b="$best" 'BEGIN { printf "%.4f", a / b }')
  own_size=$(stat -c %s "$work/$picture-convert.gif")
  times="$(ms "$(median_of "$work/$picture.a")") / $(ms "$(median_of "$work/$picture.b")") = "
  sizes="$ours_size / min($same_size, $o3_size) bytes = $size_ratio (pixels changed by convert: $changed; convert's own encoding of the PPM: $own_size bytes)"
  if [ "$picture" = chart ]; then
    verdict_row "GIF of the 1023 x 369 chart: time, ours / convert, whole processes" "$times" "$gm $gl $gh" "<=" 0.2
    row "GIF of the chart: size, ours / the smaller of convert and gifsicle -O3 given our pixels" "$sizes" "<= 1.01" "$(verdict "$size_ratio" "$size_ratio" "$size_ratio" "<=" 1.01)"
  else
    row "GIF of the noisy picture: time, ours / convert, whole processes" "$times$(spread_text "$gm" "$gl" "$gh")" "" ""
    row "GIF of the noisy picture: size, ours / the smaller of convert and gifsicle -O3 given our pixels" "$sizes" "" ""
  fi
done
run_bench "$bin/bench_gif" "$work/gif.csv" "${medians[@]}"
ms_of() { echo "$(csv_ms "$work/gif.csv" "$1") ms"; }
row "In process: palette / GIF writing of the chart" "$(ms_of BM_Palette/noisy:0_median) / $(ms_of BM_Encode/noisy:0_median)" "" ""
row "In process: palette / GIF writing of the noisy picture" "$(ms_of BM_Palette/noisy:1_median) / $(ms_of BM_Encode/noisy:1_median)" "" ""

# Pointer movement: repaints counted, the moves' delivery timed.
# The two kinds report different counters, which one CSV table cannot hold.
run_bench "$bin/bench_pointer" "$work/pointer.csv" --benchmark_filter=BM_Moves
run_bench "$bin/bench_pointer" "$work/pointing.csv" --benchmark_filter=BM_PointAtBar
within=BM_Moves/within_one_bar/iterations:3/manual_time
across=BM_Moves/across_all_bars/iterations:3/manual_time
within_repaints=$(csv_field "$work/pointer.csv" "$within" repaints)
across_repaints=$(csv_field "$work/pointer.csv" "$across" repaints)
across_changes=$(csv_field "$work/pointer.csv" "$across" label_changes)
same() { awk -v a="$1" -v b="$2" 'BEGIN { print a == "" ? "no figure" : a + 0 == b + 0 ? "met" : "MISSED" }'; }
ns() { awk -v n="$(csv_field "$work/pointer.csv" "$1" ns_per_move)" 'BEGIN { printf "%.0f ns", n }'; }
row "10,000 moves within one bar: repaints" "$within_repaints" "1" "$(same "$within_repaints" 1)"
row "10,000 moves across all bars: repaints / label changes" "$across_repaints / $across_changes" "equal" "$(same "$across_repaints" "$across_changes")"
row "Move handling per event, within a bar / across the bars" "$(ns "$within") / $(ns "$across")" "" ""
point=BM_PointAtBar/iterations:1/manual_time
verdict_row "Pointing at a bar and away, drawn: 5 MiB label / short label" \
  "$(awk -v a="$(csv_field "$work/pointing.csv" "$point" a_ms)" -v b="$(csv_field "$work/pointing.csv" "$point" b_ms)" 'BEGIN { printf "%.3f ms / %.3f ms = ", a, b }')" \
  "$(csv_spread "$work/pointing.csv" "$point" ratio)" "<=" 1.5
row "First showing of the 5 MiB label (laid out once)" "$(awk -v t="$(csv_field "$work/pointing.csv" "$point" first_showing_ms)" 'BEGIN { printf "%.0f ms", t }')" "" ""

# Start-up as whole processes, from starting the program to its window's first paint, in pairs:
# the viewer's cases in a program that links what the viewer links, the fair and bare windows in
# one that links Qt Widgets alone (bench_startup builds both).
run_bench "$bin/bench_startup" "$work/startup.csv" --benchmark_filter='^startup/'
run_bench "$bin/bench_startup" "$work/memory.csv" --benchmark_filter='^memory/'
pair_ms() { awk -v a="$(csv_field "$1" "$2" a_ms)" -v b="$(csv_field "$1" "$2" b_ms)" 'BEGIN { printf "%.1f ms / %.1f ms = ", a, b }'; }
pair_kib() { awk -v a="$(csv_field "$1" "$2" a_kib)" -v b="$(csv_field "$1" "$2" b_kib)" 'BEGIN { printf "%.0f KiB / %.0f KiB = ", a, b }'; }
fair=startup/main_fair/iterations:1/manual_time
bare=startup/main_bare/iterations:1/manual_time
verdict_row "Start to first paint, whole processes: main window / fair window (a program of Qt Widgets alone: menu bar, text area, same fonts)" "$(pair_ms "$work/startup.csv" "$fair")" "$(csv_spread "$work/startup.csv" "$fair" ratio)" "<=" 1.1
row "Start to first paint, whole processes: main window / bare QMainWindow" "$(pair_ms "$work/startup.csv" "$bare")$(spread_text $(csv_spread "$work/startup.csv" "$bare" ratio))" "" ""
loaded=memory/loaded_fair/iterations:1/manual_time
empty_main=memory/main_bare/iterations:1/manual_time
verdict_row "Peak memory: main window with a result / fair window" "$(pair_kib "$work/memory.csv" "$loaded")" "$(csv_spread "$work/memory.csv" "$loaded" ratio)" "<=" 1.2
row "Peak memory: main window without a result / bare QMainWindow" "$(pair_kib "$work/memory.csv" "$empty_main")$(spread_text $(csv_spread "$work/memory.csv" "$empty_main" ratio))" "" ""

# The companion's speed-ups come before the dialog's folder of 20,000 files and the studies of
# 100,000 files are made and removed: ext4 passes over the inodes freed in the last minutes when it
# gives out new ones, which would be measured as the companion's system time.
run_bench "$bin/bench_export" "$work/speedups.csv" --benchmark_filter=BM_Speedups

# The open dialog of "Data" on a folder of 20,000 result files, paired with an empty one.
run_bench "$bin/bench_dialog" "$work/dialog.csv"
dialog=dialog/iterations:1/manual_time
verdict_row "Open dialog until it lists a folder of 20,000 files / an empty folder" "$(pair_ms "$work/dialog.csv" "$dialog")" "$(csv_spread "$work/dialog.csv" "$dialog" ratio)" "<=" 20

# The companion over varied studies of 3,000 and 10,000 files (measured above): -j N paired with
# -j 1 in cycles, and set against the machine's own ceiling for N jobs measured in the same cycles
# (N processes of fixed CPU-bound work at once against one alone); peak memory over 100,000 files
# beside 10,000.
run_bench "$bin/bench_export" "$work/export-memory.csv" --benchmark_filter=BM_Memory
companion=()
for cycles_of in "3000 7" "10000 4"; do
  read -r files cycles <<<"$cycles_of"
  speedups="BM_Speedups/files:$files/cycles:$cycles/iterations:1/manual_time"
  [ -n "$(csv_field "$work/speedups.csv" "$speedups" files)" ] || { row "tallyscope-export, $files varied files" "" "" "no figure"; continue; }
  for n in 1 2 4 8 "$(nproc)"; do
    [ "$n" -le "$(nproc)" ] || continue
    [ "$n" = 8 ] && [ "$(nproc)" = 8 ] && continue
    [ -n "$(csv_field "$work/speedups.csv" "$speedups" "speedup_$n")" ] || continue
    read -r sm sl sh <<<"$(csv_spread "$work/speedups.csv" "$speedups" "speedup_$n")"
    read -r cm cl ch <<<"$(csv_spread "$work/speedups.csv" "$speedups" "ceiling_$n")"
    read -r fm fl fh <<<"$(csv_spread "$work/speedups.csv" "$speedups" "of_ceiling_$n")"
    fraction_verdict=$(verdict "$fm" "$fl" "$fh" ">=" 0.9)
    [ "$n" = 1 ] && fraction_verdict="(by definition)"
    companion+=("| $files | $n | $(ms "$(csv_field "$work/speedups.csv" "$speedups" "ms_$n")") | $(awk -v c="$(csv_field "$work/speedups.csv" "$speedups" "cpu_s_$n")" 'BEGIN { printf "%.2f s", c }') | $(spread_text "$sm" "$sl" "$sh") | $(spread_text "$cm" "$cl" "$ch") | $(spread_text "$fm" "$fl" "$fh") | >= 0.9 | $fraction_verdict | $(kib "$(csv_field "$work/speedups.csv" "$speedups" "rss_kib_$n")") |")
    if [ "$n" != 1 ]; then
      verdict_row "tallyscope-export, $files varied files: speed-up of -j $n over -j 1 / the machine's ceiling for $n jobs" "" "$fm $fl $fh" ">=" 0.9
    fi
  done
  # -j 1 keeps more than one core busy, its writers beside its worker: on every core at once, the
  # run cannot take less than its CPU time shared out, which bounds its speed-up whatever it does.
  n=$(nproc)
  wall_1=$(csv_field "$work/speedups.csv" "$speedups" ms_1)
  cpu_1=$(csv_field "$work/speedups.csv" "$speedups" cpu_s_1)
  ceiling_n=$(csv_field "$work/speedups.csv" "$speedups" "ceiling_$n")
  row "tallyscope-export, $files varied files: the most a speed-up of -j $n can be, $n cores × wall time / CPU time of -j 1, over the ceiling" \
    "$(awk -v n="$n" -v w="$wall_1" -v c="$cpu_1" -v k="$ceiling_n" 'BEGIN { b = n * w / 1000 / c; printf "%d × %.2f s / %.2f s = %.2f; / %.2f = %.3f", n, w / 1000, c, b, k, b / k }')" "" ""
done
export_memory=BM_Memory/iterations:1/manual_time
verdict_row "tallyscope-export -j $(nproc): peak memory, 100,000 / 10,000 varied files" "$(pair_kib "$work/export-memory.csv" "$export_memory")" "$(csv_spread "$work/export-memory.csv" "$export_memory" ratio)" "<=" 1.05

# The companion's memory, single runs: the worst accepted files with reports, and a typical study
# ten times as long.
run_bench "$bin/bench_export_memory" "$work/export-memory-worst.csv"
worst_rss=$(csv_field "$work/export-memory-worst.csv" BM_ExportWorstWithReports/iterations:1/manual_time max_rss_kib)
worst_gib=$(awk -v k="$worst_rss" 'BEGIN { printf "%.3f", k / 1048576 }')
row "tallyscope-export --pdf, 15 worst accepted files, default --jobs: peak memory" "$worst_gib GiB" "<= 1.5 GiB" "$(verdict "$worst_gib" "$worst_gib" "$worst_gib" "<=" 1.5)"
# As many files of the same size whose lines are tabs alone, which a report lays out eight columns
# wide: the same memory budget holds, and the time goes with the bytes as for the widest lines.
tabs_rss=$(csv_field "$work/export-memory-worst.csv" BM_ExportTabsWithReports/iterations:1/manual_time max_rss_kib)
tabs_gib=$(awk -v k="$tabs_rss" 'BEGIN { printf "%.3f", k / 1048576 }')
row "tallyscope-export --pdf, 15 files of tabs at the limits, default --jobs: peak memory" "$tabs_gib GiB" "<= 1.5 GiB" "$(verdict "$tabs_gib" "$tabs_gib" "$tabs_gib" "<=" 1.5)"
tabs_time=$(ratio "$(csv_ms "$work/export-memory-worst.csv" BM_ExportTabsWithReports/iterations:1/manual_time)" "$(csv_ms "$work/export-memory-worst.csv" BM_ExportWorstWithReports/iterations:1/manual_time)")
row "tallyscope-export --pdf, default --jobs: time of 15 files of tabs / 15 of the widest lines, as many bytes" "$tabs_time" "<= 1" "$(verdict "$tabs_time" "$tabs_time" "$tabs_time" "<=" 1)"
typical_rss() { csv_field "$work/export-memory-worst.csv" "BM_ExportTypical/files:$1/iterations:1/manual_time" max_rss_kib; }
long_rss=$(typical_rss 100000)
short_rss=$(typical_rss 10000)
long_ratio=$(ratio "$long_rss" "$short_rss")
row "tallyscope-export, default --jobs: peak memory, 100,000 / 10,000 files" "$(kib "$long_rss") / $(kib "$short_rss") = $long_ratio" "<= 1.05" "$(verdict "$long_ratio" "$long_ratio" "$long_ratio" "<=" 1.05)"

echo "Benchmarks on $(nproc) cores, started $started; load average (1, 5, 15 min) $load_at_start at the start,"
echo "$(cut -d' ' -f1-3 /proc/loadavg) at the end. Figures: median (lower–upper quartile) of 7 interleaved pairs."
echo
echo "| What | Measured | Target | Verdict |"
echo "|---|---|---|---|"
printf '%s\n' "${rows[@]}"
echo
echo "Loading by shape and size: the viewer from \"Data\" to the text area's first paint, the floor the plain"
echo "read of the file (whole, one read into a buffer of its size), kept, and a bare text area given the same"
echo "analysis text; memory is what the load adds at its peak. Reading is the holder's load and line index alone."
echo "Times and memory are the medians of the viewer's and the floor's runs, the ratios those of the pairs."
echo
echo "| File | Lines shown | Viewer | Floor | Time ratio | Viewer memory | Floor memory | Memory ratio | Verdict (<= 1.3) | Reading = its time / floor |"
echo "|---|---|---|---|---|---|---|---|---|---|"
printf '%s\n' "${scaling[@]}"
echo
echo "tallyscope-export over varied studies by jobs: wall time, CPU time and peak memory (medians); the"
echo "speed-up over the same cycle's -j 1; the machine's ceiling for as many jobs, measured in the same"
echo "cycles (N processes of the same fixed CPU-bound work at once, N times the work of one alone in the"
echo "time of one); and the speed-up as a fraction of that ceiling, pair by pair (7 pairs over 3,000 files, 4 over 10,000)."
echo
echo "| Files | -j | Wall time | CPU time | Speed-up over -j 1 | Ceiling | Fraction of the ceiling | Target | Verdict | Peak memory |"
echo "|---|---|---|---|---|---|---|---|---|---|"
printf '%s\n' "${companion[@]}"
