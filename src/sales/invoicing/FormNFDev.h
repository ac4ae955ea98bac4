#pragma once
// "Devolução de Notas Fiscais p/ Fornecedor": the user chooses the supplier and the return
// operation, picks the supplier's entry invoice (the list in mode "F"), types the quantities
// to return (checked as typed against stock and what is left) and, when titles are allowed,
// the instalments, and saves. The loading, the checks and the save are the supplier-return
// service's (DevolucaoFornecedor.h); the window only shows and collects.
#include "framework/forms/FormBase.h"
#include "framework/forms/InstanciaJanela.h"
#include "sales/invoicing/DevolucaoFornecedor.h"
#include <QDateTime>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QToolButton;
class TFormNFDev;
inline TFormNFDev *FormNFDev = nullptr;

class TFormNFDev : public TFormBase {
    Q_OBJECT
public:
    static inline const QString TituloPainel = QString::fromUtf8(TServicoDevolucaoFornecedor::Titulo);

    explicit TFormNFDev(QWidget *pai = nullptr);

    QPushButton *tbNovo, *tbGravar, *tbImprimir, *tbBuscar, *tbSair, *bbLnf;
    // list buttons of the reason, the operation, the supplier and the charge type
    QToolButton *bbTDVNF = nullptr, *bbOpNF = nullptr, *bbForn = nullptr, *bbTC = nullptr;
    QLabel *EditTCDes = nullptr;   // the charge type's description
    QLineEdit *EditForn, *EditOp, *EditMotivo, *EditNFDevolNum, *EditNFDevolSerie, *EditNfnum;
    QLineEdit *EditSaida = nullptr;   // "Dt.Saída"
    QLineEdit *EditParc, *EditTCCod, *Edit17, *MkVenc;
    QLabel *LabelFornDes, *LabelOpDes, *LabelMotivoDes, *LabelTotal;
    QLabel *LabelPenalidade = nullptr;   // the reason's "Penalidade"
    QRadioButton *RadioCIF, *RadioFOB;
    QPlainTextEdit *MemoObs = nullptr;
    QTableWidget *GridItens = nullptr, *GridLotes = nullptr, *GridParcelas = nullptr;

    void Novo();
    // The list of the supplier's entry invoices; on OK the chosen one is loaded.
    void EscolherNotaDevolvida();
    // The items and batches still returnable of the entry invoice.
    void CarregarNotaDevolvida(int nfcod);
    // The instalment typed in the entry edits, added or replacing the one of its number.
    void LancarParcela();
    // The save; false (with the message shown) when refused.
    bool Gravar();
    void Imprimir();
    // "&Buscar": the company's returns to suppliers (operation types "DF" and "AR") by number;
    // the chosen one is shown read only.
    void Buscar();
    // A saved return shown: header, the items and batches returned, the instalments.
    void AbrirNota(int nfcod);
    // The list buttons (the supplier and the operation follow the refusals of leaving them).
    void ListarMotivos();
    void ListarOperacoes();
    void ListarFornecedores();
    void ListarTiposCobranca();
    // Leaving the supplier, the operation or the exit date (the refusals keep what was there).
    void SairFornecedor();
    void SairOperacao();
    void SairDataSaida();
    // The operation's instalment panel: usable only when the operation makes titles; a new
    // operation drops the instalments typed.
    void HabilitarParcelas();
    int NotaGerada() const { return m_nfcod; }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    // closing while a return is entered asks to save it first
    void FormClose(QObject *sender, TAcaoFechar &acao) override;

private:
    void celulaItemAlterada(int linha, int coluna);
    void celulaLoteAlterada(int linha, int coluna);
    void atualizarTotal();
    bool temItens() const;
    void sairMotivo();
    void atualizarEdicao();
    void LimparNota();
    QString m_fornLembrado, m_opLembrado;   // the codes accepted last
    QDateTime m_criacao;                     // the new invoice's creation moment (its issue)
    int m_notaDevolvida = 0;
    int m_nfcod = 0;
    bool m_carregando = false;
    bool m_operacaoGeraContas = false;
    TCargaDevolucaoFornecedor m_carga;
    std::vector<TParcelaDevolucaoFornecedor> m_parcelas;
    TInstanciaJanela<TFormNFDev> m_instancia{FormNFDev, this};
};
