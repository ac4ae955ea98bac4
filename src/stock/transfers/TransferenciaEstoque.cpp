/*
 * Posts a transfer of goods between two branches as a pair of invoices: an exit at the sending
 * branch and an entry at the receiving one that SQL copies from the exit's saved rows. Typed items
 * are matched with data read in bulk, checked, turned into quantities with their packaging and
 * taxes, and then written as invoice rows and as stock, pending and lot movements. One set of item
 * rules serves both the check of a single item and the save, which repeats it inside its
 * transaction. Refusals leave as exceptions, and the closing message is built from what the
 * database holds after the save.
 */
#include "stock/transfers/TransferenciaEstoque.h"

#include "framework/business/OperacaoFiscal.h"
#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/FiltroSQL.h"
#include "framework/search/RotinasCadastroPesquisa.h"
#include "framework/session/Sessao.h"
#include "framework/text/TextoParaValor.h"
#include "registers/products/records/MovimentoEstoque.h"
#include "shell/GuardasMenuClassico.h"
#include "purchasing/entry/AtualizacaoEntrada.h"
#include "stock/transfers/TributacaoTransferencia.h"

#include <QDateTime>
#include <QHash>
#include <algorithm>

namespace {

// The first two texts go into the stock and pending movements, the two of the lots into the lot
// movements that LancarLote posts.
const QString kHistSaida = QStringLiteral("SAIDA DE TRANSFERENCIA ENTRE FILIAIS");
const QString kHistEntrada = QStringLiteral("ENTRADA DE TRANSFERENCIA ENTRE FILIAIS");
const QString kHistLoteSaida = QStringLiteral("SAIDA DE MERCADORIA EM LANCAMENTO DE TRANSFERENCIA DE MERCADORIA");
const QString kHistLoteEntrada = QStringLiteral("ENTRADA DE MERCADORIA EM LANCAMENTO DE TRANSFERENCIA DE MERCADORIA");

// This refusal carries a message alone; RecusarItem adds the field to correct. Both are noreturn,
// so the code after a failed check may take the checked condition as met.
[[noreturn]] void RecusarTransferencia(const QString &mensagem) { throw Excecao(mensagem); }
[[noreturn]] void RecusarItem(const QString &mensagem, TCampoTransferencia campo) { throw TRecusaItemTransferencia(mensagem, campo); }

// Only the decimal point changes: 12.5 becomes "12,5", with no thousands separator added.
QString TextoTransf(const Decimal &d) { return d.paraTexto().replace(u'.', u','); }

// The state comes from the municipality of the branch's register. The inner join gives no row when
// the branch has no municipality.
QString UfEmpresaTransf(int parcod)
{
    return ValorTexto(SelecionarValor(QStringLiteral("select munufsigla from mun join par on parmuncod = muncod where parcod = :0"), parcod))
        .trimmed();
}

// The packaging of an item: description, unit, multiplier ("" and 0 when not the product's).
struct TEmbalagemTransf {
    QString descricao, unidade;
    Decimal multiplicador;
};

// What the checks and the save read of an item: its packaging, what the sending branch has
// free of the product in base units (read only when the checks need it), the sending branch's
// real cost and lot control, the product's packaging of type "P" (its uvecod, uvedes, uveun,
// uvemult, prouvenf; empty when it has none) and its tax data.
struct TDadosItemTransf {
    TEmbalagemTransf uve;
    Decimal disponivel;
    Decimal custoReal;
    bool controlaLote = false;
    // Read by position: the save takes indexes 0 to 4 as uvecod, uvedes, uveun, uvemult and
    // prouvenf. The select in LerItensTransf and those indexes must change together.
    QVariantList base;
    TDadosTributacao tributacao;
};

// The data of every item in a few statements instead of several an item. With disponivel the
// sending branch's stock rows are read for the availability, and with travar they stay locked
// until the transaction ends, taken in product order (two transfers of the same products queue
// instead of deadlocking).
QHash<int, TDadosItemTransf> LerItensTransf(const TTransferencia &t, const QList<TItemTransferencia> &itens, bool disponivel, bool semPendente,
                                            bool travar)
{
    // Keyed by product alone, so two items of one product would share an entry and the packaging
    // read last would win. GravarTransferencia refuses repeated products before it gets here.
    QHash<int, TDadosItemTransf> dados;
    QStringList produtos, embalagens;
    QList<int> lista;
    // The two text lists must stay parallel, since the second statement pairs product and
    // packaging by their position in the arrays.
    for (const TItemTransferencia &i : itens) {
        produtos << QString::number(i.produto);
        embalagens << QString::number(i.embalagem);
        lista << i.produto;
    }
    // With 100 in stock, 10 reserved, 5 blocked, none divergent and 20 pending, 65 are available,
    // or 85 when semPendente leaves the pending ones out. A product without a stock row at the
    // sending branch gets no value here and keeps the default. travar counts only within this
    // block: without disponivel no stock row is read for availability or locked.
    if (disponivel) {
        const auto q = AbrirConsulta(
            QStringLiteral("select estprocod, coalesce(estqtde, 0) - coalesce(estqtderes, 0) - coalesce(estqtdebloq, 0) - coalesce(estqtdediverg, 0)"
                           " - case when cast(:0 as boolean) then 0 else coalesce(estqtdepend, 0) end as disponivel"
                           " from est where estempparcod = :1 and estprocod = any(cast(:2 as integer[])) order by estprocod")
                + (travar ? QStringLiteral(" for update") : QString()),
            {semPendente, t.origem, ArrayTextosSQL(produtos)});
        for (; !q->eof(); q->proximo()) dados[q->inteiro(QStringLiteral("estprocod"))].disponivel = q->decimal(QStringLiteral("disponivel"));
    }
    // unnest turns the two arrays into one row per item, and the left joins keep that row even
    // when the packaging belongs to another product or the branch has no stock row. The multiplier
    // then comes out as 0, which ValidarItemTransf refuses. The limit 1 in the lateral select
    // stops a product with several packagings of type "P" from yielding several rows.
    const auto q = AbrirConsulta(
        QStringLiteral("select x.produto, u.uvedes, u.uveun, u.uvemult, e.estcustoreal, e.estusacontrolelote, "
                       "b.uvecod as buvecod, b.uvedes as buvedes, b.uveun as buveun, b.uvemult as buvemult, b.prouvenf as bprouvenf "
                       "from unnest(cast(:0 as integer[]), cast(:1 as integer[])) as x (produto, embalagem) "
                       "left join uve u on u.uvecod = x.embalagem and u.uveprocod = x.produto "
                       "left join est e on e.estempparcod = :2 and e.estprocod = x.produto "
                       "left join lateral (select uvecod, uvedes, uveun, uvemult, prouvenf from uve join pro on procod = uveprocod "
                       "where uvetipo = 'P' and uveprocod = x.produto limit 1) b on true"),
        {ArrayTextosSQL(produtos), ArrayTextosSQL(embalagens), t.origem});
    // The five "b" columns are read by offset from this one, so they must stay adjacent, last and
    // in this order in the select.
    const int colBase = q->indiceColuna(QStringLiteral("buvecod"));
    for (; !q->eof(); q->proximo()) {
        TDadosItemTransf &d = dados[q->inteiro(QStringLiteral("produto"))];
        d.uve = {q->texto(QStringLiteral("uvedes")), q->texto(QStringLiteral("uveun")), q->decimal(QStringLiteral("uvemult"))};
        d.custoReal = q->decimal(QStringLiteral("estcustoreal"));
        d.controlaLote = q->texto(QStringLiteral("estusacontrolelote")) == QLatin1String("S");
        // The entry may already exist, and the appends below would otherwise add five more values
        // to an older list and break its fixed positions.
        d.base.clear();
        if (q->inteiro(QStringLiteral("buvecod")) > 0)
            for (int c = colBase; c < colBase + 5; ++c) d.base << q->valorOuVazio(c);
    }
    const QHash<int, TDadosTributacao> tributacao = LerDadosTributacao(t.origem, t.destino, lista);
    for (auto it = tributacao.begin(); it != tributacao.end(); ++it) dados[it.key()].tributacao = it.value();
    return dados;
}

// Whether the logged company takes fractional quantities, read once for a save.
class TFracionadoTransf {
public:
    bool permitido()
    {
        // The setting belongs to the logged company, whichever branch sends the goods.
        // ValidarItemTransf asks only when a quantity has a comma, so a save of whole quantities
        // doesn't run this query.
        if (m_lido < 0)
            m_lido = ValorTexto(SelecionarValor(QStringLiteral("select conf_usa_qtde_frac from conf where confempparcod = :0"), EmpresaAtual)) ==
                     QLatin1String("S");
        return m_lido > 0;
    }

private:
    // -1 means not read yet, then 0 for no and 1 for yes; a plain bool could not tell "no" from
    // "not read".
    int m_lido = -1;
};

// These two statuses mark the operations whose quantity is compared with the available stock.
// MensagemTransferenciaGravada tests the same pair to tell whether physical stock moved, so a new
// status has to be added in both places.
bool GerencialTransf(const RegistroOperacaoFiscal &op) { return op.status == QLatin1String("G") || op.status == QLatin1String("GC"); }

// The first broken rule throws, so the order of the checks decides which message and field the
// user gets: header first, then quantity and packaging, then stock, and the tax data last. Apart
// from the fractional setting, the item's data must already be in d, which lets the save check
// many items without a round of queries for each.
void ValidarItemTransf(const TTransferencia &t, const TItemTransferencia &item, const RegistroOperacaoFiscal &op, const TDadosItemTransf &d,
                       TFracionadoTransf &fracionado)
{
    if (t.operacao <= 0) RecusarItem(QStringLiteral("Informe a operação da transferência."), TCampoTransferencia::Operacao);
    if (t.origem <= 0) RecusarItem(QStringLiteral("Informe a Empresa Origem."), TCampoTransferencia::EmpresaOrigem);
    if (t.destino <= 0) RecusarItem(QStringLiteral("Informe a Empresa Destino."), TCampoTransferencia::EmpresaDestino);
    if (t.origem == t.destino) RecusarItem(kMensagemEmpresasIguais, TCampoTransferencia::EmpresaDestino);
    const Decimal qtde = TextoParaValor(item.quantidade);
    if (qtde <= Decimal(0)) RecusarItem(QStringLiteral("A quantidade do item deve ser maior que zero!"), TCampoTransferencia::Produto);
    // The test looks at the typed text, not at the value: "2,0" has a comma and is refused when
    // fractions are off, although it is a whole number.
    if (item.quantidade.contains(u',') && !fracionado.permitido())
        RecusarItem(QStringLiteral("O sistema está configurado para utilizar somente quantidades inteiras.\r\nNão é permitido inserir valores "
                               "fracionados!\r\nSe você deseja trabalhar com quantidades fracionadas vá em: \r\nParâmetros -> Parâmetros, "
                               "na aba Pedidos de venda e marque a opção \"usar quantidade fracionada.\" "),
                    TCampoTransferencia::Quantidade);
    if (d.uve.multiplicador <= Decimal(0)) RecusarItem(QStringLiteral("O multiplicador do item deve ser maior que zero!"), TCampoTransferencia::Produto);
    const bool gerencial = GerencialTransf(op);
    // The refusal doesn't depend on the item: an operation of these statuses that asks for an
    // order can't be used for a transfer here. Nenhum is passed because there is no field to
    // correct.
    if (gerencial && op.flagPedido) RecusarItem(QStringLiteral("Informe o pedido deste item."), TCampoTransferencia::Nenhum);
    // Both sides are in base units: 3 boxes of 12 need 36, refused with 30 available and accepted
    // with exactly 36. Other operations skip the comparison, and for them the availability was not
    // read at all.
    if (gerencial && qtde * d.uve.multiplicador > d.disponivel) RecusarItem(kMensagemDisponivelMenor, TCampoTransferencia::Quantidade);
    // A tax problem becomes a refusal of the item that points at the product, while a database
    // failure goes on unchanged. Handlers are tried in order, so the one for ErroBanco has to stay
    // ahead of the general one.
    try {
        ConferirDadosTributacao(d.tributacao);
    } catch (const ErroBanco &) {
        throw;
    } catch (const Excecao &e) {
        RecusarItem(e.mensagem(), TCampoTransferencia::Produto);
    }
}

// The operation of entry that corresponds to the transfer's and the checks of the posting.
struct TOperacoes {
    RegistroOperacaoFiscal saida, entrada;
    int cfopEntrada = 0;
    QString cstPisCofinsEntrada;
};

// Runs before the transaction and takes no locks. Besides checking, it gathers what the entry
// invoice will need: the corresponding operation, its CFOP and its PIS/COFINS CST, so a badly
// registered operation is refused before anything is written.
TOperacoes VerificarLancamento(const TTransferencia &t)
{
    if (t.operacao <= 0) RecusarTransferencia(QStringLiteral("Informe a operação da nota fiscal."));
    TOperacoes o;
    CarregarOperacaoFiscal(t.operacao, o.saida);
    const QString codigo = QString::number(t.operacao);
    if (o.saida.especie.trimmed().isEmpty()) RecusarTransferencia(QStringLiteral("A operação de Saída: ") + codigo + QStringLiteral(" não possui Espécie."));
    // The exit operation itself names its entry operation in opnfcorresp; a value below 1 counts
    // as having none.
    const int e = ValorInteiro(SelecionarValor(QStringLiteral("select opnfcorresp from opnf where opnfcod = :0"), t.operacao));
    if (e < 1) RecusarTransferencia(QStringLiteral("Não foi encontrada uma operação de Entrada correspondente à operação: ") + codigo);
    CarregarOperacaoFiscal(e, o.entrada);
    const QString codigoE = QString::number(e);
    if (o.entrada.especie.trimmed().isEmpty())
        RecusarTransferencia(QStringLiteral("A operação de Entrada correspondente: ") + codigoE + QStringLiteral(" não possui Espécie."));
    // Branches in different states, such as SP and PR, take the interstate CFOP of the entry
    // operation; two branches in SP take the one for use within the state.
    o.cfopEntrada = UfEmpresaTransf(t.origem) != UfEmpresaTransf(t.destino) ? o.entrada.cfopInterestadual : o.entrada.cfopEstadual;
    if (o.cfopEntrada <= 0) RecusarTransferencia(QStringLiteral("Não foi encontrada um CFOP de Entrada na operação: ") + codigoE);
    o.cstPisCofinsEntrada = ValorTexto(SelecionarValor(QStringLiteral("select opnfpis_cst from opnf where opnfcod = :0"), e)).trimmed();
    if (o.cstPisCofinsEntrada.isEmpty()) RecusarTransferencia(QStringLiteral("Não foi encontrada um CST Pis/Cofins de Entrada na operação: ") + codigoE);
    // From here on the save can count on at least one item.
    if (t.itens.isEmpty()) RecusarTransferencia(QStringLiteral("Informe os itens da nota fiscal."));
    return o;
}

// One INSERT of program-named columns with bound values.
void InserirTransf(const QString &tabela, const QList<std::pair<QString, QVariant>> &colunas)
{
    QStringList nomes, marcas;
    QVariantList valores;
    for (const auto &[nome, valor] : colunas) {
        // The placeholder is numbered before its value is appended, so the third column gets :2
        // and its value sits at index 2. Swapping the two steps would shift every number by one.
        marcas << QStringLiteral(":%1").arg(valores.size());
        nomes << nome;
        valores << valor;
    }
    ExecutarComando(QStringLiteral("insert into %1 (%2) values (%3)").arg(tabela, nomes.join(u','), marcas.join(u',')), valores);
}

// Decimal is not one of the types QVariant takes directly, so it is wrapped with fromValue before
// being bound.
QVariant DecTransf(const Decimal &d) { return QVariant::fromValue(d); }

struct TItemGravado {
    int produto = 0, embalagem = 0;
    TEmbalagemTransf uve;
    // qtde counts packagings and base counts base units, qtde times the multiplier: 5 boxes of 12
    // give qtde 5 and base 60. Movements take qtde along with the multiplier, while lot coverage
    // and the blocked stock work with base.
    Decimal qtde, base;
    bool controlaLote = false;   // at the sending branch
};

// One item's movement on one side of the transfer.
TMovimentoEstoque MovimentoTransf(int empresa, const TItemGravado &i, const QString &natureza, const QString &especie, const QString &historico,
                                  int documento, int parceiro, int operacao, const QString &tipo)
{
    TMovimentoEstoque m;
    m.empresa = empresa;
    m.produto = i.produto;
    m.embalagem = i.embalagem;
    m.descricaoEmbalagem = i.uve.descricao;
    m.unidade = i.uve.unidade;
    m.multiplicador = i.uve.multiplicador;
    m.natureza = natureza;
    m.especie = especie;
    m.quantidade = i.qtde;
    // This is the title of the transfer as a text, not the sending branch.
    m.origem = kTituloTransferencia;
    m.historico = historico;
    m.documento = documento;
    m.funcionario = ParceiroUsuarioLogado;
    m.parceiro = parceiro;
    m.operacao = operacao;
    m.tipo = tipo;
    return m;
}

// The stock movements of a run of items of one side of the transfer, posted in one statement in
// the order they were added (LancarMovimentosEstoque).
class TMovimentosTransf {
public:
    // Everything that is the same for one side of the transfer is fixed here, so adicionar needs
    // only the item.
    TMovimentosTransf(int empresa, const QString &natureza, const QString &especie, const QString &historico, int documento, int parceiro,
                      int operacao, const QString &tipo)
        : m_empresa(empresa), m_documento(documento), m_parceiro(parceiro), m_operacao(operacao), m_natureza(natureza), m_especie(especie),
          m_historico(historico), m_tipo(tipo)
    {
    }
    void adicionar(const TItemGravado &i)
    {
        m_movimentos << MovimentoTransf(m_empresa, i, m_natureza, m_especie, m_historico, m_documento, m_parceiro, m_operacao, m_tipo);
    }
    // The list is emptied after posting so that the same object can take the next run without
    // posting a movement twice. The save's last call can find the list empty, when the last item
    // was already posted on its own.
    void lancar()
    {
        LancarMovimentosEstoque(m_movimentos);
        m_movimentos.clear();
    }

private:
    int m_empresa, m_documento, m_parceiro, m_operacao;
    QString m_natureza, m_especie, m_historico, m_tipo;
    QList<TMovimentoEstoque> m_movimentos;
};

// Rows of program-named columns inserted by multi-row statements; a row without a value for a
// column takes the column's default, as a one-row insert naming fewer columns did.
void InserirLinhasTransf(const QString &tabela, const QList<QList<std::pair<QString, QVariant>>> &linhas)
{
    // The columns are the union over all rows, in the order first seen. Rows with columns (a, b)
    // and (a, c) give a, b, c, and become (:0,:1,default) and (:2,default,:3).
    QStringList colunas;
    for (const auto &l : linhas)
        for (const auto &c : l)
            if (!colunas.contains(c.first)) colunas << c.first;
    // Without rows there are no columns, and the division below would be by zero.
    if (colunas.isEmpty()) return;
    // With 60 columns, 500 rows go into a statement. The lower bound of 1 keeps the loop advancing
    // even if there were more than 30000 columns.
    const int porComando = std::max<int>(1, 30000 / int(colunas.size()));   // the bound values of one statement stay far below 65 535
    for (int inicio = 0; inicio < linhas.size(); inicio += porComando) {
        QStringList tuplas;
        QVariantList valores;
        for (int k = inicio; k < std::min<int>(int(linhas.size()), inicio + porComando); ++k) {
            // Looking values up by name frees the rows from having to list their columns in the
            // same order. If a row names a column twice, the later value wins.
            QHash<QString, QVariant> linha;
            for (const auto &c : linhas[k]) linha.insert(c.first, c.second);
            QStringList marcas;
            for (const QString &c : colunas) {
                const auto it = linha.constFind(c);
                if (it == linha.constEnd()) {
                    marcas << QStringLiteral("default");
                } else {
                    // The numbering runs on through all the rows of the statement, and a default
                    // uses up no number, so the placeholder still equals the index in valores.
                    marcas << QStringLiteral(":%1").arg(valores.size());
                    valores << *it;
                }
            }
            tuplas << u'(' + marcas.join(u',') + u')';
        }
        ExecutarComando(QStringLiteral("insert into %1 (%2) values %3").arg(tabela, colunas.join(u','), tuplas.join(u',')), valores);
    }
}

// Posts one movement at once, for the entry with pending stock, where each item's movement has to
// come before its own blocked and pending postings. The other cases collect movements in
// TMovimentosTransf.
void LancarMovimento(int empresa, const TItemGravado &i, const QString &natureza, const QString &especie, const QString &historico,
                     int documento, int parceiro, int operacao, const QString &tipo)
{
    LancarMovimentoEstoque(MovimentoTransf(empresa, i, natureza, especie, historico, documento, parceiro, operacao, tipo));
}

// Records the pending side of an item's movement, with the quantity in the item's packaging and
// the multiplier beside it. The casts give the bound values definite types, so that PostgreSQL can
// match them to the function's parameters.
void LancarPendente(int empresa, const TItemGravado &i, const QString &natureza, const QString &especie, const QString &historico,
                    int documento)
{
    ExecutarComando(QStringLiteral("select f_insert_estpendmv(:0,:1,:2,cast(:3 as text),cast(:4 as text),cast(:5 as numeric),"
                                   "cast(:6 as text),cast(:7 as text),cast(:8 as numeric),cast(:9 as text),cast(:10 as text),:11,:12)"),
                    {empresa, i.produto, i.embalagem, i.uve.descricao, i.uve.unidade, DecTransf(i.uve.multiplicador), natureza, especie, DecTransf(i.qtde),
                     kTituloTransferencia, historico, documento, ParceiroUsuarioLogado});
}

// Packaging and quantity come as QVariant because the two callers differ: the exit passes the
// item's fields, the entry passes values straight from the nfilote rows. The quantity is in the
// given packaging, not in base units.
void LancarLote(int empresa, int produto, int embalagem, const QVariant &des, const QVariant &un, const QVariant &mult, int lote,
                const QString &natureza, const QString &especie, const QVariant &qtde, const QString &historico, int documento)
{
    ExecutarComando(QStringLiteral("select f_insert_estlotemv(:0,:1,:2,cast(:3 as text),cast(:4 as text),cast(:5 as numeric),:6,"
                                   "cast(:7 as text),cast(:8 as text),cast(:9 as numeric),cast(:10 as text),cast(:11 as text),:12,:13)"),
                    {empresa, produto, embalagem, des, un, mult, lote, natureza, especie, qtde, kTituloTransferencia, historico, documento,
                     ParceiroUsuarioLogado});
}

// The lots of a lot-controlled item at the sending branch, earliest validity first; they
// must cover the whole quantity.
void LancarLotesSaida(const TTransferencia &t, const TItemGravado &i, const QString &especie, int nota, int numero, const QString &serie,
                      const QDateTime &horario)
{
    // Lets the save call this for an item that is there only because of pending stock.
    if (!i.controlaLote) return;
    const auto lotes = AbrirConsulta(QStringLiteral("select faplotecod, faploteqtdeate from f_apontar_lote(:0, :1, cast(:2 as numeric(14,4))) "
                                                    "where faploteqtdeate > 0"),
                                     {t.origem, i.produto, DecTransf(i.base)});
    // The lots are added up before the first one is posted, so a shortage is refused whole. For 60
    // base units with lots of 40 and 15, coberto is 55 and the message says 5 are missing.
    Decimal coberto;
    for (lotes->primeiro(); !lotes->eof(); lotes->proximo()) coberto += lotes->decimal(QStringLiteral("faploteqtdeate"));
    if (coberto < i.base) {
        const QString descricao = ValorTexto(SelecionarValor(QStringLiteral("select prodes from pro where procod = :0"), i.produto));
        RecusarTransferencia(QStringLiteral("Os lotes do produto %1 - %2 não cobrem a quantidade transferida: faltam %3.")
                    .arg(QString::number(i.produto), descricao, TextoTransf(i.base - coberto)));
    }
    // The same five values in the same order as TDadosItemTransf::base. When the product has no
    // packaging of type "P" the list is empty, and value() below then gives an empty QVariant
    // where an index would run out of range.
    const QVariantList base =
        SelecionarValor(QStringLiteral("select uvecod, uvedes, uveun, uvemult, prouvenf from uve join pro on procod = uveprocod "
                                       "where uvetipo = 'P' and uveprocod = :0 limit 1"),
                        i.produto).toList();
    // The second pass over the same result, which is why it goes back to the first row.
    for (lotes->primeiro(); !lotes->eof(); lotes->proximo()) {
        const int lote = lotes->inteiro(QStringLiteral("faplotecod"));
        // f_apontar_lote works in base units and the movement in the item's packaging: 30 units of
        // a box of 12 become 2.5. The multiplier can't be zero here, because ValidarItemTransf has
        // already refused such an item.
        const Decimal qtde = lotes->decimal(QStringLiteral("faploteqtdeate")) / i.uve.multiplicador;
        LancarLote(t.origem, i.produto, i.embalagem, i.uve.descricao, i.uve.unidade, DecTransf(i.uve.multiplicador), lote, QStringLiteral("S"), especie,
                   DecTransf(qtde), kHistLoteSaida, nota);
        // These rows are more than a record: the save reads them back to post the entry lots and
        // to copy them to the entry invoice, so they must be written before the receiving side is
        // handled.
        InserirTransf(QStringLiteral("nfilote"),
                {{QStringLiteral("nfilotecadusuparcod"), ParceiroUsuarioLogado}, {QStringLiteral("nfilotecadhorario"), horario},
                 {QStringLiteral("nfilotenfempparcod"), t.origem}, {QStringLiteral("nfilotenfparcod"), t.destino},
                 {QStringLiteral("nfilotenfnum"), numero}, {QStringLiteral("nfilotenfserie"), serie}, {QStringLiteral("nfilotenfcod"), nota},
                 {QStringLiteral("nfiloteprocod"), i.produto}, {QStringLiteral("nfiloteuvecod"), i.embalagem},
                 {QStringLiteral("nfiloteuvedes"), i.uve.descricao}, {QStringLiteral("nfiloteuveun"), i.uve.unidade},
                 {QStringLiteral("nfiloteuvemult"), DecTransf(i.uve.multiplicador)}, {QStringLiteral("nfilotelotecod"), lote},
                 {QStringLiteral("nfiloteqtde"), DecTransf(qtde)}, {QStringLiteral("nfilotepqtde"), DecTransf(qtde)},
                 {QStringLiteral("nfilotepuvecod"), base.value(0)}, {QStringLiteral("nfilotepuvedes"), base.value(1)},
                 {QStringLiteral("nfilotepuveun"), base.value(2)}, {QStringLiteral("nfilotepuvemult"), base.value(3)},
                 {QStringLiteral("nfiloteuvenf"), base.value(4)}});
    }
}

// The columns of an outgoing item copied as they stand into the entry invoice's item.
const QStringList kColunasItemCopiadas = {
    QStringLiteral("nfiseq"), QStringLiteral("nfiprocod"), QStringLiteral("nfiuvecod"), QStringLiteral("nfiuvedes"),
    QStringLiteral("nfiuveun"), QStringLiteral("nfiuvemult"), QStringLiteral("nfiqtde"), QStringLiteral("nfivltabunit"),
    QStringLiteral("nfivlunit"), QStringLiteral("nfipuvecod"), QStringLiteral("nfipuvedes"), QStringLiteral("nfipuveun"),
    QStringLiteral("nfipuvemult"), QStringLiteral("nfipqtde"), QStringLiteral("nfipvltabunit"), QStringLiteral("nfipvlunit"),
    QStringLiteral("nfiuvenf"), QStringLiteral("nfivl"), QStringLiteral("nficstcod"), QStringLiteral("nficsosncod"),
    QStringLiteral("nfialiqcredsn"), QStringLiteral("nfivlcredicmssn"), QStringLiteral("nfibcicms"), QStringLiteral("nfivlpautaicms"),
    QStringLiteral("nfipercredbcicms"), QStringLiteral("nfialiqicms"), QStringLiteral("nfivlicms"), QStringLiteral("nfibcicmsst"),
    QStringLiteral("nfivlpautaicmsst"), QStringLiteral("nfipercredbcicmsst"), QStringLiteral("nfialiqicmsst"),
    QStringLiteral("nfivlicmsst"), QStringLiteral("nficstipicod"), QStringLiteral("nfialiqipi"), QStringLiteral("nfivlipi"),
    QStringLiteral("nfialiqpis"), QStringLiteral("nfivlpautapis"), QStringLiteral("nfivlpis"), QStringLiteral("nfialiqcofins"),
    QStringLiteral("nfivlpautacofins"), QStringLiteral("nfivlcofins"), QStringLiteral("nfivlfrete"), QStringLiteral("nfivlseguro"),
    QStringLiteral("nfivldesc"), QStringLiteral("nfivloutrasdesp"), QStringLiteral("nfivlisento"), QStringLiteral("nfivloutros"),
    QStringLiteral("nfivldesprat"), QStringLiteral("nfivldespnrat"), QStringLiteral("nficustocompra"), QStringLiteral("nficustoreal"),
    QStringLiteral("nfivlvensug"), QStringLiteral("nfiforparcod"), QStringLiteral("nficbenef")};

// The same for the lot rows. One list feeds both the insert and the select, which keeps the
// columns aligned. User, time, branch and invoice code are left out because the save binds new
// values for them; adding one here would name it twice in the insert.
const QStringList kColunasLoteCopiadas = {
    QStringLiteral("nfilotenfparcod"), QStringLiteral("nfilotenfnum"), QStringLiteral("nfilotenfserie"), QStringLiteral("nfiloteprocod"),
    QStringLiteral("nfiloteuvecod"), QStringLiteral("nfiloteuvedes"), QStringLiteral("nfiloteuveun"), QStringLiteral("nfiloteuvemult"),
    QStringLiteral("nfilotelotecod"), QStringLiteral("nfiloteqtde"), QStringLiteral("nfilotepqtde"), QStringLiteral("nfilotepuvecod"),
    QStringLiteral("nfilotepuvedes"), QStringLiteral("nfilotepuveun"), QStringLiteral("nfilotepuvemult"), QStringLiteral("nfiloteuvenf")};

} // namespace

