/*
 * Keeps the state of one purchase invoice while it is being entered: the header row, its items,
 * its other expense documents, its instalments and the running totals beside them. Novo or
 * Carregar must open the datasets first; the Definir and Aplicar methods then change the header
 * and whatever depends on it. Typed expenses and instalments go through a Validar method, which
 * fills in blank boxes and names the box at fault, and then through the matching Gravar method.
 * Totals are adjusted as rows come and go, not recounted, so a row changed any other way leaves
 * them wrong. Problems reach the caller as an exception, as false with a box name, or as a message
 * text that is empty when the check passes.
 */
#include "purchasing/entry/LancamentoEntrada.h"

#include "framework/business/CustoProduto.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/text/DataTexto.h"
#include "purchasing/entry/TributosItemEntrada.h"

namespace {

// The nf columns handed to AtualizacaoTabela for QueryNF. The note text nfobs is not among them;
// Carregar reads it with its own select into Observacao.
const QStringList kColunasNFEntrada = {
    QStringLiteral("nfcod"), QStringLiteral("nfempparcod"), QStringLiteral("nfcadusuparcod"), QStringLiteral("nfcadhorario"),
    QStringLiteral("nfopnfcod"), QStringLiteral("nfparcod"), QStringLiteral("nfpccod"), QStringLiteral("nfnum"), QStringLiteral("nfserie"),
    QStringLiteral("nfdtemi"), QStringLiteral("nfdtsai"), QStringLiteral("nfmodelo"), QStringLiteral("nfespecie"),
    QStringLiteral("nftipoemissao"), QStringLiteral("nfsta"), QStringLiteral("nftipofrete"), QStringLiteral("nfvol"),
    QStringLiteral("nfpesobruto"), QStringLiteral("nfvlpro"), QStringLiteral("nfbcicms"), QStringLiteral("nfvlicms"),
    QStringLiteral("nfbcicmsst"), QStringLiteral("nfvlicmsst"), QStringLiteral("nfvlfrete"), QStringLiteral("nfvlseguro"),
    QStringLiteral("nfvldesc"), QStringLiteral("nfvlisento"), QStringLiteral("nfvlipi"), QStringLiteral("nfvloutrasdesp"),
    QStringLiteral("nfvl"), QStringLiteral("nfdevolnum"), QStringLiteral("nfdevolserie"), QStringLiteral("nfdevolnfcod"),
    QStringLiteral("nfmotivdevolnfcod"), QStringLiteral("nfrcaparcod"), QStringLiteral("nfsupparcod"),
    QStringLiteral("nfaltusuparcod"), QStringLiteral("nfalthorario"), QStringLiteral("nfhrsai"), QStringLiteral("nfpesoliq"),
    QStringLiteral("nfnumvol"), QStringLiteral("nfpvcod"), QStringLiteral("nfplpgcod"), QStringLiteral("nftccod"),
    QStringLiteral("nfrcaauxparcod"), QStringLiteral("nfcarcod"), QStringLiteral("nfcarcodorig"), QStringLiteral("nfordcar"),
    QStringLiteral("nftranspcod"), QStringLiteral("nfveicod"), QStringLiteral("nfmotparcod"), QStringLiteral("nfconhecfretecod"),
    QStringLiteral("nfvloutros"), QStringLiteral("nf_cc_id"), QStringLiteral("nf_conta_id")};

// Columns for the insert statement of QueryNFOD. The query also returns nfodobs_1, which is a
// constant in its select and not a column of nfod, so it stays out of this list.
const QStringList kColunasNFODEntrada = {
    QStringLiteral("nfodforparcod"), QStringLiteral("nfodnum"), QStringLiteral("nfodserie"), QStringLiteral("nfodnfempparcod"),
    QStringLiteral("nfodnfparcod"), QStringLiteral("nfodnfnum"), QStringLiteral("nfodnfserie"), QStringLiteral("nfodnfcod"),
    QStringLiteral("nfodopnfcod"), QStringLiteral("nfoddemi"), QStringLiteral("nfoddsai"), QStringLiteral("nfoddlan"),
    QStringLiteral("nfoddvenc"), QStringLiteral("nfodvc"), QStringLiteral("nfodbcicms"), QStringLiteral("nfodvicms"),
    QStringLiteral("nfodtccod")};

// Wraps the Decimal itself in the QVariant, so an amount does not pass through double on its way
// into a field.
QVariant dec(const Decimal &d) { return QVariant::fromValue(d); }

// a typed dd/mm/yyyy date; invalid when the text is not a date
QDate TextoParaData(const QString &texto)
{
    // Blank text gives the same invalid date as unreadable text. The Validar methods test
    // isValid(), while the Gravar methods write the result untested and so count on validation
    // having run.
    if (texto.trimmed().isEmpty()) return {};
    return QDate::fromString(NormalizarDataTexto(texto.trimmed()), QStringLiteral("dd/MM/yyyy"));
}

// one statement for every description of a saved invoice
const char *const kSQLDescricoesEntrada =
    "select p.parcnpjcpf, p.pardes, p.parfan, "
    "       cast(o.opnfdes || ' - ' || o.opnfsta as varchar(254)) as opnfdes, "
    "       t.tdvnf_descricao, t.tdvnf_penalidade, r.pardes as rcades "
    "from nf "
    "left join par p on p.parcod = nf.nfparcod "
    "left join opnf o on o.opnfcod = nf.nfopnfcod "
    "left join tdvnf t on t.tdvnf_id = nf.nfmotivdevolnfcod "
    "left join par r on r.parcod = nf.nfrcaparcod "
    "where nf.nfcod = :0";

} // namespace

