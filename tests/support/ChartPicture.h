// The pictures the GIF benchmarks and the GIF fuzzer's seeds are made of: the chart as the viewer
// shows a result, and noise of the same size with far more colours than a palette can hold.
#pragma once

#include "ResultShape.h"

#include <QImage>

#include <filesystem>

// The chart of the main window with a result file loaded, drawn by the chart widget itself, as
// RGB32. A null image when the window does not show the file. Needs a QApplication.
QImage chartPicture(const std::filesystem::path &resultFile);
// Every pixel a colour of its own choosing, the same every run.
QImage noisyPicture();
