// What the user is told of a file that cannot be read or written: the common causes named in
// Russian, any other by its number, never in the system's English words.
#include "ReadingMessages.h"
#include "SaveMessages.h"

#include <QTest>

#include <cerrno>
#include <system_error>

namespace {

// Latin letters of the system's own texts ("No such file", "Permission denied") in a message.
bool holdsEnglishWords(const QString &text, const QString &path)
{
    // The path may hold Latin letters of its own, so each occurrence of it is cut out first. In
    // the rest one ASCII letter is enough for true; Cyrillic letters lie above 0x80, and the
    // digits of an error code are not letters.
    QString rest = text;
    rest.remove(path);
    for (const QChar c : rest) {
        if (c.isLetter() && c.unicode() < 0x80)
            return true;
    }
    return false;
}

} // namespace

// The tables pair an errno value with a piece of the Russian message. The slots that read them
// build the error by hand, without touching a file, pass it to a message function and check that
// the text names the path, contains the piece and has no Latin letters beyond the path.
class TestShownMessages : public QObject {
    Q_OBJECT
private slots:
    void readCause_data()
    {
        QTest::addColumn<int>("cause");
        QTest::addColumn<QString>("told");
        QTest::newRow("no such file") << ENOENT << "не удалось открыть: такого файла нет.";
        QTest::newRow("no right to read") << EACCES << "не удалось открыть: нет права читать его.";
        // EPERM has to be told with the same words as EACCES above.
        QTest::newRow("not permitted") << EPERM << "нет права читать его";
        QTest::newRow("a folder") << EISDIR << "не удалось открыть: это папка, а не файл.";
        QTest::newRow("too large") << EFBIG << "не удалось открыть: он слишком велик.";
        // EOVERFLOW shares its words with EFBIG in the row before.
        QTest::newRow("too large for the offsets") << EOVERFLOW << "он слишком велик";
        QTest::newRow("a file on the path") << ENOTDIR << "не папка";
        QTest::newRow("a symbolic link loop") << ELOOP << "не удалось открыть: символические ссылки на пути ведут по кругу.";
        QTest::newRow("busy") << ETXTBSY << "файл занят другой программой";
        QTest::newRow("no device") << ENXIO << "нет доступного устройства";
        // EXDEV stands for the causes without words of their own. The number is put in from the
        // constant, so the row does not depend on its value.
        QTest::newRow("any other") << EXDEV << QStringLiteral("с кодом %1").arg(EXDEV);
    }
    void readCause()
    {
        QFETCH(int, cause);
        QFETCH(QString, told);
        const QString path = QStringLiteral("/home/user/Data/result.krp");
        // errno values belong to generic_category(); in another category the same number could
        // mean a different error.
        const QString text = readFailureText(
            path, ReadError{ReadError::Kind::CannotOpen, std::error_code(cause, std::generic_category())});
        QVERIFY2(text.startsWith(QStringLiteral("Файл \"%1\"").arg(path)), qPrintable(text));
        QVERIFY2(text.contains(told), qPrintable(text));
        QVERIFY2(!holdsEnglishWords(text, path), qPrintable(text));
    }

    void writeCause_data()
    {
        QTest::addColumn<int>("cause");
        QTest::addColumn<QString>("reason");   // the toolkit's
        QTest::addColumn<QString>("told");
        // The reason is given in the system's English, which must not reach the message when the
        // cause is an errno value, not even one without words of its own. Only the last row, with
        // a cause of 0, expects the reason to be shown.
        QTest::newRow("no such folder") << ENOENT << "No such file or directory" << "не удалось записать: такой папки нет.";
        QTest::newRow("no right to write") << EACCES << "Permission denied" << "нет права записывать туда";
        QTest::newRow("read-only disk") << EROFS << "Read-only file system" << "только для чтения";
        QTest::newRow("disk full") << ENOSPC << "No space left on device" << "не осталось места";
        QTest::newRow("file too large") << EFBIG << "File too large" << "слишком велик";
        QTest::newRow("a folder") << EISDIR << "Filename refers to a directory" << "это папка, а не обычный файл";
        QTest::newRow("any other") << EXDEV << "Invalid cross-device link" << QStringLiteral("с кодом %1").arg(EXDEV);
        // Refused by the toolkit alone: its own reason, in its own (translated) words.
        QTest::newRow("toolkit's own") << 0 << "Имя файла не задано" << "не удалось записать: Имя файла не задано.";
    }
    void writeCause()
    {
        QFETCH(int, cause);
        QFETCH(QString, reason);
        QFETCH(QString, told);
        const QString path = QStringLiteral("/home/user/Results/Chart Krepelin.gif");
        const QString text = saveFailureText(SaveError{path, reason, cause});
        QVERIFY2(text.startsWith(QStringLiteral("Файл \"%1\"").arg(path)), qPrintable(text));
        QVERIFY2(text.contains(told), qPrintable(text));
        QVERIFY2(!holdsEnglishWords(text, path), qPrintable(text));
    }

    void notRegularFileTarget()
    {
        // With a cause of 0 the reason would otherwise be shown, here the English "Unknown error".
        // The flag has to win over it, so the whole text is compared.
        SaveError error{QStringLiteral("/tmp/pipe"), QStringLiteral("Unknown error"), 0};
        error.notRegularFile = true;
        QCOMPARE(saveFailureText(error),
                 QStringLiteral("Файл \"/tmp/pipe\" не удалось записать: на его месте канал, устройство или сокет, а не обычный файл."));
    }

    // Why a folder could not be made or written in: the system's reason, named.
    void folderFailures_data()
    {
        QTest::addColumn<bool>("creating");
        QTest::addColumn<int>("cause");
        QTest::addColumn<QString>("told");
        // The cause does not tell whether the file lies at the folder's place or higher on the
        // path, so the words cover both.
        QTest::newRow("made: a file in the way") << true << ENOTDIR << "не удалось создать: на её месте или на пути к ней лежит файл";
        QTest::newRow("made: no right") << true << EACCES << "не удалось создать: нет права записывать туда.";
        QTest::newRow("made: a loop") << true << ELOOP << "не удалось создать: символические ссылки на пути ведут по кругу.";
        QTest::newRow("written: read-only") << false << EROFS << "нельзя записывать: диск доступен только для чтения.";
    }
    void folderFailures()
    {
        QFETCH(bool, creating);
        QFETCH(int, cause);
        QFETCH(QString, told);
        const QString folder = QStringLiteral("/home/user/study/out");
        // Creation failures are passed as a std::error_code, the writing ones as the bare errno
        // number, so the table's int is wrapped only for the first.
        const QString text = creating ? folderCreationFailureText(folder, std::error_code(cause, std::generic_category()))
                                      : folderNotWritableText(folder, cause);
        QVERIFY2(text.contains(QStringLiteral("\"%1\"").arg(folder)) && text.contains(told), qPrintable(text));
        QVERIFY2(!holdsEnglishWords(text, folder), qPrintable(text));
    }
};

// No application object is created; the message functions are called without one.
QTEST_APPLESS_MAIN(TestShownMessages)
#include "tst_shown_messages.moc"
