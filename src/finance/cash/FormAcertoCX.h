#pragma once
// "Acerto de Caixa" (key "formacertocx"): "&Novo" loads what the box holds up to "Data do
// Acerto" (the summary per charge type and its documents); "&Acertar" hands the marked lines to
// the destination box (AcertarCaixa), the cash line less its "Fundo Reserva".
#include "finance/cash/AcertoCaixa.h"
#include "framework/data/DataSet.h"
#include "framework/forms/FormBase.h"
#include "framework/forms/InstanciaJanela.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTableWidget;

class TFormAcertoCX;
inline TFormAcertoCX *FormAcertoCX = nullptr;

class TFormAcertoCX : public TFormBase {
    Q_OBJECT
public:
    explicit TFormAcertoCX(QWidget *pai = nullptr);

    enum { ColMarca, ColCob, ColDes, ColTipo, ColQtd, ColValor, ColGaveta, ColLiquido, NumColunas };

    bool Novo();       // "&Novo": false when refused
    bool Acertar();    // "&Acertar": true when adjusted
    void Limpar();
    bool Carregado() const { return m_carregado; }
    QList<TLinhaAcertoCaixa> Linhas() const;
    // The documents of the summary's current line.
    void MostrarDocumentosLinha(int linha);

    QLineEdit *EditCXOrig, *EditCXOrigDes, *EditCXDest, *EditCXDestDes;
    QDateEdit *DtFech, *DtConc;
    QPushButton *tbNovo, *tbGravar, *tbSair;
    QTableWidget *DBGridDoc;
    QTableView *DBGrid1;
    QLabel *PanelTotal;
    TDataSet QueryDoc;

    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;

private:
    void AtualizarTotal();
    void DefinirCarregado(bool carregado);
    QList<TLinhaAcertoCaixa> m_linhas;
    bool m_carregado = false;
    TInstanciaJanela<TFormAcertoCX> m_instancia{FormAcertoCX, this};
};
