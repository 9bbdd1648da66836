/*
 * Gives both brackets of a matched pair the same bold format, one text block at a time as Qt asks
 * for it.
 */
#include "parentheseshighlighter.h"

#include "foundation/formulabrackets.h"

#include <QFont>
#include <QTextDocument>

ParenthesesHighlighter::ParenthesesHighlighter(QTextDocument *document, int point_size)
    : QSyntaxHighlighter(document)
{
    m_format.setFontWeight(QFont::Bold);
    m_format.setFontPointSize(point_size);
}

QColor ParenthesesHighlighter::pair_color(int pair)
{
    // Pairs 1, 2 and 3 ask for colours 1, 3 and 5, so even numbers are not requested here.
    return formula_get_color(2 * pair - 1);
}

void ParenthesesHighlighter::highlightBlock(const QString &text)
{
    const auto pairs = formula_parenthesis_get_positions(text);
    for (int pair = 0; pair < pairs.size(); ++pair) {
        QTextCharFormat format = m_format;
        format.setForeground(pair_color(pair + 1));
        setFormat(pairs.at(pair).first, 1, format);
        setFormat(pairs.at(pair).second, 1, format);
    }
}