// Adds the current row of itens to the totals when sinal is 1 and takes it off when sinal is -1.
// With VlProdutos at 500, a row whose nfivl is 120 gives 620 or 380. To replace an item, subtract
// the old values before the row changes and add the new ones afterwards.
void TTotaisItensEntrada::somarLinha(const TDataSet &itens, int sinal)
{
    const Decimal s(sinal);
    const auto d = [&itens](const char *c) { return itens.campo(QLatin1String(c)).decimal(); };
    BCICMS += s * d("nfibcicms");
    VLICMS += s * d("nfivlicms");
    BCICMSST += s * d("nfibcicmsst");
    VLICMSST += s * d("nfivlicmsst");
    Frete += s * d("nfivlfrete");
    Seguro += s * d("nfivlseguro");
    Desconto += s * d("nfivldesc");
    Isento += s * d("nfivlisento");
    IPI += s * d("nfivlipi");
    VlProdutos += s * d("nfivl");
    DespNaoRateadas += s * d("nfivldespnrat");
}

// Prepares the SQL of the datasets without opening them, and reads the company settings once.
// Until abrirDataSets has run, parceiro(), pedido() and operacao() answer 0.
TLancamentoEntrada::TLancamentoEntrada(int empresa, int funcionario) : m_empresa(empresa), m_funcionario(funcionario)
{
    QueryNF.nome = QStringLiteral("QueryNF");
    QueryNF.definirSQL(QStringLiteral("select nf.* from nf where nfcod = :0"));
    QueryNF.atualizacao() = AtualizacaoTabela(QStringLiteral("nf"), {QStringLiteral("nfcod")}, kColunasNFEntrada);
    QueryNFI.nome = QStringLiteral("QueryNFI");
    QueryNFI.definirSQL(QStringLiteral("select nfi.* from nfi where nfinfcod = :0"));
    QueryNFOD.nome = QStringLiteral("QueryNFOD");
    // The parameters are positional: invoice number, series, partner, company. Carregar builds its
    // key list in this same order, so both must change together.
    QueryNFOD.definirSQL(QStringLiteral("select nfod.*, cast('' as varchar(255)) as nfodobs_1 from nfod "
                                        "where (nfodnfnum = :0) and (nfodnfserie = :1) and (nfodnfparcod = :2) and (nfodnfempparcod = :3)"));
    // Just the insert statement is taken from AtualizacaoTabela here, with an empty key list.
    // QueryNF, in contrast, gets the whole object, keyed by nfcod.
    QueryNFOD.atualizacao().sqlInserir = AtualizacaoTabela(QStringLiteral("nfod"), {}, kColunasNFODEntrada).sqlInserir;
    QueryCPRPg.nome = QStringLiteral("QueryCPRPg");
    QueryCPRPg.definirSQL(QStringLiteral("select cprpg.*, tcdes from cprpg join tc on tccod = cprpgtccod "
                                         "where cprpgcprcod = :0 and cprpgcprempparcod = :1 and cprpgsta not in ('D','X')"));
    QueryNFE.nome = QStringLiteral("QueryNFE");
    QueryNFE.definirSQL(QStringLiteral("select nfe.* from nfe where nfenfcod = :0"));
    // The hook captures this, so the object has to stay at the same address for as long as
    // QueryNFI can save rows.
    QueryNFI.antesGravar = [this](TDataSet &) { antesGravarItem(); };

    // the cost difference accepted is read when the entry is checked, never kept here
    auto q = AbrirConsulta(QStringLiteral("select coalesce(confmfitemaitemmin, 0) as minimo, coalesce(confmfitemaitemmax, 0) as maximo, "
                                          "(select empaprovcredpiscofins from emp where empparcod = :0) as aprovcred "
                                          "from conf where confempparcod = :0"),
                           m_empresa);
    // A company without a conf row leaves the two margins and the credit flag at the values they
    // had before this query.
    if (!q->vazia()) {
        MargemItemMinima = q->decimal(QStringLiteral("minimo"));
        MargemItemMaxima = q->decimal(QStringLiteral("maximo"));
        AproveitaCreditoPisCofins = q->texto(QStringLiteral("aprovcred")) == QLatin1String("S");
    }
}

TLancamentoEntrada::~TLancamentoEntrada() = default;

// This and the next two accessors return 0 while QueryNF is closed, so callers can test for "not
// chosen" with <= 0 and need not check the dataset first.
int TLancamentoEntrada::parceiro() const { return QueryNF.ativo() ? QueryNF.campo(QStringLiteral("nfparcod")).inteiro() : 0; }
int TLancamentoEntrada::pedido() const { return QueryNF.ativo() ? QueryNF.campo(QStringLiteral("nfpccod")).inteiro() : 0; }
int TLancamentoEntrada::operacao() const { return QueryNF.ativo() ? QueryNF.campo(QStringLiteral("nfopnfcod")).inteiro() : 0; }
// The one clock for the date checks here, so the result does not depend on how the workstation is
// set.
QDateTime TLancamentoEntrada::agora() const { return DataHoraServidor(); }

// Closes and reopens the five datasets for one invoice and sets the totals back to zero, which
// Carregar relies on before it adds rows up. Novo and Cancelar pass 0 because they have no saved
// invoice to show.
void TLancamentoEntrada::abrirDataSets(int nfcod)
{
    QueryNF.fechar();
    QueryNFI.fechar();
    QueryNFE.fechar();
    QueryNFOD.fechar();
    QueryCPRPg.fechar();
    QueryNF.definirParametro(0, nfcod);
    QueryNF.abrir();
    QueryNFI.definirParametro(0, nfcod);
    QueryNFI.abrir();
    QueryNFE.definirParametro(0, nfcod);
    QueryNFE.abrir();
    // Instalments and expenses are not found by nfcod: their keys come from the title and from
    // header fields. They open here on placeholder keys, and Carregar opens them again once the
    // header is known.
    QueryCPRPg.definirParametros(QVariantList{0, 0});
    QueryCPRPg.abrir();
    QueryNFOD.definirParametros(QVariantList{0, QString(), 0, 0});
    QueryNFOD.abrir();
    indexarItens();
    Totais.zerar();
    TotalParcelas = Decimal();
    TotalDespesas = Decimal();
    MemoValidacao.clear();
}

