#pragma once
// The entry of one supplier invoice against one approved purchase order ("Entrada de
// Mercadoria" of the order), without windows. It works on the invoice tables through their
// older names, keyed by number, series, supplier and company: the header (nf), the items
// (nfi, built from the order by CalcularNota), the instalments (nfpg), the other documents
// (nfod), the lot lines (nfilote) and the lots (lote). Everything stays in memory until the
// posting (TServicoGravacaoEntradaPedido) writes it in one transaction.
#include "framework/business/OperacaoFiscal.h"
#include "framework/core/Decimal.h"
#include "purchasing/entry/GravacaoEntrada.h"
#include "purchasing/entry/LancamentoEntrada.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>
#include <optional>

// One row of a table by column name (older names), as read or as it will be written.
using TLinhaNF = QMap<QString, QVariant>;

Decimal DecimalLinha(const TLinhaNF &l, const char *coluna);
int InteiroLinha(const TLinhaNF &l, const char *coluna);
QString TextoLinha(const TLinhaNF &l, const char *coluna);

// A row of the order's items with its description ("Itens do Pedido").
struct TItemPedidoEntrada {
    TLinhaNF Linha;   // every pci column
    QString ProDes, ProRef;
    int produto() const { return InteiroLinha(Linha, "pciprocod"); }
    int embalagem() const { return InteiroLinha(Linha, "pciuvessegcod"); }
    Decimal qtde() const { return DecimalLinha(Linha, "pciqtde"); }
    Decimal qtdeEntrada() const { return DecimalLinha(Linha, "pciqtdeent"); }
};

struct TParcelaNFPg {
    int Cod = 0;
    int Cobranca = 0;
    QString CobrancaDes;
    Decimal Valor;
    QDate Vencimento;
};

// A lot line of an item (nfilote, older names).
struct TLinhaLoteNF {
    int Produto = 0, Embalagem = 0, Mult = 1;
    int Id = 0;   // ltid; 0 while the lot is registered in this invoice only
    QString Numero;
    int Qtde = 0;
    QString Classificacao;
    QDate Validade;
};

// A row of the account and cost-centre split of the invoice's payable (rateio_conta): Id and
// Titulo stay 0 until the posting gives it its number and the payable's code.
struct TRateioContaNF {
    int Id = 0;
    int Titulo = 0;
    int Conta = 0, CentroCusto = 0;
    Decimal Percentual;
};

// A lot the invoice uses, known or registered here (Id 0).
struct TLoteNF {
    int Id = 0;
    QString Numero;
    int Produto = 0, Empresa = 0;
    Decimal Estoque, QtdeEntrada;
    QString Classificacao;
    QDate Validade;
};

class TEntradaPedidoCompra {
public:
    enum class TEstado { Consulta, Insercao, Edicao };
    static inline const QString Titulo = QStringLiteral("ENTRADA DE MERCADORIA [v26.06.03.01]");

    TEntradaPedidoCompra(int empresa, int funcionario);

    TEstado Estado = TEstado::Consulta;
    TLinhaNF NF;                           // the header
    QList<TLinhaNF> Itens;                 // the invoice items
    QList<TParcelaNFPg> Parcelas;
    QList<TLinhaNF> Despesas;              // other documents (nfod)
    QList<TRateioContaNF> Rateio;          // the split of the invoice's payable
    QList<TLinhaLoteNF> LinhasLote;
    QList<TLoteNF> Lotes;
    QList<TItemPedidoEntrada> ItensPedido;
    TLinhaNF Pedido;                       // the pc row
    QString PedidoCNPJ, PedidoFornecedor, OperacaoDes;
    RegistroOperacaoFiscal Operacao;
    bool ControlaLote = false;
    QString Observacao, ObservacaoCarregada;
    QString HTMLImportacao;                // the XML confrontation report
    QList<TXMLNFeEntrada> XMLs;            // the supplier's file, archived after the posting
    QString Modelo = QStringLiteral("55 - NFe");
    bool CalcularHabilitado = false, GravarHabilitado = false;
    TPerguntaEntrada Perguntar;            // default: No
    TAvisoEntrada Informar;                // default: nothing shown

    int empresa() const { return m_empresa; }
    int funcionario() const { return m_funcionario; }
    bool editando() const { return Estado != TEstado::Consulta; }
    bool inserindo() const { return Estado == TEstado::Insercao; }
    int pedido() const { return InteiroLinha(Pedido, "pccod"); }
    int numero() const { return InteiroLinha(NF, "nfnum"); }
    QString serie() const { return TextoLinha(NF, "nfserie").trimmed(); }
    int parceiro() const { return InteiroLinha(NF, "nfparcod"); }
    bool temNota() const { return !NF.isEmpty(); }

