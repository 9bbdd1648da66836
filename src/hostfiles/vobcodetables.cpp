/*
 * Fills the four code tables, each by the same steps: `reset` to the default entry, insert the
 * codes, then `build_list` to refresh the labels. Units are fixed and complete from construction
 * on, while the other three hold just the default entry until their build method is called. Trades
 * and objects depend on host data, which is checked before the reset so that a failed build leaves
 * the former table usable.
 */
#include "vobcodetables.h"

#include "foundation/logger.h"
#include "host/attributesdict.h"

#include <QCoreApplication>
#include <QStandardItemModel>

namespace {

void log_line(const QString &function, const QString &detail)
{
    logger.print({QStringLiteral("hostfiles"), QStringLiteral("VobCodeTables"), function, detail});
}

} // namespace

VobCodeTables::VobCodeTables(const QString &defaut_text) : defaut_text(defaut_text)
{
    trade.reset(defaut_text);
    trade.build_list();
    object.reset(defaut_text);
    object.build_list();
    unit_build();
    // Methods take their texts at the first showing, in the language of that moment.
    method.reset(defaut_text);
    method.build_list();
}

bool VobCodeTables::trade_build(const AttributesDict &attributes)
{
    const AttributeDatasPtr datas = attributes.value(QStringLiteral("209"));
    if (!datas) {
        log_line(QStringLiteral("trade_build"), QStringLiteral("no attribute 209"));
        return false;
    }
    const QStandardItemModel *choices = datas->enumeration.get();
    if (!choices) {
        log_line(QStringLiteral("trade_build"), QStringLiteral("no choice list"));
        return false;
    }
    trade.reset(defaut_text);
    for (int row = 0; row < choices->rowCount(); ++row) {
        const QString key = choices->index(row, 0).data().toString().trimmed();
        const QString text = choices->index(row, 1).data().toString();
        if (text.isEmpty())
            continue;
        bool number = false;
        // Going through an int gives one spelling per code: "7" and "007" both become "007", and
        // the later row replaces the earlier one.
        const int value = key.toInt(&number);
        if (!number) {
            log_line(QStringLiteral("trade_build"), QStringLiteral("not a number : ") + key);
            continue;
        }
        // With equal widths the text sort in `build_list` follows the numbers up to 999: "007",
        // "012", "100".
        trade.insert(vob_zero_fill(QString::number(value), 3), text);
    }
    trade.build_list();
    return true;
}

bool VobCodeTables::object_build(const QList<QPair<QString, int>> &objects)
{
    if (objects.isEmpty()) {
        log_line(QStringLiteral("object_build"), QStringLiteral("no object type"));
        return false;
    }
    object.reset(defaut_text);
    // Numbers are padded to four digits, 12 to "0012"; when a number occurs twice, the last name
    // is kept.
    for (const auto &entry : objects)
        object.insert(vob_zero_fill(QString::number(entry.second), 4), entry.first);
    object.build_list();
    return true;
}

void VobCodeTables::unit_build()
{
    unit.reset(defaut_text);
    unit.insert(QStringLiteral("00"), QStringLiteral("m3"));
    unit.insert(QStringLiteral("01"), QStringLiteral("m2"));
    unit.insert(QStringLiteral("02"), QStringLiteral("m"));
    unit.insert(QStringLiteral("05"), QStringLiteral("geo"));
    unit.build_list({QStringLiteral("-1"), QStringLiteral("00"), QStringLiteral("01"),
                     QStringLiteral("02"), QStringLiteral("05")});
}

void VobCodeTables::method_build()
{
    // The macro only marks the texts for the translation tools; the array keeps the source
    // strings, and `translate` looks them up below under the same context at each call.
    static const char *const names[] = {
        QT_TRANSLATE_NOOP("VobCodeTables", "Volume"),
        QT_TRANSLATE_NOOP("VobCodeTables", "Surface"),
        QT_TRANSLATE_NOOP("VobCodeTables", "Sol"),
        QT_TRANSLATE_NOOP("VobCodeTables", "Plafond"),
        QT_TRANSLATE_NOOP("VobCodeTables", "Surface latérale"),
        QT_TRANSLATE_NOOP("VobCodeTables", "Surface médiane"),
    };
    method.reset(defaut_text);
    QStringList order{QStringLiteral("-1")};
    // The code is the position plus one, so "Volume" gets "01" and "Surface médiane" "06". The
    // bound has to match the length of `names`, and the order of the names decides their codes.
    for (int index = 0; index < 6; ++index) {
        const QString code = vob_zero_fill(QString::number(index + 1), 2);
        method.insert(code, QCoreApplication::translate("VobCodeTables", names[index]));
        order.append(code);
    }
    // Stands outside the run of codes, so it is added by hand to both the table and `order`;
    // without the latter it would get no label.
    method.insert(QStringLiteral("13"), QStringLiteral("?"));
    order.append(QStringLiteral("13"));
    method.build_list(order);
}
