/*
 * Orders strings so that the numbers inside them count by value: "Mur 2" comes before "Mur 10".
 * natural_compare() cuts both strings into alternating text and digit runs and compares them pair
 * by pair; the first difference decides. lessThan() applies this to the display texts of two rows
 * and leaves other data to the base class.
 */
#include "naturalsortproxymodel.h"

#include <QVector>

namespace {

struct Run
{
    bool number = false;
    QString text; // lower case, or the digits without leading zeros
};

// Alternating runs, always beginning and ending with a text run (possibly empty), so that runs
// of the same sort face each other in two keys.
QVector<Run> natural_key(const QString &text)
{
    QVector<Run> key{Run{}};
    for (const QChar character : text) {
        // Decimal digits of any script count, and digitValue() turns them into 0 to 9, so they
        // compare alike.
        const bool digit = character.category() == QChar::Number_DecimalDigit;
        if (digit != key.last().number)
            key.append(Run{digit, QString()});
        key.last().text +=
            digit ? QChar(QLatin1Char(char('0' + character.digitValue()))) : character.toLower();
    }
    // "12" thus becomes the runs "", "12", "".
    if (key.last().number)
        key.append(Run{});
    for (Run &run : key) {
        if (!run.number)
            continue;
        int zeros = 0;
        // The last digit is kept even when it is zero: "007" becomes "7" and "000" becomes "0".
        while (zeros < run.text.size() - 1 && run.text.at(zeros) == QLatin1Char('0'))
            ++zeros;
        run.text.remove(0, zeros);
    }
    return key;
}

int compare_runs(const Run &left, const Run &right)
{
    // Without leading zeros the longer number is the greater, so 9 comes before 10. Equal lengths
    // compare digit by digit, and no conversion to an integer can overflow.
    if (left.number && right.number && left.text.size() != right.text.size())
        return left.text.size() < right.text.size() ? -1 : 1;
    const int order = QString::compare(left.text, right.text, Qt::CaseSensitive);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

} // namespace

NaturalSortProxyModel::NaturalSortProxyModel(QObject *parent) : QSortFilterProxyModel(parent) {}

int NaturalSortProxyModel::natural_compare(const QString &left, const QString &right)
{
    const QVector<Run> left_key = natural_key(left);
    const QVector<Run> right_key = natural_key(right);
    const int common = qMin(left_key.size(), right_key.size());
    for (int index = 0; index < common; ++index) {
        const int order = compare_runs(left_key.at(index), right_key.at(index));
        if (order != 0)
            return order;
    }
    // Equal keys do not mean equal strings: "A01" and "a1" both give "a", "1", "" and compare as
    // 0.
    if (left_key.size() == right_key.size())
        return 0;
    // When one key runs out first, it comes first: "a" has one run, "a1" has three.
    return left_key.size() < right_key.size() ? -1 : 1;
}

bool NaturalSortProxyModel::lessThan(const QModelIndex &source_left,
                                     const QModelIndex &source_right) const
{
    const QVariant left = source_left.data(Qt::DisplayRole);
    const QVariant right = source_right.data(Qt::DisplayRole);
    if (!source_left.isValid() || !source_right.isValid() || left.type() != QVariant::String ||
        right.type() != QVariant::String)
        return QSortFilterProxyModel::lessThan(source_left, source_right);
    return natural_compare(left.toString(), right.toString()) < 0;
}
