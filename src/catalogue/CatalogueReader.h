// Reads a catalogue's folder in worker threads: every file of the folder and its subfolders (as
// the companion takes a folder with --recursive), each into a CatalogueRow, the rows handed over
// on the reader's own thread as they are read. Files are read as they are listed, not once the
// whole folder is. Looking again reads only the files that are new or
// changed since they were read (by their time and size) and tells which have gone. Nothing is
// written and nothing is kept beyond the reader's life.
#pragma once

#include "CatalogueRow.h"

#include <QObject>
#include <QStringList>
#include <QThreadPool>
#include <QTimer>

#include <deque>
#include <memory>
#include <vector>

class CatalogueReader : public QObject {
    Q_OBJECT
public:
    // Numbers are read with `decimalSeparator`, as "Data" reads them.
    explicit CatalogueReader(char decimalSeparator, QObject *parent = nullptr);
    // Stops what is under way and waits for the file each worker is reading.
    ~CatalogueReader() override;

    // Forgets the folder read before and reads `folder` whole.
    void readFolder(const QString &folder);
    const QString &folder() const { return folder_; }
    // Looks again at `folders` (the folder read or folders below it, with their subfolders):
    // reads what is new or changed there and tells what has gone. Asked while reading, it follows
    // when the reading is done.
    void lookAgain(const QStringList &folders);
    // Takes no further file; the files under way are finished and handed over.
    void stop();
    bool isReading() const { return job_ != nullptr; }

    // The rows read and not yet taken, at most `most` of them, the first read first.
    std::vector<CatalogueRow> takeRows(qsizetype most);
    bool hasRows() const { return !pending_.empty(); }

signals:
    // There are rows to take.
    void rowsReady();
    // The files of a look have all been found (rows of those found first may have come already):
    // `total` are to be read, `gone` have vanished since the last look, and `folders` are the
    // folders looked at with every subfolder found.
    void listed(qsizetype total, const QStringList &gone, const QStringList &folders);
    // `done` of the files listed are read.
    void progress(qsizetype done, qsizetype total);
    // The look has ended, every file read, or `stopped` before.
    void finished(bool stopped);

private:
    struct Folder;
    struct Job;

    void start(QStringList folders, bool whole);
    void poll();

    const char decimalSeparator_;
    QString folder_;
    std::shared_ptr<Folder> known_;   // the stamps of the files read, shared with the workers
    std::shared_ptr<Job> job_;        // the look under way; null while none
    QStringList lookAgain_;           // folders to look at once the look under way is done
    bool listedTold_ = false;
    std::deque<CatalogueRow> pending_;   // a block at a time, never moved all at once
    QThreadPool pool_;
    QTimer poll_;
};
