#pragma once

#include <QImage>
#include <QString>

// The picture at a file or resource path, loaded once for the whole program: every image
// control showing it, on every page and in every report, draws the very same QImage, which
// lets a PDF embed it once. A picture that cannot be read is a null image, which draws nothing.
QImage sharedImage(const QString& path);
