#pragma once
// The entry of a purchase or other entry invoice while it is typed: the header, the items,
// the other documents, the instalments and the NF-e key as datasets whose rows stay pending
// in memory until the save applies them, the fiscal operation's record, the running totals
// of the items, and the checks of the header, the items and the posting. Nothing here
// writes to the database, except a new entry tax rule when an item is posted (written at
// once, as the rule of the item's product, supplier and operation).
#include "framework/business/OperacaoFiscal.h"
#include "framework/core/Decimal.h"
#include "framework/core/Excecao.h"
#include "framework/data/DataSet.h"

#include <QDateTime>
#include <QHash>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class IPoliticaCusto;

// A question with Yes and No: true for Yes.
using TPerguntaEntrada = std::function<bool(const QString &texto)>;
// An information or warning the user reads; the work goes on.
using TAvisoEntrada = std::function<void(const QString &texto)>;

// A refusal that names the box (object name of the panel's control) or the field to focus.
class ErroCaixaEntrada : public Excecao {
public:
    ErroCaixaEntrada(QString mensagem, QString caixa) : Excecao(std::move(mensagem)), m_caixa(std::move(caixa)) {}
    const QString &caixa() const { return m_caixa; }

private:
    QString m_caixa;
};

// The running totals of the items, changed item by item (a posted item adds its values, a
// changed or deleted one first subtracts its old ones).
struct TTotaisItensEntrada {
    Decimal BCICMS, VLICMS, BCICMSST, VLICMSST, Frete, Seguro, Desconto, Isento, IPI, VlProdutos, DespNaoRateadas;
    void somarLinha(const TDataSet &itens, int sinal);
    void zerar() { *this = TTotaisItensEntrada(); }
};

// The texts of the item panel's boxes, as typed.
struct TPainelItemEntrada {
    QString Produto, Embalagem, EmbalagemDes, UN, Qtde, QtdePend, Mult, Valor, Desconto, DespNRat;
    QString CFOP, CST, AliqICMS, PautaICMS, BCICMS, VLICMS, PercRedBCicms;
    QString CSOSN, AliqCredSN, VlCredSN, AliqFCP, BCFCP, VlFCP;
    QString AliqICMSST, PautaICMSST, BCST, VLICMSST, PercRedBCST, AliqFCPST, BCFCPST, VlFCPST;
    QString CSTIPI, AliqIPI, PautaIPI, VLIPI;
    QString VlIsento, VlOutros, VlOutrasDespForn;
};

// An other document as typed in the "Despesas" panel.
struct TDespesaDigitada {
    QString Operacao, Fornecedor, Numero, Serie, Emissao, Saida, BCICMS, VICMS, Valor, Vencimento, Cobranca, Observacao;
};

// An instalment as typed in the "Condições de Pagamento" panel.
struct TParcelaDigitada {
    QString Parcela, Cobranca, CobrancaDes, Valor, Vencimento;
};

struct TParceiroEntrada {
    int Codigo = 0;
    QString Nome, Fantasia, CNPJ;
};

// The first refusal of the posting checks: its text and the field or box to focus; silent
// when a question was answered so that the posting stops.
struct TRecusaEntrada {
    QString Mensagem;
    QString Campo;
    bool Silenciosa = false;
};

class TLancamentoEntrada {
public:
    TLancamentoEntrada(int empresa, int funcionario);
    ~TLancamentoEntrada();

    TDataSet QueryNF, QueryNFI, QueryNFOD, QueryCPRPg, QueryNFE;
    RegistroOperacaoFiscal Operacao;
    bool OperacaoNaoMovimentaEstoque = false;
    int CentroCusto = 0, Conta = 0;            // the cost-centre and account boxes
    QString Modelo = QStringLiteral("55 - NFe"); // the model box's item
    QString Observacao;                          // the observation memo, written by the save's own statement
    QString RotuloParceiro = QStringLiteral("Fornecedor");
    bool GrupoDevolucaoVisivel = false;
    bool VencimentoAnteriorConfirmado = false;
    Decimal MargemItemMinima, MargemItemMaxima;
    bool AproveitaCreditoPisCofins = false;
    TTotaisItensEntrada Totais;
    Decimal TotalParcelas, TotalDespesas;
    QStringList MemoValidacao;                 // the "Validar entrada" tab's lines
    TPerguntaEntrada Perguntar;                // default: No
    TAvisoEntrada Informar;                    // default: nothing shown

    int empresa() const { return m_empresa; }
    int funcionario() const { return m_funcionario; }
    bool editando() const { return QueryNF.ativo() && QueryNF.editando(); }
    int parceiro() const;
    int pedido() const;
    int operacao() const;
    QString tipoOperacao() const { return Operacao.tipoOperacao; }
    // "Data de emissão" and the server's time are compared on the server's clock
    QDateTime agora() const;