// A branch code of 0 or less passes without a check, so a half-filled header can be tested; the
// missing branch is refused later by ValidarItemTransf.
void VerificarEmpresasTransferencia(int origem, int destino)
{
    // The access row in usuemp is required for the sending branch alone; the receiving branch is
    // not tested for it.
    if (origem > 0 && !EhUsuarioZorvane() &&
        !ExisteRegistro(QStringLiteral("select 1 from usuemp where usuempfunparcod = :0 and usuempempparcod = :1"),
                        {ParceiroUsuarioLogado, origem}))
        RecusarTransferencia(QStringLiteral("Usuário sem acesso à Empresa Origem: ") + QString::number(origem) + u'.');
    // An open stock count at either side stops the transfer, since both stocks would move.
    for (int empresa : {origem, destino})
        if (empresa > 0 && ContagemEstoqueAberta(empresa, false)) RecusarTransferencia(kMensagemContagemAberta);
}

// Checks one item by itself, without locks and without regard to the items already in t. The stock
// may change before the save, which is why GravarTransferencia applies the same rules again with
// the stock rows locked.
void ValidarItemTransferencia(const TTransferencia &t, const TItemTransferencia &item)
{
    RegistroOperacaoFiscal op;
    CarregarOperacaoFiscal(t.operacao, op);
    TFracionadoTransf fracionado;
    const auto dados = LerItensTransf(t, {item}, GerencialTransf(op), op.estoquePendente == QLatin1String("S"), false);
    ValidarItemTransf(t, item, op, dados.value(item.produto), fracionado);
}

