// The event loop's last resort: a failure that escapes an event handler is told to the user and
// the program goes on.
#include "AnsweringDialogs.h"

#include "TallyscopeApplication.h"

#include <QtTest>

#include <stdexcept>

namespace {

// Fails in the middle of handling any event sent to it.
class FailingReceiver : public QObject {
public:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::User)
            throw std::runtime_error("the disk went away");
        return QObject::event(event);
    }
};

} // namespace

class TestWindowApplication : public QObject {
    Q_OBJECT
public:
    explicit TestWindowApplication(AnsweringDialogs &dialogs)
        : dialogs_(dialogs)
    {
    }

private slots:
    void escapedFailureIsTold_data()
    {
        QTest::addColumn<bool>("posted");
        QTest::newRow("sent") << false;
        QTest::newRow("posted through the event loop") << true;
    }
    void escapedFailureIsTold()
    {
        QFETCH(bool, posted);
        dialogs_.failures.clear();
        FailingReceiver receiver;
        if (posted) {
            QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
            QTRY_COMPARE(dialogs_.failures.size(), 1u);
        } else {
            QEvent event(QEvent::User);
            QVERIFY(!QCoreApplication::sendEvent(&receiver, &event));
            QCOMPARE(dialogs_.failures.size(), 1u);
        }
        QVERIFY2(dialogs_.failures.front().text.contains(QStringLiteral("the disk went away")),
                 qPrintable(dialogs_.failures.front().text));

        // The loop goes on handling events.
        QObject survivor;
        bool handled = false;
        QMetaObject::invokeMethod(&survivor, [&handled] { handled = true; }, Qt::QueuedConnection);
        QTRY_VERIFY(handled);
    }

private:
    AnsweringDialogs &dialogs_;
};

int main(int argc, char **argv)
{
    AnsweringDialogs dialogs;
    TallyscopeApplication application(argc, argv, dialogs);
    TestWindowApplication test(dialogs);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_window_application.moc"
