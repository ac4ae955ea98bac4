#pragma once
// Goods sent back to a supplier against one of its entry invoices, without windows: the items
// and batches still returnable with their fiscal data turned into the return's (CFOP, CSTs,
// CSOSN, benefit), the checks of a typed quantity, and the save. The save is one transaction
// owned by the service: the entry invoice is locked and its returnable quantities read again,
// the code and the number are drawn, the header, items (values in proportion to the returned
// quantity), batches, NF-e row, stock movements and, when instalments were typed, the "CRO"
// title with one document per instalment are written together; any failure leaves nothing.
#include "framework/core/Decimal.h"

#include <QDate>
#include <QList>
#include <QString>
#include <vector>

struct RegistroOperacaoFiscal;

struct TItemDevolucaoFornecedor {
    int produto = 0;
    int embalagem = 0;
    QString referencia, descricao, codigoFornecedor, embalagemDes, unidade;
    Decimal mult;
    Decimal qtdeNota;             // quantity of the entry invoice
    Decimal qtdeDisponivel;       // still returnable (active returns subtracted)
    Decimal qtdePendDisponivel;   // the product's pending stock
    Decimal estoqueDisponivel;    // available stock in packaging units
    Decimal estoqueContabil;      // accounting stock
    Decimal valor, valorTotal;    // the invoice's item value, and with freight, IPI, ST and FCP-ST
    // fiscal fields of the return
    int cfop = 0;
    QString cst, cstIPI, cstPisCofins, csosn, beneficio;
    // typed
    Decimal qtde, qtdePendente;

    Decimal PrecoDevolucao() const;   // value in proportion to qtde
    Decimal TotalDevolucao() const;   // total with freight and taxes in proportion to qtde
};

struct TLoteDevolucaoFornecedor {
    int produto = 0;
    int embalagem = 0;
    int lote = 0;
    QString loteDes;
    Decimal qtdeNota, qtdeDisponivel;
    Decimal qtde, qtdePendente;   // typed
};

struct TParcelaDevolucaoFornecedor {
    int numero = 0;
    int tipoCobranca = 0;
    Decimal valor;
    QDate vencimento;
};

struct TCargaDevolucaoFornecedor {
    std::vector<TItemDevolucaoFornecedor> itens;
    std::vector<TLoteDevolucaoFornecedor> lotes;
};

struct TDadosDevolucaoFornecedor {
    int fornecedor = 0;
    int operacao = 0;
    int motivo = 0;          // tdvnf_id
    int notaEntrada = 0;     // the returned entry invoice (nfdevolnfcod)
    QDate emissao, saida;
    QString tipoFrete = QStringLiteral("C");
    QString observacao;
    std::vector<TItemDevolucaoFornecedor> itens;
    std::vector<TLoteDevolucaoFornecedor> lotes;
    std::vector<TParcelaDevolucaoFornecedor> parcelas;
};

// One entry invoice's still returnable quantity of a product in one packaging (the entry's
// packaging units), with the entry's quantity and value of it.
struct TDevolvivelFornecedor {
    int nfcod = 0, nfnum = 0, produto = 0, embalagem = 0;
    QString serie, descricao;
    QDate emissao;
    Decimal qtdeNota, qtdeDisponivel, valor, mult;
    Decimal totalDisponivel, totalBase;   // over all the supplier's entries: in their packagings, in base units
};

// One returned item written from its entry invoice's rows of that product and packaging:
// every value in proportion to the returned quantity, half to the even cent.
struct TItemInserirDevolucao {
    int nfcod = 0, empresa = 0, fornecedor = 0, numero = 0, seq = 0;
    QString serie;
    int notaEntrada = 0, produto = 0, embalagem = 0;
    Decimal qtde;
    int cfop = 0;
    QString cst, cstIPI, cstPisCofins, csosn, beneficio;
};

