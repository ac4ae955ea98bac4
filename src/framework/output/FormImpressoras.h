#pragma once
// "Imprimir": where a text-mode print goes (a registered printer, a queue of this machine or
// a file) and how many copies.
#include "framework/output/ListaImpressoras.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <QVariant>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

class TFormImpressoras : public QDialog {
    Q_OBJECT
public:
    // impressoras: the entries of ComboBox1, in order (ListarImpressoras() by default).
    explicit TFormImpressoras(QWidget *pai = nullptr);
    TFormImpressoras(const QList<TImpressoraTexto> &impressoras, QWidget *pai = nullptr);

    QComboBox *ComboBox1;
    QLabel *LabelPorta;
    QStringList ListPorta;       // the port of each entry of ComboBox1, at the same index
    QSpinBox *SpinEdit1;
    QPushButton *BotaoPropriedades;
    QCheckBox *CheckArq;
    QLabel *PanelMensagem;
    QPushButton *BotaoOK;
    QPushButton *BotaoCancelar;

    void definirMensagem(const QString &mensagem);

private:
    void escolherImpressora(int indice);
    void abrirPropriedades();
    void confirmar();
};

// Shows the chooser with the message. Cancelled: an invalid QVariant. OK: the list
// [port, 0, 0, copies] (port a text, PortaArquivo for a file; copies an int).
QVariant SelecionarImpressora(const QString &ignorado = QString(), const QString &mensagem = QString());
// The port chosen, "" when cancelled.
QString EscolherImpressora();
