/*
 * Cleans an edit's text in place, keeps the cursor matched to it, and passes the dropped
 * characters to the callback if one was given; the answer is Acceptable either way.
 */
#include "ValidateurCp1252.hpp"

#include <QString>
#include <utility>

#include "FiltreCp1252.hpp"
#include "Textes.hpp"

namespace amarovelis {

TValidateurCp1252::TValidateurCp1252(TSignalerRefus signaler, QObject* parent)
    : QValidator(parent), signaler_(std::move(signaler)) {}

QValidator::State TValidateurCp1252::validate(QString& texte, int& position) const {
    // Collected before the rewrite, which removes them from the text.
    const QString refuses = CaracteresHorsCp1252(texte);
    if (!refuses.isEmpty()) {
        qsizetype curseur = position;
        texte = GarderCp1252(texte, &curseur);
        position = static_cast<int>(curseur);
        if (signaler_) {
            signaler_(refuses);
        }
    }
    return Acceptable;
}

}  // namespace amarovelis
