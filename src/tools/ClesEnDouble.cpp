#include "ClesEnDouble.hpp"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QString>
#include <vector>

namespace amarovelis::outil {

namespace {

struct TNiveau {
    bool Objet = false;
    bool AttendCle = false;  // the next string of an object is a key
    QSet<QString> Cles;
};

// The string's value, escapes decoded: "titre" and "\u0074itre" are one key.
QString Decoder(const QByteArray& chaine) {
    return QJsonDocument::fromJson('[' + chaine + ']').array().at(0).toString();
}

// The index of the closing quote of the string opened at debut.
qsizetype FinChaine(const QByteArray& json, qsizetype debut) {
    qsizetype k = debut + 1;
    while (k < json.size() && json[k] != '"') {
        k += json[k] == '\\' ? 2 : 1;
    }
    return k;
}

}  // namespace

QStringList ClesEnDouble(const QByteArray& json) {
    QStringList doubles;
    QSet<QString> signalees;
    std::vector<TNiveau> pile;
    for (qsizetype k = 0; k < json.size(); ++k) {
        const char c = json[k];
        if (c == '{' || c == '[') {
            pile.push_back({c == '{', c == '{', {}});
        } else if ((c == '}' || c == ']') && !pile.empty()) {
            pile.pop_back();
        } else if (c == ',' && !pile.empty()) {
            pile.back().AttendCle = pile.back().Objet;
        } else if (c == '"') {
            const qsizetype fin = FinChaine(json, k);
            if (!pile.empty() && pile.back().AttendCle) {
                pile.back().AttendCle = false;
                const QString cle = Decoder(json.mid(k, fin - k + 1));
                if (pile.back().Cles.contains(cle) && !signalees.contains(cle)) {
                    signalees.insert(cle);
                    doubles << cle;
                }
                pile.back().Cles.insert(cle);
            }
            k = fin;
        }
    }
    return doubles;
}

}  // namespace amarovelis::outil
