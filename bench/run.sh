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
  --target bench_read bench_gif make_pictures gif_from_ppm bench_pointer bench_startup >/dev/null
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
read_bps=$(csv_field "$work/read.csv" BM_ReadLargest_median bytes_per_second)
copy_bps=$(csv_field "$work/read.csv" BM_CopyLargest_median bytes_per_second)
lines_bps=$(csv_field "$work/read.csv" BM_LinesOfLargest_median bytes_per_second)
mbps() { awk -v b="$1" 'BEGIN { printf "%.0f MB/s", b / 1e6 }'; }
read_ratio=$(ratio "$read_bps" "$copy_bps")
row "Read and interpret the typical sample" "$typical_us µs" "" ""
row "Read a 64 MiB file / plain copy of it" "$(mbps "$read_bps") / $(mbps "$copy_bps") = $read_ratio" ">= 0.25" "$(verdict "$read_ratio" ">=" 0.25)"
row "Line index over the 64 MiB text" "$(mbps "$lines_bps")" "" ""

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
main_ms=$(csv_ms "$work/startup.csv" "$(start_case 1)")
bare_rss=$(csv_field "$work/startup.csv" "$(start_case 0)" max_rss_kib)
main_rss=$(csv_field "$work/startup.csv" "$(start_case 1)" max_rss_kib)
loaded_rss=$(csv_field "$work/startup.csv" "$(start_case 2)" max_rss_kib)
start_ratio=$(ratio "$main_ms" "$bare_ms")
rss_ratio=$(ratio "$loaded_rss" "$bare_rss")
kib() { awk -v k="$1" 'BEGIN { printf "%.0f KiB", k }'; }
row "Start to first paint: main window / bare QMainWindow" "$main_ms ms / $bare_ms ms = $start_ratio" "<= 1.5" "$(verdict "$start_ratio" "<=" 1.5)"
row "Peak memory: main window with a result / bare QMainWindow" "$(kib "$loaded_rss") / $(kib "$bare_rss") = $rss_ratio" "<= 1.3" "$(verdict "$rss_ratio" "<=" 1.3)"
row "Peak memory: main window without a result" "$(kib "$main_rss")" "" ""

echo "Benchmarks on $(nproc) cores, $(date -u +%Y-%m-%d)"
echo
echo "| What | Measured | Target | Verdict |"
echo "|---|---|---|---|"
printf '%s\n' "${rows[@]}"
