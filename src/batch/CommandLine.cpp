#include "CommandLine.h"

#include "CompareContent.h"
#include "Console.h"
#include "ProgramIdentity.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

namespace {

const QString CommandName = QString::fromLatin1(CompanionName);

CommandLineAnswer usageError(const QString &why)
{
    return {QStringLiteral("%1: %2\nСправка: %1 --help\n").arg(CommandName, terminalText(why)), true};
}

// Why the parser refused the line, in the program's words: its own text is English. The
// arguments are walked as the parser walks them, up to the first that it cannot take.
QString parseFailureText(const QStringList &arguments, const QList<QCommandLineOption> &options)
{
    const auto find = [&](const QString &name) -> const QCommandLineOption * {
        for (const QCommandLineOption &option : options) {
            if (option.names().contains(name))
                return &option;
        }
        return nullptr;
    };
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == u"--")
            break;
        if (argument.startsWith(u"--")) {
            const qsizetype equals = argument.indexOf(u'=');
            const QString name = argument.mid(2, equals < 0 ? -1 : equals - 2);
            const QCommandLineOption *option = find(name);
            if (!option)
                return QStringLiteral("неизвестный параметр \"--%1\"").arg(name);
            const bool takesValue = !option->valueName().isEmpty();
            if (!takesValue && equals >= 0)
                return QStringLiteral("параметр --%1 не принимает значения").arg(name);
            if (takesValue && equals < 0 && ++i == arguments.size())
                return QStringLiteral("после --%1 не указано значение").arg(name);
        } else if (argument.startsWith(u'-') && argument.size() > 1) {
            // Short options may stand together ("-qj4"); the first that takes a value takes the rest.
            for (qsizetype k = 1; k < argument.size(); ++k) {
                const QString name = argument.mid(k, 1);
                const QCommandLineOption *option = find(name);
                if (!option)
                    return QStringLiteral("неизвестный параметр \"-%1\"").arg(name);
                if (option->valueName().isEmpty())
                    continue;
                if (k + 1 == argument.size() && ++i == arguments.size())
                    return QStringLiteral("после -%1 не указано значение").arg(name);
                break;
            }
        }
    }
    return QStringLiteral("командную строку не удалось разобрать");
}

// The companion's options as the parser knows them, with their help texts.
struct CompanionOptions {
    QCommandLineOption output, jobs, pdf, summary, format, separator, decimal, overwrite, recursive, quiet, compare,
        help, version;

    QList<QCommandLineOption> all() const
    {
        return {output, jobs, pdf, summary, format, separator, decimal, overwrite, recursive, quiet, compare, help, version};
    }
};

