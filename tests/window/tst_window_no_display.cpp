// The viewer started where no window can be shown: no display at all, an X display that does not
// answer, a Wayland session without its compositor. It says so in its own words, with what to
// do, and ends with status 2, before Qt could abort with its own.
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TestWindowNoDisplay : public QObject {
    Q_OBJECT
private slots:
    void told_data()
    {
        QTest::addColumn<QStringList>("environment");   // besides PATH and HOME, nothing
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("reason");
        const QString silentDisplay = QStringLiteral(":%1").arg(freeDisplayNumber());
        QTest::newRow("no display variable, X11 asked for") << QStringList{"QT_QPA_PLATFORM=xcb"} << QStringList()
                                                             << "не задан дисплей X11 (переменная DISPLAY)";
        QTest::newRow("no display variable, no platform asked for") << QStringList() << QStringList{"a.krp"}
                                                                    << "не задан дисплей X11 (переменная DISPLAY)";
        QTest::newRow("X11 on the command line") << QStringList() << QStringList{"-platform", "xcb"}
                                                 << "не задан дисплей X11 (переменная DISPLAY)";
        QTest::newRow("a display that does not answer")
            << QStringList{"DISPLAY=" + silentDisplay} << QStringList()
            << QStringLiteral("дисплей X11 «%1» не отвечает").arg(silentDisplay);
        QTest::newRow("a Wayland session without its compositor")
            << QStringList{"XDG_SESSION_TYPE=wayland", "WAYLAND_DISPLAY=tallyscope-absent", "XDG_RUNTIME_DIR=" + runtime_.path()}
            << QStringList() << "композитор Wayland «tallyscope-absent» не отвечает, не задан дисплей X11 (переменная DISPLAY)";
    }
    void told()
    {
        QFETCH(QStringList, environment);
        QFETCH(QStringList, arguments);
        QFETCH(QString, reason);
        QProcess viewer;
        viewer.setEnvironment(environment + QStringList{"PATH=" + qEnvironmentVariable("PATH"), "HOME=" + runtime_.path()});
        viewer.start(QStringLiteral(TALLYSCOPE_VIEWER), arguments);
        QVERIFY(viewer.waitForFinished(30000));
        const QString said = QString::fromUtf8(viewer.readAllStandardError());
        QCOMPARE(viewer.exitStatus(), QProcess::NormalExit);
        QCOMPARE(viewer.exitCode(), 2);
        QCOMPARE(said, QStringLiteral("tallyscope: программе нужен графический сеанс, а его нет: %1.\n"
                                      "Запустите её в сеансе рабочего стола или на виртуальном экране: "
                                      "xvfb-run tallyscope [FILE]\n")
                           .arg(reason));
        QCOMPARE(viewer.readAllStandardOutput(), QByteArray());
    }

private:
    // An X display number that no server on this machine listens at.
    static int freeDisplayNumber()
    {
        int number = 1999;
        while (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)))
            ++number;
        return number;
    }

    QTemporaryDir runtime_;
};

QTEST_APPLESS_MAIN(TestWindowNoDisplay)
#include "tst_window_no_display.moc"