// The order of the steps matters because later ones read rows that earlier ones insert: the entry
// header and items are selected from the exit invoice, and the entry lots from the exit's lot
// rows. g is filled by reference inside the transaction and returned after it.
TTransferenciaGravada GravarTransferencia(const TTransferencia &t, const void *dono)
{
    VerificarEmpresasTransferencia(t.origem, t.destino);
    const TOperacoes ops = VerificarLancamento(t);
    // Availability is checked item by item, so repeated products would each be compared with the
    // full stock: two items of 6 would both pass against 10 available, though 12 would leave. The
    // data read for the items is also keyed by product.
    for (const TItemTransferencia &i : t.itens)   // one item per product
        if (std::count_if(t.itens.begin(), t.itens.end(), [&](const TItemTransferencia &o) { return o.produto == i.produto; }) > 1)
            RecusarTransferencia(QStringLiteral("O produto %1 foi informado mais de uma vez.").arg(i.produto));

    TTransferenciaGravada g;
    TControleTransacao::Executar(dono, [&] {
        // the carrier (a supplier of type "TR", not inactive) and the vehicle, when given, exist;
        // their rows are held until the commit
        if (t.transportadora != 0 &&
            !ExisteRegistro(QStringLiteral("select 1 from forn join par on forparcod = parcod where forparcod = :0 and fortforcod = 'TR' "
                                           "and parsit <> 'I' for key share"),
                            t.transportadora))
            RecusarTransferencia(MensagemCodigoInexistente(QStringLiteral("Transportadora")));
        if (t.veiculo != 0 && !ExisteRegistro(QStringLiteral("select 1 from vei where veicod = :0 for key share"), t.veiculo))
            RecusarTransferencia(MensagemCodigoInexistente(QStringLiteral("Veículo")));
        // the sending branch's invoice series, then its stock rows locked in one order (the lock
        // order of every writer of both), so two transfers of the same products queue instead
        // of deadlocking; then every item checked again
        ExecutarComando(QStringLiteral("select f_travar_serie(:0, array[cast(:1 as integer)])"), {t.origem, t.operacao});
        // Only this copy is sorted, for the locks and the second check. The invoice lines are
        // built from t.itens and keep the order in which they were typed.
        QList<TItemTransferencia> ordem = t.itens;
        std::sort(ordem.begin(), ordem.end(), [](const auto &a, const auto &b) { return a.produto < b.produto; });
        const QHash<int, TDadosItemTransf> dados =
            LerItensTransf(t, ordem, GerencialTransf(ops.saida), ops.saida.estoquePendente == QLatin1String("S"), true);
        TFracionadoTransf fracionado;
        for (const TItemTransferencia &i : ordem) ValidarItemTransf(t, i, ops.saida, dados.value(i.produto), fracionado);

        // Asked for after the items have passed, so a refused item doesn't get as far as a number.
        // Both invoices carry this number and series and are told apart by nfcod and by their
        // branches.
        const QVariantList seq = SelecionarValor(QStringLiteral("select numero, serie from f_seqnf(:0, :1)"), {t.origem, t.operacao}).toList();
        g.numero = ValorInteiro(seq.value(0));
        g.serie = ValorTexto(seq.value(1));
        if (g.numero <= 0)
            RecusarTransferencia(QStringLiteral("Não foi encontrado um número de nota para a operação :") + QString::number(t.operacao) +
                    QStringLiteral(" e Empresa: ") + QString::number(t.origem) + QStringLiteral(" - ") +
                    ValorTexto(SelecionarValor(QStringLiteral("select pardes from par where parcod = :0"), t.origem)));
        // Taken once from the database clock, in whole seconds, so that the rows of both invoices
        // share one moment whatever the clock of the workstation says.
        const QDateTime agora = SelecionarValor(QStringLiteral("select localtimestamp(0)")).toDateTime();
        // The key is drawn ahead of the insert because the item, lot and movement rows need it.
        // PostgreSQL does not give sequence values back on a rollback, so a save that fails later
        // leaves a gap.
        g.notaSaida = ValorInteiro(SelecionarValor(QStringLiteral("select nextval('nf_nfcod_seq')")));

        // items with their taxes, all of them from one statement
        QList<TItemGravado> gravados;
        // Built in step with gravados, one entry per typed item. The taxes are later joined by
        // index, tributos[k] to gravados[k], so CalcularTributosItens has to answer with one
        // result per item in the order given.
        QList<TItemTributavel> tributaveis;
        for (const TItemTransferencia &i : t.itens) {
            const TDadosItemTransf d = dados.value(i.produto);
            TItemGravado it;
            it.produto = i.produto;
            it.embalagem = i.embalagem;
            it.uve = d.uve;
            it.qtde = TextoParaValor(i.quantidade);
            it.base = it.qtde * it.uve.multiplicador;
            it.controlaLote = d.controlaLote;
            gravados << it;
            // A blank price takes the sending branch's real cost, while a typed 0 is not blank and
            // stays 0.
            tributaveis << TItemTributavel{i.produto, it.qtde, it.uve.multiplicador,
                                           i.valorUnitario.trimmed().isEmpty() ? d.custoReal : TextoParaValor(i.valorUnitario)};
        }
        const QList<TTributosItem> tributos = CalcularTributosItens(t.origem, t.destino, t.operacao, tributaveis);
        // totalPro holds the goods alone and total adds ICMS ST and IPI: goods of 100 with 18 of
        // ST and 5 of IPI give nfvlpro 100 and nfvl 123.
        Decimal totalPro, total;
        for (const TTributosItem &tr : tributos) {
            totalPro += tr.valor;
            total += tr.valor + tr.valorIcmsSt + tr.valorIpi;
        }

        // Here nfempparcod is the sending branch and nfparcod the receiving one; the entry invoice
        // has them the other way round. Of the model's text only the first two characters are
        // stored.
        InserirTransf(QStringLiteral("nf"),
                {{QStringLiteral("nfcod"), g.notaSaida}, {QStringLiteral("nfcadusuparcod"), ParceiroUsuarioLogado},
                 {QStringLiteral("nfcadhorario"), agora}, {QStringLiteral("nfempparcod"), t.origem}, {QStringLiteral("nfparcod"), t.destino},
                 {QStringLiteral("nfnum"), g.numero}, {QStringLiteral("nfserie"), g.serie}, {QStringLiteral("nfsta"), QStringLiteral("FT")},
                 {QStringLiteral("nfdtemi"), agora.date()}, {QStringLiteral("nfdtsai"), agora.date()},
                 {QStringLiteral("nfopnfcod"), t.operacao}, {QStringLiteral("nfespecie"), ops.saida.especie},
                 {QStringLiteral("nftipoemissao"), QStringLiteral("P")}, {QStringLiteral("nfmodelo"), t.modelo.left(2)},
                 {QStringLiteral("nfvl"), DecTransf(total)}, {QStringLiteral("nfvlpro"), DecTransf(totalPro)},
                 {QStringLiteral("nftipofrete"), t.tipoFrete}, {QStringLiteral("nfobs"), t.observacao},
                 {QStringLiteral("nftranspcod"), t.transportadora}, {QStringLiteral("nfveicod"), t.veiculo}});
        InserirTransf(QStringLiteral("nfe"),
                {{QStringLiteral("nfecadusuparcod"), ParceiroUsuarioLogado}, {QStringLiteral("nfecadhorario"), agora},
                 {QStringLiteral("nfenfempparcod"), t.origem}, {QStringLiteral("nfenfparcod"), t.destino},
                 {QStringLiteral("nfenfnum"), g.numero}, {QStringLiteral("nfenfserie"), g.serie}, {QStringLiteral("nfenfcod"), g.notaSaida}});
        QList<QList<std::pair<QString, QVariant>>> linhas;
        for (int k = 0; k < gravados.size(); ++k) {
            const TItemGravado &it = gravados[k];
            QList<std::pair<QString, QVariant>> c = {
                {QStringLiteral("nfinfempparcod"), t.origem}, {QStringLiteral("nfinfparcod"), t.destino},
                {QStringLiteral("nfinfnum"), g.numero}, {QStringLiteral("nfinfserie"), g.serie}, {QStringLiteral("nfinfcod"), g.notaSaida},
                {QStringLiteral("nfiseq"), k + 1}, {QStringLiteral("nfiprocod"), it.produto}, {QStringLiteral("nfiuvecod"), it.embalagem},
                {QStringLiteral("nfiuvedes"), it.uve.descricao}, {QStringLiteral("nfiuveun"), it.uve.unidade},
                {QStringLiteral("nfiuvemult"), DecTransf(it.uve.multiplicador)}, {QStringLiteral("nfiqtde"), DecTransf(it.qtde)},
                {QStringLiteral("nficadusuparcod"), ParceiroUsuarioLogado}, {QStringLiteral("nfialtusuparcod"), ParceiroUsuarioLogado},
                {QStringLiteral("nficadhorario"), agora}, {QStringLiteral("nfialthorario"), agora},
                {QStringLiteral("nfiforparcod"), t.destino}};
            // A product without a packaging of type "P" leaves these six columns out of its row,
            // and InserirLinhasTransf gives them the table's defaults. nfipqtde is in base units,
            // 60 for 5 boxes of 12.
            const QVariantList base = dados.value(it.produto).base;
            if (!base.isEmpty())
                c << std::pair{QStringLiteral("nfipuvecod"), base[0]} << std::pair{QStringLiteral("nfipuvedes"), base[1]}
                  << std::pair{QStringLiteral("nfipuveun"), base[2]} << std::pair{QStringLiteral("nfipuvemult"), base[3]}
                  << std::pair{QStringLiteral("nfiuvenf"), base[4]} << std::pair{QStringLiteral("nfipqtde"), DecTransf(it.base)};
            // Adds the tax columns to c, so it has to come before c is copied into linhas.
            PreencherColunasTributos(tributos[k], c);
            linhas << c;
        }
        InserirLinhasTransf(QStringLiteral("nfi"), linhas);
        // the exits in item order, a run of them at a time: an item's pending stock or lots
        // are posted right after its own exit, as one by one
        TMovimentosTransf saidas(t.origem, QStringLiteral("S"), ops.saida.status, kHistSaida, g.notaSaida, t.destino, t.operacao,
                                 QStringLiteral("SAIDA TRANSFERENCIA"));
        const bool pendenteSaida = ops.saida.estoquePendente == QLatin1String("S");
        for (const TItemGravado &it : gravados) {
            saidas.adicionar(it);
            // With items A and B plain, C with lots and D plain, A and B wait in the list, C joins
            // them and the three are posted together, then C's lots follow, and D is left for the
            // call after the loop.
            if (!pendenteSaida && !it.controlaLote) continue;
            saidas.lancar();
            if (pendenteSaida) LancarPendente(t.origem, it, QStringLiteral("S"), ops.saida.status, kHistSaida, g.notaSaida);
            LancarLotesSaida(t, it, ops.saida.status, g.notaSaida, g.numero, g.serie, agora);
        }
        // Posts the plain items after the last interrupted run; without it they would be on the
        // invoice but not leave the stock.
        saidas.lancar();

        // the entry invoice of the receiving branch
        const int e = ops.entrada.codigo;
        g.notaEntrada = ValorInteiro(SelecionarValor(QStringLiteral("select nextval('nf_nfcod_seq')")));
        // The select swaps the branches: an exit from 1 to 2 becomes an entry with nfempparcod 2
        // and nfparcod 1. Number, series, model, values, weights and volumes are copied, while
        // remarks, freight, carrier, vehicle and the sales fields are reset. agora is bound four
        // times because it fills a timestamp, two dates and a time.
        ExecutarComando(QStringLiteral("insert into nf (nfcod, nfcadusuparcod, nfcadhorario, nfdtemi, nfdtsai, nfhrsai, nfempparcod, nfparcod, "
                                       "nfnum, nfserie, nfsta, nfopnfcod, nfespecie, nftipoemissao, nfmodelo, nfvl, nfvlpro, nfpesobruto, "
                                       "nfpesoliq, nfvol, nfnumvol, nftipofrete, nfobs, nfpvcod, nfplpgcod, nftccod, nfrcaparcod, nfsupparcod, "
                                       "nfrcaauxparcod, nfcarcod, nftranspcod, nfveicod, nfmotparcod) "
                                       "select :0, :1, :2, cast(:3 as date), cast(:4 as date), cast(:5 as time), nfparcod, nfempparcod, nfnum, "
                                       "nfserie, 'NA', :6, :7, 'T', nfmodelo, nfvl, nfvlpro, nfpesobruto, nfpesoliq, nfvol, nfnumvol, '0', '', "
                                       "0, 0, 0, 0, 0, 0, 0, 0, 0, 0 from nf where nfcod = :8"),
                        {g.notaEntrada, ParceiroUsuarioLogado, agora, agora, agora, agora, e, ops.entrada.especie, g.notaSaida});
        InserirTransf(QStringLiteral("nfe"),
                {{QStringLiteral("nfecadusuparcod"), ParceiroUsuarioLogado}, {QStringLiteral("nfecadhorario"), agora},
                 {QStringLiteral("nfenfempparcod"), t.destino}, {QStringLiteral("nfenfparcod"), t.origem},
                 {QStringLiteral("nfenfnum"), g.numero}, {QStringLiteral("nfenfserie"), g.serie}, {QStringLiteral("nfenfcod"), g.notaEntrada}});
        const QString copiadas = kColunasItemCopiadas.join(u',');
        // %1 stands twice in the text and both places get the same list, so the inserted and
        // selected columns can't drift apart. CFOP and PIS/COFINS CST are bound from the entry
        // operation and therefore must stay out of that list.
        ExecutarComando(QStringLiteral("insert into nfi (nficadusuparcod, nficadhorario, nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, "
                                       "nfinfcod, nficfopcod, nficstpiscofinscod, %1) "
                                       "select :0, :1, :2, :3, nfinfnum, nfinfserie, :4, :5, :6, %1 from nfi where nfinfcod = :7 order by nfiseq")
                            .arg(copiadas),
                        {ParceiroUsuarioLogado, agora, t.destino, t.origem, g.notaEntrada, ops.cfopEntrada, ops.cstPisCofinsEntrada, g.notaSaida});
        if (ops.entrada.estoquePendente == QLatin1String("S")) {
            // the entry update below reads the blocked quantity each item adds
            for (const TItemGravado &it : gravados) {
                LancarMovimento(t.destino, it, QStringLiteral("E"), ops.entrada.status, kHistEntrada, g.notaEntrada, t.destino, e,
                                QStringLiteral("ENTRADA TRANSFERENCIA"));
                // The addition is in base units, 60 for 5 boxes of 12. A null quantity is read as
                // 0, since null plus a number would stay null.
                ExecutarComando(QStringLiteral("update est set estqtdebloq = coalesce(estqtdebloq, 0) + :0 where estempparcod = :1 and estprocod = :2"),
                                {DecTransf(it.base), t.destino, it.produto});
                LancarPendente(t.destino, it, QStringLiteral("E"), ops.entrada.status, kHistEntrada, g.notaEntrada);
            }
        } else {
            // every entry in one statement; the blocked quantities are set whole at the end
            // (f_tratar_bloqueada), which is all an item's own addition would come to
            TMovimentosTransf entradas(t.destino, QStringLiteral("E"), ops.entrada.status, kHistEntrada, g.notaEntrada, t.destino, e,
                                       QStringLiteral("ENTRADA TRANSFERENCIA"));
            for (const TItemGravado &it : gravados) entradas.adicionar(it);
            entradas.lancar();
        }
        // the entry lots, one per outgoing lot row
        const auto lotes = AbrirConsulta(QStringLiteral("select nfiloteprocod, nfiloteuvecod, nfiloteuvedes, nfiloteuveun, nfiloteuvemult, "
                                                        "nfilotelotecod, nfiloteqtde from nfilote where nfilotenfcod = :0 "
                                                        "order by nfiloteprocod, nfilotelotecod"),
                                         g.notaSaida);
        // Runs through the exit's lot rows, so the sending branch's lot control decides which
        // items get entry lots; without such rows the loop does nothing. The quantity keeps the
        // item's packaging and multiplier.
        for (lotes->primeiro(); !lotes->eof(); lotes->proximo())
            LancarLote(t.destino, lotes->inteiro(QStringLiteral("nfiloteprocod")), lotes->inteiro(QStringLiteral("nfiloteuvecod")),
                       lotes->valor(QStringLiteral("nfiloteuvedes")), lotes->valor(QStringLiteral("nfiloteuveun")),
                       lotes->valor(QStringLiteral("nfiloteuvemult")), lotes->inteiro(QStringLiteral("nfilotelotecod")), QStringLiteral("E"),
                       ops.entrada.status, lotes->valor(QStringLiteral("nfiloteqtde")), kHistLoteEntrada, g.notaEntrada);
        const QString lotesCopiados = kColunasLoteCopiadas.join(u',');
        // Gives the entry invoice its own lot rows, under its own code and the receiving branch.
        // The filter on the exit's code keeps the new rows from being selected as a source.
        ExecutarComando(QStringLiteral("insert into nfilote (nfilotecadusuparcod, nfilotecadhorario, nfilotenfempparcod, nfilotenfcod, %1) "
                                       "select :0, :1, :2, :3, %1 from nfilote where nfilotenfcod = :4")
                            .arg(lotesCopiados),
                        {ParceiroUsuarioLogado, agora, t.destino, g.notaEntrada, g.notaSaida});

        if (ops.entrada.estoquePendente == QLatin1String("S")) {
            // the entry update of goods entry, on the entry invoice N of the receiving branch
            TServicoAtualizacaoEntrada atualizacao(t.destino);
            // The sending branch takes the place of the supplier in this entry. The note repeats
            // the number and series of the exit but carries the entry's own code, under which the
            // header, items and lots were written above.
            TNota n;
            n.Codigo = g.notaEntrada;
            n.Numero = g.numero;
            n.Serie = g.serie;
            n.Fornecedor = t.origem;
            n.Operacao = e;
            n.TipoOperacao = ops.entrada.tipoOperacao;
            atualizacao.AdicionarNota(n);
            atualizacao.Atualizar(true, false);
        }
        // Runs for both kinds of entry operation and gets the branch alone, not the products. It
        // comes last so that it works on the stock as the movements and the entry update have left
        // it.
        ExecutarComando(QStringLiteral("select f_tratar_bloqueada(:0)"), t.destino);
    });
    return g;
}

