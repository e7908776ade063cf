// Loading a result file into the DecodeBuffer: the zero-byte cut, line-break normalisation, the
// unscrambling with the configured key, the decoded-zero cut, the size and line limits and open
// failures.
// Every file is built here from the configured key, so the tests hold for any key.
#include "ByteText.h"
#include "DecodeBuffer.h"
#include "ScrambleKey.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>
#include <vector>

namespace {

// What `plain` looks like in a result file.
QByteArray scrambled(std::string_view plain)
{
    return bytes(scramble(plain));
}

// The decoded form of a byte that stands in the file as `fileByte`.
QByteArray decodedOf(char fileByte)
{
    return QByteArray(1, static_cast<char>(fileByte ^ ScrambleKey::configured().byte()));
}

const QByteArray DecodedCrLf = decodedOf('\r') + decodedOf('\n');

// The rooms a decoder asked to have on large pages, each filled with a byte no text holds here,
// as the memory might hold anything before the text is read into it.
std::vector<std::pair<const char *, std::size_t>> preparedRooms;
void recordLargeRoom(char *start, std::size_t bytes)
{
    preparedRooms.emplace_back(start, bytes);
    std::memset(start, 0x7f, bytes);
}

// Writes `content` to `name` in `dir`; the file's path.
std::string writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &content)
{
    const QString path = dir.filePath(name);
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size())
        return {};
    return path.toStdString();
}

} // namespace

class TestDecodeBuffer : public QObject {
    Q_OBJECT
private slots:
    void loadBytes_data();
    void loadBytes();
    void load_data() { loadBytes_data(); }
    void load();
    void sizeLimit_data();
    void sizeLimit();
    void lineLimit_data();
    void lineLimit();
    void lineLimitBeforeTheEnd();
    void cannotOpen_data();
    void cannotOpen();
    void largeRooms_data();
    void largeRooms();
};

void TestDecodeBuffer::loadBytes_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("decoded");

    const QByteArray longRun(256 * 1024 - 1, static_cast<char>('a' ^ ScrambleKey::configured().byte()));
    const QByteArray longRunDecoded(longRun.size(), 'a');

    QTest::newRow("empty file") << QByteArray() << QByteArray();
    QTest::newRow("plain line breaks") << scrambled("ab\r\ncd\r\n") << QByteArray("ab\r\ncd\r\n");
    QTest::newRow("Windows-1251 letters") << scrambled("\xCF\xF0\xE8\xE2\xE5\xF2") << QByteArray("\xCF\xF0\xE8\xE2\xE5\xF2");
    QTest::newRow("first byte zero") << QByteArray(1, '\0') + scrambled("ab") << QByteArray();
    QTest::newRow("zero byte cuts") << scrambled("ab") + QByteArray(1, '\0') + scrambled("cd") << QByteArray("ab");
    QTest::newRow("plain key character cuts")
        << scrambled(std::string("ab") + ScrambleKey::configured().byte() + "cd") << QByteArray("ab");
    QTest::newRow("plain zero cuts") << scrambled(std::string_view("ab\0cd", 5)) << QByteArray("ab");
    QTest::newRow("lone CR") << scrambled("x") + "\r" + scrambled("y") << "x" + DecodedCrLf + "y";
    QTest::newRow("lone LF") << scrambled("x") + "\n" + scrambled("y") << "x" + DecodedCrLf + "y";
    QTest::newRow("CR LF kept") << scrambled("x") + "\r\n" + scrambled("y") << "x" + DecodedCrLf + "y";
    QTest::newRow("trailing CR") << scrambled("x") + "\r" << "x" + DecodedCrLf;
    QTest::newRow("CR before the zero byte") << scrambled("x") + "\r" + QByteArray(1, '\0') + "\n" << "x" + DecodedCrLf;
    QTest::newRow("two LF") << QByteArray("\n\n") << DecodedCrLf + DecodedCrLf;
    QTest::newRow("CR then CR LF") << QByteArray("\r\r\n") << DecodedCrLf + DecodedCrLf;
    QTest::newRow("LF then CR") << QByteArray("\n\r") << DecodedCrLf + DecodedCrLf;
    // The file is read in 256 KiB pieces: a pair split between two of them is still one pair.
    QTest::newRow("CR LF across 256 KiB") << longRun + "\r\n" + scrambled("y") << longRunDecoded + DecodedCrLf + "y";
    QTest::newRow("lone CR at 256 KiB") << longRun + "\r" + scrambled("y") << longRunDecoded + DecodedCrLf + "y";

    // Plain bytes are decoded 32 at a time and the file read in pieces of 256 KiB: each byte that
    // ends a run of plain bytes, and the decoded line break, falls on either side of both edges.
    struct Ending {
        const char *name;
        QByteArray file;      // what stands at the offset, as in the file
        QByteArray decoded;   // what the text has for it and everything after it
    };
    const char key = ScrambleKey::configured().byte();
    const QByteArray after = scrambled("zz");
    const Ending endings[] = {
        {"decoded CR LF", scrambled("\r\n") + after, "\r\nzz"},
        {"CR LF", "\r\n" + after, DecodedCrLf + "zz"},
        {"lone CR", "\r" + after, DecodedCrLf + "zz"},
        {"lone LF", "\n" + after, DecodedCrLf + "zz"},
        {"zero byte", QByteArray(1, '\0') + after, ""},
        {"key", QByteArray(1, key) + after, ""},
        {"decoded CR alone", scrambled("\r") + after, "\rzz"},
    };
    for (const qsizetype offset : {0, 1, 30, 31, 32, 33, 63, 64, 65, 256 * 1024 - 2, 256 * 1024 - 1, 256 * 1024}) {
        const QByteArray before(offset, static_cast<char>('a' ^ key));
        for (const Ending &ending : endings) {
            QTest::addRow("%s at %lld", ending.name, static_cast<long long>(offset))
                << before + ending.file << QByteArray(offset, 'a') + ending.decoded;
        }
    }
}

