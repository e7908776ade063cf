/*
 * Turns the argument list into either checked ExportOptions or a text to print before ending. The
 * options are declared to a QCommandLineParser first, since both the parse and the help need them;
 * the same set then serves to explain a refused line and to find repeated values. Help and version
 * are answered next, and what remains goes through the checks value by value. The first problem
 * found ends the work as a usage answer, so a caller never gets half-checked options. Beyond
 * reading a conclusion file, nothing on disk is touched.
 */
#include "CommandLine.h"

#include "CommandLineRefusal.h"
#include "CompareContent.h"
#include "Console.h"
#include "ProgramIdentity.h"
#include "Windows1251.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringDecoder>

namespace {

const QString CommandName = QString::fromLatin1(CompanionName);

// Both texts go in through one arg call, so a "%1" inside a quoted argument stays as typed instead
// of being taken for a placeholder. `why` passes through terminalText because it may quote what
// the user typed.
CommandLineAnswer usageError(const QString &why)
{
    return {QStringLiteral("%1: %2\nСправка: %1 --help\n").arg(CommandName, terminalText(why)), true};
}

// The companion's options as the parser knows them, with their help texts.
struct CompanionOptions {
    QCommandLineOption output, jobs, pdf, summary, format, separator, decimal, overwrite, recursive, quiet, compare,
        organisation, psychologist, conclusionFile, help, version;

    // Has to list each member: an option left out here is never declared to the parser, so the
    // line that uses it is refused as unknown.
    QList<QCommandLineOption> all() const
    {
        return {output,  jobs,  pdf,       summary,      format,         separator, decimal, overwrite,
                recursive, quiet, compare, organisation, psychologist, conclusionFile, help, version};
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
    // The entries fill CompanionOptions by position, so their order must be that of its members;
    // two swapped entries of the same kind still compile and exchange their meanings. A third
    // text, the value's name, is what marks an option as taking a value, here and in
    // parseFailureText. Help and version are plain options, so parsing only records them and
    // parseCommandLine decides when to answer.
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
         QStringLiteral("десятичный разделитель в таблице CSV: , или . (по умолчанию %1, как в настройках системы) "
                        "и в отчете сравнения (по умолчанию запятая, как в результатах)")
             .arg(decimal),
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
        {QStringLiteral("organisation"), QStringLiteral("организация в отчетах (иначе пустая строка, чтобы вписать от руки)"),
         QStringLiteral("TEXT")},
        {QStringLiteral("psychologist"), QStringLiteral("психолог в отчетах (иначе пустая строка)"), QStringLiteral("TEXT")},
        {QStringLiteral("conclusion-file"),
         QStringLiteral("заключение в отчетах: текст из файла (UTF-8 или Windows-1251; иначе пустые строки)"),
         QStringLiteral("FILE")},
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
    // These must match the parser's English wording exactly, since a phrase that is not found
    // stays as it is. They run over the whole text, so an option's help must not contain one of
    // them.
    text.replace(QStringLiteral("<executable_name>"), CommandName)
        .replace(QStringLiteral("Usage:"), QStringLiteral("Запуск:"))
        .replace(QStringLiteral("[options]"), QStringLiteral("[параметры]"))
        .replace(QStringLiteral("Options:"), QStringLiteral("Параметры:"))
        .replace(QStringLiteral("Arguments:"), QStringLiteral("Аргументы:"));
    return CommandLineAnswer{text, false};
}

// The text of the conclusion file at `path`: UTF-8, or Windows-1251 where it is no UTF-8 (a text
// saved by Notepad on a Russian Windows); the refusal naming the file where it cannot be read.
std::variant<QString, CommandLineAnswer> conclusionText(const QString &path)
{
    QFile file(path);
    // Asked before opening, so that a missing path or a folder gets a message of its own, apart
    // from a file that exists but cannot be opened.
    if (!QFileInfo(path).isFile())
        return usageError(QStringLiteral("файл заключения \"%1\" не найден или это не файл").arg(path));
    if (!file.open(QIODevice::ReadOnly))
        return usageError(QStringLiteral("файл заключения \"%1\" не открывается для чтения").arg(path));
    const QByteArray bytes = file.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    // The error shows only once the bytes are decoded. "Да" in Windows-1251 is C4 E0: C4 opens a
    // two-byte UTF-8 character, E0 cannot continue it, and so the bytes are read again as
    // Windows-1251.
    if (utf8.hasError())
        return fromWindows1251(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    return text;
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
        // Counts the paths as given, both limits allowed; runCompare counts again after reading,
        // as some of the files may fail.
        const qsizetype files = options.paths.size();
        if (files < LeastCompared || files > MostCompared)
            return usageError(QStringLiteral("--compare сравнивает от %1 до %2 файлов, а указано %3")
                                  .arg(LeastCompared)
                                  .arg(MostCompared)
                                  .arg(files));
        // A path that is not empty is what makes runCompanion compare instead of export. From
        // /home/a, "../out.pdf" becomes /home/out.pdf; an absolute path keeps its place.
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
        // Matched exactly, so "CSV" is refused, while the file ending below may be in either case.
        if (value != u"csv" && value != u"xlsx")
            return usageError(QStringLiteral("--format ждет csv или xlsx, а получено \"%1\"").arg(value));
        // An explicit --format wins over the ending: with "--format csv --summary t.xlsx" the
        // format chosen here is CSV.
        options.summaryFormat = value == u"xlsx" ? SummaryFormat::Xlsx : SummaryFormat::Csv;
    } else if (parser.value(known.summary).endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive)) {
        options.summaryFormat = SummaryFormat::Xlsx;
    }
    // Needs the format settled above, as the default name's ending follows it.
    const QString defaultSummary = options.summaryFormat == SummaryFormat::Xlsx ? QStringLiteral("summary.xlsx")
                                                                                : QStringLiteral("summary.csv");
    // A given path starts from the current folder, not from the output folder: in /home/a, "-o out
    // --summary t.csv" means /home/a/t.csv, while without --summary the table goes to /home/a/out.
    options.summaryPath = parser.isSet(known.summary) ? QDir::cleanPath(current.absoluteFilePath(parser.value(known.summary)))
                                                : QDir(options.outputFolder).filePath(defaultSummary);

