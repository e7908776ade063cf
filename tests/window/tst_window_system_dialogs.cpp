// The platform's file dialogs as the program shows them, driven by a timer as a user would: a
// typed name that no file system takes is told, and what the dialogs remember is kept between
// showings in memory, with nothing written to the user's settings.
#include "AnyNameFolder.h"
#include "ExportNames.h"
#include "ResultFiles.h"
#include "SaveMessages.h"
#include "SystemDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

enum class Kind { Open, Save };

// Calls `step` with whichever file dialog or message box is shown, until the dialog `run` shows
// has closed; gives what `run` gave. A step must not wait for a dialog itself: the timer that
// calls it fires again only once it has returned.
std::optional<QString> driven(const std::function<std::optional<QString>()> &run,
                              const std::function<void(QWidget *)> &step)
{
    QTimer driver;
    driver.setInterval(10);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        if (QWidget *modal = QApplication::activeModalWidget())
            step(modal);
    });
    driver.start();
    return run();
}

// Shows the dialog of `kind` through `dialogs`, starting in `folder`.
std::optional<QString> show(SystemDialogs &dialogs, Kind kind, const QString &folder)
{
    if (kind == Kind::Open)
        return dialogs.openFile(nullptr, OpenDialogSettings{QStringLiteral("Открыть"), {}, folder});
    return dialogs.saveFile(nullptr, SaveDialogSettings{QStringLiteral("Записать"), {}, folder, {}, true});
}

// Every entry below a folder, hidden ones included.
QStringList everythingIn(const QString &folder)
{
    QStringList found;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << it.next();
    return found;
}

} // namespace

Q_DECLARE_METATYPE(Kind)

class TestSystemDialogs : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void typedName_data();
    void typedName();
    void rememberedInMemoryOnly();
    void windows1251Named();
    void nothingOnStderr_data();
    void nothingOnStderr();

private:
    QTemporaryDir home_;
    QTemporaryDir folder_;
};

// The user's settings go to a home of the test's own, where a plain file dialog does write them:
// the place the program's dialogs must leave alone.
void TestSystemDialogs::initTestCase()
{
    QVERIFY(home_.isValid() && folder_.isValid());
    qputenv("HOME", QFile::encodeName(home_.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_.filePath(QStringLiteral(".config"))));
    {
        QFileDialog plain;
        plain.setOption(QFileDialog::DontUseNativeDialog);
        QTimer::singleShot(0, &plain, &QDialog::reject);
        plain.exec();
    }
    QVERIFY(QFileInfo::exists(home_.filePath(QStringLiteral(".config/QtProject.conf"))));
    QVERIFY(QDir(home_.filePath(QStringLiteral(".config"))).removeRecursively());
    QCOMPARE(everythingIn(home_.path()), QStringList());
}

void TestSystemDialogs::typedName_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("told");   // too long: told, and the dialog stays open

    QTest::newRow("save: 256 characters") << Kind::Save << QString(256, u'a') << true;
    QTest::newRow("save: 128 Cyrillic letters, 256 bytes") << Kind::Save << QString(128, u'ж') << true;
    QTest::newRow("save: folder of 300 characters") << Kind::Save << QString(300, u'a') + QStringLiteral("/x") << true;
    QTest::newRow("save: 255 characters") << Kind::Save << QString(255, u'a') << false;
    QTest::newRow("save: the name proposed for a stem of 243 characters")
        << Kind::Save << exportFileName(QString(243, u'a'), QStringLiteral(" Krepelin.gif")) << false;
    QTest::newRow("save: 127 Cyrillic letters and one more, 255 bytes")
        << Kind::Save << QString(127, u'ж') + QStringLiteral("a") << false;
    QTest::newRow("open: 128 Cyrillic letters, 256 bytes") << Kind::Open << QString(128, u'ж') << true;
    QTest::newRow("open: a missing file of 255 bytes") << Kind::Open << QString(127, u'ж') + QStringLiteral("a") << false;
}

void TestSystemDialogs::typedName()
{
    QFETCH(Kind, kind);
    QFETCH(QString, name);
    QFETCH(bool, told);
    SystemDialogs dialogs;
    bool typed = false;
    QStringList messages;
    const auto chosen = driven([&] { return show(dialogs, kind, folder_.path()); }, [&](QWidget *modal) {
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            messages << box->text();
            box->accept();
        } else if (auto *dialog = qobject_cast<QFileDialog *>(modal); dialog && !typed) {
            typed = true;
            auto *nameBox = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(nameBox);
            nameBox->setText(name);
            // Later, so that this step returns before a message shown on Enter holds the loop.
            QTimer::singleShot(0, nameBox, [nameBox] { QTest::keyClick(nameBox, Qt::Key_Return); });
        } else if (dialog) {
            dialog->reject();   // still open after the name was given
        }
    });

    QVERIFY(typed);
    if (told) {
        QCOMPARE(messages, QStringList{fileNameTooLongText(name.section(u'/', 0, 0))});
        QVERIFY(!chosen);
    } else {
        QCOMPARE(messages, QStringList());
        QCOMPARE(chosen, std::optional(folder_.filePath(name)));
    }
}

