/*
 * Builds small modal dialogs that hold only a caption and a Close button; the base constructor
 * does all the work, and each derived class passes it a caption.
 */
#include "FenetresSecondaires.hpp"

#include <QDialogButtonBox>
#include <QVBoxLayout>

namespace amarovelis {

TFenetreSecondaire::TFenetreSecondaire(const QString& legende, QWidget* parent) : QDialog(parent) {
    setWindowTitle(legende);
    setModal(true);
    auto* boutons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button has the reject role, so its click arrives as rejected; without this
    // connection it would not close the dialog.
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* disposition = new QVBoxLayout(this);
    disposition->addStretch();
    disposition->addWidget(boutons);
    setFixedSize(360, 120);
}

TFormAssistant::TFormAssistant(QWidget* parent)
    : TFenetreSecondaire(QStringLiteral("Assistant pour indices chronologiques"), parent) {}

TFormAssistOuiNon::TFormAssistOuiNon(QWidget* parent)
    : TFenetreSecondaire(QStringLiteral("Assistant Vrai - Faux - Plus petit - Plus Grand"),
                         parent) {}

}  // namespace amarovelis
