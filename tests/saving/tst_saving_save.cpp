// The safe save: the complete content replaces the target, and any failure leaves neither a
// partial file nor a changed target behind.
#include "FileSizeLimit.h"
#include "SafeSave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Hands back a marker instead of nothing when the file cannot be opened, so that a missing file is
// not taken for an empty one in the "empty content" row.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// QFile's destructor closes the file, so buffered bytes are written out before the caller goes on.
// A failed check normally leaves only this helper: the test is marked failed, but the caller's
// next lines still run.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Every entry below a folder, hidden ones included: a leftover temporary file shows up here.
QStringList entriesBelow(const QString &folder)
{
    QStringList entries;
    // NoDotAndDotDot keeps the recursion from entering the folder itself or its parent. Sorting by
    // name lets lists taken before and after a save be compared directly.
    for (const QFileInfo &info : QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                                            QDir::Name)) {
        entries << info.fileName();
        if (info.isDir())
            for (const QString &inner : entriesBelow(info.filePath()))
                entries << info.fileName() + u'/' + inner;
    }
    return entries;
}

// The situations that fails() sets up in its switch. A new value needs a case there and a row in
// fails_data().
enum class Failure { MissingFolder, FolderIsAFile, TargetIsAFolder, EmptyName, NameTooLong, ReadOnlyFile, ReadOnlyFolder };

} // namespace

// Lets Failure be the type of a table column. It has to stand at global scope, outside the unnamed
// namespace, and before the first addColumn<Failure>().
Q_DECLARE_METATYPE(Failure)

class TestSavingSave : public QObject {
    Q_OBJECT
private slots:
    void writes_data();
    void writes();
    void fails_data();
    void fails();
    void failedWriteKeepsTarget_data();
    void failedWriteKeepsTarget();
    void notRegularTargetsStay_data();
    void notRegularTargetsStay();
    void linkWrittenThrough();
    void streamReplacesOnlyWhenCommitted();
    void keepingStreamNeverReplaces_data();
    void keepingStreamNeverReplaces();
};

void TestSavingSave::writes_data()
{
    QTest::addColumn<QByteArray>("before");   // empty: no file before
    QTest::addColumn<QByteArray>("content");

    // The explicit 8 keeps the zero byte and the byte after it, which a plain C string would lose.
    QTest::newRow("new file") << QByteArray() << QByteArray("GIF87a\0\1", 8);
    // 10000 old bytes against 7 new ones: an overwrite in place without truncation would leave an
    // old tail. The CR LF must also arrive unchanged.
    QTest::newRow("replaces a longer file") << QByteArray(10000, 'x') << QByteArray("short\r\n");
    QTest::newRow("empty content") << QByteArray("old") << QByteArray();
}

void TestSavingSave::writes()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, content);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Иванов Krepelin.gif"));
    if (!before.isEmpty())
        writeFile(path, before);

    // An empty optional means success; a filled one carries the SaveError.
    QVERIFY(!saveFileSafely(path, content));
    QCOMPARE(contentOf(path), content);
    QCOMPARE(entriesBelow(folder.path()), QStringList{QStringLiteral("Иванов Krepelin.gif")});
}

void TestSavingSave::fails_data()
{
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<int>("cause");   // the errno value the message is made from
    QTest::newRow("missing folder") << Failure::MissingFolder << ENOENT;
    QTest::newRow("folder is a file") << Failure::FolderIsAFile << ENOTDIR;
    QTest::newRow("target is a folder") << Failure::TargetIsAFolder << EISDIR;
    QTest::newRow("empty name") << Failure::EmptyName << ENOENT;
    QTest::newRow("name too long") << Failure::NameTooLong << ENAMETOOLONG;
    QTest::newRow("read-only file") << Failure::ReadOnlyFile << EACCES;
    QTest::newRow("read-only folder") << Failure::ReadOnlyFolder << EACCES;
}