// Starts a blank entry: reopens the datasets on key 0, drops what the previous invoice left in the
// members, then appends one nf row and one nfe row with their starting values.
void TLancamentoEntrada::Novo()
{
    abrirDataSets(0);
    // The user's consent to past due dates belongs to a single entry, so the next one has to ask
    // again.
    VencimentoAnteriorConfirmado = false;
    CentroCusto = Conta = 0;
    Descricoes = {};
    Observacao.clear();
    // This local hides the method agora(). The clock is read once, so the nf row, its two dates
    // and the nfe row share the same instant.
    const QDateTime agora = DataHoraServidor();
    QueryNF.acrescentar();
    const auto w = [this](const char *c, const QVariant &v) { QueryNF.campo(QLatin1String(c)).definirValor(v); };
    w("nfempparcod", m_empresa);
    w("nfcod", 0);
    w("nfcadhorario", agora);
    w("nfcadusuparcod", m_funcionario);
    w("nfdtemi", agora.date());
    w("nfdtsai", agora.date());
    w("nftipoemissao", QStringLiteral("T"));
    w("nfsta", QStringLiteral("NA"));
    // The amounts start at zero instead of null, so the new header holds real numbers before the
    // first item is entered.
    for (const char *c : {"nfvlpro", "nfbcicms", "nfvlicms", "nfbcicmsst", "nfvlicmsst", "nfvlfrete", "nfvlseguro", "nfvldesc", "nfvlisento",
                          "nfvlipi", "nfvloutrasdesp", "nfvl"})
        w(c, dec(Decimal()));
    QueryNFE.acrescentar();
    for (const char *c : {"nfenfempparcod", "nfenfcod", "nfenfnum", "nfenfparcod", "nfecadusuparcod"})
        QueryNFE.campo(QLatin1String(c)).definirValor(0);
    QueryNFE.campo(QStringLiteral("nfenfserie")).definirValor(QString());
    QueryNFE.campo(QStringLiteral("nfechave")).definirValor(QString());
    QueryNFE.campo(QStringLiteral("nfecadhorario")).definirValor(agora);
}

void TLancamentoEntrada::Cancelar()
{
    // The pending edit is dropped before abrirDataSets closes QueryNF, so the close does not meet
    // a half-edited row.
    if (QueryNF.editando()) QueryNF.cancelar();
    abrirDataSets(0);
}

// Opens a saved invoice and rebuilds what is not stored in the header: descriptions, item totals,
// expense and instalment totals, and the settings of its operation. An nfcod that finds no row
// leaves the descriptions blank and skips the part that needs the header.
void TLancamentoEntrada::Carregar(int nfcod)
{
    abrirDataSets(nfcod);
    Descricoes = {};
    Observacao = SelecionarValor(QStringLiteral("select nfobs from nf where nfcod = :0 "), nfcod).toString();
    auto q = AbrirConsulta(QString::fromLatin1(kSQLDescricoesEntrada), nfcod);
    if (!q->vazia()) {
        Descricoes.CNPJ = q->texto(QStringLiteral("parcnpjcpf"));
        Descricoes.Nome = q->texto(QStringLiteral("pardes"));
        Descricoes.Fantasia = q->texto(QStringLiteral("parfan"));
        Descricoes.Operacao = q->texto(QStringLiteral("opnfdes"));
        Descricoes.MotivoDes = q->texto(QStringLiteral("tdvnf_descricao"));
        Descricoes.MotivoPenalidade = q->texto(QStringLiteral("tdvnf_penalidade"));
        Descricoes.RcaDes = q->texto(QStringLiteral("rcades"));
    }
    // Works because abrirDataSets has just zeroed Totais; running this loop twice would count
    // every item double. The cursor is then put back on the first item.
    for (QueryNFI.primeiro(); !QueryNFI.eof(); QueryNFI.proximo()) Totais.somarLinha(QueryNFI, 1);
    QueryNFI.primeiro();
    if (!QueryNF.vazio()) {
        // Same order as the parameters of the QueryNFOD select: number, series, partner, company.
        const QVariantList chave{QueryNF.campo(QStringLiteral("nfnum")).valor(), QueryNF.campo(QStringLiteral("nfserie")).texto(),
                                 QueryNF.campo(QStringLiteral("nfparcod")).valor(), QueryNF.campo(QStringLiteral("nfempparcod")).valor()};
        QueryNFOD.fechar();
        QueryNFOD.definirParametros(chave);
        QueryNFOD.abrir();
        for (QueryNFOD.primeiro(); !QueryNFOD.eof(); QueryNFOD.proximo()) TotalDespesas += QueryNFOD.campo(QStringLiteral("nfodvc")).decimal();
        // Takes the lowest-numbered 'CPF' title of this invoice. If there is none, toInt() below
        // turns the empty result into 0, and the instalment query runs with title 0.
        const QVariant titulo = SelecionarValor(QStringLiteral("select cprcod from cpr where cprtipo = 'CPF' and cprnfcod = :0 and cprempparcod = :1 "
                                                               "order by cprcod limit 1"),
                                                QVariantList{nfcod, QueryNF.campo(QStringLiteral("nfempparcod")).valor()});
        QueryCPRPg.fechar();
        QueryCPRPg.definirParametros(QVariantList{titulo.toInt(), QueryNF.campo(QStringLiteral("nfempparcod")).valor()});
        QueryCPRPg.abrir();
        for (QueryCPRPg.primeiro(); !QueryCPRPg.eof(); QueryCPRPg.proximo()) TotalParcelas += QueryCPRPg.campo(QStringLiteral("cprpgv")).decimal();
        // Must come before the next three assignments, because it overwrites the cost centre, the
        // account and the visibility of the return group.
        AplicarOperacao(QueryNF.campo(QStringLiteral("nfopnfcod")).inteiro());
        // the invoice's own account and cost centre, not the operation's defaults
        CentroCusto = QueryNF.campo(QStringLiteral("nf_cc_id")).inteiro();
        Conta = QueryNF.campo(QStringLiteral("nf_conta_id")).inteiro();
        // An invoice that already carries a return reason keeps the group visible even when its
        // operation type would hide it.
        GrupoDevolucaoVisivel = GrupoDevolucaoVisivel || QueryNF.campo(QStringLiteral("nfmotivdevolnfcod")).inteiro() > 0;
    }
}

