// The shape of a result as the test program writes it and the viewer shows it: how many intervals
// there are, which lines of the file hold the figures, and the size of the chart they are drawn
// in. Whatever reads a result by line number or lays its chart out takes the numbers from here.
#pragma once

// The test's 30-second intervals: one row of the interval table, one bar and one point each.
inline constexpr int IntervalCount = 8;

// Lines of a result file, the first being 0.
inline constexpr int SubjectLineIndex = 1;      // the subject, as the chart's foot shows it
inline constexpr int ExportStemLineIndex = 2;   // the stem of every export's proposed name
inline constexpr int SolutionsTitleLineIndex = 7;   // what the solutions' title names in brackets
inline constexpr int MeanLineIndex = 8;
inline constexpr int DeviationLineIndex = 9;
// The file's own totals of solutions and errors, which the analysis text shows as they stand.
inline constexpr int SolvedTotalLineIndex = 10;
inline constexpr int ErrorTotalLineIndex = 11;
inline constexpr int FirstIntervalRowLineIndex = 14;
inline constexpr int FirstErrorDetailLineIndex = 25;

// The chart's size in the main window at 96 pixels per inch; the comparison chart has it too.
inline constexpr int ChartWidth = 1023;
inline constexpr int ChartHeight = 369;
