// The open dialog of "Data" as the program shows it, on an empty folder and on a folder of 20,000
// result files: the seconds from asking for the dialog until it lists every file of the folder.
// Each case runs in a child process of its own, as the dialog's file system model keeps what it
// has read for the rest of a run.
#include "BenchmarkMain.h"
#include "ChildProcess.h"
#include "PairedRatio.h"

#include "AnsweringDialogs.h"
#include "Startup.h"
#include "SystemDialogs.h"
#include "TallyscopeApplication.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

constexpr int ManyFiles = 20'000;

// The two folders, made once.
class Folders {
public:
    Folders()
    {
        if (!dir_.isValid() || !QDir(dir_.path()).mkdir(QStringLiteral("empty")) || !QDir(dir_.path()).mkdir(QStringLiteral("many")))
            throw std::runtime_error("no temporary folder");
        for (int i = 0; i < ManyFiles; ++i) {
            QFile file(many() + QStringLiteral("/result-%1.krp").arg(i, 5, 10, QLatin1Char('0')));
            if (!file.open(QIODevice::WriteOnly))
                throw std::runtime_error("cannot write a result file");
        }
    }
    QString empty() const { return dir_.filePath(QStringLiteral("empty")); }
    QString many() const { return dir_.filePath(QStringLiteral("many")); }

private:
    QTemporaryDir dir_;
};

// Shows the open dialog on `folder` and closes it once it lists `files` entries; prints the
// seconds that took.
int runDialog(const QString &folder, int files, int argc, char **argv)
{
    AnsweringDialogs answering;
    TallyscopeApplication app(argc, argv, answering);
    prepareApplication(app);
    SystemDialogs dialogs;
    QElapsedTimer timer;
    double seconds = -1;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        auto *model = dialog ? dialog->findChild<QFileSystemModel *>() : nullptr;
        if (!model || !dialog->isVisible() || model->rowCount(model->index(folder)) < files)
            return;
        seconds = double(timer.nsecsElapsed()) / 1e9;
        dialog->reject();
    });
    poll.start(1);
    timer.start();
    dialogs.openFile(nullptr, OpenDialogSettings{QStringLiteral("Данные"), QString(), folder});
    if (seconds < 0)
        return 1;
    std::printf("%.6f\n", seconds);
    return 0;
}

// The dialog on the folder of many files and on the empty one, in interleaved pairs.
void BM_OpenDialog(benchmark::State &state)
{
    static const Folders folders;
    const auto seconds = [](const QString &folder, int files) {
        return runSelf({"--dialog", folder.toStdString(), std::to_string(files)}).printedSeconds();
    };
    for (auto _ : state) {
        const auto pairs = interleavedPairs(state, [&] { return seconds(folders.many(), ManyFiles); },
                                            [&] { return seconds(folders.empty(), 0); });
        if (!pairs)
            break;
        reportPairs(state, *pairs);
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 4 && std::string(argv[1]) == "--dialog")
        return runDialog(QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]), argc, argv);
    benchmark::RegisterBenchmark("dialog", BM_OpenDialog)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
    return runBenchmarks(argc, argv);
}
