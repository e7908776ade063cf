// Loading results of every shape and size into the viewer's main window, beside the floor that no
// viewer goes below: the plain read of the file (PlainCopy.h), kept, and a bare QPlainTextEdit of the text
// area's size and font, shown, given the same analysis text with setPlainText. Each case runs in
// a child process of its own, which prints the seconds to the text area's first paint and the
// memory the load added to the process at its peak; viewer and floor run in interleaved pairs,
// and with each pair the reading alone (the holder's load of the file and its line index, in a
// process with no window), set against the same floor.
// Saving the analysis text runs in this process, in pairs with a plain save of the same bytes.
#include "BenchmarkMain.h"
#include "ChildProcess.h"
#include "PairedRatio.h"
#include "PlainCopy.h"

#include "AnalysisText.h"
#include "AnsweringDialogs.h"
#include "DecodeBuffer.h"
#include "LargeTextPages.h"
#include "InterpretResult.h"
#include "MainWindow.h"
#include "PaintCounter.h"
#include "ResultFiles.h"
#include "ResultShape.h"
#include "SafeSave.h"
#include "Startup.h"
#include "TallyscopeApplication.h"
#include "WindowMetrics.h"
#include "WindowParts.h"

#include <QAction>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

namespace {

// A line of /proc/self/status in KiB.
long statusKib(const char *field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field))
            return std::stol(line.substr(std::string(field).size()));
    }
    return 0;
}
long residentKib() { return statusKib("VmRSS:"); }
long peakKib() { return statusKib("VmHWM:"); }
// Lets the peak start again from what is resident now.
void resetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

constexpr std::size_t MiB = 1024 * 1024;

// The typical sample's lines as the test program writes them.
std::string typicalPlain()
{
    return resultPlainBytes(sampleLines(QStringLiteral("typical"))).toStdString();
}

// A result file: the typical sample followed by filler lines of one shape, short (38 characters),
// one long line, empty, or widest (as long as lets the file keep to both limits of the holder);
// or nothing but lone LF bytes, each a line of its own once normalised.
struct LoadCase {
    std::string shape;   // "short", "long", "empty", "widest" or "lf"
    std::string size;    // in MiB, or "limit": as many lines as the holder takes
    std::string path;
};

std::string filledPlain(const std::string &shape, const std::string &size)
{
    std::string plain = typicalPlain();
    const std::string shortLine = "  1 error in adding: 4 + 3 = 8 (7) ok";
    if (size == "limit") {
        const std::size_t room = DecodeBuffer::MaxLineCount - ResultLines::countIn(plain);
        std::string line;
        if (shape == "short")
            line = shortLine;
        else if (shape == "widest")
            line = std::string((DecodeBuffer::MaxContentSize - plain.size()) / room - 2, 'x');
        plain.reserve(plain.size() + room * (line.size() + 2));
        for (std::size_t i = 0; i < room; ++i)
            plain += line + "\r\n";
        return plain;
    }
    const std::size_t bytes = std::stoul(size) * MiB;
    if (shape == "long")
        return plain + std::string(bytes - plain.size(), 'x');
    const std::string unit = shape == "short" ? shortLine + "\r\n" : "\r\n";
    plain.reserve(bytes);
    while (plain.size() + unit.size() <= bytes)
        plain += unit;
    return plain + std::string(bytes - plain.size(), 'x');
}

class LoadFiles {
public:
    LoadFiles()
    {
        if (!dir_.isValid())
            throw std::runtime_error("no temporary folder");
        for (const char *shape : {"short", "long", "empty"}) {
            for (const char *size : {"1", "16", "64"})
                add(shape, size);
        }
        add("long", "4");
        add("lf", "64");
        for (const char *shape : {"short", "empty", "widest"})
            add(shape, "limit");
    }
    const std::vector<LoadCase> &cases() const { return cases_; }

private:
    void add(const std::string &shape, const std::string &size)
    {
        const std::string path = dir_.filePath(QString::fromStdString(shape + "-" + size + ".krp")).toStdString();
        if (shape == "lf")
            std::ofstream(path, std::ios::binary) << std::string(std::stoul(size) * MiB, '\n');
        else
            std::ofstream(path, std::ios::binary) << scramble(filledPlain(shape, size));
        cases_.push_back({shape, size, path});
    }

