/*
 * Carries the code as given; the bloc's handler lower-cases it.
 */
#pragma once

#include <QString>

struct SelectLanguage {
    QString code;
};
