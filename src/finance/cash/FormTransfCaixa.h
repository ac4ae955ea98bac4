#pragma once
// "Transferência entre Caixas" (key "formtransf"): an amount moved from one cash box to
// another as a linked "TR" pair (TransferirEntreCaixas), by an own cheque on the origin when
// the charge type is a cheque type. "&Novo" starts a transfer, "&Gravar" writes it and goes
// back to idle; a refusal focuses its control and keeps everything typed.
#include "framework/forms/FormBase.h"
#include "framework/forms/InstanciaJanela.h"

class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
struct TDadosTransferencia;

class TFormTransfCaixa;
inline TFormTransfCaixa *FormTransfCaixa = nullptr;

class TFormTransfCaixa : public TFormBase {
    Q_OBJECT
public:
    explicit TFormTransfCaixa(QWidget *pai = nullptr);

    void Novo();
    bool Gravar();   // true when written
    bool Editando() const { return m_editando; }

    QPushButton *tbNovo, *tbGravar, *tbAjuda, *tbSair;
    // the lists of the origin, the debit account, the charge type, the destination and the
    // credit account
    QToolButton *bbCxOrigem, *bbContaDeb, *bbTC, *bbCxDestino, *bbContaCred;
    QLineEdit *EditCxOrigem, *EditCxOrigemDes, *EditContaDeb, *EditContaDebDes, *EditTC, *EditTCDes, *EditObsDeb;
    QLineEdit *EditNumCheque, *EditAgencia, *EditCC, *EditEmitente;
    QLineEdit *EditCxDestino, *EditCxDestinoDes, *EditContaCred, *EditContaCredDes, *EditObsCred, *EditValor;
    QDateEdit *DtConcDeb, *DtConcCred;
    QGroupBox *GroupCheque;

    int topicoAjudaJanela() const override { return 63; }
    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;
    void FormClose(QObject *sender, TAcaoFechar &acao) override;

private:
    void DefinirEstado(bool editando);
    void AtualizarCheque();
    void PreencherObservacoes();
    void ListarCaixaDestino();
    TDadosTransferencia Dados() const;
    bool m_editando = false;
    TInstanciaJanela<TFormTransfCaixa> m_instancia{FormTransfCaixa, this};
};