void TestDecodeBuffer::loadBytes()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, decoded);

    DecodeBuffer buffer;
    QVERIFY(!buffer.loadBytes(view(file)));
    QCOMPARE(bytes(buffer.text()), decoded);
}

void TestDecodeBuffer::load()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, decoded);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("result.krp");
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    QCOMPARE(out.write(file), file.size());
    out.close();

    DecodeBuffer buffer;
    const auto error = buffer.load(path.toStdString());
    QVERIFY2(!error, error ? error->cause.message().c_str() : "");
    QCOMPARE(bytes(buffer.text()), decoded);
}

void TestDecodeBuffer::sizeLimit_data()
{
    QTest::addColumn<qsizetype>("fillSize");
    QTest::addColumn<char>("fill");
    QTest::addColumn<QByteArray>("tail");
    QTest::addColumn<bool>("refused");

    const qsizetype max = DecodeBuffer::MaxContentSize;
    const char a = static_cast<char>('a' ^ ScrambleKey::configured().byte());

    QTest::newRow("exactly the limit") << max << a << QByteArray() << false;
    QTest::newRow("one byte over") << max + 1 << a << QByteArray() << true;
    QTest::newRow("lone LF grown to the limit") << max / 2 << '\n' << QByteArray() << false;
    QTest::newRow("lone LF grown past the limit") << max / 2 + 1 << '\n' << QByteArray() << true;
    QTest::newRow("trailing CR grown past the limit") << max - 1 << a << QByteArray("\r") << true;
    QTest::newRow("over only after a zero byte") << max << a << QByteArray("\0abc", 4) << false;
    // The limit is on the content as read, before the key shows that it decodes to nothing.
    QTest::newRow("over after a decoded zero") << max + 1 << ScrambleKey::configured().byte() << QByteArray() << true;
}

void TestDecodeBuffer::sizeLimit()
{
    QFETCH(qsizetype, fillSize);
    QFETCH(char, fill);
    QFETCH(QByteArray, tail);
    QFETCH(bool, refused);

    DecodeBuffer buffer;
    QVERIFY(!buffer.loadBytes(view(scrambled("before"))));
    const auto error = buffer.loadBytes(view(QByteArray(fillSize, fill) + tail));
    QCOMPARE(error.has_value(), refused);
    if (refused) {
        QVERIFY(error->kind == ReadError::Kind::TooLarge);
        QCOMPARE(bytes(buffer.text()), QByteArray("before"));
    } else {
        // Every accepted row is built to decode to exactly the limit's worth of characters.
        QCOMPARE(buffer.text().size(), DecodeBuffer::MaxContentSize);
    }
}

void TestDecodeBuffer::lineLimit_data()
{
    QTest::addColumn<QByteArray>("plain");   // the decoded text
    QTest::addColumn<bool>("refused");

    const qsizetype max = qsizetype(DecodeBuffer::MaxLineCount);
    QTest::newRow("exactly the limit") << QByteArray("a\r\n").repeated(max) << false;
    QTest::newRow("one line over") << QByteArray("a\r\n").repeated(max + 1) << true;
    QTest::newRow("last line not ended, at the limit") << QByteArray("a\r\n").repeated(max - 1) + "a" << false;
    QTest::newRow("last line not ended, one over") << QByteArray("a\r\n").repeated(max) + "a" << true;
    QTest::newRow("empty lines, one over") << QByteArray("\r\n").repeated(max + 1) << true;
    // Only CR LF ends a line: lone CRs and LFs, however many, are characters of one line.
    QTest::newRow("lone LFs and CRs are one line") << QByteArray(2 * max, '\n') + QByteArray(2 * max, '\r') << false;
}

// From memory, and from a file, whose lines are counted piece by piece as it is read.
void TestDecodeBuffer::lineLimit()
{
    QFETCH(QByteArray, plain);
    QFETCH(bool, refused);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("result.krp");
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    const QByteArray scrambledPlain = scrambled(view(plain));
    QCOMPARE(out.write(scrambledPlain), scrambledPlain.size());
    out.close();

    for (const bool fromFile : {false, true}) {
        DecodeBuffer buffer;
        QVERIFY(!buffer.loadBytes(view(scrambled("before"))));
        const auto error = fromFile ? buffer.load(path.toStdString()) : buffer.loadBytes(view(scrambledPlain));
        QCOMPARE(error.has_value(), refused);
        if (refused) {
            QVERIFY(error->kind == ReadError::Kind::TooManyLines);
            QCOMPARE(bytes(buffer.text()), QByteArray("before"));
        } else {
            QCOMPARE(bytes(buffer.text()), plain);
        }
    }
}