// Loads the fiscal operation and lets it drive the rest of the entry: partner label, return group,
// default cost centre and account, stock flag and, when editing, the header field. A code of 0 or
// less clears nfopnfcod and leaves the cost centre and account as they were.
void TLancamentoEntrada::AplicarOperacao(int codigo)
{
    CarregarOperacaoFiscal(codigo, Operacao);
    // Has to follow the load, which fills Operacao: status 'C' rules out a purchase order whatever
    // the operation's own flag says.
    if (Operacao.status == QLatin1String("C")) Operacao.flagPedido = false;
    // The label is more than screen text. LocalizarParceiroCNPJ compares it with "Fornecedor" to
    // choose the table it searches, so rewording it here changes that search as well.
    const QString &t = Operacao.tipoOperacao;
    if (t == QLatin1String("TR") || t == QLatin1String("SR") || t == QLatin1String("RM")) {
        RotuloParceiro = QStringLiteral("Parceiro");
        GrupoDevolucaoVisivel = false;
    } else if (t == QLatin1String("DC")) {
        RotuloParceiro = QStringLiteral("Cliente");
        GrupoDevolucaoVisivel = true;
    } else {
        RotuloParceiro = QStringLiteral("Fornecedor");
        GrupoDevolucaoVisivel = false;
    }
    if (codigo > 0) {
        // A default counts only if its record exists. An operation naming cost centre 12 when
        // centro_custo has no row 12 gives 0, not 12. The account below follows the same rule.
        CentroCusto = Operacao.centroCusto > 0 && ExisteRegistro(QStringLiteral("select 1 from centro_custo where cc_id = :0"), Operacao.centroCusto)
                          ? Operacao.centroCusto
                          : 0;
        Conta = Operacao.conta > 0 && ExisteRegistro(QStringLiteral("select 1 from conta where conta_id = :0"), Operacao.conta) ? Operacao.conta : 0;
    }
    if (Operacao.tipoEmissaoNF == QLatin1String("P")) Modelo = QStringLiteral("55 - NFe");
    // Anything except an explicit 'N' means the operation does not move stock. A null column
    // becomes 'S' through coalesce, and a code with no opnf row also ends up true.
    OperacaoNaoMovimentaEstoque =
        SelecionarValor(QStringLiteral("select coalesce(opnf_nao_mov_est, 'S') from opnf where opnfcod = :0"), codigo).toString() != QLatin1String("N");
    if (editando()) QueryNF.campo(QStringLiteral("nfopnfcod")).definirValor(codigo > 0 ? QVariant(codigo) : QVariant());
}

// AplicarOperacao already turns flagPedido off for status 'C'; the status is tested again here, so
// the answer holds even if the flag is set by another route.
bool TLancamentoEntrada::PedidoHabilitado() const
{
    return Operacao.status != QLatin1String("C") && Operacao.flagPedido && editando();
}

// Finds a partner by tax number and returns nullopt if there is none. Under the label "Fornecedor"
// it searches suppliers; under the other labels, "Cliente" and "Parceiro" alike, it searches
// customers.
std::optional<TParceiroEntrada> TLancamentoEntrada::LocalizarParceiroCNPJ(const QString &cnpj) const
{
    // Punctuation is stripped, so "12.345-6" is searched as "123456". The comparison is exact, so
    // parcnpjcpf has to be stored as bare digits to match.
    QString digitos;
    for (QChar c : cnpj)
        if (c.isDigit()) digitos += c;
    const QString sql = RotuloParceiro == QLatin1String("Fornecedor")
                            ? QStringLiteral("select parcod, pardes, parfan, parcnpjcpf from forn join par on forparcod = parcod and parcnpjcpf = :0")
                            : QStringLiteral("select parcod, pardes, parfan, parcnpjcpf from cli join par on cliparcod = parcod and parcnpjcpf = :0");
    auto q = AbrirConsulta(sql, digitos);
    if (q->vazia()) return std::nullopt;
    return TParceiroEntrada{q->inteiro(QStringLiteral("parcod")), q->texto(QStringLiteral("pardes")), q->texto(QStringLiteral("parfan")),
                            q->texto(QStringLiteral("parcnpjcpf"))};
}

// Unlike the search by tax number, an unknown code gives a default-constructed partner, not
// nullopt, so the caller has to look at the contents.
TParceiroEntrada TLancamentoEntrada::LerParceiro(int codigo) const
{
    auto q = AbrirConsulta(QStringLiteral("select parcod, pardes, parfan, parcnpjcpf from par where parcod = :0"), codigo);
    if (q->vazia()) return {};
    return TParceiroEntrada{q->inteiro(QStringLiteral("parcod")), q->texto(QStringLiteral("pardes")), q->texto(QStringLiteral("parfan")),
                            q->texto(QStringLiteral("parcnpjcpf"))};
}

// Changes the partner and undoes what hung on the old one: the purchase order is cleared and the
// instalments are deleted. Call DefinirPedido after this, never before, or the order is lost.
void TLancamentoEntrada::DefinirParceiro(int codigo)
{
    // Choosing the same partner again passes even with items present, but it still clears the
    // order and the instalments below.
    if (!QueryNFI.vazio() && codigo != parceiro())
        throw ErroCaixaEntrada(QStringLiteral("O fornecedor não pode ser alterado quando se tem item lançado!"), QStringLiteral("EditCNPJ"));
    QueryNF.campo(QStringLiteral("nfparcod")).definirValor(codigo > 0 ? QVariant(codigo) : QVariant());
    QueryNF.campo(QStringLiteral("nfpccod")).limpar();
    PreencherDataSaida();
    // Needs nfparcod already written, since it reads the partner from the header. With false it
    // just informs the user, and the change goes on.
    VerificarNotaCadastrada(false);
    // Each pass removes one row, so the loop ends when the dataset is empty. The cursor returns to
    // the first row each time, so it does not matter where the deletion left it.
    while (!QueryCPRPg.vazio()) {
        QueryCPRPg.primeiro();
        QueryCPRPg.excluir();
    }
    TotalParcelas = Decimal();
}

