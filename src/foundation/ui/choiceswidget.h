#pragma once

#include <QDialog>
#include <QPair>
#include <QStringList>
#include <QVector>

#include <memory>

namespace Ui {
class Choices;
}

class QStandardItemModel;

// A modal list of the keys of a table, of which the user picks exactly one. The key and the
// values stored under it go back through save_modif_choice; a dialog closed without a choice
// sends the empty text and an empty list. Exactly one answer per showing.
class ChoicesWidget : public QDialog
{
    Q_OBJECT

public:
    // Keys in the order offered, each with the caller's values, sent back unchanged.
    using ChoiceTable = QVector<QPair<QString, QStringList>>;

    explicit ChoicesWidget(QWidget *parent = nullptr);
    ~ChoicesWidget() override;

    // Offers the keys (empty keys left out) under `title`, the first one selected, and returns
    // when the dialog has closed.
    void choice_show(const ChoiceTable &choice_dict, const QString &title);

public slots:
    // Sends the selected key and its values, then closes.
    void choices_save();
    // The form in the current interface language; the main window connects its language change.
    void retranslate();

signals:
    void save_modif_choice(const QString &key, const QStringList &values);

protected:
    void done(int result) override;

private:
    std::unique_ptr<Ui::Choices> m_ui;
    QStandardItemModel *m_choices_model;
    ChoiceTable m_choice_dict;
    bool m_save_ok = false;
};
