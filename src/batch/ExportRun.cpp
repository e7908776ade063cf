#include "ExportRun.h"

#include "LocalFileNames.h"
#include "MemoryBudget.h"
#include "ResultLines.h"
#include "OutputGuard.h"
#include "ResultExport.h"
#include "ResultFileReading.h"
#include "SaveMessages.h"
#include "TakenNames.h"
#include "Windows1251.h"

#include <QFileInfo>
#include <QStringList>
#include <QThread>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>

namespace {

using namespace std::chrono_literals;

// Gives out the names of the outputs in input order, each stem once: the first file of a stem
// keeps it, a later one gets " (2)", " (3)" ... A file's stem is posted as soon as it is read and
// its name taken once its outputs are made, by which time the files before it have long been
// read: a worker waits here only for a file before it whose reading was held up.
class NameBook {
public:
    struct Entry {
        QString namePart;
        QString takenBy;   // the earlier file that holds the stem; empty when it was free
    };

    explicit NameBook(const InputList &files)
        : files_(files)
        , taken_(std::size_t(files.size()))
    {
    }

    // The stem of the file at `index`, in any order; none for a file that could not be read,
    // which takes no name.
    void post(int index, const std::optional<QString> &stem)
    {
        const std::lock_guard lock(mutex_);
        pending_[index].stem = stem;
        bool given = false;
        for (auto at = pending_.find(next_); at != pending_.end() && !at->second.entry; at = pending_.find(++next_)) {
            at->second.entry = entryFor(next_, at->second.stem);
            given = true;
        }
        if (given && waiting_ > 0)
            named_.notify_all();
    }

    // The name of the file at `index`, once it and every file before it were posted.
    Entry take(int index)
    {
        std::unique_lock lock(mutex_);
        ++waiting_;
        named_.wait(lock, [&] { return index < next_; });
        --waiting_;
        const auto at = pending_.find(index);
        Entry entry = std::move(*at->second.entry);
        pending_.erase(at);
        return entry;
    }

private:
    struct Pending {
        std::optional<QString> stem;
        std::optional<Entry> entry;   // once every file before it has been given its name
    };

    Entry entryFor(int index, const std::optional<QString> &stem)
    {
        Entry entry;
        if (!stem)
            return entry;
        entry.namePart = *stem;
        for (int n = 2;; ++n) {
            const std::optional<int> holder = taken_.holder(entry.namePart);
            if (!holder)
                break;
            if (entry.takenBy.isEmpty())
                entry.takenBy = files_[*holder];
            entry.namePart = QStringLiteral("%1 (%2)").arg(*stem).arg(n);
        }
        taken_.take(entry.namePart, index);
        return entry;
    }

    const InputList &files_;
    std::mutex mutex_;
    std::condition_variable named_;
    int waiting_ = 0;
    int next_ = 0;                   // the first file not given its name yet
    std::map<int, Pending> pending_;   // files posted and not yet taken: about as many as workers
    TakenNames taken_;
};

// The summary's rows go to the table in input order as they become ready: a row that is ready
// before an earlier one waits here only until that one comes, so a study's memory does not grow
// with its rows. Once closed, the table takes no more rows.
class SummaryCollector {
public:
    explicit SummaryCollector(SummaryWriter &table)
        : table_(table)
    {
    }

    void add(int index, SummaryRow row)
    {
        const std::lock_guard lock(mutex_);
        if (closed_)
            return;
        waiting_.emplace(index, std::move(row));
        for (auto first = waiting_.begin(); first != waiting_.end() && first->first == next_; first = waiting_.erase(first)) {
            table_.add(first->second);
            ++next_;
        }
    }

    // Takes no further row; the rows given to the table are those of the files from the first on,
    // up to the first one not finished.
    void close()
    {
        const std::lock_guard lock(mutex_);
        closed_ = true;
    }