// Folders visited and the view chosen carry over from one showing to the next, of either dialog,
// while neither the user's settings nor anything else in the home appears.
void TestSystemDialogs::rememberedInMemoryOnly()
{
    QTemporaryDir second;
    SystemDialogs dialogs;
    driven([&] { return show(dialogs, Kind::Save, folder_.path()); }, [](QWidget *modal) {
        if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
            dialog->setViewMode(QFileDialog::Detail);
            dialog->reject();
        }
    });
    QStringList history;
    QFileDialog::ViewMode view = QFileDialog::List;
    driven([&] { return show(dialogs, Kind::Open, second.path()); }, [&](QWidget *modal) {
        if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
            history = dialog->history();
            view = dialog->viewMode();
            dialog->reject();
        }
    });

    QVERIFY2(history.contains(QDir::toNativeSeparators(folder_.path())), qPrintable(history.join(u", ")));
    QCOMPARE(view, QFileDialog::Detail);
    QCOMPARE(everythingIn(home_.path()), QStringList());
}

// A file named in Windows-1251 bytes, which the dialog's own list leaves out, is listed below it
// by its name written out, and chosen there by keys, alone or with a second one.
void TestSystemDialogs::windows1251Named()
{
    AnyNameFolder dir;
    const QString named = writeBytes(dir.pathOfBytes(Windows1251FileName), "x");
    const QString second = writeBytes(dir.pathOfBytes("\xC0.krp"), "x");
    writeBytes(dir.filePath(QStringLiteral("b.krp")), "x");
    SystemDialogs dialogs;

    QStringList listed;
    // Tab to the list below, then `keys` there.
    const auto choose = [&](const QList<QKeyCombination> &keys) {
        return [&, keys, done = false](QWidget *modal) mutable {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            auto *others = dialog ? dialog->findChild<QListWidget *>(QStringLiteral("otherNamedFiles")) : nullptr;
            if (dialog && done) {
                dialog->reject();   // still open after the keys
                return;
            }
            if (!others)
                return;
            done = true;
            listed.clear();
            for (int row = 0; row < others->count(); ++row)
                listed << others->item(row)->text();
            QTimer::singleShot(0, others, [others, keys] {
                others->setFocus(Qt::TabFocusReason);
                for (const QKeyCombination key : keys)
                    QTest::keyClick(others, key.key(), key.keyboardModifiers());
            });
        };
    };
    const std::optional<QString> one = driven(
        [&] { return dialogs.openFile(nullptr, OpenDialogSettings{QStringLiteral("Открыть"), {}, dir.path()}); },
        choose({QKeyCombination(Qt::Key_Return)}));   // the current file, not yet chosen
    QCOMPARE(listed, (QStringList{QStringLiteral("\\xC0.krp    (в Windows-1251: А.krp)"),
                                  Windows1251FileNameShown + QStringLiteral("    (в Windows-1251: Результат.krp)")}));
    QCOMPARE(one, std::optional(second));

    std::optional<QStringList> several;
    driven(
        [&] {
            several = dialogs.openFiles(nullptr, OpenDialogSettings{QStringLiteral("Сравнить"), {}, dir.path()});
            return std::optional<QString>();
        },
        choose({QKeyCombination(Qt::Key_Home), QKeyCombination(Qt::ShiftModifier, Qt::Key_End), QKeyCombination(Qt::Key_Return)}));
    QCOMPARE(several, std::optional(QStringList{second, named}));
}

void TestSystemDialogs::nothingOnStderr_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::newRow("open") << Kind::Open;
    QTest::newRow("save") << Kind::Save;
}

// A dialog shown and cancelled says nothing on stderr: its pictures are all there, on a desktop
// without an icon theme too.
void TestSystemDialogs::nothingOnStderr()
{
    QFETCH(Kind, kind);
    // Anything but what the offscreen platform says of itself.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^(?!This plugin does not support)")));
    SystemDialogs dialogs;
    const auto chosen = driven([&] { return show(dialogs, kind, folder_.path()); },
                               [](QWidget *modal) { static_cast<QDialog *>(modal)->reject(); });
    QVERIFY(!chosen);
}

QTEST_MAIN(TestSystemDialogs)
#include "tst_window_system_dialogs.moc"