// Each failure in a folder that holds one earlier picture, which must stay as it was.
void TestSavingSave::fails()
{
    QFETCH(Failure, failure);
    QTemporaryDir folder;
    const QString existing = folder.filePath(QStringLiteral("chart.gif"));
    writeFile(existing, "old picture");
    // Root may write in spite of the mode bits, so these rows would see the save succeed. The skip
    // comes before any permission is changed.
    if ((failure == Failure::ReadOnlyFile || failure == Failure::ReadOnlyFolder) && geteuid() == 0)
        QSKIP("permissions do not bind root");

    QString path;
    switch (failure) {
    case Failure::MissingFolder:
        path = folder.filePath(QStringLiteral("Results/chart.gif"));
        break;
    case Failure::FolderIsAFile:
        path = existing + QStringLiteral("/chart.gif");
        break;
    case Failure::TargetIsAFolder:
        path = folder.filePath(QStringLiteral("chart.txt"));
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("chart.txt")));
        break;
    case Failure::EmptyName:
        break;
    case Failure::NameTooLong:
        path = folder.filePath(QString(300, u'ж'));
        break;
    case Failure::ReadOnlyFile:
        path = existing;
        // Replacing by rename needs write permission on the folder only, so a read-only file is
        // refused only if the save looks at the file itself.
        QVERIFY(QFile::setPermissions(existing, QFile::ReadOwner));
        break;
    case Failure::ReadOnlyFolder:
        path = existing;
        // Reading and entering stay allowed, so the entries can still be listed and the picture
        // reached; creating and renaming entries is what is barred.
        QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
        break;
    }
    // Taken after the set-up, so the folder made as a target counts as belonging there.
    const QStringList entries = entriesBelow(folder.path());

    const std::optional<SaveError> error = saveFileSafely(path, QByteArray(5000, 'n'));
    // Restored before the checks, because a failed check leaves the function and QTemporaryDir
    // could not empty a folder it may not write in.
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(error);
    QCOMPARE(error->path, path);
    QVERIFY(!error->reason.isEmpty());
    QTEST(error->systemError, "cause");
    QCOMPARE(entriesBelow(folder.path()), entries);
    QCOMPARE(contentOf(existing), QByteArray("old picture"));
}

void TestSavingSave::failedWriteKeepsTarget_data()
{
    QTest::addColumn<int>("contentSize");
    // Both sizes have to exceed the 4096 bytes that failedWriteKeepsTarget() allows; this one is
    // 1048576.
    QTest::newRow("large content") << (1 << 20);
    // Smaller than the file layer's own buffer: the whole content is taken in by one flush.
    QTest::newRow("small content") << 6000;
}

// A write that fails halfway, as on a full disk, leaves the old file whole and no temporary file.
void TestSavingSave::failedWriteKeepsTarget()
{
    QFETCH(int, contentSize);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("analysis.txt"));
    writeFile(path, "old analysis");

    std::optional<SaveError> error;
    {
        // Set only after the old file is written and confined to this block, so that it bears on
        // the save alone. The system's error for a file beyond its size limit is EFBIG, which is
        // checked below in place of a full disk's ENOSPC.
        const FileSizeLimit limit(4096);
        error = saveFileSafely(path, QByteArray(contentSize, 'n'));
    }
    QVERIFY(error);
    QCOMPARE(error->path, path);
    QVERIFY(!error->reason.isEmpty());
    QCOMPARE(error->systemError, EFBIG);
    QCOMPARE(contentOf(path), QByteArray("old analysis"));
    QCOMPARE(entriesBelow(folder.path()), QStringList{QStringLiteral("analysis.txt")});
}

void TestSavingSave::notRegularTargetsStay_data()
{
    QTest::addColumn<int>("type");   // the st_mode file type made at the target
    QTest::newRow("FIFO") << int(S_IFIFO);
    QTest::newRow("character device") << int(S_IFCHR);
    QTest::newRow("socket") << int(S_IFSOCK);
}