// Guards the choice of an order: partner and operation must be set and no item may be present. The
// first rule broken is thrown with the name of the field to go to.
void TLancamentoEntrada::ValidarEscolhaPedido() const
{
    if (parceiro() <= 0) throw ErroCaixaEntrada(QStringLiteral("Informe o fornecedor desta nota fiscal"), QStringLiteral("nfparcod"));
    if (operacao() <= 0) throw ErroCaixaEntrada(QStringLiteral("Informe a operação desta nota fiscal"), QStringLiteral("nfopnfcod"));
    if (!QueryNFI.vazio())
        throw ErroCaixaEntrada(QStringLiteral("Não é possivel alterar o pedido de compra pois existem itens lançados"), QStringLiteral("nfpccod"));
}

// Stores the order, or null for a code of 0 or less. A real order also brings its freight type,
// but a blank one leaves the freight already chosen in place.
void TLancamentoEntrada::DefinirPedido(int codigo)
{
    QueryNF.campo(QStringLiteral("nfpccod")).definirValor(codigo > 0 ? QVariant(codigo) : QVariant());
    if (codigo <= 0) return;
    const QVariant frete = SelecionarValor(QStringLiteral("select pctipofrete from pc where pccod = :0 "), codigo);
    if (!frete.toString().trimmed().isEmpty()) QueryNF.campo(QStringLiteral("nftipofrete")).definirValor(frete.toString().trimmed());
}

// Copies the issue date only into an empty exit date, so a date the user typed is never
// overwritten.
void TLancamentoEntrada::PreencherDataSaida()
{
    if (QueryNF.campo(QStringLiteral("nfdtsai")).nulo())
        QueryNF.campo(QStringLiteral("nfdtsai")).definirValor(QueryNF.campo(QStringLiteral("nfdtemi")).valor());
}

// Own ICMS (nfvlicms) is left out of the sum, while ICMS-ST and IPI are added. Products 1000,
// freight 50, ST 30, IPI 100, other expenses 20 and discount 40 give 1160. Call it after changing
// any of these fields, since nfvl does not follow by itself.
void TLancamentoEntrada::CalcularTotalNota()
{
    const auto d = [this](const char *c) { return QueryNF.campo(QLatin1String(c)).decimal(); };
    QueryNF.campo(QStringLiteral("nfvl")).definirValor(
        dec(d("nfvlpro") + d("nfvlfrete") + d("nfvlseguro") + d("nfvlicmsst") + d("nfvlipi") + d("nfvloutrasdesp") - d("nfvldesc")));
}

// Looks for the same number and series from this partner in this company, among invoices of entry
// operations whose status is not 'EX'. It tells the user and, if abortar is true, also throws
// Abortar.
bool TLancamentoEntrada::VerificarNotaCadastrada(bool abortar) const
{
    // Runs only on a row being inserted; an invoice already saved would find itself and be
    // reported as a duplicate.
    if (!QueryNF.ativo() || QueryNF.estado() != EstadoDataSet::Insercao) return false;
    const int numero = QueryNF.campo(QStringLiteral("nfnum")).inteiro();
    const QString serie = QueryNF.campo(QStringLiteral("nfserie")).texto();
    // The key is typed piece by piece, so an incomplete one counts as "not found" and not as an
    // error.
    if (numero <= 0 || parceiro() <= 0 || serie.isEmpty()) return false;
    const bool existe = ExisteRegistro(QStringLiteral("select nfnum from nf join opnf on opnfcod = nfopnfcod "
                                                      "where nfempparcod = :0 and nfparcod = :1 and nfnum = :2 and nfserie = :3 "
                                                      "and opnfnat = 'E' and nfsta <> 'EX'"),
                                       QVariantList{m_empresa, parceiro(), numero, serie});
    if (existe) {
        informar(QStringLiteral("Nota Fiscal já cadastrada."));
        if (abortar) throw Abortar();
    }
    return existe;
}

QString TLancamentoEntrada::ConferirDataEmissao() const
{
    const QDate emissao = QueryNF.campo(QStringLiteral("nfdtemi")).data();
    if (!emissao.isValid() || QueryNF.campo(QStringLiteral("nfdtemi")).nulo()) return {};
    // Compared with the entry timestamp in the header, not with the clock. ConferirDataLancamento
    // is what ties that timestamp to the present day.
    if (emissao > QueryNF.campo(QStringLiteral("nfcadhorario")).dataHora().date())
        return QStringLiteral("A data de emissão não pode ser posterior à data atual.");
    return {};
}

QString TLancamentoEntrada::ConferirDataSaida() const
{
    if (QueryNF.campo(QStringLiteral("nfdtemi")).nulo() || QueryNF.campo(QStringLiteral("nfdtsai")).nulo()) return {};
    const QDate emissao = QueryNF.campo(QStringLiteral("nfdtemi")).data(), saida = QueryNF.campo(QStringLiteral("nfdtsai")).data();
    if (emissao > saida) return QStringLiteral("A data de saída não pode ser anterior à data de emissão.");
    // Operation type 'EF' may have an exit date after the entry date; the rule that exit cannot
    // precede issue still applies to it. Equal dates pass both tests.
    if (saida > QueryNF.campo(QStringLiteral("nfcadhorario")).dataHora().date() && Operacao.tipoOperacao != QLatin1String("EF"))
        return QStringLiteral("A data de saída não pode ser posterior à data atual.");
    return {};
}

QString TLancamentoEntrada::ConferirDataLancamento() const
{
    if (QueryNF.campo(QStringLiteral("nfcadhorario")).dataHora().date() > agora().date())
        return QStringLiteral("A data de lançamento não pode ser posterior à data atual.");
    return {};
}

// --- other documents -----------------------------------------------------------------------

