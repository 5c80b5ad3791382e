// Single-line editors: characters that Windows-1252 cannot store are dropped
// as they are typed or pasted, and the caller is told which.
#pragma once

#include <QValidator>
#include <functional>

namespace amarovelis {

class TValidateurCp1252 : public QValidator {
  public:
    using TSignalerRefus = std::function<void(const QString& refuses)>;

    TValidateurCp1252(TSignalerRefus signaler, QObject* parent);

    // Rewrites the text rather than answering Invalid: QLineEdit would then
    // drop a whole paste for one bad character.
    State validate(QString& texte, int& position) const override;

  private:
    TSignalerRefus signaler_;
};

}  // namespace amarovelis
