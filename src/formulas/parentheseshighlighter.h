#pragma once

#include <QSyntaxHighlighter>
#include <QTextCharFormat>

class QTextDocument;

// Draws each pair of brackets of a formula bold, in a colour of its own. Pairs are found within
// one paragraph: brackets on different lines never pair.
class ParenthesesHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    // Installs itself on the document, which owns it from then on.
    ParenthesesHighlighter(QTextDocument *document, int point_size);

    // The colour of the k-th pair of a paragraph (k from 1), in closing order.
    static QColor pair_color(int pair);

protected:
    void highlightBlock(const QString &text) override;

private:
    QTextCharFormat m_format;
};
