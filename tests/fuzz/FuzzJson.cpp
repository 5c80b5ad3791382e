// libFuzzer target: the bytes are the JSON file of "create". Whatever they
// hold, the reader ends with a document or with its reasons, every message is
// valid UTF-8, and a document it accepts keeps every invariant and converts
// to JSON and back to itself; the finder of keys given twice reports none
// in a text that has none.
#include <QByteArray>
#include <QByteArrayView>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSet>
#include <QStringList>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Bornes.hpp"
#include "ClesEnDouble.hpp"
#include "ConversionJson.hpp"
#include "EnregGrille.hpp"
#include "Exercice.hpp"

namespace {

[[noreturn]] void Echouer(const std::string& quoi) {
    std::fprintf(stderr, "%s\n", quoi.c_str());
    std::abort();
}

void VerifierAvis(const amarovelis::outil::TConversion& conversion) {
    for (const auto& avis : conversion.Avis) {
        const QByteArray utf8 = avis.Texte.toUtf8();
        if (!QByteArrayView(utf8).isValidUtf8() || utf8.size() > 2000) {
            Echouer("message illisible : " + utf8.left(200).toStdString());
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    using namespace amarovelis;
    if (taille > outil::kTailleJsonMaximum) {
        return 0;
    }
    const QByteArray texte(reinterpret_cast<const char*>(donnees), static_cast<qsizetype>(taille));
    QJsonParseError analyse{};
    const QJsonDocument json = QJsonDocument::fromJson(texte, &analyse);
    if (analyse.error != QJsonParseError::NoError || !json.isObject()) {
        return 0;
    }
    const QStringList doubles = outil::ClesEnDouble(texte);
    const outil::TConversion conversion = outil::JsonVersDocument(json.object());
    VerifierAvis(conversion);
    if (!conversion.Document) {
        return 0;
    }
    if (const auto echec = essais::VerifierDocument(*conversion.Document)) {
        Echouer(*echec);
    }
    const outil::TConversion retour =
        outil::JsonVersDocument(outil::DocumentVersJson(*conversion.Document));
    if (!retour.Document || EncoderEnreg(*retour.Document) != EncoderEnreg(*conversion.Document)) {
        Echouer("la grille relue de son JSON diffère");
    }
    // Qt's own writing of the document has no key twice: nothing to report
    // there; and each key reported is reported once.
    if (!outil::ClesEnDouble(json.toJson(QJsonDocument::Compact)).isEmpty()) {
        Echouer("clé en double dans un texte qui n'en a pas");
    }
    if (QSet<QString>(doubles.begin(), doubles.end()).size() != doubles.size()) {
        Echouer("clé en double signalée deux fois");
    }
    return 0;
}