    // --- header (the window's header algorithms) ------------------------------------------
    void Novo();                    // a new invoice: every dataset opened empty, one header and one key row
    void Cancelar();                // gives the new invoice up
    void Carregar(int nfcod);       // a saved invoice with its descriptions read in one statement
    struct TDescricoesEntrada {
        QString CNPJ, Nome, Fantasia, Operacao, MotivoDes, MotivoPenalidade, RcaDes;
    };
    TDescricoesEntrada Descricoes;  // filled by Carregar
    void AplicarOperacao(int codigo);
    bool PedidoHabilitado() const;  // the order box is open for typing
    bool ParcelasHabilitadas() const { return Operacao.geraContas; }
    bool NumeroEditavel() const { return Operacao.tipoEmissaoNF != QLatin1String("P"); }
    // the party of a CNPJ among suppliers (label "Fornecedor") or customers (otherwise)
    std::optional<TParceiroEntrada> LocalizarParceiroCNPJ(const QString &cnpj) const;
    TParceiroEntrada LerParceiro(int codigo) const;
    // a party chosen: refused with items ("O fornecedor não pode ser alterado quando se tem
    // item lançado!", the old party stays); otherwise the order is emptied, the exit date
    // filled, every instalment removed; the duplicate notice is given
    void DefinirParceiro(int codigo);
    // the order chosen from the list: its freight type is copied
    void DefinirPedido(int pedido);
    void ValidarEscolhaPedido() const;   // the order list may open
    void PreencherDataSaida();
    void CalcularTotalNota();            // nfvl from the header totals
    bool VerificarNotaCadastrada(bool abortar) const;
    // the header's date exits: the warning to show, "" when none
    QString ConferirDataEmissao() const;
    QString ConferirDataSaida() const;
    QString ConferirDataLancamento() const;
    // the returned sale invoice of a customer return ("DC"): its code, its representative and
    // his name (RcaDes); a failure empties the return number, series, reason and
    // representative and raises its message
    void ValidarNotaDevolucao();
    // a freight type changed while one of the documents is a freight expense ("CF") and the
    // company checks it: the refusal, "" when the change stands
    QString ConferirTipoFrete(const QString &novo, const QString &anterior) const;

    // --- items ------------------------------------------------------------------------------
    void ValidarItem(TPainelItemEntrada &painel);
    void ValidarItemPedidoCompra(const TPainelItemEntrada &painel);
    void ValidarQuantidadeBonificacao(const TPainelItemEntrada &painel);
    void GravarItem(const TPainelItemEntrada &painel);
    // Enter on the last box: checks, order checks and post (Abortar when a question stopped it)
    void IncluirItemPedido(TPainelItemEntrada &painel);
    void IncluirItemBonificacao(TPainelItemEntrada &painel);
    bool LocalizarItem(int produto, int embalagem);
    // the current item row, written straight into QueryNFI (the XML import), put in the index
    void IndexarItemAtual()
    {
        m_indiceItens.insert(chaveItem(QueryNFI.campo(QStringLiteral("nfiprocod")).inteiro(), QueryNFI.campo(QStringLiteral("nfiuvecod")).inteiro()),
                             QueryNFI.marcador());
    }
    void ExcluirItem(int produto, int embalagem);
    TPainelItemEntrada PainelDoItem() const;   // the current item's values for "Alterar"
    // "Custo Previsto" of the current item row (empty for quantity 0)
    std::optional<Decimal> CustoPrevisto();
    Decimal OutrasDespesasFornecedor(int produto, const Decimal &valor) const;
    // the last entry of the product and packaging from the party in the company under an
    // operation of the same status and type that changes costs: its tax codes and rates and
    // the shares of the value its bases and exempt value took
    struct TUltimaEntrada {
        QString CFOP, CST, CSOSN, CSTIPI;
        Decimal AliqICMS, PautaICMS, PercRedBC, AliqCredSN, AliqICMSST, PautaICMSST, PercRedBCST, AliqIPI, PautaIPI;
        Decimal PercBC, PercBCST, PercIsento;
    };
    std::optional<TUltimaEntrada> LerUltimaEntrada(int produto, int embalagem) const;
    // the value typed: the last entry's taxes into the panel with their exits run, and the
    // invoice's discount spread by value
    void SugerirTributosUltimaEntrada(TPainelItemEntrada &painel, const std::optional<TUltimaEntrada> &ultima) const;

    // --- other documents and instalments ------------------------------------------------------
    bool DespesaJaLancada(const TDespesaDigitada &d) const;
    bool ValidarDespesa(TDespesaDigitada &d, QString &caixa);
    void GravarDespesa(const TDespesaDigitada &d);
    void ExcluirDespesa(int fornecedor, int numero, const QString &serie);
    bool ValidarParcela(TParcelaDigitada &p, QString &caixa);
    void GravarParcela(const TParcelaDigitada &p);
    void ExcluirParcela(int parcela);
    Decimal DiferencaParcelas() const;

    // --- posting checks, in the order of the header's posting; nothing is written -----------
    void RatearDespesasItens();
    void ValidarDespesasNaoRateadas();
    void ValidarTotalParcelas();
    void ValidarTotaisItens();
    void ValidarDiferencaCusto();
    void ValidarChaveNFe();
    std::optional<TRecusaEntrada> ConferirPostagem();

private:
    void abrirDataSets(int nfcod);
    void antesGravarItem();
    void conferirTributacaoEntrada(const TPainelItemEntrada *painel);
    void preencherPoliticaCusto(IPoliticaCusto &politica, const TDataSet &itens) const;
    bool perguntar(const QString &texto) const { return Perguntar ? Perguntar(texto) : false; }
    void informar(const QString &texto) const { if (Informar) Informar(texto); }
    Decimal somaDespesas(const QString &tratamento) const;
    QString tratamentoOperacao(int operacao) const;

    int m_empresa;
    int m_funcionario;
    const TPainelItemEntrada *m_painelEmGravacao = nullptr;
    std::unique_ptr<IPoliticaCusto> m_politica;
    // the row of each product and packaging among the items (its marker), so that finding an
    // item does not grow with the invoice
    QHash<qint64, qint64> m_indiceItens;
    static qint64 chaveItem(int produto, int embalagem) { return (qint64(produto) << 32) | quint32(embalagem); }
    void indexarItens();
    int m_politicaProduto = -1, m_politicaFornecedor = -1;
};
