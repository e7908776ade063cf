/*
 * Finds the reason for a refusal by walking the arguments again after the parser has failed,
 * stepping over option values so that they are not taken for options. The first argument that does
 * not fit decides the text.
 */
#include "CommandLineRefusal.h"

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
            // For "--jobs=4" the sign is at 6, so mid(2, 4) gives "jobs"; without a sign, -1 takes
            // the rest.
            const QString name = argument.mid(2, equals < 0 ? -1 : equals - 2);
            const QCommandLineOption *option = find(name);
            if (!option)
                return QStringLiteral("неизвестный параметр \"--%1\"").arg(name);
            const bool takesValue = !option->valueName().isEmpty();
            if (!takesValue && equals >= 0)
                return QStringLiteral("параметр --%1 не принимает значения").arg(name);
            // The increment runs only for a value standing apart and skips it, even if it starts
            // with a dash.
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
                // In "-qj4" the value is the "4" after j, so nothing is skipped; in "-qj 4" j is
                // last and the next argument is its value.
                if (k + 1 == argument.size() && ++i == arguments.size())
                    return QStringLiteral("после -%1 не указано значение").arg(name);
                break;
            }
        }
    }
    // Reached when the walk finds nothing wrong itself.
    return QStringLiteral("командную строку не удалось разобрать");
}
