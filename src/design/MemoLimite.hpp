// A multi-line editor for a document text of fixed capacity: it refuses the
// characters that Windows-1252 cannot store and any input beyond the capacity,
// a line break counting two since the document keeps it as CR LF.
#pragma once

#include <QPlainTextEdit>
#include <QString>

namespace amarovelis {

class TMemoLimite : public QPlainTextEdit {
    Q_OBJECT

  public:
    TMemoLimite(qsizetype limite, QWidget* parent = nullptr);

    qsizetype Limite() const { return limite_; }
    // The text as the document stores it: line breaks as CR LF.
    QString Texte() const;

  signals:
    void CaracteresRefuses(const QString& refuses);

  protected:
    void keyPressEvent(QKeyEvent* evenement) override;
    void inputMethodEvent(QInputMethodEvent* evenement) override;
    // Paste and drop: what does not fit is cut off rather than the whole
    // text refused.
    void insertFromMimeData(const QMimeData* source) override;

  private:
    // Room left once the selection, which an insertion replaces, is gone.
    qsizetype Place() const;
    // Keeps what Windows-1252 can store and what fits, reporting refusals.
    QString Admettre(QString texte);

    qsizetype limite_;
};

}  // namespace amarovelis