class TServicoDevolucaoFornecedor {
public:
    static constexpr const char *Titulo = "DEVOLUÇÃO PARA FORNECEDOR [v26.05.08.1]";

    // Items and batches of the entry invoice still returnable, in the company, with the
    // fiscal fields the operation gives them. Raises "Não há ítens disponíveis para
    // devolução." and the CFOP or PIS/COFINS mapping messages.
    static TCargaDevolucaoFornecedor Carregar(int notaEntrada, int operacao, int empresa);

    // The checks of a typed item quantity against the operation's stock and what is still
    // returnable: on a failure the quantity goes back to 0 and the message is returned;
    // empty when it passes.
    static QString VerificarItem(const RegistroOperacaoFiscal &operacao, TItemDevolucaoFornecedor &item);
    // The same for a batch; a failure leaves the batch as it was.
    static QString VerificarLote(const TLoteDevolucaoFornecedor &lote);

    // n instalments of the total, split as every instalment of the system is split, due every
    // intervalo days from the first due date.
    static std::vector<TParcelaDevolucaoFornecedor> DividirParcelas(int quantidade, const Decimal &total, const QDate &primeiroVencimento,
                                                                     int intervalo, int tipoCobranca);

    // A supplier's entry invoices (operations "AR", "CO", "SR", not "EX") with quantity of the
    // product still returnable, oldest first; one entry invoice alone when notaEntrada > 0;
    // with ate > 0 only the oldest ones whose quantities reach it. The same grouped query of
    // what the returns took back as Carregar and the save.
    static std::vector<TDevolvivelFornecedor> Devolviveis(int fornecedor, int empresa, int produto, int notaEntrada = 0,
                                                          const Decimal &ate = Decimal());
    // The save's steps, for a caller that writes several returns in its own transaction.
    static void InserirItem(const TItemInserirDevolucao &item);
    static void TotalizarNota(int nfcod);

    // The sum of the items' totals (the status bar's "Total: ").
    static Decimal Total(const std::vector<TItemDevolucaoFornecedor> &itens);

    // The save; the new invoice's nfcod.
    int Gravar(const TDadosDevolucaoFornecedor &dados);
};

// The lists of the return to a supplier ("like :0"): the reasons with their penalty, the exit
// operations of a return type ("DF", "AR", "SR") not inactive, the suppliers with their CNPJ.
inline constexpr const char *SqlListaMotivosDevolucaoFornecedor =
    "select tdvnf_id as Codigo, tdvnf_descricao as Descricao, tdvnf_penalidade as Penalidade from tdvnf "
    "where tdvnf_descricao like :0 order by tdvnf_descricao";
inline constexpr const char *SqlListaOperacoesDevolucaoFornecedor =
    "select opnfcod, cast(opnfdes || ' - ' || coalesce(opnfsta, '') as varchar(254)) as Descrição from opnf "
    "where opnfnat = 'S' and coalesce(opnfsit, 'A') <> 'I' and opnftopnfcod in ('DF', 'AR', 'SR') "
    "and cast(opnfdes || ' - ' || coalesce(opnfsta, '') as varchar(254)) like :0 order by 2";
inline constexpr const char *SqlListaFornecedoresDevolucao =
    "select forparcod as Código, pardes as Descrição, parcnpjcpf as CNPJ from forn join par on forparcod = parcod "
    "where pardes like :0 order by pardes";
// The search of the saved returns of the company (":1"): the exit invoices of an operation of
// type "DF" or "AR" whose number is like ":0", by number, at most 200.
inline constexpr const char *SqlBuscaDevolucoesFornecedor =
    "select nfcod, nfnum, nfserie, nfparcod, pardes as Razao from nf join par on parcod = nfparcod "
    "join opnf on opnfcod = nfopnfcod and opnfnat = 'S' and opnftopnfcod in ('DF', 'AR') "
    "where cast(nfnum as varchar(254)) like :0 and nfempparcod = :1 order by nfnum limit 200";