// Declares the companion's line to `parser`: its description, its paths and its options, whose
// help names the defaults `cores` and `decimal`.
CompanionOptions declareOptions(QCommandLineParser &parser, int cores, QChar decimal)
{
    parser.setApplicationDescription(
        QStringLiteral("Записывает для каждого файла результатов методики \"Счет по Крепелину\" анализ (txt), "
                       "график (gif) и, по желанию, отчет (pdf) под теми же именами, что предлагает просмотрщик, "
                       "и сводную таблицу всех файлов (csv или xlsx)."));
    parser.addPositionalArgument(QStringLiteral("PATH"),
                                 QStringLiteral("файлы результатов или папки, из которых берутся все файлы"),
                                 QStringLiteral("PATH..."));
    CompanionOptions options{
        {{QStringLiteral("o"), QStringLiteral("output")},
         QStringLiteral("куда записывать (по умолчанию текущая папка); недостающая папка создается"),
         QStringLiteral("DIR")},
        {{QStringLiteral("j"), QStringLiteral("jobs")},
         QStringLiteral("сколько файлов обрабатывать одновременно (по умолчанию %1, число ядер)").arg(cores),
         QStringLiteral("N")},
        {QStringLiteral("pdf"), QStringLiteral("записать также отчет в формате PDF")},
        {QStringLiteral("summary"),
         QStringLiteral("сводная таблица (по умолчанию DIR/summary.csv); имя на .xlsx дает книгу Excel"),
         QStringLiteral("FILE")},
        {QStringLiteral("format"), QStringLiteral("вид таблицы: csv или xlsx (по умолчанию по расширению FILE)"),
         QStringLiteral("F")},
        {QStringLiteral("separator"), QStringLiteral("разделитель столбцов таблицы CSV: ; (по умолчанию), , или tab"),
         QStringLiteral("S")},
        {QStringLiteral("decimal"),
         QStringLiteral("десятичный разделитель в таблице CSV и в отчете сравнения: , или . (по умолчанию %1, как в настройках системы)").arg(decimal),
         QStringLiteral("D")},
        {QStringLiteral("overwrite"),
         QStringLiteral("заменять существующие файлы (иначе они остаются, а файл результатов считается не обработанным)")},
        {QStringLiteral("recursive"), QStringLiteral("брать файлы и из вложенных папок")},
        {QStringLiteral("quiet"), QStringLiteral("не показывать строку хода работы")},
        {QStringLiteral("compare"),
         QStringLiteral("записать вместо всего прочего отчет сравнения от %1 до %2 файлов результатов одного испытуемого (pdf)")
             .arg(LeastCompared)
             .arg(MostCompared),
         QStringLiteral("OUT.pdf")},
        {{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("показать эту справку")},
        {QStringLiteral("version"), QStringLiteral("показать версию")},
    };
    parser.addOptions(options.all());
    return options;
}

// The help, in the program's words: the parser names the program from the application object,
// which does not exist yet, and heads its parts in English.
CommandLineAnswer helpAnswer(const QCommandLineParser &parser)
{
    QString text = parser.helpText();
    text.replace(QStringLiteral("<executable_name>"), CommandName)
        .replace(QStringLiteral("Usage:"), QStringLiteral("Запуск:"))
        .replace(QStringLiteral("[options]"), QStringLiteral("[параметры]"))
        .replace(QStringLiteral("Options:"), QStringLiteral("Параметры:"))
        .replace(QStringLiteral("Arguments:"), QStringLiteral("Аргументы:"));
    return CommandLineAnswer{text, false};
}

// The options of a parsed line, or why they cannot be used: each value checked, relative paths
// taken from `currentFolder`, `cores` and `decimal` where the line gives none.
std::variant<ExportOptions, CommandLineAnswer> checkedOptions(const QCommandLineParser &parser, const CompanionOptions &known,
                                                              int cores, QChar decimal, const QString &currentFolder)
{
    ExportOptions options;
    options.paths = parser.positionalArguments();
    if (options.paths.isEmpty())
        return usageError(QStringLiteral("не указан ни один файл или папка результатов"));
    if (parser.isSet(known.compare)) {
        const qsizetype files = options.paths.size();
        if (files < LeastCompared || files > MostCompared)
            return usageError(QStringLiteral("--compare сравнивает от %1 до %2 файлов, а указано %3")
                                  .arg(LeastCompared)
                                  .arg(MostCompared)
                                  .arg(files));
        options.comparePath = QDir::cleanPath(QDir(currentFolder).absoluteFilePath(parser.value(known.compare)));
    }
    options.recursive = parser.isSet(known.recursive);
    options.pdf = parser.isSet(known.pdf);
    options.overwrite = parser.isSet(known.overwrite);
    options.quiet = parser.isSet(known.quiet);

    const QDir current(currentFolder);
    options.outputFolder = QDir::cleanPath(current.absoluteFilePath(parser.isSet(known.output) ? parser.value(known.output) : QStringLiteral(".")));
    if (parser.isSet(known.format)) {
        const QString value = parser.value(known.format);
        if (value != u"csv" && value != u"xlsx")
            return usageError(QStringLiteral("--format ждет csv или xlsx, а получено \"%1\"").arg(value));
        options.summaryFormat = value == u"xlsx" ? SummaryFormat::Xlsx : SummaryFormat::Csv;
    } else if (parser.value(known.summary).endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive)) {
        options.summaryFormat = SummaryFormat::Xlsx;
    }
    const QString defaultSummary = options.summaryFormat == SummaryFormat::Xlsx ? QStringLiteral("summary.xlsx")
                                                                                : QStringLiteral("summary.csv");
    options.summaryPath = parser.isSet(known.summary) ? QDir::cleanPath(current.absoluteFilePath(parser.value(known.summary)))
                                                : QDir(options.outputFolder).filePath(defaultSummary);

    options.jobs = cores;
    if (parser.isSet(known.jobs)) {
        bool number = false;
        options.jobs = parser.value(known.jobs).toInt(&number);
        if (!number || options.jobs < 1)
            return usageError(QStringLiteral("--jobs ждет целое число от 1, а получено \"%1\"").arg(parser.value(known.jobs)));
    }

    if (parser.isSet(known.separator)) {
        const QString value = parser.value(known.separator);
        if (value == u";" || value == u",")
            options.separator = value.front();
        else if (value == u"tab")
            options.separator = u'\t';
        else
            return usageError(QStringLiteral("--separator ждет ; , или tab, а получено \"%1\"").arg(value));
    }
    options.decimal = decimal;
    if (parser.isSet(known.decimal)) {
        const QString value = parser.value(known.decimal);
        if (value != u"," && value != u".")
            return usageError(QStringLiteral("--decimal ждет , или ., а получено \"%1\"").arg(value));
        options.decimal = value.front();
    }
    return options;
}

} // namespace

std::variant<ExportOptions, CommandLineAnswer> parseCommandLine(const QStringList &arguments, int cores, QChar decimal,
                                                                const QString &currentFolder)
{
    QCommandLineParser parser;
    const CompanionOptions known = declareOptions(parser, cores, decimal);
    if (!parser.parse(arguments))
        return usageError(parseFailureText(arguments, known.all()));
    // The parser keeps every value given and hands out the last: a second value would be dropped
    // without a word.
    for (const QCommandLineOption &option : known.all()) {
        if (!option.valueName().isEmpty() && parser.values(option).size() > 1)
            return usageError(QStringLiteral("параметр --%1 указан несколько раз, а значение у него одно").arg(option.names().last()));
    }
    if (parser.isSet(known.help))
        return helpAnswer(parser);
    if (parser.isSet(known.version))
        return CommandLineAnswer{QStringLiteral("%1 %2\n").arg(CommandName, QCoreApplication::applicationVersion()), false};
    return checkedOptions(parser, known, cores, decimal, currentFolder);
}
