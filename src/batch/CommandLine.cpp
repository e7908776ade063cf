#include "CommandLine.h"

#include "CompareContent.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

namespace {

const QString ProgramName = QStringLiteral("tallyscope-export");

CommandLineAnswer usageError(const QString &why)
{
    return {QStringLiteral("%1: %2\nСправка: %1 --help\n").arg(ProgramName, why), true};
}

} // namespace

std::variant<ExportOptions, CommandLineAnswer> parseCommandLine(const QStringList &arguments, int cores, QChar decimal,
                                                                const QString &currentFolder)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Записывает для каждого файла результатов методики \"Счет по Крепелину\" анализ (txt), "
                       "график (gif) и, по желанию, отчет (pdf) под теми же именами, что предлагает просмотрщик, "
                       "и сводную таблицу всех файлов (csv)."));
    parser.addPositionalArgument(QStringLiteral("PATH"),
                                 QStringLiteral("файлы результатов или папки, из которых берутся все файлы"),
                                 QStringLiteral("PATH..."));
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")},
                                    QStringLiteral("куда записывать (по умолчанию текущая папка); недостающая папка создается"),
                                    QStringLiteral("DIR"));
    const QCommandLineOption jobs({QStringLiteral("j"), QStringLiteral("jobs")},
                                  QStringLiteral("сколько файлов обрабатывать одновременно (по умолчанию %1, число ядер)").arg(cores),
                                  QStringLiteral("N"));
    const QCommandLineOption pdf(QStringLiteral("pdf"), QStringLiteral("записать также отчет в формате PDF"));
    const QCommandLineOption summary(QStringLiteral("summary"),
                                     QStringLiteral("сводная таблица (по умолчанию DIR/summary.csv)"), QStringLiteral("FILE"));
    const QCommandLineOption separator(QStringLiteral("separator"),
                                       QStringLiteral("разделитель столбцов таблицы: ; (по умолчанию), , или tab"),
                                       QStringLiteral("S"));
    const QCommandLineOption decimalOption(QStringLiteral("decimal"),
                                           QStringLiteral("десятичный разделитель в таблице: , или . (по умолчанию %1, как в настройках системы)").arg(decimal),
                                           QStringLiteral("D"));
    const QCommandLineOption overwrite(QStringLiteral("overwrite"),
                                       QStringLiteral("заменять существующие файлы (иначе они остаются, а файл результатов считается не обработанным)"));
    const QCommandLineOption recursive(QStringLiteral("recursive"), QStringLiteral("брать файлы и из вложенных папок"));
    const QCommandLineOption quiet(QStringLiteral("quiet"), QStringLiteral("не показывать строку хода работы"));
    const QCommandLineOption compare(QStringLiteral("compare"),
                                     QStringLiteral("записать вместо всего прочего отчет сравнения от %1 до %2 файлов результатов одного испытуемого (pdf)")
                                         .arg(LeastCompared)
                                         .arg(MostCompared),
                                     QStringLiteral("OUT.pdf"));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("показать эту справку"));
    const QCommandLineOption version(QStringLiteral("version"), QStringLiteral("показать версию"));
    parser.addOptions({output, jobs, pdf, summary, separator, decimalOption, overwrite, recursive, quiet, compare, help, version});

    if (!parser.parse(arguments))
        return usageError(parser.errorText());
    if (parser.isSet(help)) {
        // The parser names the program from the application object, which does not exist yet, and
        // heads its parts in English.
        QString text = parser.helpText();
        text.replace(QStringLiteral("<executable_name>"), ProgramName)
            .replace(QStringLiteral("Usage:"), QStringLiteral("Запуск:"))
            .replace(QStringLiteral("[options]"), QStringLiteral("[параметры]"))
            .replace(QStringLiteral("Options:"), QStringLiteral("Параметры:"))
            .replace(QStringLiteral("Arguments:"), QStringLiteral("Аргументы:"));
        return CommandLineAnswer{text, false};
    }
    if (parser.isSet(version))
        return CommandLineAnswer{QStringLiteral("%1 %2\n").arg(ProgramName, QCoreApplication::applicationVersion()), false};

    ExportOptions options;
    options.paths = parser.positionalArguments();
    if (options.paths.isEmpty())
        return usageError(QStringLiteral("не указан ни один файл или папка результатов"));
    if (parser.isSet(compare)) {
        const qsizetype files = options.paths.size();
        if (files < LeastCompared || files > MostCompared)
            return usageError(QStringLiteral("--compare сравнивает от %1 до %2 файлов, а указано %3")
                                  .arg(LeastCompared)
                                  .arg(MostCompared)
                                  .arg(files));
        options.comparePath = QDir::cleanPath(QDir(currentFolder).absoluteFilePath(parser.value(compare)));
    }
    options.recursive = parser.isSet(recursive);
    options.pdf = parser.isSet(pdf);
    options.overwrite = parser.isSet(overwrite);
    options.quiet = parser.isSet(quiet);

    const QDir current(currentFolder);
    options.outputFolder = QDir::cleanPath(current.absoluteFilePath(parser.isSet(output) ? parser.value(output) : QStringLiteral(".")));
    options.summaryPath = parser.isSet(summary) ? QDir::cleanPath(current.absoluteFilePath(parser.value(summary)))
                                                : QDir(options.outputFolder).filePath(QStringLiteral("summary.csv"));

    options.jobs = cores;
    if (parser.isSet(jobs)) {
        bool number = false;
        options.jobs = parser.value(jobs).toInt(&number);
        if (!number || options.jobs < 1)
            return usageError(QStringLiteral("--jobs ждет целое число от 1, а получено \"%1\"").arg(parser.value(jobs)));
    }

    if (parser.isSet(separator)) {
        const QString value = parser.value(separator);
        if (value == u";" || value == u",")
            options.separator = value.front();
        else if (value == u"tab")
            options.separator = u'\t';
        else
            return usageError(QStringLiteral("--separator ждет ; , или tab, а получено \"%1\"").arg(value));
    }
    options.decimal = decimal;
    if (parser.isSet(decimalOption)) {
        const QString value = parser.value(decimalOption);
        if (value != u"," && value != u".")
            return usageError(QStringLiteral("--decimal ждет , или ., а получено \"%1\"").arg(value));
        options.decimal = value.front();
    }
    return options;
}
