#pragma once
// "Incluir Notas no Conhecimento de Frete": the picker of the invoices a CT-e carries. It
// lists the recipient's invoices the CT-e's operation allows and no other CT-e carries
// (SelecionarNotasCTe), those already in the register in green; the user ticks rows (a click
// on the tick's box or cell, a double click or Space) and confirms with "&Incluir".
#include "edocs/cte/SelecaoNotasCTe.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;

class TFormCTeIncluirNF : public QDialog {
    Q_OBJECT
public:
    // cte: the CT-e being edited (0 for a new one), whose own invoices stay offered.
    TFormCTeIncluirNF(const QString &statusOperacao, const QList<int> &jaSelecionadas, int destinatario, int cte = 0, QWidget *pai = nullptr);

    QLineEdit *EditCliCod = nullptr, *EditCliDes = nullptr, *EditCliFan = nullptr;
    QLineEdit *EditNFIni = nullptr, *EditNFFim = nullptr, *EditCarCod = nullptr;
    QDateEdit *DataIni = nullptr, *DataFim = nullptr;
    QCheckBox *cbQualquerData = nullptr;
    QComboBox *cbTipoData = nullptr;
    QToolButton *bbCar = nullptr;
    QPushButton *bbSelecionar = nullptr, *bbIncluirItem = nullptr, *bbCancelar = nullptr;
    QTableWidget *DBGridNFIncluir = nullptr;

    bool Confirmado = false;
    void bbSelecionarClick();
    // Flips the tick of a row.
    void Marcar(int linha);
    // The ticked invoices, in grid order.
    QList<TNotaCTe> Selecionadas() const;

protected:
    void keyPressEvent(QKeyEvent *evento) override;

private:
    bool marcada(int linha) const;
    TFiltroNotasCTe m_filtro;
    QList<TNotaSelecaoCTe> m_notas;
};
