// What the design dialog's editors let in: only characters that a grid file
// can hold, counted the way the document stores them.
#pragma once

#include <QString>
#include <QStringView>

namespace amarovelis {

// The text without the characters that Windows-1252 cannot store (lone
// surrogates included). When position is given, it is a cursor in texte and
// is moved back over the characters removed before it.
QString GarderCp1252(const QString& texte, qsizetype* position = nullptr);

// The length of a memo text once stored: the document keeps a line break as
// CR LF, so each break ('\n', U+2028, U+2029) counts two.
qsizetype LongueurStockee(QStringView texte);

// The longest head of texte whose stored length is at most place. A break is
// never split: when only one character is left, it does not fit.
QString CouperALaPlace(const QString& texte, qsizetype place);

// True when the text holds only blanks and control characters, the way names
// are judged empty.
bool EstBlanc(QStringView texte);

// The short explanation shown when characters are refused.
QString MessageRefus(const QString& refuses);

}  // namespace amarovelis