    int rows()
    {
        const std::lock_guard lock(mutex_);
        return next_;
    }

private:
    std::mutex mutex_;
    std::map<int, SummaryRow> waiting_;   // rows ready before an earlier one, by their file's index
    int next_ = 0;
    SummaryWriter &table_;
    bool closed_ = false;
};

// The outputs' saves, which a stop at once must not cut off halfway: each save passes through,
// and once shut, the gate waits for the saves under way and lets no other one begin.
class SaveGate {
public:
    std::optional<SaveError> save(const QString &path, const QByteArray &bytes)
    {
        const std::shared_lock lock(mutex_);
        return saveFileSafely(path, bytes);
    }
    // Never opened again: the process ends.
    void shut() { mutex_.lock(); }

private:
    std::shared_mutex mutex_;
};

QString keptText(const QStringList &kept)
{
    QStringList names;
    for (const QString &path : kept)
        names += QStringLiteral("\"%1\"").arg(shownPath(path));
    return QStringLiteral("уже существует и оставлен как есть (заменить: --overwrite): %1").arg(names.join(QStringLiteral(", ")));
}

// A file read and its outputs made, on its way to the disk under the name it was given.
struct MadeFile {
    int worker = 0;   // the one that made it, to which it goes back once written
    int index = 0;
    SummaryRow row;
    MadeOutputs outputs;
    QString wantedName;
    NameBook::Entry name;
    std::unique_ptr<MemoryBudget::Share> share;   // what the file takes, held until it is written
};

// The made files between the workers, who make them on the cores, and the writers, who wait for
// the disk to take them: a worker goes on with its next file while its last one is written. It
// holds as many files as there are writers, so that made outputs do not pile up where the disk is
// slower than the cores.
class WriteQueue {
public:
    WriteQueue(int workers, int writers)
        : most_(std::size_t(writers))
        , workers_(workers)
    {
    }

    // Waits while the queue is full.
    void put(MadeFile file)
    {
        std::unique_lock lock(mutex_);
        room_.wait(lock, [&] { return files_.size() < most_; });
        files_.push_back(std::move(file));
        ready_.notify_one();
    }

    // The next file; none once every worker has ended and every file is taken.
    std::optional<MadeFile> take()
    {
        std::unique_lock lock(mutex_);
        ready_.wait(lock, [&] { return !files_.empty() || workers_ == 0; });
        if (files_.empty())
            return std::nullopt;
        std::optional<MadeFile> file(std::move(files_.front()));
        files_.pop_front();
        room_.notify_one();
        return file;
    }

    // A worker puts no more files.
    void workerEnded()
    {
        const std::lock_guard lock(mutex_);
        if (--workers_ == 0)
            ready_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable room_;
    std::condition_variable ready_;
    std::deque<MadeFile> files_;
    const std::size_t most_;
    int workers_;   // not ended yet
};

// The files a worker made, back from the writers once written: the worker gives each its row of
// the summary and frees it. A block that one thread frees goes to that thread's own cache of free
// blocks and is given out again for what that thread allocates next, so a worker's blocks freed
// by the writers were scattered through the writers' rows, names and paths and kept the worker's
// heap from closing its gaps: over 100,000 files each worker's heap ended some 200 KB larger than
// over 10,000, 3 MB at -j 15. Freed where they were made, they are reused by the worker itself.
class WrittenFiles {
public:
    void madeOne()
    {
        const std::lock_guard lock(mutex_);
        ++away_;
    }

    void put(MadeFile file)
    {
        const std::lock_guard lock(mutex_);
        files_.push_back(std::move(file));
        --away_;
        back_.notify_one();
    }

    // The files back so far, into `into` (emptied first, its room kept), once every file made is
    // back when `all`.
    void take(std::vector<MadeFile> &into, bool all)
    {
        into.clear();
        std::unique_lock lock(mutex_);
        if (all)
            back_.wait(lock, [&] { return away_ == 0; });
        into.swap(files_);
    }

private:
    std::mutex mutex_;
    std::condition_variable back_;
    std::vector<MadeFile> files_;
    int away_ = 0;   // made and not back yet
};

// Outputs of a file this large or larger are freed by the writer that wrote them.
constexpr qsizetype LargeOutputBytes = 1024 * 1024;

// The bytes a file's outputs hold.
qsizetype bytesOf(const MadeOutputs &outputs)
{
    qsizetype bytes = outputs.report ? outputs.report->size() : 0;
    if (const auto *analysis = std::get_if<QByteArray>(&outputs.analysis))
        bytes += analysis->size();
    if (const auto *chart = std::get_if<QByteArray>(&outputs.chart))
        bytes += chart->size();
    return bytes;
}

// The writers of a run of `workers`. Each output's save waits for the disk to have it (one sync
// each, two or three per file), longer than a worker takes to make a file's outputs: with a writer
// per worker the workers waited for room in the queue (-j 1 over 3,000 files took 11 to 20 s for
// its 6 s of work), with four they hardly do, and syncs under way at once are taken by the disk
// together. A writer only waits, so more of them cost nothing on the cores.
int writersFor(int workers)
{
    return 4 * workers;
}

// What the workers and writers of one run share.
struct RunState {
    RunState(const ExportOptions &options, const InputList &files, char decimalSeparator, SummaryWriter &table,
             const std::atomic<int> &interrupts, Console &console, int workers, int writers)
        : options(options)
        , files(files)
        , decimalSeparator(decimalSeparator)
        , interrupts(interrupts)
        , console(console)
        , summary(table)
        , guard(files, options.outputFolder, options.summaryPath)
        , names(files)
        , writes(workers, writers)
        , written(std::size_t(workers))
        , working(workers + writers)
    {
    }

