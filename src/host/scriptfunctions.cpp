/*
 * Reads user functions out of Python and VBScript source lines into a table keyed by name, with
 * the arguments and text of each function. The load functions clear the table, check the folder
 * and pass the lines of a file to the read functions, which gather one function at a time in an
 * OpenFunction. Its calls go in order: open() at a definition line, append() for the body, store()
 * when the function ends.
 */
#include "scriptfunctions.h"

#include "hostlists.h"

#include "foundation/textfiles.h"
#include "platform/hostpath.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The function being read: its definition line, then its body.
struct OpenFunction
{
    QString name;
    QString args;
    QString content;

    // The definition line, with `keyword` taken out of the name; "name(args)" splits at the
    // first brackets.
    void open(const QString &line, const QString &keyword)
    {
        // "def area(a, b):" gives the name "area" and the arguments "a, b"; what follows the
        // closing bracket is dropped from both but stays in `content`. Without brackets the rest
        // of the line is the name.
        name = line.trimmed().remove(keyword);
        content = line;
        args.clear();
        const int open_bracket = name.indexOf(QLatin1Char('('));
        const int close_bracket = name.indexOf(QLatin1Char(')'));
        if (open_bracket >= 0 && close_bracket >= 0) {
            args = name.mid(open_bracket + 1, close_bracket - open_bracket - 1);
            name = name.left(open_bracket);
        }
    }
    void append(const QString &line) { content += line; }
    void store(FunctionTable &table) const
    {
        // A reader starts with an unnamed function, which is passed over here together with the
        // lines gathered before the first definition.
        if (!name.isEmpty())
            table.insert(name, {args, content});
    }
};

// The line without trailing blanks, ended by a newline.
QString right_trimmed_line(const QString &line)
{
    // Leading blanks stay, since indentation has meaning in Python; a trailing carriage return
    // goes with the blanks.
    int end = line.size();
    while (end > 0 && line.at(end - 1).isSpace())
        --end;
    return line.left(end) + QLatin1Char('\n');
}

bool is_blank(const QString &line)
{
    return line.trimmed().isEmpty();
}

// Empties the table; false (logged under `function`) when the Std folder is missing.
bool start_loading(const QString &std_path, FunctionTable &table, const QString &function)
{
    // Cleared before the check, so a failed load leaves an empty table and not the functions of
    // another folder.
    table.clear();
    if (!std_path.isEmpty() && QFileInfo(std_path).isDir())
        return true;
    host_log(function, QStringLiteral("error : no Std folder : ") + std_path);
    return false;
}

} // namespace

void read_python_functions(const QStringList &lines, FunctionTable &table)
{
    OpenFunction current;
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String("def"))) {
            current.store(table);
            current.open(right_trimmed_line(line), QStringLiteral("def "));
        } else if (!is_blank(line)) {
            current.append(right_trimmed_line(line));
        }
    }
    // A Python function has no end mark: the next "def" line closes it, and this call closes the
    // last one.
    current.store(table);
}

void read_vbs_functions(const QStringList &lines, FunctionTable &table)
{
    OpenFunction current;
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String("Function"))) {
            current.open(right_trimmed_line(line), QStringLiteral("Function "));
        } else if (line.startsWith(QLatin1String("End Function"))) {
            // This keeps the first definition across files too, because load_vbs_functions()
            // passes the same table for each of them.
            if (table.contains(current.name))
                continue;
            current.append(right_trimmed_line(line));
            current.store(table);
        } else if (!is_blank(line)) {
            current.append(right_trimmed_line(line));
        }
    }
}

bool load_python_functions(const QString &std_path, FunctionTable &table)
{
    if (!start_loading(std_path, table, QStringLiteral("tarvelo_python_functions_loading")))
        return false;
    const QString path = HostPath::child(std_path, QStringLiteral("Scripts/functions.py"));
    if (!QFileInfo(path).isFile()) {
        host_log(QStringLiteral("tarvelo_python_functions_loading"),
                 QStringLiteral("error : file not found : ") + path);
        return false;
    }
    read_python_functions(read_file_to_list(path), table);
    return true;
}

bool load_vbs_functions(const QString &std_path, FunctionTable &table)
{
    if (!start_loading(std_path, table, QStringLiteral("tarvelo_vbs_functions_loading")))
        return false;
    const QString folder = HostPath::child(std_path, QStringLiteral("vbs"));
    const QFileInfoList files = QDir(folder).entryInfoList({QStringLiteral("*.vbs")}, QDir::Files,
                                                           QDir::Name | QDir::IgnoreCase);
    // A "vbs" folder that is missing or holds no script gives an empty list and still counts as
    // success. The sort by name decides which file wins when two define the same function.
    for (const QFileInfo &file : files)
        read_vbs_functions(read_file_to_list(file.filePath()), table);
    return true;
}
