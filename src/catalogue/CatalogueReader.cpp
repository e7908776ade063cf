#include "CatalogueReader.h"

#include "InputFiles.h"

#include <QHash>
#include <QSet>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace {

// How often the rows read are handed over: often enough that rows appear as they are read, seldom
// enough that the event loop is not kept busy with a handful at a time.
constexpr int PollMilliseconds = 20;
// The files listed at a time before the workers are given them: the first rows come while a
// large folder is still being listed.
constexpr qsizetype ListedAtOnce = 256;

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

// A look: one thread lists the folders and hands the files found to the workers as it goes, then
// reads with them; the rows read wait for the window's thread.
struct CatalogueReader::Job {
    std::atomic<bool> stopped{false};
    std::atomic<bool> listedDone{false};
    std::atomic<int> workers{0};
    std::atomic<qsizetype> done{0};
    std::mutex lock;                  // guards what follows
    std::condition_variable more;     // files listed, the listing done or the look stopped
    InputList toRead;                 // grows while listing
    qsizetype next = 0;               // the next file of toRead to read
    QStringList folders;              // with their subfolders, once listed
    QStringList gone;                 // likewise
    std::vector<CatalogueRow> rows;   // read and not yet handed over

    void stop()
    {
        const std::lock_guard hold(lock);
        stopped = true;
        more.notify_all();
    }
};

CatalogueReader::CatalogueReader(char decimalSeparator, QObject *parent)
    : QObject(parent)
    , decimalSeparator_(decimalSeparator)
{
    // The window's own thread keeps a core of its own beside the workers.
    pool_.setMaxThreadCount(std::max(1, QThread::idealThreadCount() - 1));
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
        job_->stop();
    lookAgain_.clear();
}

std::vector<CatalogueRow> CatalogueReader::takeRows(qsizetype most)
{
    const auto end = pending_.begin() + std::min(most, qsizetype(pending_.size()));
    std::vector<CatalogueRow> taken(std::make_move_iterator(pending_.begin()), std::make_move_iterator(end));
    pending_.erase(pending_.begin(), end);
    return taken;
}

void CatalogueReader::start(QStringList folders, bool whole)
{
    auto job = std::make_shared<Job>();
    job_ = job;
    listedTold_ = false;
    const std::shared_ptr<Folder> known = known_;
    const char decimal = decimalSeparator_;
    const int workers = std::max(1, pool_.maxThreadCount());
    job->workers = workers;
    const auto read = [job, known, decimal] {
        for (;;) {
            QString path;
            {
                std::unique_lock hold(job->lock);
                job->more.wait(hold, [&] { return job->stopped || job->next < job->toRead.size() || job->listedDone; });
                if (job->stopped || job->next >= job->toRead.size())
                    break;
                path = job->toRead[job->next++];
            }
            CatalogueRow row = catalogueRowOf(path, decimal);
            {
                const std::lock_guard hold(known->lock);
                known->stamps.insert(row.path, row.stamp);
            }
            const std::lock_guard hold(job->lock);
            job->rows.push_back(std::move(row));
            ++job->done;
        }
        --job->workers;
    };
    for (int w = 1; w < workers; ++w)
        pool_.start(read);
    pool_.start([job, known, folders, whole, read] {
        QSet<QString> present;   // on a look again: every file found
        const auto take = [&](QStringList files) {
            if (!whole) {
                // Only what is new or changed is read again.
                const std::lock_guard hold(known->lock);
                for (QString &path : files) {
                    present.insert(path);
                    const auto stamp = known->stamps.constFind(path);
                    if (stamp != known->stamps.cend() && *stamp == fileStampOf(path))
                        path.clear();
                }
            }
            const std::lock_guard hold(job->lock);
            for (const QString &path : files) {
                if (!path.isEmpty())
                    job->toRead.append(path);
            }
            job->more.notify_all();
            return !job->stopped;
        };
        QStringList looked;
        for (const QString &folder : folders)
            looked += listFolderFiles(folder, ListedAtOnce, take);
        QStringList gone;
        if (!whole && !job->stopped) {
            const std::lock_guard hold(known->lock);
            for (auto it = known->stamps.begin(); it != known->stamps.end();) {
                if (lies(it.key(), folders) && !present.contains(it.key())) {
                    gone += it.key();
                    it = known->stamps.erase(it);
                } else {
                    ++it;
                }
            }
        }
        {
            const std::lock_guard hold(job->lock);
            job->folders = std::move(looked);
            job->gone = std::move(gone);
            job->listedDone = true;
            job->more.notify_all();
        }
        read();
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
    // Whether the listing and every worker had ended before the rows were taken: then none is
    // left behind.
    const bool ended = job->workers == 0;
    std::vector<CatalogueRow> rows;
    qsizetype found = 0;
    {
        const std::lock_guard hold(job->lock);
        rows.swap(job->rows);
        found = job->toRead.size();
    }
    // The folders and the files gone are set once the listing is done, and stay.
    if (!listedTold_ && job->listedDone) {
        listedTold_ = true;
        emit listed(found, job->gone, job->folders);
    }
    pending_.insert(pending_.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    if (listedTold_)
        emit progress(job->done, found);
    if (!pending_.empty())
        emit rowsReady();
    if (!ended || job_ != job)
        return;
    job_.reset();
    emit finished(job->stopped && job->done < job->toRead.size());
    if (!job_ && !lookAgain_.isEmpty())
        start(std::exchange(lookAgain_, {}), false);
}