bool TLancamentoEntrada::DespesaJaLancada(const TDespesaDigitada &d) const
{
    return ExisteRegistro(QStringLiteral("select nfodnum from nfod where nfodnum = :0 and nfodserie = :1 and nfodforparcod = :2 and nfodnfempparcod = :3"),
                          QVariantList{d.Numero.toInt(), d.Serie, d.Fornecedor.toInt(), m_empresa});
}

// Checks the boxes in order and stops at the first refusal, leaving that box's name in caixa. It
// also writes defaults into d, so the same object must go on to GravarDespesa.
bool TLancamentoEntrada::ValidarDespesa(TDespesaDigitada &d, QString &caixa)
{
    const auto recusar = [&](const QString &msg, const char *c) {
        caixa = QLatin1String(c);
        informar(msg);
        return false;
    };
    if (d.Operacao.trimmed().isEmpty()) return recusar(QStringLiteral("Informe a operação da nota fiscal."), "Edit3");
    if (d.Fornecedor.trimmed().isEmpty()) return recusar(QStringLiteral("Informe o fornecedor."), "Edit4");
    if (d.Numero.trimmed().isEmpty()) return recusar(QStringLiteral("Informe o número da nota."), "Edit5");
    if (d.Serie.trimmed().isEmpty()) return recusar(QStringLiteral("Informe a série da nota fiscal."), "Edit6");
    if (d.BCICMS.trimmed().isEmpty()) d.BCICMS = QStringLiteral("0");
    if (d.VICMS.trimmed().isEmpty()) d.VICMS = QStringLiteral("0");
    if (d.Observacao.trimmed().isEmpty()) d.Observacao = QStringLiteral("Lancamento automatico ref despesas entrada mercadoria");
    if (d.Cobranca.trimmed().isEmpty()) return recusar(QStringLiteral("Informe o Tipo de Cobrança."), "EditTCODCod");
    // A blank value becomes "0" and is then refused by the test for a positive amount further
    // down, so the user gets that message.
    if (d.Valor.trimmed().isEmpty()) d.Valor = QStringLiteral("0");
    const QDate emissao = TextoParaData(d.Emissao), saida = TextoParaData(d.Saida), vencimento = TextoParaData(d.Vencimento);
    if (!emissao.isValid()) return recusar(QStringLiteral("A data está incorreta."), "MKDEmi");
    if (!saida.isValid()) return recusar(QStringLiteral("A data está incorreta."), "MKDSaid");
    if (!vencimento.isValid()) return recusar(QStringLiteral("A data está incorreta."), "MKVencDesp");
    if (emissao > saida) return recusar(QStringLiteral("A data de emissão não pode ser posterior à data de saída."), "MKDEmi");
    if (emissao > agora().date()) return recusar(QStringLiteral("A data de emissão não pode ser posterior à data atual."), "MKDEmi");
    // This is a question, not a refusal. On "no" the box name is set without a second message.
    if (vencimento < saida && !perguntar(QStringLiteral("A data de vencimento é anterior à data de saída.\r\nDeseja lançar mesmo assim?"))) {
        caixa = QStringLiteral("MKVencDesp");
        return false;
    }
    if (NumeroCaixa(d.Valor) <= Decimal()) return recusar(QStringLiteral("O valor desta nota de despesas deve ser maior que zero!"), "Edit9");
    // Equal values pass, so a base and tax both left blank (0 and 0) are accepted. A tax of 18
    // needs a base of at least 18.
    if (NumeroCaixa(d.VICMS) > NumeroCaixa(d.BCICMS))
        return recusar(QStringLiteral("O valor da base de cálculo deve ser maior que o valor do ICMS!"), "Edit8");
    return true;
}

// Updates the row with the same number, series and supplier, or appends one. Changing any of those
// three therefore produces a second document, not a renamed one.
void TLancamentoEntrada::GravarDespesa(const TDespesaDigitada &d)
{
    if (QueryNFOD.localizar({QStringLiteral("nfodnum"), QStringLiteral("nfodserie"), QStringLiteral("nfodforparcod")},
                            {d.Numero.toInt(), d.Serie, d.Fornecedor.toInt()})) {
        // The old value leaves the total before the edit, and the saved one is added after
        // gravar(). With a total of 500, changing a document from 300 to 250 gives 500 - 300 + 250
        // = 450.
        TotalDespesas -= QueryNFOD.campo(QStringLiteral("nfodvc")).decimal();
        QueryNFOD.editar();
    } else {
        QueryNFOD.acrescentar();
        QueryNFOD.campo(QStringLiteral("nfodnfempparcod")).definirValor(m_empresa);
    }
    const auto w = [this](const char *c, const QVariant &v) { QueryNFOD.campo(QLatin1String(c)).definirValor(v); };
    w("nfodopnfcod", d.Operacao.toInt());
    w("nfodforparcod", d.Fornecedor.toInt());
    w("nfodnum", d.Numero.toInt());
    w("nfodserie", d.Serie);
    w("nfoddemi", TextoParaData(d.Emissao));
    w("nfoddsai", TextoParaData(d.Saida));
    w("nfoddlan", agora());
    w("nfodbcicms", dec(NumeroCaixa(d.BCICMS)));
    w("nfodvicms", dec(NumeroCaixa(d.VICMS)));
    w("nfodobs_1", d.Observacao);
    w("nfodtccod", d.Cobranca.toInt());
    w("nfodvc", dec(NumeroCaixa(d.Valor)));
    w("nfoddvenc", TextoParaData(d.Vencimento));
    QueryNFOD.gravar();
    TotalDespesas += QueryNFOD.campo(QStringLiteral("nfodvc")).decimal();
}

void TLancamentoEntrada::ExcluirDespesa(int fornecedor, int numero, const QString &serie)
{
    if (!QueryNFOD.localizar({QStringLiteral("nfodnum"), QStringLiteral("nfodserie"), QStringLiteral("nfodforparcod")}, {numero, serie, fornecedor}))
        return;
    // The amount is read before excluir(), while the cursor is still on the row found.
    TotalDespesas -= QueryNFOD.campo(QStringLiteral("nfodvc")).decimal();
    QueryNFOD.excluir();
}