    QTemporaryDir dir_;
    std::vector<LoadCase> cases_;
};

// What a child prints: seconds, the peak memory the load added, the process's whole peak (both
// KiB), the lines the text area holds and whether the file was refused.
void printRun(double seconds, long addedKib, long wholeKib, int lines, bool refused)
{
    std::printf("%.6f %ld %ld %d %d\n", seconds, addedKib, wholeKib, lines, refused ? 1 : 0);
}

// The viewer's main window, shown as the program starts; then the file loaded by "Data" up to
// the text area's first paint.
int runViewer(const std::string &path, int argc, char **argv)
{
    AnsweringDialogs dialogs;
    TallyscopeApplication app(argc, argv, dialogs);
    prepareApplication(app);
    ViewerWindows windows(dialogs);
    MainWindow &mainWindow = windows.mainWindow;
    if (!showUntilPainted(mainWindow))
        return 1;
    // As a user must before "Data" is available: the About window opened and confirmed with OK.
    PaintCounter aboutPaints(windows.about);
    emit mainWindow.aboutAsked();
    if (!QTest::qWaitFor([&] { return aboutPaints.count > 0; }))
        return 1;
    okButtonOf(windows.about)->click();
    if (!mainWindow.action(MainCommand::Data)->isEnabled())
        return 1;
    // The user's choice of a file follows long after the About window has gone from the screen:
    // half a second, for reading the About window and finding "Data".
    QTest::qWait(500);

    const long baseline = residentKib();
    resetPeak();
    PaintCounter textPaints(*analysisTextOf(mainWindow)->viewport());
    dialogs.openAnswers.push_back(QString::fromStdString(path));
    QElapsedTimer timer;
    timer.start();
    mainWindow.open();
    const bool refused = !dialogs.failures.empty();
    if (!refused && !QTest::qWaitFor([&] { return textPaints.count > 0; }, 600'000))
        return 1;
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    printRun(seconds, peakKib() - baseline, peakKib(), refused ? 0 : analysisTextOf(mainWindow)->blockCount(), refused);
    return 0;
}

// The floor: a bare text area like the viewer's, shown; the analysis text made ready before the
// clock starts; then a plain copy of the file, kept as the viewer keeps its holder, and the text
// set, up to the first paint. The text itself counts to the floor's memory, as the viewer too
// must hold it to give it to its text area.
int runFloor(const std::string &path, int argc, char **argv)
{
    AnsweringDialogs dialogs;
    TallyscopeApplication app(argc, argv, dialogs);
    prepareApplication(app);
    QPlainTextEdit edit;
    edit.setFont(analysisFont());
    edit.setLineWrapMode(QPlainTextEdit::WidgetWidth);
    edit.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    const double scale = geometryScale(windowFont());
    edit.resize(scaled(ChartWidth, scale), scaled(360, scale));
    PaintCounter firstPaints(edit);
    edit.show();
    if (!QTest::qWaitFor([&] { return firstPaints.count > 0; }))
        return 1;

    QString text;
    {
        DecodeBuffer buffer;
        if (buffer.load(path)) {
            printRun(0, 0, peakKib(), 0, true);
            return 0;
        }
        auto record = std::get<ResultRecord>(interpretResult(buffer.lines(), '.'));
        text = analysisTextForDisplay(record.analysisText);
    }
    const long baseline = residentKib();
    resetPeak();
    PaintCounter textPaints(*edit.viewport());
    QElapsedTimer timer;
    timer.start();
    const PlainCopy copy = plainCopyOf(path);
    edit.setPlainText(text);
    if (!QTest::qWaitFor([&] { return textPaints.count > 0; }, 600'000))
        return 1;
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    const long textKib = long(text.size() * 2 / 1024);
    printRun(seconds, peakKib() - baseline + textKib, peakKib(), edit.blockCount(), false);
    return 0;
}

// The reading alone: the file read, unscrambled and its lines found, as the viewer's load does
// before anything is shown.
int runRead(const std::string &path)
{
    const long baseline = residentKib();
    resetPeak();
    QElapsedTimer timer;
    timer.start();
    DecodeBuffer buffer(prepareLargeTextPages);
    const bool refused = buffer.load(path).has_value();
    const ResultLines lines = buffer.lines();
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    printRun(seconds, peakKib() - baseline, peakKib(), refused ? 0 : lines.count(), refused);
    return 0;
}

// What a child printed; none when it failed.
struct LoadRun {
    double seconds = 0;
    long addedKib = 0;
    long wholeKib = 0;
    int lines = 0;
    bool refused = false;
};

std::optional<LoadRun> runLoadChild(const std::string &who, const std::string &path)
{
    const ChildRun run = runSelf({"--load=" + who, path});
    std::istringstream output(run.output);
    LoadRun load;
    int refused = 0;
    if (!run.ok() || !(output >> load.seconds >> load.addedKib >> load.wholeKib >> load.lines >> refused))
        return std::nullopt;
    load.refused = refused != 0;
    return load;
}

// The viewer and the floor in interleaved pairs: "ratio" is the viewer's time over the floor's,
// "memory" the memory it added over the floor's, "read_ratio" the reading's time over the same
// floor's, each with its spread. A file the viewer refuses has no floor: its runs are the
// viewer's alone, and its ratios 0.
void BM_Load(benchmark::State &state, const std::string &path)
{
    for (auto _ : state) {
        std::optional<LoadRun> first = runLoadChild("viewer", path);
        if (!first) {
            state.SkipWithError("the child process failed");
            break;
        }
        std::vector<LoadRun> viewer, floor, reading;
        std::vector<double> times, memory, readTimes;
        for (int i = 0; i < MeasuredPairs; ++i) {
            const std::optional<LoadRun> v = runLoadChild("viewer", path);
            const std::optional<LoadRun> f = first->refused ? v : runLoadChild("floor", path);
            const std::optional<LoadRun> r = first->refused ? v : runLoadChild("read", path);
            if (!v || !f || !r) {
                state.SkipWithError("the child process failed");
                return;
            }
            viewer.push_back(*v);
            floor.push_back(*f);
            reading.push_back(*r);
            times.push_back(v->seconds / f->seconds);
            memory.push_back(double(v->addedKib) / double(std::max(1L, f->addedKib)));
            readTimes.push_back(r->seconds / f->seconds);
        }
        const auto median = [&](const std::vector<LoadRun> &runs, auto field) {
            std::vector<double> values;
            for (const LoadRun &run : runs)
                values.push_back(double(field(run)));
            return quantileOf(values, 0.5);
        };
        reportSpread(state, "ratio", first->refused ? std::vector<double>{0} : times);
        reportSpread(state, "memory", first->refused ? std::vector<double>{0} : memory);
        reportSpread(state, "read_ratio", first->refused ? std::vector<double>{0} : readTimes);
        state.counters["a_ms"] = median(viewer, [](const LoadRun &r) { return r.seconds * 1e3; });
        state.counters["b_ms"] = median(floor, [](const LoadRun &r) { return r.seconds * 1e3; });
        state.counters["read_ms"] = median(reading, [](const LoadRun &r) { return r.seconds * 1e3; });
        state.counters["added_kib"] = median(viewer, [](const LoadRun &r) { return r.addedKib; });
        state.counters["floor_kib"] = median(floor, [](const LoadRun &r) { return r.addedKib; });
        double whole = 0;
        for (const LoadRun &run : viewer)
            whole = std::max(whole, double(run.wholeKib));
        state.counters["whole_kib"] = whole;
        state.counters["lines"] = first->lines;
        state.counters["refused"] = first->refused;
        state.SetIterationTime(median(viewer, [](const LoadRun &r) { return r.seconds; }));
    }
}

// The analysis text of the widest file the holder takes, in a text document, saved; and the same
// bytes saved as they are.
struct SaveFixture {
    SaveFixture()
    {
        const LoadCase &widest = files().cases().back();
        DecodeBuffer buffer;
        if (buffer.load(widest.path))
            throw std::runtime_error("the widest file does not load");
        const auto record = std::get<ResultRecord>(interpretResult(buffer.lines(), '.'));
        document.setPlainText(analysisTextForDisplay(record.analysisText));
        bytes = QByteArray::fromStdString(record.analysisText);
        path = dir.filePath(QStringLiteral("analysis.txt"));
        const auto saved = encodeAnalysisText(document);
        if (!std::holds_alternative<QByteArray>(saved) || std::get<QByteArray>(saved) != bytes)
            throw std::runtime_error("the analysis does not save as loaded");
    }
    static const LoadFiles &files()
    {
        static const LoadFiles loadFiles;
        return loadFiles;
    }
    QTextDocument document;
    QByteArray bytes;
    QTemporaryDir dir;
    QString path;
};

SaveFixture &saveFixture()
{
    static SaveFixture fixture;
    return fixture;
}

bool saveAnalysis(SaveFixture &fixture)
{
    const auto text = encodeAnalysisText(fixture.document);
    return std::holds_alternative<QByteArray>(text) && !saveFileSafely(fixture.path, std::get<QByteArray>(text));
}

bool savePlain(SaveFixture &fixture)
{
    return !saveFileSafely(fixture.path, fixture.bytes);
}

// The plain save and the analysis's save in interleaved pairs: "ratio" is the plain save's time
// over the analysis's, which is the analysis's speed over the plain one's. "added_kib" is the
// peak memory one save of the analysis adds.
void BM_Save(benchmark::State &state)
{
    SaveFixture &fixture = saveFixture();
    const long before = residentKib();
    resetPeak();
    if (!saveAnalysis(fixture)) {
        state.SkipWithError("the analysis does not save");
        return;
    }
    state.counters["added_kib"] = double(peakKib() - before);
    state.counters["text_kib"] = double(fixture.bytes.size() / 1024);
    const auto timed = [&](bool (*save)(SaveFixture &)) -> std::optional<double> {
        QElapsedTimer timer;
        timer.start();
        if (!save(fixture))
            return std::nullopt;
        return double(timer.nsecsElapsed()) / 1e9;
    };
    for (auto _ : state) {
        const auto pairs = interleavedPairs(state, [&] { return timed(savePlain); }, [&] { return timed(saveAnalysis); });
        if (!pairs)
            break;
        reportPairs(state, *pairs);
    }
    state.counters["text_mb"] = double(fixture.bytes.size()) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && std::string(argv[1]) == "--load=viewer")
        return runViewer(argv[2], argc, argv);
    if (argc == 3 && std::string(argv[1]) == "--load=floor")
        return runFloor(argv[2], argc, argv);
    if (argc == 3 && std::string(argv[1]) == "--load=read")
        return runRead(argv[2]);

    offscreenUnlessChosen();
    QGuiApplication app(argc, argv);
    for (const LoadCase &loadCase : SaveFixture::files().cases()) {
        const std::string name = "load/" + loadCase.shape + "/" + loadCase.size;
        benchmark::RegisterBenchmark(name.c_str(), BM_Load, loadCase.path)
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    // Wall time: the plain save spends most of it waiting for the disk.
    benchmark::RegisterBenchmark("save", BM_Save)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
    return runBenchmarks(argc, argv);
}
