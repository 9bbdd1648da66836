#pragma once

#include <QString>

// Largest user icon file accepted, in bytes (10000, not 10240).
constexpr qint64 icon_file_size_max = 10000;

// True when the icon file is at most icon_file_size_max bytes and, when its header tells its
// size, at most icon_pixel_limit pixels (readlimits.h); otherwise, or when its size cannot be
// read, false and, with `message`, the user is told why.
bool get_image_dimensions(const QString &icon_path, bool message = true);
