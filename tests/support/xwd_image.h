#pragma once

#include <QImage>
#include <QString>

// Reads an X Window Dump (XWD) file, such as the screen file Xvfb keeps with -fbdir, into an image.
// Handles TrueColor ZPixmap images of 24 or 32 bits per pixel; anything else is refused.
class XwdImage {
public:
    // Returns a null image with `error` set when the file cannot be read or is not supported.
    static QImage read(const QString& path, QString* error = nullptr);
    static QImage fromData(const QByteArray& data, QString* error = nullptr);
};
