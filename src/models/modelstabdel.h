#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class ModelsTabDel;
}

// The small popup that asks before a tab is deleted. Its delete button (or Enter) closes it and
// emits validation_supprimer with the index it was asked for; cancel or Escape only close it.
class ModelsTabDel : public QWidget
{
    Q_OBJECT

public:
    explicit ModelsTabDel(QWidget *parent = nullptr);
    ~ModelsTabDel() override;

    void del_ask_show(int tab_index);
    int tab_index() const { return m_tab_index; }
    void retranslate();

    void validate();
    void cancel();

signals:
    void validation_supprimer(int tab_index);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    std::unique_ptr<Ui::ModelsTabDel> ui;
    int m_tab_index = -1;
};