// Renaming the temporary file over a FIFO, a device node or a socket would put a regular file in
// its place; each one is refused and stays what it was.
void TestSavingSave::notRegularTargetsStay()
{
    QFETCH(int, type);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("summary.csv"));
    const QByteArray local = QFile::encodeName(path);
    if (type == S_IFSOCK) {
        // A socket's address holds 107 bytes at most, fewer than a path in the users' folders
        // (Cyrillic letters take two bytes each): it is bound by its name from within its folder.
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(folder.path()));
        const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        qstrncpy(address.sun_path, "summary.csv", sizeof address.sun_path);
        const bool bound = ::bind(socket, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
        ::close(socket);
        QVERIFY(QDir::setCurrent(previous));
        QVERIFY(bound);
    } else if (::mknod(local.constData(), mode_t(type) | 0600, type == S_IFCHR ? makedev(1, 3) : 0) != 0) {
        QSKIP("this system does not let the test make the node");
    }
    const QStringList entries = entriesBelow(folder.path());

    const std::optional<SaveError> error = saveFileSafely(path, "table");
    QVERIFY(error);
    QVERIFY(error->notRegularFile);
    struct stat status {};
    QCOMPARE(::lstat(local.constData(), &status), 0);
    QCOMPARE(int(status.st_mode & S_IFMT), type);
    QCOMPARE(entriesBelow(folder.path()), entries);
}

void TestSavingSave::linkWrittenThrough()
{
    QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("target.txt"));
    writeFile(target, "old");
    const QString link = folder.filePath(QStringLiteral("link.txt"));
    QVERIFY(QFile::link(target, link));
    QVERIFY(!saveFileSafely(link, "new"));
    // A rename onto the link's own name would have put a regular file there and left target.txt
    // with its old content.
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(contentOf(target), QByteArray("new"));
}

void TestSavingSave::streamReplacesOnlyWhenCommitted()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("summary.csv"));
    writeFile(path, "earlier");
    {
        // This stream is destroyed without commit(), so its row must be dropped, and the file and
        // the folder must stay as they were.
        SafeSaveStream stream(path);
        QVERIFY(!stream.open());
        QVERIFY(!stream.write("row 1\r\n"));
        QCOMPARE(contentOf(path), QByteArray("earlier"));
    }
    QCOMPARE(contentOf(path), QByteArray("earlier"));
    QCOMPARE(entriesBelow(folder.path()), QStringList{QStringLiteral("summary.csv")});
    SafeSaveStream stream(path);
    QVERIFY(!stream.open());
    QVERIFY(!stream.write("row 1\r\n"));
    QVERIFY(!stream.write("row 2\r\n"));
    QVERIFY(!stream.commit());
    QCOMPARE(contentOf(path), QByteArray("row 1\r\nrow 2\r\n"));
}

void TestSavingSave::keepingStreamNeverReplaces_data()
{
    QTest::addColumn<QByteArray>("appearing");   // what another program puts at the path meanwhile; empty for nothing
    QTest::addColumn<bool>("asLink");            // a symbolic link to nowhere, not a file
    QTest::newRow("the name stays free") << QByteArray() << false;
    QTest::newRow("a file appears") << QByteArray("another program's") << false;
    QTest::newRow("a link to nowhere appears") << QByteArray("elsewhere") << true;
}

// Committed, the content takes the name only where nothing stands there; whatever came in the
// meantime stays as it is, and no temporary file is left in either case.
void TestSavingSave::keepingStreamNeverReplaces()
{
    QFETCH(QByteArray, appearing);
    QFETCH(bool, asLink);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("summary.csv"));
    SafeSaveStream stream(path, ExistingFile::Keep);
    QVERIFY(!stream.open());
    QVERIFY(!stream.write("row 1\r\n"));
    if (asLink)
        QVERIFY(QFile::link(folder.filePath(QString::fromLatin1(appearing)), path));
    else if (!appearing.isEmpty())
        writeFile(path, appearing);
    const std::optional<SaveError> failure = stream.commit();
    // A link to nowhere is listed among the system's entries.
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("summary.csv")});
    if (appearing.isEmpty()) {
        QVERIFY(!failure);
        QCOMPARE(contentOf(path), QByteArray("row 1\r\n"));
        // Made as any new file is, not as a private temporary file.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        QCOMPARE(uint(QFileInfo(path).permissions() & (QFile::ReadOther | QFile::WriteOwner)),
                 uint((mask & S_IROTH ? QFileDevice::Permissions() : QFile::ReadOther) | QFile::WriteOwner));
        return;
    }
    QVERIFY(failure && failure->appeared);
    QCOMPARE(QFileInfo(path).isSymLink(), asLink);
    if (!asLink)
        QCOMPARE(contentOf(path), appearing);
}

QTEST_APPLESS_MAIN(TestSavingSave)
#include "tst_saving_save.moc"
