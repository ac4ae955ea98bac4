#pragma once
// "Escolha o Tipo de Impressora": the user picks the kind of printer an order or a list goes
// to. The first item gives "MATRICIAL", the second "JATO"; Enter or Esc close it without one.
#include <QDialog>
#include <QString>

class QListWidget;
class QPushButton;

class TFormEscolheImpr : public QDialog {
    Q_OBJECT
public:
    explicit TFormEscolheImpr(QWidget *pai = nullptr);

    QListWidget *ListaTipos;
    QPushButton *BotaoOK;
    QPushButton *BotaoCancelar;

    // "MATRICIAL" or "JATO" for the highlighted item.
    QString TipoEscolhido() const;

protected:
    // Enter closes without a choice, as Esc does.
    void keyPressEvent(QKeyEvent *evento) override;
};

// Shows the dialog modal; OK writes the kind into `tipo` and answers true, cancel leaves it.
bool EscolherTipoImpressora(QString &tipo, QWidget *pai = nullptr);
