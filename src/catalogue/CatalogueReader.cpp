#include "CatalogueReader.h"

#include "InputFiles.h"

#include <QDirIterator>
#include <QHash>
#include <QSet>

#include <atomic>
#include <mutex>

namespace {

// How often the rows read are handed over: often enough that rows appear as they are read, seldom
// enough that the event loop is not kept busy with a handful at a time.
constexpr int PollMilliseconds = 20;

bool lies(const QString &path, const QStringList &folders)
{
    for (const QString &folder : folders) {
        if (path.startsWith(folder) && path.size() > folder.size() && path[folder.size()] == u'/')
            return true;
    }
    return false;
}

} // namespace

// What the workers know of the folder: the stamp of each file as it was read.
struct CatalogueReader::Folder {
    std::mutex lock;
    QHash<QString, FileStamp> stamps;
};

struct CatalogueReader::Job {
    std::atomic<bool> stopped{false};
    std::atomic<bool> listedDone{false};
    std::atomic<int> workers{0};
    std::atomic<qsizetype> next{0};
    std::atomic<qsizetype> done{0};
    QStringList folders;       // with their subfolders, once listed
    InputList toRead;          // set before listedDone
    QStringList gone;          // likewise
    std::mutex lock;
    std::vector<CatalogueRow> rows;   // read and not yet handed over
};

CatalogueReader::CatalogueReader(char decimalSeparator, QObject *parent)
    : QObject(parent)
    , decimalSeparator_(decimalSeparator)
{
    poll_.setInterval(PollMilliseconds);
    connect(&poll_, &QTimer::timeout, this, &CatalogueReader::poll);
}

CatalogueReader::~CatalogueReader()
{
    stop();
    pool_.waitForDone();
}

void CatalogueReader::readFolder(const QString &folder)
{
    stop();
    folder_ = folder;
    known_ = std::make_shared<Folder>();
    job_.reset();
    pending_.clear();
    lookAgain_.clear();
    start({folder}, true);
}

void CatalogueReader::lookAgain(const QStringList &folders)
{
    if (folder_.isEmpty())
        return;
    if (job_) {
        for (const QString &folder : folders) {
            if (!lookAgain_.contains(folder))
                lookAgain_ += folder;
        }
        return;
    }
    start(folders, false);
}

void CatalogueReader::stop()
{
    if (job_)
        job_->stopped = true;
    lookAgain_.clear();
}

std::vector<CatalogueRow> CatalogueReader::takeRows(qsizetype most)
{
    if (qsizetype(pending_.size()) <= most)
        return std::exchange(pending_, {});
    std::vector<CatalogueRow> taken(std::make_move_iterator(pending_.end() - most), std::make_move_iterator(pending_.end()));
    pending_.erase(pending_.end() - most, pending_.end());
    return taken;
}

void CatalogueReader::start(QStringList folders, bool whole)
{
    auto job = std::make_shared<Job>();
    job_ = job;
    listedTold_ = false;
    const std::shared_ptr<Folder> known = known_;
    const char decimal = decimalSeparator_;
    QThreadPool &pool = pool_;
    const int workers = std::max(1, pool.maxThreadCount());
    pool.start([job, known, folders, whole, decimal, workers, &pool] {
        const InputFiles found = inputFilesOf(folders, true, RunTargets{});
        QStringList looked = folders;
        for (const QString &folder : folders) {
            for (QDirIterator it(folder, QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks | QDir::Hidden,
                                 QDirIterator::Subdirectories);
                 it.hasNext();)
                looked += it.next();
        }
        if (whole) {
            job->toRead = found.files;
        } else {
            // Only what is new or changed is read again.
            QSet<QString> present;
            present.reserve(found.files.size());
            const std::lock_guard hold(known->lock);
            for (qsizetype i = 0; i < found.files.size(); ++i) {
                const QString path = found.files[i];
                present.insert(path);
                const auto stamp = known->stamps.constFind(path);
                if (stamp == known->stamps.cend() || *stamp != fileStampOf(path))
                    job->toRead.append(path);
            }
            for (auto it = known->stamps.begin(); it != known->stamps.end();) {
                if (lies(it.key(), folders) && !present.contains(it.key())) {
                    job->gone += it.key();
                    it = known->stamps.erase(it);
                } else {
                    ++it;
                }
            }
        }
        job->folders = looked;
        job->workers = workers;
        job->listedDone = true;
        for (int w = 0; w < workers; ++w) {
            pool.start([job, known, decimal] {
                for (;;) {
                    const qsizetype index = job->next++;
                    if (job->stopped || index >= job->toRead.size())
                        break;
                    CatalogueRow row = catalogueRowOf(job->toRead[index], decimal);
                    {
                        const std::lock_guard hold(known->lock);
                        known->stamps.insert(row.path, row.stamp);
                    }
                    const std::lock_guard hold(job->lock);
                    job->rows.push_back(std::move(row));
                    ++job->done;
                }
                --job->workers;
            });
        }
    });
    poll_.start();
}

void CatalogueReader::poll()
{
    if (!job_) {
        // Rows not yet taken are offered again until they are.
        if (pending_.empty())
            poll_.stop();
        else
            emit rowsReady();
        return;
    }
    const std::shared_ptr<Job> job = job_;
    if (!job->listedDone)
        return;
    if (!listedTold_) {
        listedTold_ = true;
        emit listed(job->toRead.size(), job->gone, job->folders);
    }
    // Whether every worker had ended before the rows were taken: then none is left behind.
    const bool ended = job->workers == 0;
    std::vector<CatalogueRow> rows;
    {
        const std::lock_guard hold(job->lock);
        rows.swap(job->rows);
    }
    if (pending_.empty())
        pending_ = std::move(rows);
    else
        pending_.insert(pending_.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    emit progress(job->done, job->toRead.size());
    if (!pending_.empty())
        emit rowsReady();
    if (!ended || job_ != job)
        return;
    job_.reset();
    emit finished(job->stopped && job->done < job->toRead.size());
    if (!job_ && !lookAgain_.isEmpty())
        start(std::exchange(lookAgain_, {}), false);
}
