/*
 * Filters and measures text for the design dialog's editors. A memo drops the refused characters
 * first, then cuts what remains to the room left. Measuring and cutting both rely on EstSaut, so
 * they must go on charging a break the same two characters.
 */
#include "FiltreCp1252.hpp"

#include <QChar>
#include <QList>

#include "Cp1252.hpp"

namespace amarovelis {

namespace {

bool EstSaut(QChar c) {
    return c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

}  // namespace

QString GarderCp1252(const QString& texte, qsizetype* position) {
    QString gardes;
    gardes.reserve(texte.size());
    // Without a position the cursor is 0, so no removal counts as before it.
    const qsizetype curseur = position ? *position : 0;
    qsizetype retiresAvant = 0;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte.at(i);
        // Every Windows-1252 character is one UTF-16 unit, so a surrogate,
        // paired or not, never fits.
        if (!c.isSurrogate() && CodeVersCp1252(c.unicode())) {
            gardes += c;
        } else if (i < curseur) {
            ++retiresAvant;
        }
    }
    if (position) {
        *position -= retiresAvant;
    }
    return gardes;
}

qsizetype LongueurStockee(QStringView texte) {
    qsizetype longueur = 0;
    for (const QChar c : texte) {
        longueur += EstSaut(c) ? 2 : 1;
    }
    return longueur;
}

// With place 3, "ab" and a break then "c" gives "ab": the break would bring the total to 4. A
// place of zero or less gives an empty text.
QString CouperALaPlace(const QString& texte, qsizetype place) {
    qsizetype utilise = 0;
    qsizetype n = 0;
    for (; n < texte.size(); ++n) {
        const qsizetype cout = EstSaut(texte.at(n)) ? 2 : 1;
        if (utilise + cout > place) {
            break;
        }
        utilise += cout;
    }
    return texte.left(n);
}

// An empty text is blank; a no-break space, code 160, is not.
bool EstBlanc(QStringView texte) {
    for (const QChar c : texte) {
        if (c.unicode() > 32) {
            return false;
        }
    }
    return true;
}

QString MessageRefus(const QString& refuses) {
    // Counted in code points, so one character stored as a surrogate pair still gets the singular
    // message.
    const bool plusieurs = refuses.toUcs4().size() > 1;
    return plusieurs
               ? QStringLiteral(
                     "« %1 » refusés : un fichier grille ne peut pas contenir ces caractères.")
                     .arg(refuses)
               : QStringLiteral(
                     "« %1 » refusé : un fichier grille ne peut pas contenir ce caractère.")
                     .arg(refuses);
}

}  // namespace amarovelis