    // --- the order list, a new invoice, an invoice found ----------------------------------
    // the 200 newest "AA" orders of the logged company whose supplier's name matches :0
    static QString SQLPedidosAbertos();
    // the entries against an order of the logged company, by number :0
    static QString SQLNotasEntrada();
    void Novo(int pedido);                 // a new invoice from the order
    void Cancelar();
    bool Carregar(int numero, const QString &serie, int parceiro);
    void CarregarPedido(int pedido);       // the order and its items
    void AtualizarOperacaoNota();
    QString DescricaoProduto(int produto, int embalagem, QString *referencia = nullptr) const;

    // --- header rules ---------------------------------------------------------------------
    bool VerificarNotaDuplicada(bool abortar) const;
    void CalcularDiasProrrogacao();
    QString ConferirDataEmissao() const;   // the warning, "" when none
    QStringList ConferirDataSaida() const;
    QString ConferirDataLancamento() const;
    QString ConferirTipoFrete(const QString &novo, const QString &anterior) const;
    void SairDesconto();
    // an "AJ" adjustment: series "AJ", today's dates, products and invoice total the sum of the
    // items' totals, every tax and expense 0 (run by the save before its checks)
    void CalcularTotaisAjuste();
    bool ehAjuste() const { return Operacao.tipoOperacao.trimmed() == QLatin1String("AJ"); }
    void DefinirCampo(const QString &coluna, const QVariant &valor) { NF[coluna] = valor; }

    // --- order items ----------------------------------------------------------------------
    // the arriving quantity of an order row; refused above the ordered one (nothing changes);
    // "Calcular Nota" on, "&Gravar" off
    void DefinirQtdeEntrada(int linha, const Decimal &qtde);
    void CalcularNota();

    // --- instalments ----------------------------------------------------------------------
    bool ValidarParcela(TParcelaDigitada &p, QString &caixa);
    void GravarParcela(const TParcelaDigitada &p);
    void ExcluirParcela(int cod);
    void RenumerarParcelas();

    // --- lots of the current item ---------------------------------------------------------
    // true: a lot line can be made now; false: a new lot was started (NovoLote) and waits
    // for its number, classification and validity
    bool ValidarLoteDigitado(int item, const QString &numero, const QString &qtde);
    void IncluirLoteItem(int item, const QString &numero, const QString &qtde);
    std::optional<TLoteNF> NovoLote;       // the lot being registered
    void GravarLote(int item, const QString &numero, const QString &classificacao, const QDate &validade, const QString &qtde);
    void CancelarLote() { NovoLote.reset(); LotePendente = false; }
    // Leaving the group "Dados do lote" while a lot is registered or edited: a new lot cannot
    // be left until saved or cancelled, a lot being edited can be left once. "" lets the focus
    // go; otherwise the warning.
    QString SairDadosLote(bool editandoLote);
    bool LotePendente = false;
    // another document of this company already stored under that issuer, number and series
    bool DespesaJaLancada(const QString &numero, const QString &serie, const QString &fornecedor) const;
    // the document (issuer, number, series) among the invoice's; -1 when not there
    int IndiceDespesa(const QString &fornecedor, const QString &numero, const QString &serie) const;
    // changes a lot registered here: every line of it takes the new number and data
    void EditarLote(int produto, const QString &numeroAnterior, const QString &numero, const QString &classificacao, const QDate &validade);
    void ExcluirLinhaLote(int produto, int embalagem, const QString &numero);
    QList<int> LinhasLoteDoItem(int item) const;

    // --- the checks of the save, in their order; nothing is written ------------------------
    std::optional<TRecusaEntrada> ConferirGravacao();

private:
    friend class TServicoGravacaoEntradaPedido;
    void copiarItensPedido();
    void totalizarNota();
    void copiarParcelasPedido();
    bool conferirQuantidadeLotes(QString &msg) const;
    bool conferirCondicoesPagamentoPedido(TRecusaEntrada &r);
    bool conferirPercentualParcelas(TRecusaEntrada &r) const;
    bool conferirImpostosCabecalho(bool permissivo, TRecusaEntrada &r);
    void ratearDespesasItens();
    Decimal somaDespesas(const QString &tratamento) const;
    bool perguntar(const QString &t) const { return Perguntar ? Perguntar(t) : false; }
    void informar(const QString &t) const { if (Informar) Informar(t); }
    int m_empresa, m_funcionario;
};
