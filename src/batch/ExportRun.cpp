#include "ExportRun.h"

#include "ExportNames.h"
#include "ResultExport.h"
#include "Windows1251.h"

#include <QFileInfo>
#include <QHash>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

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

    explicit NameBook(const QStringList &files) : files_(files) {}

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
        for (int n = 2; holders_.contains(entry.namePart); ++n) {
            if (entry.takenBy.isEmpty())
                entry.takenBy = files_[holders_.value(entry.namePart)];
            entry.namePart = QStringLiteral("%1 (%2)").arg(*stem).arg(n);
        }
        holders_.insert(entry.namePart, index);
        return entry;
    }

    const QStringList &files_;
    std::mutex mutex_;
    std::condition_variable named_;
    int waiting_ = 0;
    int next_ = 0;                   // the first file not given its name yet
    std::map<int, Pending> pending_;   // files posted and not yet taken: about as many as workers
    QHash<QString, int> holders_;   // name part -> the index of the file that took it
};

// Hands the rows to the table in input order while the files are worked on: a row that is ready
// before an earlier one waits here only until that one comes, so a large study never has all its
// rows apart from the table.
class SummaryCollector {
public:
    SummaryCollector(qsizetype files, SummaryWriter &table)
        : waiting_(std::size_t(files))
        , table_(table)
    {
    }

    void add(int index, SummaryRow row)
    {
        const std::lock_guard lock(mutex_);
        waiting_[std::size_t(index)] = std::move(row);
        for (; next_ < waiting_.size() && waiting_[next_]; ++next_) {
            table_.add(*waiting_[next_]);
            waiting_[next_].reset();
        }
    }

    // The rows of the files from the first on, up to the first one not worked on.
    int rows() const { return int(next_); }

private:
    std::mutex mutex_;
    std::vector<std::optional<SummaryRow>> waiting_;
    std::size_t next_ = 0;
    SummaryWriter &table_;
};

QString keptText(const QStringList &kept)
{
    QStringList names;
    for (const QString &path : kept)
        names += QStringLiteral("\"%1\"").arg(path);
    return QStringLiteral("уже существует и оставлен как есть (заменить: --overwrite): %1").arg(names.join(QStringLiteral(", ")));
}

} // namespace

RunResult runExport(const ExportOptions &options, const QStringList &files, char decimalSeparator,
                    SummaryWriter &table, const std::atomic<bool> &stop, Console &console)
{
    const int total = int(files.size());
    SummaryCollector summary(files.size(), table);
    std::atomic<int> next = 0;
    std::atomic<int> done = 0;
    std::atomic<int> failed = 0;
    NameBook names(files);
    std::mutex progressMutex;
    std::condition_variable progressed;

    const auto work = [&] {
        while (!stop) {
            const int index = next++;
            if (index >= total)
                break;
            const QString &source = files[index];
            SummaryRow row{source, std::nullopt, {}, {}};
            const std::variant<ReadResult, QString> read = readResult(source, decimalSeparator);
            const auto *loaded = std::get_if<ReadResult>(&read);
            const ResultRecord *record = loaded ? &loaded->record : nullptr;
            const std::optional<QString> wantedName
                = record ? std::optional(exportNamePart(fromWindows1251(record->exportStem))) : std::nullopt;
            names.post(index, wantedName);
            const std::optional<MadeOutputs> made
                = record ? std::optional(makeOutputs(*record, QFileInfo(source).fileName(), options.pdf)) : std::nullopt;
            const NameBook::Entry name = names.take(index);
            if (!record) {
                row.status = std::get<QString>(read);
                console.message(row.status);
                ++failed;
            } else {
                row.figures = loaded->figures;
                if (!name.takenBy.isEmpty()) {
                    row.note = QStringLiteral("имя \"%1\" уже занято файлом \"%2\", записано под именем \"%3\"")
                                   .arg(*wantedName, name.takenBy, name.namePart);
                    console.message(QStringLiteral("Файл \"%1\": %2").arg(source, row.note));
                }
                const WriteOutcome outcome = writeOutputs(
                    *made, outputPathsOf(options.outputFolder, name.namePart, options.pdf), options.overwrite);
                for (const QString &failure : outcome.failures)
                    console.message(failure);
                QStringList status = outcome.failures;
                if (!outcome.kept.isEmpty()) {
                    const QString kept = keptText(outcome.kept);
                    console.message(QStringLiteral("Файл \"%1\": %2").arg(source, kept));
                    status += kept;
                }
                if (!outcome.failures.isEmpty() || !outcome.kept.isEmpty())
                    ++failed;
                row.status = status.join(QStringLiteral("; "));
            }
            summary.add(index, std::move(row));
            // The progress line is drawn at its own pace; only the last file wakes it early, under its
            // lock so that the wake cannot come between its look at `done` and its wait.
            if (++done == total) {
                const std::lock_guard lock(progressMutex);
                progressed.notify_all();
            }
        }
    };

    const auto started = std::chrono::steady_clock::now();
    const auto elapsed = [&] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    };
    std::vector<std::thread> workers;
    const int threads = std::max(1, std::min(options.jobs, total));
    for (int i = 0; i < threads; ++i)
        workers.emplace_back(work);
    {
        std::unique_lock lock(progressMutex);
        while (done < total && !stop) {
            console.progress(done, total, elapsed());
            progressed.wait_for(lock, 200ms);
        }
    }
    for (std::thread &worker : workers)
        worker.join();
    console.progress(done, total, elapsed());
    console.finish();

    RunResult result;
    result.failed = failed;
    result.stopped = done < total;
    // Files are taken in input order and every one taken is finished, so those worked on are the
    // first ones without a gap.
    result.rows = summary.rows();
    return result;
}
