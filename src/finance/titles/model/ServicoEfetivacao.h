#pragma once
// Settlement ("efetivação") of the open instalments of titles: documents (doc) with their
// history (docs) and links (cde), cash movements (cxmv, cxmvs) and customer credit (clicred),
// the instalments set "E" and the invoice, service invoice or CT-e stamped settled once none
// of its instalments is left open. Loadings, cashiers, the counter and the service-invoice
// settlement all end here.
//
// Each entry is one transaction (a caller's running transaction is joined): all marked
// instalments end effectivated or none. Inside it the cash box, the marked instalments, the
// invoices whose return credit is read or consumed and the customers whose credit changes are
// locked, and every check runs under the locks before the first write, so two workstations
// settling the same instalment never both succeed: the second is refused naming the
// instalment. Money is Decimal; every statement is parametrised.
//
// The caller's instalments dataset is its query over cprpg joined with cpr with a text field
// "check" ("X" marks an instalment to settle); the service reads cprpgcprempparcod,
// cprpgcprcod, cprpgcod, cprpgv, cprpgparc, cprpgtccod, cprpgbancod, cprpgag, cprpgcc,
// cprpgnumdoc, cprpgnn, cprpgdvenc, cprpgdvenco, cprpgdescv, cprpgdpag, cprpg_arq_remessa,
// cprtipo, cprdevparcod, cprrcaparcod, cprdemi, cprdocnum, cpr_cart_codigo, cpr_conta_id and
// cpr_cc_id, and never posts to it. While it works the dataset is filtered on the marks (the
// caller's own filter is dropped) and its controls disabled.
#include "finance/titles/model/ConexaoServico.h"
#include "finance/titles/model/OrigemEfetivacao.h"
#include "framework/core/Decimal.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <vector>

class TDataSet;
class TFonteDados;
class TComandoEfetivacao;
class TEscritaParcelas;

class TServicoEfetivacao {
public:
    explicit TServicoEfetivacao(TOrigemEfetivacao origem) : Origem(origem) {}
    TOrigemEfetivacao Origem;   // 0 invoice, 1 service invoice, 2 CT-e
};

class TServicoEfetivacaoComContas : public TServicoEfetivacao {
public:
    // banco: the connection of the workstation (default: the program's database).
    explicit TServicoEfetivacaoComContas(TOrigemEfetivacao origem, TBancoDados *banco = nullptr);

    int Caixa = 0;                      // cash box of the settlement
    TFonteDados *Parcelas = nullptr;    // the caller's instalments
    TFonteDados *Documentos = nullptr;  // the caller's documents (EfetivarComDocumentos)
    int Carregamento = 0;               // loading, 0 outside any loading (counter, cash-and-carry)
    QDateTime DataEfetivacao;           // server time read when the entry starts; every date written

    // One open document per marked instalment; nothing settled, no movement.
    void EfetivarSemBaixa(int caixa, int carregamento, TFonteDados *parcelas);
    // One document per marked instalment, settled and posted to the cash box as its charge type says.
    void EfetivarConformeCobranca(int caixa, int carregamento, TFonteDados *parcelas);
    // The documents typed by the user (cached-updates dataset over doc whose insert statement
    // writes the rows, with the charge type's kind in "tctdoc"), which must add up to the
    // marked instalments; each document is linked to every marked instalment.
    void EfetivarComDocumentos(int caixa, int carregamento, TFonteDados *parcelas, TFonteDados *documentos);
    // The core of the first two entries.
    void EfetivarParcelasMarcadas(int caixa, int carregamento, TFonteDados *parcelas, bool aplicarCobranca);

    // The flags of a charge type (tc) that steer settlement; a code without row has none.
    struct TTipoCobranca {
        bool baixa = false;        // tcbaidoc: documents settled at once
        bool cancela = false;      // tccancdoc: documents cancelled at once (wins over baixa)
        bool lancaCaixa = false;   // tclancx: a settled document is posted to the cash box
        QString tipoDocumento;     // tctdoc ("CH" cheque)
    };

    // One marked instalment as read from the caller's dataset (and, under the lock, from the table).
    struct TParcelaMarcada;

private:
    struct TDocumentoDigitado;

    void Iniciar(int caixa, int carregamento, TFonteDados *parcelas);
    std::vector<TParcelaMarcada> LerParcelasMarcadas(TDataSet &ds) const;
    void CarregarTiposCobranca(const QList<int> &codigos);
    const TTipoCobranca &TipoCobranca(int codigo) const;
    int TipoMovimentoEfetivacao();

    void ValidarCreditoDevolucao(const std::vector<TParcelaMarcada> &parcelas);
    void ValidarDadosCheque(TDataSet &ds, const std::vector<TParcelaMarcada> &parcelas) const;
    void TravarParcelas(std::vector<TParcelaMarcada> &parcelas);
    void CriarDocumentoParcela(TEscritaParcelas &escrita, const TParcelaMarcada &p, bool cancelar, bool baixar, bool lancar, int documento,
                               int movimento);
    QString AcrescentarMovimento(TComandoEfetivacao &c, int empresa, int documento, const QVariant &conta,
                                 const QVariant &centroCusto, const QVariant &numero, const QString &tipo, const Decimal &valor,
                                 const QDate &dataConciliacao, int movimento);
    void LancarMovimentoEfetivacao(int empresa, int documento, const QVariant &conta, const QVariant &centroCusto,
                                   const QVariant &numero, const QString &tipo, const Decimal &valor, const QDate &dataConciliacao,
                                   int movimento = 0);
    void MarcarTitulosQuitados(const std::vector<TParcelaMarcada> &parcelas);
    QList<int> NovosCodigos(const QString &sequencia, int quantidade);

    // EfetivarComDocumentos
    void ValidarTotais(const std::vector<TParcelaMarcada> &parcelas, TDataSet &documentos) const;
    void ValidarDocumentos(TDataSet &documentos) const;
    int TravarCreditoDevolucao(const TParcelaMarcada &ultima, const Decimal &soma);
    void TravarCreditoClientes(TDataSet &documentos);
    std::vector<TDocumentoDigitado> GravarDocumentos(TDataSet &documentos, const TParcelaMarcada &ultima);
    void LancarMovimentosDocumentos(int empresa, const std::vector<TDocumentoDigitado> &documentos);
    void VincularParcelasDocumentos(const std::vector<TParcelaMarcada> &parcelas, const std::vector<TDocumentoDigitado> &documentos);
    void ConsumirCreditoDevolucao(int notaFiscal, const Decimal &soma);

    TConexaoServico m_conexao;
    QHash<int, TTipoCobranca> m_tiposCobranca;
    int m_tipoMovimento = -1;   // tcxmv of "EF" (0 when there is none); -1 not read yet
};
