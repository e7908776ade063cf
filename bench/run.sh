#!/usr/bin/env bash
# Builds the benchmarks (optimised, BUILD_DIR, default build-bench), runs them all and prints one
# table of figures, each set against its target. Every target is a ratio of two things measured
# side by side in this run, so the verdicts hold on any machine; absolute times are for reading.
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
cat >"$work/screen.json" <<'EOF'
{ "screens": [ { "name": "bench", "x": 0, "y": 0, "width": 1280, "height": 1024, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1 } ] }
EOF
export QT_QPA_PLATFORM=offscreen:configfile=$work/screen.json

rows=()
# row WHAT MEASURED TARGET VERDICT
row() { rows+=("| $1 | $2 | $3 | $4 |"); }
# verdict RATIO OP LIMIT: "met" when RATIO OP LIMIT holds (OP is <= or >=), else "MISSED";
# "no figure" when the benchmark gave none.
verdict() {
  awk -v r="$1" -v l="$3" -v op="$2" 'BEGIN {
    if (r !~ /^[0-9.]+$/) { print "no figure"; exit }
    ok = op == "<=" ? r <= l : r >= l; print ok ? "met" : "MISSED" }'
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }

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
# run_bench PROGRAM CSV [OPTION...]: Google Benchmark's figures as CSV.
run_bench() {
  local program=$1 csv=$2
  shift 2
  "$program" --benchmark_format=csv "$@" >"$csv" 2>/dev/null
}
medians=(--benchmark_repetitions=5 --benchmark_report_aggregates_only=true)
# median_ms FILE: the median of the milliseconds listed in FILE, one a line.
median_ms() { sort -n "$1" | awk '{ v[NR] = $1 } END { printf "%.1f", NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# time_into FILE COMMAND...: runs COMMAND once and appends its wall time in milliseconds to FILE.
time_into() {
  local file=$1 start end
  shift
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1
  end=$(date +%s%N)
  awk -v ns=$((end - start)) 'BEGIN { printf "%.3f\n", ns / 1e6 }' >>"$file"
}

# Reading.
run_bench "$bin/bench_read" "$work/read.csv" "${medians[@]}"
typical_us=$(awk -v ms="$(csv_ms "$work/read.csv" BM_ReadAndInterpretTypical_median)" 'BEGIN { printf "%.1f", ms * 1000 }')
copy_bps=$(csv_field "$work/read.csv" BM_CopyLargest_median bytes_per_second)
lines_bps=$(csv_field "$work/read.csv" BM_LinesOfLargest_median bytes_per_second)
mbps() { awk -v b="$1" 'BEGIN { printf "%.0f MB/s", b / 1e6 }'; }
row "Read and interpret the typical sample" "$typical_us µs" "" ""
shape=0
for name in "short lines" "one long line" "empty lines" "unscrambled CR LF pairs"; do
  read_bps=$(csv_field "$work/read.csv" "BM_ReadLargest/shape:${shape}_median" bytes_per_second)
  read_ratio=$(ratio "$read_bps" "$copy_bps")
  row "Read a 64 MiB file of $name / plain copy of it" "$(mbps "$read_bps") / $(mbps "$copy_bps") = $read_ratio" ">= 0.25" "$(verdict "$read_ratio" ">=" 0.25)"
  shape=$((shape + 1))
done
row "Line index over the 64 MiB text" "$(mbps "$lines_bps")" "" ""

# Loading, each case in child processes of its own: the viewer beside the floor (a plain copy of
# the file and a bare text area given the same analysis text).
run_bench "$bin/bench_load" "$work/load.csv" --benchmark_filter='^load/'
run_bench "$bin/bench_load" "$work/save.csv" --benchmark_filter='^save/'
load_name() { echo "load/$1/$2/$3/iterations:3/manual_time"; }
load_field() { csv_field "$work/load.csv" "$(load_name "$1" "$2" "$3")" "$4"; }
mib() { awk -v k="$1" 'BEGIN { printf "%.1f MiB", k / 1024 }'; }
scaling=()
worst_time=0
worst_memory=0
for size in 1 16 64 limit; do
  for shape in short long empty widest; do
    [ -n "$(load_field "$shape" "$size" viewer real_time)" ] || continue
    viewer_ms=$(csv_ms "$work/load.csv" "$(load_name "$shape" "$size" viewer)")
    viewer_kib=$(load_field "$shape" "$size" viewer added_kib)
    whole_kib=$(load_field "$shape" "$size" viewer whole_kib)
    lines=$(load_field "$shape" "$size" viewer lines)
    case $shape in
      short) what="short lines" ;; long) what="one long line" ;; empty) what="empty lines" ;; widest) what="widest lines" ;;
    esac
    what="$what, $([ "$size" = limit ] && echo "at the line limit" || echo "$size MiB")"
    if [ "$(load_field "$shape" "$size" viewer refused)" = 1 ]; then
      scaling+=("| $what | refused: over the limit | $viewer_ms ms | | | $(mib "$viewer_kib") | | | |")
      continue
    fi
    floor_ms=$(csv_ms "$work/load.csv" "$(load_name "$shape" "$size" floor)")
    floor_kib=$(load_field "$shape" "$size" floor added_kib)
    time_ratio=$(ratio "$viewer_ms" "$floor_ms")
    memory_ratio=$(ratio "$viewer_kib" "$floor_kib")
    worst_time=$(awk -v a="$worst_time" -v b="$time_ratio" 'BEGIN { print (b > a ? b : a) }')
    worst_memory=$(awk -v a="$worst_memory" -v b="$memory_ratio" 'BEGIN { print (b > a ? b : a) }')
    both=$(awk -v t="$time_ratio" -v m="$memory_ratio" 'BEGIN { print t <= 1.3 && m <= 1.3 ? "met" : "MISSED" }')
    scaling+=("| $what | $lines | $viewer_ms ms | $floor_ms ms | $time_ratio | $(mib "$viewer_kib") | $(mib "$floor_kib") | $memory_ratio | $both |")
    if [ "$shape" = widest ]; then
      worst_ms=$viewer_ms
      worst_kib=$whole_kib
    fi
  done
