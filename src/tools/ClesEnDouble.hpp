// Keys given twice in one JSON object. QJsonDocument keeps one of the two
// values without a word, so a grid could silently lose the value meant.
#pragma once

#include <QByteArray>
#include <QStringList>

namespace amarovelis::outil {

// Each key that an object of the text gives more than once, once, in the
// order met. The text must be JSON that QJsonDocument::fromJson accepted.
QStringList ClesEnDouble(const QByteArray& json);

}  // namespace amarovelis::outil
