// The secondary windows created at start beside the design dialog and the
// About window: the four assistants. Each is a modal dialog of its own class
// with its caption, created once so that it keeps its state between showings.
#pragma once

#include <QDialog>

namespace amarovelis {

class TFenetreSecondaire : public QDialog {
    Q_OBJECT
  public:
    TFenetreSecondaire(const QString& legende, QWidget* parent);
};

class TFormAssistant : public TFenetreSecondaire {
    Q_OBJECT
  public:
    explicit TFormAssistant(QWidget* parent);
};

class TFormAssistOuiNon : public TFenetreSecondaire {
    Q_OBJECT
  public:
    explicit TFormAssistOuiNon(QWidget* parent);
};

}  // namespace amarovelis
