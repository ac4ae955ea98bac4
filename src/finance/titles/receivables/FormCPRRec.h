#pragma once
// "Contas a Receber": the register of receivable titles typed by hand. A new title is typed
// with its header (company, partner, account, cost centre, hidden portfolio, representative),
// its instalments (typed one by one in the instalment panel or generated from a count) and its
// apportionment over cost centres, and saved by TGravacaoTituloReceber; a saved title is shown
// by its code, deleted (ExcluirTituloReceber), printed, handed to the renegotiation window to
// be changed and to the settlement window to be settled. Esc and closing while a title is typed
// ask before anything typed is lost.
#include "finance/titles/receivables/TituloReceber.h"
#include "framework/forms/FormBase.h"
#include "framework/forms/InstanciaJanela.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QToolButton;
class QWidget;
class TFrameFormCPRPagResumo;
struct TDivisaoParcelas;

class TFormCPRRec;
inline TFormCPRRec *FormCPRRec = nullptr;

class TFormCPRRec : public TFormBase {
    Q_OBJECT
public:
    explicit TFormCPRRec(QWidget *pai = nullptr);
    // F1 and "A&juda": the receivables registers' help topic
    int topicoAjudaJanela() const override { return 98; }

    QLabel *PanelCodigo;
    QPushButton *tbNovo, *tbGravar, *tbAlterar, *tbExcluir, *tbBaixar, *ToolButton3, *tbImprimir, *tbSair;
    QTabWidget *PageControl1, *PageControl2;
    QLineEdit *EditCodigo;
    QLineEdit *DBEditEmpCod, *EditEmpDes, *DBEditParCod, *EditParDes, *EditParFan, *DBEditContaCod, *EditContaDes, *DBEditCCCod, *EditCCDes,
        *DBEditCartCod, *EditCartDes, *DBEditCPRRcaCod, *EditCPRRCADes;
    QToolButton *bbEmp, *bbPar, *bbConta, *bbCC, *bbCart, *bbCPRRCA, *bbTC;
    QWidget *PanelRCA;
    QLineEdit *DBEdit7, *DBEdit8, *EditQtdePar, *DBEdit10, *DBEdit4, *DBEdit9, *DBEdit5, *DBEdit11;
    QDateEdit *DBEdit6;
    // instalment panel
    QWidget *Panel1;
    QLineEdit *EditParcela, *Edit2, *EditTCCod, *EditTCDes;
    QDateEdit *MEditVenc, *MkEditComp;
    QPushButton *bbIncluirParcela;
    QTableWidget *DBGridCP;   // Status, Parc, Valor, ID.Cobrança, Cobrança, Dt.Venc, Dt.Competência
    // apportionment
    QTableWidget *DBGrid1;    // C.Custo, Descrição, Percentual, Valor
    QPushButton *bbNovoRateio;
    QLabel *LblRateio, *LblValor;
    TFrameFormCPRPagResumo *FrameFormCPRRecResumo1;   // "Resumo de Títulos"

    enum { ColStatus, ColParc, ColValor, ColCobCod, ColCobDes, ColVenc, ColComp };
    enum { RatCC, RatDes, RatPerc, RatValor };

    int Titulo() const { return m_titulo; }
    int Empresa() const { return m_empresa; }
    int Parceiro() const;
    bool Inserindo() const { return m_inserindo; }
    // A title being typed (new, or a saved one being changed).
    bool EmEdicao() const { return m_inserindo || m_editando; }
    const QList<TParcelaTitulo> &Parcelas() const { return m_parcelas; }

    void Novo();
    // Enter in the instalment count: the split dialog, then AplicarDivisao.
    void GerarParcelas();
    // The instalments of the count for the dialog's answers (none for a count of 0 or less).
    void AplicarDivisao(const TDivisaoParcelas &divisao);
    // Enter in the competence: the panel's instalment added (or changed); false when refused.
    bool IncluirParcela();
    // Leaving the instalment number: an existing one asks what to do with it.
    void SairParcela();
    virtual bool Gravar();
    // The title of the company (0: the logged one).
    void Carregar(int titulo, int empresa = 0);
    // "Buscar": the search dialog; the chosen row's title is loaded.
    void Buscar();
    void Excluir();
    virtual void Alterar();
    void Baixar();
    void Imprimir();
    // Esc while typing: "Deseja realmente cancelar a alteração ..."; Yes drops what was typed.
    bool CancelarEdicao();
    TTituloReceber TituloDigitado() const;
    void AtualizarTotaisRateio();
    // The instalment panel emptied (due and competence dates today).
    void LimparPainel();

protected:
    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;
    void FormClose(QObject *sender, TAcaoFechar &acao) override;
    // The right the title being typed needs: here always a new one.
    virtual TDireito DireitoEdicao() const { return TDireito::Incluir; }
    void DefinirInsercao(bool inserindo);
    void DefinirEdicao(bool editando, bool inserindo);
    void MostrarParcelas();
    int m_titulo = 0;
    int m_empresa = 0;
    int m_notaOrigem = 0;   // cprnfcod
    bool m_inserindo = false;
    bool m_aguardarGravacao = false;   // "Processando Dados" while a save writes
    bool m_editando = false;
    QList<TParcelaTitulo> m_parcelas;

private:
    void DescreverCentroRateio(int linha);
    QString m_parcelaAoEntrar;
    bool m_rateioEditando = false;
    TInstanciaJanela<TFormCPRRec> m_instancia{FormCPRRec, this};
};
