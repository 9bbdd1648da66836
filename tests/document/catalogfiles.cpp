/*
 * Gives the catalog tests a fixed set of host attribute definitions and byte-level access to
 * files. A fixture's path is composed first and then read through the same helper as the files a
 * test writes, so both sides of a comparison come from one reading routine. The save marker is
 * blanked by a separate step, which has to be applied to both sides.
 */
#include "catalogfiles.h"

#include "foundation/attributetables.h"

#include <QFile>
#include <QRegularExpression>

const HostAttributeLookup &test_host_attributes()
{
    static const QHash<QString, QString> options = {
        {"83", code_attr_str},
        {"507", code_attr_str},
        {"207", code_attr_str},
        {"110", code_attr_float},
        {"120", code_attr_float},
        {"202", code_attr_combo_str_edit},
        {"209", code_attr_str},
        {"141", code_attr_str},
        {"349", code_attr_int},
        {"346", code_attr_int},
        {"345", code_attr_int},
        {"347", code_attr_int},
        {"118", code_attr_combo_int},
        {"111", code_attr_combo_int},
        {"252", code_attr_combo_int},
        {"336", code_attr_str},
        {"335", code_attr_str},
        {"76", code_attr_formula_str},
        {"267", code_attr_formula_float},
        {"5000", code_attr_formula_float},
        {"5001", code_attr_str},
        {"600", code_attr_int},
        {"231", code_attr_str},
        {"235", code_attr_str},
        {"232", code_attr_str},
        {"266", code_attr_float},
        {"233", code_attr_str},
        {"264", code_attr_float},
        {"220", code_attr_chk},
        {"303", code_attr_date},
        {"304", code_attr_str},
    };
    // The first function answers a number with its option, the second converts a formula. Neither
    // captures anything: the table they use is static like the lookup, so the returned reference
    // stays valid for the whole run.
    static const HostAttributeLookup lookup{
        [](const QString &number) -> std::optional<QString> {
            const auto found = options.constFind(number);
            // A number outside the table gives no value at all, which a caller can tell apart from
            // an option that is an empty text.
            if (found == options.constEnd())
                return std::nullopt;
            return *found;
        },
        [](const QString &formula) {
            QString converted = formula;
            converted.replace(QStringLiteral("Longueur"), QStringLiteral("@1@"));
            converted.replace(QStringLiteral("Largeur"), QStringLiteral("@2@"));
            return converted;
        }};
    return lookup;
}

QByteArray read_file(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QByteArray without_marker_date(const QByteArray &content)
{
    // The middle part excludes quotes, so a match cannot run past the end of one name attribute.
    static const QRegularExpression marker(QStringLiteral("name=\"-{19} [^\"]*-{19}\""));
    return QString::fromUtf8(content).replace(marker, QStringLiteral("name=\"MARKER\"")).toUtf8();
}

QString fixture_path(const QString &name)
{
    return QStringLiteral(QUILLORY_FIXTURES "/document/") + name;
}

QByteArray fixture(const QString &name)
{
    return read_file(fixture_path(name));
}