    const ExportOptions &options;
    const InputList &files;
    const char decimalSeparator;
    const std::atomic<int> &interrupts;
    Console &console;
    SummaryCollector summary;
    SaveGate gate;
    const Saver save = [this](const QString &path, const QByteArray &bytes) { return gate.save(path, bytes); };
    MemoryBudget budget{MemoryBudget::DefaultBytes};
    const OutputGuard guard;
    NameBook names;
    WriteQueue writes;
    std::vector<WrittenFiles> written;   // by worker
    std::atomic<int> nextWorker = 0;
    std::mutex admission;   // files are admitted one at a time, in input order
    int next = 0;
    std::atomic<int> done = 0;
    std::atomic<int> failed = 0;
    std::mutex progressMutex;
    std::condition_variable progressed;
    std::atomic<int> working;   // workers and writers not finished yet
};

// The file at `index` given its row of the summary.
void finishFile(RunState &run, int index, SummaryRow row)
{
    run.summary.add(index, std::move(row));
    // The progress line is drawn at its own pace; only the last file wakes it early, under its
    // lock so that the wake cannot come between its look at `done` and its wait.
    if (++run.done == int(run.files.size())) {
        const std::lock_guard lock(run.progressMutex);
        run.progressed.notify_all();
    }
}

// The file at `index` read and its outputs made, then given its name; none for a file that could
// not be read, which is finished here. What went wrong is told on the console.
std::optional<MadeFile> makeFile(RunState &run, int worker, int index, std::unique_ptr<MemoryBudget::Share> share,
                                 ChartGifMaker &charts)
{
    const QString source = run.files[index];
    SummaryRow row{source, std::nullopt, {}, {}};
    const std::variant<ReadResult, QString> read = readResult(source, run.decimalSeparator);
    const auto *loaded = std::get_if<ReadResult>(&read);
    if (!loaded) {
        run.names.post(index, std::nullopt);
        run.names.take(index);
        row.status = std::get<QString>(read);
        run.console.message(row.status);
        ++run.failed;
        finishFile(run, index, std::move(row));
        return std::nullopt;
    }
    const QString wantedName = outputNamePart(fromWindows1251(loaded->record.exportStem));
    run.names.post(index, wantedName);
    MadeOutputs outputs = makeOutputs(loaded->record, run.options.pdf ? std::optional(run.options.reportFields) : std::nullopt, charts);
    row.figures = loaded->figures;
    if (row.figures->subjectLineCut)
        row.note = QStringLiteral("строка испытуемого длиннее %1 знаков, в таблице только первые %1")
                       .arg(ResultLines::MaxLineLength);
    return MadeFile{worker, index, std::move(row), std::move(outputs), wantedName, run.names.take(index), std::move(share)};
}

// The made file's outputs written under its name, and its row of the summary told what became of them.
void writeFile(RunState &run, MadeFile &file)
{
    SummaryRow &row = file.row;
    if (!file.name.takenBy.isEmpty()) {
        const QString renamed = QStringLiteral("имя \"%1\" уже занято файлом \"%2\", записано под именем \"%3\"")
                                    .arg(file.wantedName, file.name.takenBy, file.name.namePart);
        run.console.message(QStringLiteral("Файл \"%1\": %2").arg(shownPath(row.source), renamed));
        row.note = row.note.isEmpty() ? renamed : renamed + QStringLiteral("; ") + row.note;
    }
    const WriteOutcome outcome = writeOutputs(file.outputs, outputPathsOf(run.options.outputFolder, file.name.namePart, run.options.pdf),
                                              run.options.overwrite, run.save,
                                              [&run](const QString &path) { return run.guard.problem(path); });
    for (const QString &failure : outcome.failures)
        run.console.message(failure);
    QStringList status = outcome.failures;
    if (!outcome.kept.isEmpty()) {
        const QString kept = keptText(outcome.kept);
        run.console.message(QStringLiteral("Файл \"%1\": %2").arg(shownPath(row.source), kept));
        status += kept;
    }
    if (!outcome.failures.isEmpty() || !outcome.kept.isEmpty())
        ++run.failed;
    row.status = status.join(QStringLiteral("; "));
}

// A worker or writer has ended. Under the lock, as the last file's wake: the progress loop looks
// at `working` before it waits.
void threadEnded(RunState &run)
{
    const std::lock_guard lock(run.progressMutex);
    --run.working;
    run.progressed.notify_all();
}

// One worker: takes the files in input order, each once the memory budget has room for it, until
// none is left or a stop is asked for, and hands each made file to the writers; the files written
// come back to it to be finished, between its files and, once it takes no more, to the last one.
void makeFiles(RunState &run)
{
    const int total = int(run.files.size());
    const int worker = run.nextWorker++;
    WrittenFiles &written = run.written[std::size_t(worker)];
    std::vector<MadeFile> back;
    const auto finishWritten = [&](bool all) {
        written.take(back, all);
        for (MadeFile &file : back)
            finishFile(run, file.index, std::move(file.row));
    };
    ChartGifMaker charts;
    while (run.interrupts == 0) {
        finishWritten(false);
        std::unique_lock admitting(run.admission);
        const int index = run.next++;
        if (index >= total)
            break;
        std::error_code sizeError;
        const std::uintmax_t size = std::filesystem::file_size(localPath(run.files[index]), sizeError);
        auto share = std::make_unique<MemoryBudget::Share>(run.budget, memoryEstimate(sizeError ? 0 : qint64(size), run.options.pdf));
        admitting.unlock();
        if (std::optional<MadeFile> made = makeFile(run, worker, index, std::move(share), charts)) {
            written.madeOne();
            run.writes.put(std::move(*made));
        }
    }
    run.writes.workerEnded();
    finishWritten(true);
    threadEnded(run);
}

// One writer: writes the made files as the workers hand them over, and gives each back to its
// worker, until the last worker has ended and every file handed over is written. A stop leaves
// the files handed over to be written.
void writeFiles(RunState &run)
{
    while (std::optional<MadeFile> file = run.writes.take()) {
        writeFile(run, *file);
        // A large file's outputs go as soon as they are written, with the memory budget's share
        // for them: a worker comes back for its files only between its own, and the reports of
        // the largest files held until then were memory the budget had given on to the next files
        // (15 of the largest with reports peaked at 2.1 GiB instead of 1.1). A small file's go
        // back with it, to be freed in the heap they came from.
        if (bytesOf(file->outputs) >= LargeOutputBytes)
            file->outputs = {};
        file->share.reset();
        run.written[std::size_t(file->worker)].put(std::move(*file));
    }
    threadEnded(run);
}

} // namespace

RunResult runExport(const ExportOptions &options, const InputList &files, char decimalSeparator,
                    SummaryWriter &table, const std::atomic<int> &interrupts, Console &console)
{
    const int total = int(files.size());
    // As many workers as jobs asked for make the outputs on the cores; the writers wait for the
    // disk, so that a worker's core never idles while its outputs are written.
    const int workers = std::max(1, std::min(options.jobs, total));
    const int writers = writersFor(workers);
    RunState run(options, files, decimalSeparator, table, interrupts, console, workers, writers);

    const auto started = std::chrono::steady_clock::now();
    const auto elapsed = [&] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    };
    // The toolkit's threads, whose per-thread data (font caches, FreeType's faces) each releases
    // itself as it ends. A plain thread's is released on Windows by a watcher thread of the
    // toolkit's, later, and may still be under way while the program ends.
    std::vector<std::unique_ptr<QThread>> threads;
    for (int i = 0; i < workers + writers; ++i) {
        threads.emplace_back(QThread::create(i < workers ? makeFiles : writeFiles, std::ref(run)));
        threads.back()->start();
    }
    {
        bool told = false;
        // The first Ctrl+C is answered even where the files under way end before the loop looks.
        const auto tellFirstInterrupt = [&] {
            if (interrupts == 1 && !told) {
                console.message(QStringLiteral("новые файлы не берутся, начатые будут закончены; "
                                               "прервать сразу: Ctrl+C еще раз"));
                told = true;
            }
        };
        std::unique_lock lock(run.progressMutex);
        while (run.working > 0) {
            if (interrupts >= 2) {
                // No output is cut off halfway, and no new one begins; the rows of the files
                // finished so far are the table.
                run.gate.shut();
                run.summary.close();
                if (const std::optional<SaveError> failure = table.commit())
                    console.message(saveFailureText(*failure));
                console.message(QStringLiteral("прервано сразу: обработано %1 из %2 файлов, таблица записана для них")
                                    .arg(run.summary.rows())
                                    .arg(total));
                console.finish();
                std::_Exit(InterruptedStatus);
            }
            tellFirstInterrupt();
            console.progress(run.done, total, elapsed());
            run.progressed.wait_for(lock, 200ms);
        }
        tellFirstInterrupt();
    }
    for (const std::unique_ptr<QThread> &thread : threads)
        thread->wait();
    console.progress(run.done, total, elapsed());
    console.finish();

    RunResult result;
    result.failed = run.failed;
    result.stopped = run.done < total;
    // Files are taken in input order and every one taken is finished, so those worked on are the
    // first ones without a gap.
    result.rows = run.summary.rows();
    return result;
}