// --- instalments ------------------------------------------------------------------------------

bool TLancamentoEntrada::ValidarParcela(TParcelaDigitada &p, QString &caixa)
{
    const auto recusar = [&](const QString &msg, const char *c) {
        caixa = QLatin1String(c);
        informar(msg);
        return false;
    };
    if (operacao() <= 0) return recusar(QStringLiteral("Informe a operação da nota fiscal de compra."), "DBEditOPNFCod");
    if (p.Parcela.trimmed().isEmpty()) return recusar(QStringLiteral("Informe o Número da Parcela."), "EditCprpgCod");
    if (p.Cobranca.trimmed().isEmpty()) return recusar(QStringLiteral("Informe o Tipo de Cobrança."), "EditTCCod");
    if (p.Valor.trimmed().isEmpty()) p.Valor = QStringLiteral("0");
    const QDate vencimento = TextoParaData(p.Vencimento);
    if (!vencimento.isValid()) return recusar(QStringLiteral("Informe uma data de vencimento válida"), "MkVenc");
    // A "yes" is remembered, so an entry with several past-due instalments asks once. A "no" is
    // not remembered, and the next attempt asks again.
    if (vencimento < agora().date() && !VencimentoAnteriorConfirmado) {
        if (!perguntar(QStringLiteral("A data de vencimento é anterior à data atual.\r\nDeseja lançar mesmo assim?"))) {
            caixa = QStringLiteral("MkVenc");
            return false;
        }
        VencimentoAnteriorConfirmado = true;
    }
    if (NumeroCaixa(p.Valor) <= Decimal()) return recusar(QStringLiteral("O valor deve ser maior que zero."), "EditCprpgValor");
    return true;
}

// Saves one instalment, found by its number, and keeps TotalParcelas in step. Afterwards it
// renumbers the whole set if the due dates no longer rise with the numbers, so the saved row may
// end up under a different number from the one typed.
void TLancamentoEntrada::GravarParcela(const TParcelaDigitada &p)
{
    const int numero = p.Parcela.toInt();
    const QDateTime lancamento = agora();
    if (QueryCPRPg.localizar(QStringLiteral("cprpgcod"), numero)) {
        TotalParcelas -= QueryCPRPg.campo(QStringLiteral("cprpgv")).decimal();
        QueryCPRPg.editar();
    } else {
        QueryCPRPg.acrescentar();
        // The starting status depends on the company's authorisation setting: 'P' if it is 'S',
        // otherwise 'E'. It is written only on a new row, so editing an instalment keeps its
        // status.
        const bool autorizacao =
            SelecionarValor(QStringLiteral("select confusaautorizacaocpag from conf where confempparcod = :0"), m_empresa).toString() == QLatin1String("S");
        QueryCPRPg.campo(QStringLiteral("cprpgcprempparcod")).definirValor(m_empresa);
        QueryCPRPg.campo(QStringLiteral("cprpgcprcod")).definirValor(0);
        QueryCPRPg.campo(QStringLiteral("cprpgsta")).definirValor(autorizacao ? QStringLiteral("P") : QStringLiteral("E"));
    }
    const QDate vencimento = TextoParaData(p.Vencimento);
    const auto w = [this](const char *c, const QVariant &v) { QueryCPRPg.campo(QLatin1String(c)).definirValor(v); };
    w("cprpgcod", numero);
    w("cprpgv", dec(NumeroCaixa(p.Valor)));
    w("cprpgdvenc", vencimento);
    w("cprpgdvenco", vencimento);
    w("cprpgtccod", p.Cobranca.toInt());
    w("tcdes", p.CobrancaDes);
    w("cprpgmoradiav", dec(Decimal()));
    w("cprpgdescv", dec(Decimal()));
    w("cprpg_d_competencia", vencimento);
    w("cprpg_d_lanc", lancamento);
    QueryCPRPg.gravar();
    TotalParcelas += QueryCPRPg.campo(QStringLiteral("cprpgv")).decimal();
    // numbers 1..n in due-date order when the numbers are out of that order (a later
    // number falling due before an earlier one)
    struct Linha {
        int cod;
        QDate venc;
    };
    std::vector<Linha> linhas;
    for (QueryCPRPg.primeiro(); !QueryCPRPg.eof(); QueryCPRPg.proximo())
        linhas.push_back({QueryCPRPg.campo(QStringLiteral("cprpgcod")).inteiro(), QueryCPRPg.campo(QStringLiteral("cprpgdvenc")).data()});
    // Sorted by number first, so that comparing neighbours shows whether a due date goes
    // backwards. Equal dates are in order, and gaps in the numbering alone do not cause
    // renumbering.
    std::sort(linhas.begin(), linhas.end(), [](const Linha &a, const Linha &b) { return a.cod < b.cod; });
    bool fora = false;
    for (size_t i = 1; i < linhas.size(); ++i)
        if (linhas[i].venc < linhas[i - 1].venc) fora = true;
    if (!fora) return;
    std::vector<Linha> ordenadas = linhas;
    // The sort is stable and starts from number order, so instalments due on the same day keep
    // their relative order.
    std::stable_sort(ordenadas.begin(), ordenadas.end(), [](const Linha &a, const Linha &b) { return a.venc < b.venc; });
    // every row moved first to a free number, then to its place
    for (size_t i = 0; i < ordenadas.size(); ++i) {
        if (QueryCPRPg.localizar(QStringLiteral("cprpgcod"), ordenadas[i].cod)) {
            QueryCPRPg.editar();
            QueryCPRPg.campo(QStringLiteral("cprpgcod")).definirValor(-1 - int(i));
            QueryCPRPg.gravar();
        }
    }
    for (size_t i = 0; i < ordenadas.size(); ++i) {
        if (QueryCPRPg.localizar(QStringLiteral("cprpgcod"), -1 - int(i))) {
            QueryCPRPg.editar();
            QueryCPRPg.campo(QStringLiteral("cprpgcod")).definirValor(int(i) + 1);
            QueryCPRPg.gravar();
        }
    }
}

