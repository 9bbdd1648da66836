#pragma once

#include <QSize>
#include <QString>
#include <QStringView>

// The four icon sizes of the action bar; "2" is the form's own.
struct ActionbarSize
{
    QStringView preset;
    QSize icon;
    int button_min_width;
    int title_height;
    int title_width;
    QSize drop_down_icon;
};

inline constexpr ActionbarSize actionbar_sizes[] = {
    {u"1", {20, 20}, 33, 13, 66, {13, 13}},
    {u"2", {24, 24}, 40, 16, 80, {16, 16}},
    {u"3", {28, 28}, 47, 19, 94, {19, 19}},
    {u"4", {32, 32}, 54, 22, 108, {21, 21}},
};

// The values of a preset; any other text gives those of "2".
const ActionbarSize &actionbar_size_for(const QString &preset);