done
row "Load, any shape and size: time / floor, the largest ratio" "$worst_time" "<= 1.3" "$(verdict "$worst_time" "<=" 1.3)"
row "Load, any shape and size: peak memory added / floor, the largest ratio" "$worst_memory" "<= 1.3" "$(verdict "$worst_memory" "<=" 1.3)"
worst_s=$(awk -v ms="$worst_ms" 'BEGIN { printf "%.3f", ms / 1000 }')
worst_gib=$(awk -v k="$worst_kib" 'BEGIN { printf "%.3f", k / 1048576 }')
row "Worst accepted file ($(awk -v k="$(load_field widest limit viewer lines)" 'BEGIN { printf "%d", k }') lines, 64 MiB): time to shown" "$worst_s s" "<= 2 s" "$(verdict "$worst_s" "<=" 2)"
row "Worst accepted file: peak memory of the whole program" "$worst_gib GiB" "<= 1 GiB" "$(verdict "$worst_gib" "<=" 1)"

save_bps=$(csv_field "$work/save.csv" save/analysis/real_time bytes_per_second)
plain_bps=$(csv_field "$work/save.csv" save/plain/real_time bytes_per_second)
save_ratio=$(ratio "$save_bps" "$plain_bps")
save_added=$(csv_field "$work/save.csv" save/analysis/real_time added_kib)
save_text=$(csv_field "$work/save.csv" save/analysis/real_time text_kib)
save_memory=$(ratio "$save_added" "$save_text")
row "Save the analysis of the worst accepted file / plain save of its bytes" "$(mbps "$save_bps") / $(mbps "$plain_bps") = $save_ratio" ">= 0.25" "$(verdict "$save_ratio" ">=" 0.25)"
row "Save the analysis: peak memory added / the text's size" "$(mib "$save_added") / $(mib "$save_text") = $save_memory" "<= 2" "$(verdict "$save_memory" "<=" 2)"