// A file is refused for its lines as soon as they pass the limit: here the rest of the file would
// make it too large, which a file read to its end would be refused for.
void TestDecodeBuffer::lineLimitBeforeTheEnd()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("result.krp");
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    const QByteArray lines = scrambled(view(QByteArray("a\r\n").repeated(qsizetype(DecodeBuffer::MaxLineCount) + 1)));
    QCOMPARE(out.write(lines), lines.size());
    const QByteArray rest(qsizetype(DecodeBuffer::MaxContentSize), static_cast<char>('a' ^ ScrambleKey::configured().byte()));
    QCOMPARE(out.write(rest), rest.size());
    out.close();

    DecodeBuffer buffer;
    const auto error = buffer.load(path.toStdString());
    QVERIFY(error);
    QVERIFY(error->kind == ReadError::Kind::TooManyLines);
}

void TestDecodeBuffer::cannotOpen_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind");   // ReadError::Kind
    QTest::addColumn<int>("cause");  // the errno value, 0 for none

    const int cannotOpen = int(ReadError::Kind::CannotOpen);
    QTest::newRow("missing file") << "missing.krp" << cannotOpen << ENOENT;
    QTest::newRow("missing folder") << "missing/result.krp" << cannotOpen << ENOENT;
    QTest::newRow("a folder") << "folder" << cannotOpen << EISDIR;
    // Reading a pipe that no program writes to would wait for ever.
    QTest::newRow("a pipe") << "pipe" << int(ReadError::Kind::NotRegularFile) << 0;
}

void TestDecodeBuffer::cannotOpen()
{
    QFETCH(QString, name);
    QFETCH(int, kind);
    QFETCH(int, cause);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir("folder"));
    QCOMPARE(mkfifo(QFile::encodeName(dir.filePath("pipe")).constData(), 0600), 0);

    DecodeBuffer buffer;
    QVERIFY(!buffer.loadBytes(view(scrambled("before"))));
    const auto error = buffer.load(dir.filePath(name).toStdString());
    QVERIFY(error);
    QCOMPARE(int(error->kind), kind);
    QCOMPARE(error->cause.value(), cause);
    if (cause != 0)
        QVERIFY(error->cause.category() == std::generic_category());
    QCOMPARE(bytes(buffer.text()), QByteArray("before"));
}

void TestDecodeBuffer::largeRooms_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QList<qsizetype>>("preparedBytes");   // each room readied, in order

    const qsizetype page = qsizetype(LargePageSize);
    const auto lines = [](qsizetype size) {
        QByteArray plain(size, 'a');
        for (qsizetype at = 100; at + 1 < size; at += 70'000) {
            plain[at] = '\r';
            plain[at + 1] = '\n';
        }
        return scrambled(view(plain));
    };
    QTest::newRow("small") << lines(4096) << QList<qsizetype>{};
    // A file's room is its size and a byte for finding its end.
    QTest::newRow("a byte short of a page") << lines(page - 2) << QList<qsizetype>{};
    QTest::newRow("a page") << lines(page - 1) << QList<qsizetype>{page};
    QTest::newRow("the last page part") << lines(5 * 1024 * 1024 + 3) << QList<qsizetype>{2 * page};
    // Lone LF bytes grow to CR LF past the room the file's size gave, into rooms half as large
    // again each time.
    QTest::newRow("grown past the file's size") << QByteArray(page + 1, '\n') << QList<qsizetype>{page, page, 2 * page};
}

void TestDecodeBuffer::largeRooms()
{
    QFETCH(QByteArray, file);
    QFETCH(QList<qsizetype>, preparedBytes);

    QTemporaryDir dir;
    const std::string path = writeFile(dir, "result.krp", file);
    QVERIFY(!path.empty());
    DecodeBuffer plain;
    QVERIFY(!plain.load(path));

    preparedRooms.clear();
    DecodeBuffer onLargePages(recordLargeRoom);
    QVERIFY(!onLargePages.load(path));
    QCOMPARE(bytes(onLargePages.text()), bytes(plain.text()));
    QCOMPARE(qsizetype(preparedRooms.size()), preparedBytes.size());
    for (std::size_t i = 0; i < preparedRooms.size(); ++i) {
        QCOMPARE(std::uintptr_t(preparedRooms[i].first) % LargePageSize, std::uintptr_t(0));
        QCOMPARE(qsizetype(preparedRooms[i].second), preparedBytes[qsizetype(i)]);
    }
    // The text lies in the last room readied (the places compared, not the characters).
    if (!preparedRooms.empty())
        QVERIFY(onLargePages.text().data() == preparedRooms.back().first);
}

QTEST_GUILESS_MAIN(TestDecodeBuffer)
#include "tst_result_decode.moc"
