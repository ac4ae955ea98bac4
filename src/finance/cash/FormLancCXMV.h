#pragma once
// "Manutenção de Lançamentos no Caixa": one manual cash movement at a time, created, changed
// or reversed. The rules live in TLancamentoCaixa; reversing goes through the exclusion
// dialog under the key "formlanccx" (reasons of kind "L", the movement reversal service).
#include "finance/cash/LancamentoCaixa.h"
#include "framework/forms/FormBase.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

class TFormLancCXMV : public TFormBase {
    Q_OBJECT
public:
    explicit TFormLancCXMV(QWidget *pai = nullptr);

    enum class Estado { Consulta, Inclusao, Edicao };

    QLabel *lbCodigo;
    QLineEdit *EditCxCod, *EditCxDes, *EditValor, *EditLanc, *EditTcxmvCod, *EditTcxmvDes, *EditDoc, *EditContaCod, *EditContaDes,
        *EditCcCod, *EditCcDes, *EditParCod, *EditParDes;
    QToolButton *bbCaixa, *bbTcxmv, *bbConta, *bbCc, *bbPar;
    QDateEdit *DTPConc;
    QPlainTextEdit *MemoObs;
    QPushButton *bbNovo, *bbAlterar, *bbGravar, *bbEstornar, *bbBuscar, *bbSair;

    Estado EstadoAtual() const { return m_estado; }
    int Codigo() const { return m_codigo; }

    // Shows the movement of the company (browse state).
    void AbrirMovimento(int empresa, int codigo);
    void Novo();
    // "&Alterar": the refusal as a warning (false), else edit state.
    bool Alterar();
    // "&Gravar": false when refused (shown as a warning; the typing stays).
    bool Gravar();
    // "&Estornar": closing check, the transfer question, the exclusion dialog.
    void Estornar();
    void Buscar();
    // The entry as typed.
    TLancamentoManual Lancamento() const;

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void AtualizarControles();
    void Limpar();

    Estado m_estado = Estado::Consulta;
    int m_empresa = 0, m_codigo = 0;
    QString m_filtroConta;   // narrows the account list to the stored movement's direction
    bool m_selecionaCaixa = false;
    bool m_incluir = false, m_alterar = false, m_excluir = false;
};