# Palette and GIF: our program and convert from the same PPM, in turns, eleven times each.
"$bin/make_pictures" "$work/chart.ppm" "$work/noisy.ppm"
# ImageMagick's own program by its versioned name where it has one, so that nothing else that
# answers to "convert" on the PATH is timed in its place.
convert=$(command -v convert-im6.q16 || command -v convert)
for picture in chart noisy; do
  for _ in $(seq 11); do
    time_into "$work/$picture-ours.ms" "$bin/gif_from_ppm" "$work/$picture.ppm" "$work/$picture-ours.gif"
    time_into "$work/$picture-convert.ms" "$convert" "$work/$picture.ppm" "$work/$picture-convert.gif"
  done
  gifsicle -O3 "$work/$picture-ours.gif" -o "$work/$picture-o3.gif"
  ours_ms=$(median_ms "$work/$picture-ours.ms")
  convert_ms=$(median_ms "$work/$picture-convert.ms")
  ours_size=$(stat -c %s "$work/$picture-ours.gif")
  convert_size=$(stat -c %s "$work/$picture-convert.gif")
  o3_size=$(stat -c %s "$work/$picture-o3.gif")
  time_ratio=$(ratio "$ours_ms" "$convert_ms")
  size_ratio=$(ratio "$ours_size" "$convert_size")
  if [ "$picture" = chart ]; then
    row "GIF of the 1023 x 369 chart: time, ours / convert" "$ours_ms ms / $convert_ms ms = $time_ratio" "<= 0.2" "$(verdict "$time_ratio" "<=" 0.2)"
    row "GIF of the chart: size, ours / convert (gifsicle -O3 of ours)" "$ours_size / $convert_size bytes = $size_ratio ($o3_size)" "<= 1" "$(verdict "$size_ratio" "<=" 1)"
  else
    row "GIF of the noisy picture: time, ours / convert" "$ours_ms ms / $convert_ms ms = $time_ratio" "" ""
    row "GIF of the noisy picture: size, ours / convert (gifsicle -O3 of ours)" "$ours_size / $convert_size bytes = $size_ratio ($o3_size)" "" ""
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
short_point_ms=$(csv_ms "$work/pointing.csv" BM_PointAtBar/short_label)
huge_point_ms=$(csv_ms "$work/pointing.csv" BM_PointAtBar/label_of_5_MiB)
point_ratio=$(ratio "$huge_point_ms" "$short_point_ms")
row "Pointing at a bar and away, drawn: 5 MiB label / short label" "$huge_point_ms ms / $short_point_ms ms = $point_ratio" "<= 1.5" "$(verdict "$point_ratio" "<=" 1.5)"
first_showing_ms=$(csv_field "$work/pointing.csv" BM_PointAtBar/label_of_5_MiB first_showing_ms)
row "First showing of the 5 MiB label (laid out once)" "$(awk -v t="$first_showing_ms" 'BEGIN { printf "%.0f ms", t }')" "" ""

# Start-up, each case in child processes of its own.
run_bench "$bin/bench_startup" "$work/startup.csv"
start_case() { echo "BM_Startup/case:$1/iterations:10/manual_time"; }
bare_ms=$(csv_ms "$work/startup.csv" "$(start_case 0)")
fair_ms=$(csv_ms "$work/startup.csv" "$(start_case 1)")
main_ms=$(csv_ms "$work/startup.csv" "$(start_case 2)")
bare_rss=$(csv_field "$work/startup.csv" "$(start_case 0)" max_rss_kib)
fair_rss=$(csv_field "$work/startup.csv" "$(start_case 1)" max_rss_kib)
main_rss=$(csv_field "$work/startup.csv" "$(start_case 2)" max_rss_kib)
loaded_rss=$(csv_field "$work/startup.csv" "$(start_case 3)" max_rss_kib)
bare_ratio=$(ratio "$main_ms" "$bare_ms")
start_ratio=$(ratio "$main_ms" "$fair_ms")
rss_ratio=$(ratio "$loaded_rss" "$fair_rss")
kib() { awk -v k="$1" 'BEGIN { printf "%.0f KiB", k }'; }
row "Start to first paint: main window / fair window (menu bar, text area, same fonts)" "$main_ms ms / $fair_ms ms = $start_ratio" "<= 1.2" "$(verdict "$start_ratio" "<=" 1.2)"
row "Start to first paint: main window / bare QMainWindow" "$main_ms ms / $bare_ms ms = $bare_ratio" "" ""
row "Peak memory: main window with a result / fair window" "$(kib "$loaded_rss") / $(kib "$fair_rss") = $rss_ratio" "<= 1.2" "$(verdict "$rss_ratio" "<=" 1.2)"
row "Peak memory: main window without a result / bare QMainWindow" "$(kib "$main_rss") / $(kib "$bare_rss")" "" ""