// Meant for after the save: quantities, entry operation and entry status are read from the saved
// invoices, and t supplies only the exit operation and the branch codes.
QString MensagemTransferenciaGravada(const TTransferencia &t, const TTransferenciaGravada &g)
{
    QString m = QStringLiteral("Transferência gravada: Nota ") + QString::number(g.numero) + QStringLiteral(" Série ") + g.serie + u'.';
    // what left the sending branch, in base units, as the invoice holds it
    auto q = AbrirConsulta(QStringLiteral("select i.nfiprocod, p.prodes, sum(i.nfiqtde * coalesce(nullif(i.nfiuvemult, 0), 1)) as qtde "
                                          "from nfi i join pro p on p.procod = i.nfiprocod where i.nfinfcod = :0 "
                                          "group by i.nfiprocod, p.prodes order by i.nfiprocod"),
                           g.notaSaida);
    QStringList saidas;
    // The name and the quantity go in through one arg call, which replaces both in a single pass,
    // so a product name containing something like %3 is not taken for a placeholder. In the query
    // a multiplier of 0 or null counts as 1, so 5 such packagings show as 5.
    for (q->primeiro(); !q->eof(); q->proximo())
        saidas << QStringLiteral("  %1 - %2: %3").arg(q->inteiro(QStringLiteral("nfiprocod"))).arg(q->texto(QStringLiteral("prodes")).trimmed(),
                                                        FormatarNumero(QStringLiteral("#,##0.####"), q->decimal(QStringLiteral("qtde"))));
    const auto estoqueFisico = [](int operacao) {
        const QString s = ValorTexto(SelecionarValor(QStringLiteral("select opnfsta from opnf where opnfcod = :0"), operacao)).trimmed();
        return s == QLatin1String("G") || s == QLatin1String("GC");
    };
    const int entrada = ValorInteiro(SelecionarValor(QStringLiteral("select nfopnfcod from nf where nfcod = :0"), g.notaEntrada));
    // When the exit doesn't move physical stock the message ends here: the quantities already
    // gathered are dropped and nothing is said about the receiving branch.
    if (!estoqueFisico(t.operacao)) {
        m += QStringLiteral("\r\nA operação não movimenta o estoque físico: nenhuma quantidade saiu da empresa %1.").arg(t.origem);
        return m;
    }
    m += QStringLiteral("\r\nSaíram do estoque da empresa %1 (unidades):\r\n").arg(t.origem) + saidas.join(QStringLiteral("\r\n"));
    // "NA" is the status the save gave the entry invoice when inserting it. Finding it still there
    // means the entry update has not changed it; any other status is reported as already updated.
    const QString situacao = ValorTexto(SelecionarValor(QStringLiteral("select nfsta from nf where nfcod = :0"), g.notaEntrada)).trimmed();
    // The order of the tests matters: an entry operation without physical stock is reported first,
    // whatever the invoice's status. The blocking flag is queried only while the status is "NA",
    // and it separates goods that are blocked from goods that merely await the update.
    if (!estoqueFisico(entrada))
        m += QStringLiteral("\r\nA operação de entrada não movimenta o estoque físico da empresa %1.").arg(t.destino);
    else if (situacao == QLatin1String("NA")
             && ValorTexto(SelecionarValor(QStringLiteral("select opnfbloqest from opnf where opnfcod = :0"), entrada)).trimmed() == QLatin1String("S"))
        m += QStringLiteral("\r\nA mercadoria está bloqueada na empresa %1, aguardando a atualização da entrada.").arg(t.destino);
    else if (situacao == QLatin1String("NA"))
        m += QStringLiteral("\r\nA mercadoria aguarda a atualização da entrada na empresa %1.").arg(t.destino);
    else
        m += QStringLiteral("\r\nA entrada na empresa %1 já foi atualizada.").arg(t.destino);
    return m;
}