    options.jobs = cores;
    if (parser.isSet(known.jobs)) {
        bool number = false;
        options.jobs = parser.value(known.jobs).toInt(&number);
        // toInt clears `number` for text such as "4x" and for a value too large for an int; zero
        // and negatives fail the second test. There is no upper limit, so more jobs than cores are
        // accepted.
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
        // Only an explicit --decimal reaches the comparison report. The system's separator, taken
        // as the default above, applies to `decimal` alone, and compareDecimal keeps the value
        // ExportOptions gives it.
        options.compareDecimal = value.front();
    }

    options.reportFields.organisation = parser.value(known.organisation);
    options.reportFields.psychologist = parser.value(known.psychologist);
    if (parser.isSet(known.conclusionFile)) {
        // Read while the line is being checked, so a conclusion file that cannot be used refuses
        // the line before any result file is opened.
        const auto conclusion = conclusionText(current.absoluteFilePath(parser.value(known.conclusionFile)));
        if (const auto *refusal = std::get_if<CommandLineAnswer>(&conclusion))
            return *refusal;
        options.reportFields.conclusion = std::get<QString>(conclusion);
    }
    return options;
}

} // namespace

std::variant<ExportOptions, CommandLineAnswer> parseCommandLine(const QStringList &arguments, int cores, QChar decimal,
                                                                const QString &currentFolder)
{
    QCommandLineParser parser;
    const CompanionOptions known = declareOptions(parser, cores, decimal);
    // parse() only reports failure, where process() would print and end the program itself; the
    // reason is then worked out from the same arguments and options.
    if (!parser.parse(arguments))
        return usageError(parseFailureText(arguments, known.all()));
    // The parser keeps every value given and hands out the last: a second value would be dropped
    // without a word.
    for (const QCommandLineOption &option : known.all()) {
        // Values are gathered under all names of an option, so "-o a --output b" counts as two.
        // Repeated flags such as "--pdf --pdf" do no harm and pass. The last name is the long one,
        // as the short name is declared first.
        if (!option.valueName().isEmpty() && parser.values(option).size() > 1)
            return usageError(QStringLiteral("параметр --%1 указан несколько раз, а значение у него одно").arg(option.names().last()));
    }
    // Comes before the value checks, so "--help --jobs 0" still shows the help; an unknown option
    // or a repeated value has already been refused by then.
    if (parser.isSet(known.help))
        return helpAnswer(parser);
    // The version is read from the application's static data, so the caller must have set it
    // before parsing.
    if (parser.isSet(known.version))
        return CommandLineAnswer{QStringLiteral("%1 %2\n").arg(CommandName, QCoreApplication::applicationVersion()), false};
    return checkedOptions(parser, known, cores, decimal, currentFolder);
}
