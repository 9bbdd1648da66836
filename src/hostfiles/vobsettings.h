#pragma once

#include <QString>

// The VOB editor's window state, read from the group `vob_setting` with each value checked.
struct VobSettings
{
    bool ismaximized_on = false;
    int width = 400;
    int height = 500;
    int splitter = 75;
    QString save;
    int order = 0;
    int order_col = 0;
    int filter = 0;

    static VobSettings read();
    // Writes the group; `save` only when not empty.
    bool write() const;

    // The left pane's share in percent, 75 when it cannot be told.
    static int splitter_share(int left, int right);
    // The left pane's width for a total width and a share, halves to the even neighbour.
    static int splitter_left(int total, int ratio);
};
