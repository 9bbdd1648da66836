#pragma once

#include <QString>
#include <QWidget>

#include <memory>

class TarveloDatas;

namespace Ui {
class KtlgLight;
}

// The quick window of the assigned library: three one-click writes and the way to the full
// editor.
class KtlgLightWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KtlgLightWidget(TarveloDatas *tarvelo_datas, QWidget *parent = nullptr);
    ~KtlgLightWidget() override;

    void retranslate();
    // The favourite import: a CatalogData file, else a message.
    void favorite_clicked();

    std::unique_ptr<Ui::KtlgLight> ui;
    QString file_path;

signals:
    void more_options();
    void default_clicked();
    void current_clicked();
    void favorite_changed(const QString &file_path);

private:
    TarveloDatas *tarvelo_datas;
};
