#pragma once
// "Cancelamento de Nota Fiscal": the user picks an outgoing invoice of the company ("&Novo"),
// types the reason and cancels it ("&Cancelar Nota") through the cancellation manager of its
// kind; afterwards the order may be made available again and the voucher printed.
#include "framework/forms/FormBase.h"

#include <memory>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class TDataSet;
class TFonteDados;

class TFormCancNF : public TFormBase {
    Q_OBJECT
public:
    static inline const QString TituloPainel = QStringLiteral("Cancelamento de Nota fiscal [v20.10.01.01]");

    explicit TFormCancNF(QWidget *pai = nullptr);
    ~TFormCancNF() override;

    QPushButton *tbNovo, *tbCancelar, *tbImprimir, *tbSair;
    QLineEdit *EditCod, *EditNum, *EditSerie, *EditPar, *EditCliDes, *EditDtEmi, *EditOp, *EditOpNFDes, *EditVlPro, *EditVl;
    QPlainTextEdit *MemoObs = nullptr;
    QTableView *GridItens = nullptr, *GridLotes = nullptr;
    QWidget *GrupoLotes = nullptr;   // "Lotes usados": the current item's batches, hidden when it has none
    TDataSet &QueryNF() { return *m_nf; }
    TDataSet &QueryNFI() { return *m_nfi; }
    TDataSet &QueryNFILote() { return *m_lotes; }

    // "&Novo": the search of the company's invoices that may be cancelled.
    void Novo();
    // What a choice in the search does: the invoice loaded, the reason cleared.
    void CarregarNota(int nfcod);
    // "&Cancelar Nota".
    void CancelarNota();
    // "&Imprimir": the voucher of the invoice on screen.
    void ImprimirComprovante();
    bool Idle() const { return m_idle; }

    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;
    void FormClose(QObject *sender, TAcaoFechar &acao) override;

private:
    void filtrarLotes();
    void atualizarBotoes(bool idle);
    void mostrarNota();
    void limpar();
    std::unique_ptr<TDataSet> m_nf, m_nfi, m_lotes;
    TFonteDados *m_fonteNF = nullptr;
    bool m_idle = true;
};
