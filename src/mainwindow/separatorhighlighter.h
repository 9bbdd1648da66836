#pragma once

#include <QSyntaxHighlighter>

// Colours the lines of the multiple-add list: the title blue, the description orange.
class SeparatorHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    SeparatorHighlighter(const QString &separator, QTextDocument *document);

    void update_separator(const QString &separator);

protected:
    void highlightBlock(const QString &text) override;

private:
    QString m_separator;
};