// An unknown number is ignored. The remaining instalments keep their numbers: deleting 2 from 1,
// 2, 3 leaves 1 and 3.
void TLancamentoEntrada::ExcluirParcela(int parcela)
{
    if (!QueryCPRPg.localizar(QStringLiteral("cprpgcod"), parcela)) return;
    TotalParcelas -= QueryCPRPg.campo(QStringLiteral("cprpgv")).decimal();
    QueryCPRPg.excluir();
}

// Positive while instalments still fall short of the invoice, negative when they exceed it: an
// nfvl of 1000 with 600 in instalments gives 400. A closed header counts as zero.
Decimal TLancamentoEntrada::DiferencaParcelas() const
{
    return (QueryNF.ativo() ? QueryNF.campo(QStringLiteral("nfvl")).decimal() : Decimal()) - TotalParcelas;
}

// Ties a customer return to the sale it returns: finds the outgoing invoice from the typed number
// and series, then copies its nfcod and sales representative into the header.
void TLancamentoEntrada::ValidarNotaDevolucao()
{
    const auto limpar = [this] {
        for (const char *c : {"nfdevolnum", "nfdevolserie", "nfmotivdevolnfcod", "nfrcaparcod"}) QueryNF.campo(QLatin1String(c)).limpar();
        Descricoes.RcaDes.clear();
    };
    try {
        if (operacao() <= 0) throw ErroCaixaEntrada(QStringLiteral("Informe a Operação."), QStringLiteral("DBEditOPNFCod"));
        if (parceiro() <= 0) throw ErroCaixaEntrada(QStringLiteral("Informe o Cliente."), QStringLiteral("EditCNPJ"));
        const int numero = QueryNF.campo(QStringLiteral("nfdevolnum")).inteiro();
        const QString serie = QueryNF.campo(QStringLiteral("nfdevolserie")).texto().trimmed();
        // Nothing to look up until both number and series are typed; the return leaves the header
        // untouched and does not go through the clearing below.
        if (numero <= 0 || serie.isEmpty()) return;
        // The lookup runs only when the operation says exactly 'N'. Any other value, null
        // included, accepts the typed number and series without a check.
        if (SelecionarValor(QStringLiteral("select opnfnaovalidanfentrada from opnf where opnfcod = :0"), operacao()).toString() != QLatin1String("N")) return;
        // The sale must match in number, series, customer, company and operation status. If
        // several do, the highest nfcod wins. The left join keeps sales that have no
        // representative.
        auto q = AbrirConsulta(QStringLiteral("select nf.nfcod, r.parcod, r.pardes from nf "
                                              "join opnf on opnfcod = nf.nfopnfcod and opnfsta = :0 and opnfnat = 'S' "
                                              "left join par r on r.parcod = nf.nfrcaparcod "
                                              "where nf.nfnum = :1 and nf.nfserie = :2 and nf.nfparcod = :3 and nf.nfempparcod = :4 "
                                              "order by nf.nfcod desc limit 1"),
                               QVariantList{Operacao.status, numero, serie, parceiro(), m_empresa});
        if (q->vazia()) {
            const TParceiroEntrada cliente = LerParceiro(parceiro());
            const QString empresa = SelecionarValor(QStringLiteral("select parfan from par where parcod = :0"), m_empresa).toString();
            throw ErroCaixaEntrada(QStringLiteral("Não foi possível encontrar a nota de saída informada.\r\nSta.Operação : ") + Operacao.status
                                       + QStringLiteral("\r\nNúmero  : ") + QString::number(numero) + QStringLiteral("\r\nSérie   : ") + serie
                                       + QStringLiteral("\r\nParceiro: ") + QString::number(parceiro()) + QStringLiteral(" - ") + cliente.Nome
                                       + QStringLiteral("\r\nEmpresa : ") + QString::number(m_empresa) + QStringLiteral(" - ") + empresa,
                                   QStringLiteral("DBEdit23"));
        }
        // A link already present is kept; only an empty one is filled. The representative below is
        // replaced every time.
        if (QueryNF.campo(QStringLiteral("nfdevolnfcod")).inteiro() < 1)
            QueryNF.campo(QStringLiteral("nfdevolnfcod")).definirValor(q->inteiro(QStringLiteral("nfcod")));
        const int rca = q->inteiro(QStringLiteral("parcod"));
        QueryNF.campo(QStringLiteral("nfrcaparcod")).definirValor(rca > 0 ? QVariant(rca) : QVariant());
        Descricoes.RcaDes = q->texto(QStringLiteral("pardes"));
    } catch (...) {
        limpar();
        throw;
    }
}

// Returns a refusal text if the freight type may not change, or an empty string if it may. It
// objects only when the company setting is 'S' and one of the expense documents has an operation
// whose opnftopnfcod is 'CF'.
QString TLancamentoEntrada::ConferirTipoFrete(const QString &novo, const QString &anterior) const
{
    if (novo.trimmed().isEmpty() || novo == anterior || !QueryNFOD.ativo() || QueryNFOD.vazio()) return {};
    if (SelecionarValor(QStringLiteral("select conf_critica_tfrete from conf where confempparcod = :0"), m_empresa).toString() != QLatin1String("S"))
        return {};
    // Rows are read by index, not by stepping with primeiro and proximo, and the first match ends
    // the search. Each row costs one query on opnf.
    for (int i = 0; i < QueryNFOD.quantidadeRegistros(); ++i) {
        const int op = QueryNFOD.valorNaPosicao(i, QueryNFOD.campo(QStringLiteral("nfodopnfcod"))).toInt();
        if (ExisteRegistro(QStringLiteral("select opnfcod from opnf where opnftopnfcod = 'CF' and opnfcod = :0"), op))
            return QStringLiteral("O Tipo de Frete não pode ser alterado quando existe uma despesa do tipo frete em \"Outras Despesas.\"");
    }
    return {};
}