# The open dialog of "Data" on a folder of 20,000 result files and on an empty one.
run_bench "$bin/bench_dialog" "$work/dialog.csv"
empty_ms=$(csv_ms "$work/dialog.csv" dialog/empty/iterations:3/manual_time)
many_ms=$(csv_ms "$work/dialog.csv" dialog/many/iterations:3/manual_time)
dialog_ratio=$(ratio "$many_ms" "$empty_ms")
row "Open dialog until it lists a folder of 20,000 files / an empty folder" "$many_ms ms / $empty_ms ms = $dialog_ratio" "<= 20" "$(verdict "$dialog_ratio" "<=" 20)"

# The companion over a generated study, each run a process of its own.
run_bench "$bin/bench_export" "$work/export.csv"
jobs=$(( $(nproc) < 8 ? $(nproc) : 8 ))
export_case() { echo "BM_Export/files:$1/jobs:$2/iterations:1/manual_time"; }
one_ms=$(csv_ms "$work/export.csv" "$(export_case 10000 1)")
many_ms=$(csv_ms "$work/export.csv" "$(export_case 10000 "$jobs")")
many_rss=$(csv_field "$work/export.csv" "$(export_case 10000 "$jobs")" max_rss_kib)
few_rss=$(csv_field "$work/export.csv" "$(export_case 1000 "$jobs")" max_rss_kib)
fps() { awk -v r="$(csv_field "$work/export.csv" "$(export_case "$1" "$2")" files_per_second)" 'BEGIN { printf "%.0f", r }'; }
speedup=$(ratio "$one_ms" "$many_ms")
export_rss_ratio=$(ratio "$many_rss" "$few_rss")
row "tallyscope-export, 10,000 files: speed-up of --jobs $jobs over --jobs 1" "$one_ms ms / $many_ms ms = $speedup" ">= $(awk -v n="$jobs" 'BEGIN { print 0.7 * n }')" "$(verdict "$speedup" ">=" "$(awk -v n="$jobs" 'BEGIN { print 0.7 * n }')")"
row "tallyscope-export: files per second, --jobs 1 / --jobs $jobs" "$(fps 10000 1) / $(fps 10000 "$jobs")" "" ""
row "tallyscope-export --jobs $jobs: peak memory, 10,000 / 1,000 files" "$(kib "$many_rss") / $(kib "$few_rss") = $export_rss_ratio" "<= 1.1" "$(verdict "$export_rss_ratio" "<=" 1.1)"

# The companion's memory: the worst accepted files with reports, and a study ten times as long.
run_bench "$bin/bench_export_memory" "$work/export-memory.csv"
worst_rss=$(csv_field "$work/export-memory.csv" BM_ExportWorstWithReports/iterations:1/manual_time max_rss_kib)
worst_gib=$(awk -v k="$worst_rss" 'BEGIN { printf "%.3f", k / 1048576 }')
row "tallyscope-export --pdf, 15 worst accepted files, default --jobs: peak memory" "$worst_gib GiB" "< 2 GiB" "$(verdict "$worst_gib" "<=" 1.999)"
typical_rss() { csv_field "$work/export-memory.csv" "BM_ExportTypical/files:$1/iterations:1/manual_time" max_rss_kib; }
long_rss=$(typical_rss 100000)
short_rss=$(typical_rss 10000)
long_ratio=$(ratio "$long_rss" "$short_rss")
row "tallyscope-export, default --jobs: peak memory, 100,000 / 10,000 files" "$(kib "$long_rss") / $(kib "$short_rss") = $long_ratio" "<= 1.1" "$(verdict "$long_ratio" "<=" 1.1)"

echo "Benchmarks on $(nproc) cores, $(date -u +%Y-%m-%d)"
echo
echo "| What | Measured | Target | Verdict |"
echo "|---|---|---|---|"
printf '%s\n' "${rows[@]}"
echo
echo "Loading by shape and size: the viewer from \"Data\" to the text area's first paint, the floor a plain"
echo "copy of the file and a bare text area given the same analysis text; memory is what the load adds at its peak."
echo
echo "| File | Lines shown | Viewer | Floor | Time ratio | Viewer memory | Floor memory | Memory ratio | Verdict (<= 1.3) |"
echo "|---|---|---|---|---|---|---|---|---|"
printf '%s\n' "${scaling[@]}"
