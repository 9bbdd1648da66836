/*
 * Colours each line around the first occurrence of the separator: the text before it blue, the
 * text after it orange, the separator itself left uncoloured; a line without the separator is blue
 * throughout.
 */
#include "separatorhighlighter.h"

SeparatorHighlighter::SeparatorHighlighter(const QString &separator, QTextDocument *document)
    : QSyntaxHighlighter(document), m_separator(separator)
{
}

void SeparatorHighlighter::update_separator(const QString &separator)
{
    m_separator = separator;
    rehighlight();
}

void SeparatorHighlighter::highlightBlock(const QString &text)
{
    // An empty separator would be found at 0 and turn the whole line orange.
    if (m_separator.isEmpty())
        return;
    const int at = text.indexOf(m_separator);
    if (at < 0) {
        setFormat(0, text.size(), QColor(Qt::blue));
        return;
    }
    setFormat(0, at, QColor(Qt::blue));
    const int after = at + m_separator.size();
    setFormat(after, text.size() - after, QColor(QStringLiteral("orange")));
}
