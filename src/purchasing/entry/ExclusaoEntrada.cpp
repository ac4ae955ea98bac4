/*
 * Deletes an entry invoice by reversing what saving it did to stock, payables, credit and order,
 * then marking it. TServicoExclusaoEntrada::Excluir asks its questions first, with no lock held,
 * and does the rest inside one transaction. There it fills a header struct and a list of items,
 * which the helpers of the anonymous namespaces take as their input. Order matters: the refusals
 * come before the stock reversal, and the credit is worked out while the payables still exist. A
 * helper refuses by throwing Excecao, which ExcluirNotaEntradaComMensagens turns into a warning
 * box.
 */
#include "purchasing/entry/ExclusaoEntrada.h"

#include "finance/titles/model/StatusDocumento.h"
#include "framework/business/ExpressoesEstoque.h"
#include "framework/business/OperacaoFiscal.h"
#include "framework/core/Decimal.h"
#include "framework/core/Excecao.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/forms/Mensagem.h"
#include "framework/session/Sessao.h"
#include "registers/products/records/MovimentoEstoque.h"
#include "registers/products/records/ReservaEstoque.h"

#include <map>
#include <vector>

namespace {

// Thrown both by the check before the transaction and by the one under the lock, so the user reads
// the same text whichever of them catches it.
const QString kJaExcluida = QStringLiteral("Esta Nota Fiscal já foi excluída!");
const QString kJaAtualizada = QStringLiteral("Esta Nota Fiscal já foi atualizada!");

// Wraps a Decimal so that it can travel in the QVariantList of bound parameters.
QVariant xdec(const Decimal &d) { return QVariant::fromValue(d); }
// Value per unit, rounded to four places: 100 over 24 gives 4.1667. A zero divisor gives zero, so
// an item without quantity doesn't end in a division by zero.
Decimal xpor(const Decimal &valor, const Decimal &divisor) { return divisor.ehZero() ? Decimal() : (valor / divisor).arredondado(4); }

// One item line of the invoice. qtde and pendente are in the line's own packaging; mult converts
// them to base units.
struct TItemExclusao {
    int produto = 0, embalagem = 0, empresa = 0;
    QString embalagemDes, unidade, descricao;
    Decimal qtde, mult, pendente;
    // Three boxes of 12 give 36 base units. A zero multiplier counts as 1; without that the line
    // would weigh nothing in the availability check and in the stock columns.
    Decimal base() const { return qtde * (mult.ehZero() ? Decimal(1) : mult); }
};

// The invoice header as read under its row lock. In frete, pedido and devolvida, 0 stands for no
// link, because the query turns null into 0; the helpers test for that before using them.
struct TNotaExclusao {
    int nfcod = 0, numero = 0, parceiro = 0, operacao = 0, frete = 0, pedido = 0, devolvida = 0;
    QString serie, status, tipoEmissao;
    Decimal valor;
};

// Only the two function codes tested here may delete an invoice that has left status "NA"; other
// employees are refused before the second question is asked.
bool funcaoPodeExcluirAtualizada(int funcionario)
{
    const int f = ValorInteiro(SelecionarValor(QStringLiteral("select funfunccod from fun where funparcod=:0"), funcionario));
    return f == 1 || f == 16;
}

// Reads without a lock, so the answer only serves to choose the questions; Excluir reads the
// status again under the lock before it acts on it. The trim lets a padded column compare equal to
// "EX" or "NA".
QString statusGravado(int nfcod, int empresa)
{
    return ValorTexto(SelecionarValor(QStringLiteral("select nfsta from nf where nfcod =:0 and nfempparcod = :1"), {nfcod, empresa})).trimmed();
}

// The left join keeps an item whose product has no row in pro; its description is then empty, and
// its stock is still reversed. An invoice without items gives an empty list, and the loops over it
// do nothing.
std::vector<TItemExclusao> lerItens(int nfcod)
{
    std::vector<TItemExclusao> r;
    // product then packaging order: two deletions (or a deletion and a save) lock the stock
    // rows in the same order
    auto c = AbrirConsulta(QStringLiteral("select nfiprocod, nfiuvecod, coalesce(nfiuvedes, '') as nfiuvedes, coalesce(nfiuveun, '') as nfiuveun, "
                                          "coalesce(nfiuvemult, 1) as nfiuvemult, coalesce(nfiqtde, 0) as nfiqtde, "
                                          "coalesce(nfiqtdedevolpend, 0) as nfiqtdedevolpend, nfinfempparcod, coalesce(prodes, '') as prodes "
                                          "from nfi left join pro on procod = nfiprocod where nfinfcod = :0 "
                                          "order by nfiprocod, nfiuvecod, nfiseq nulls last"),
                           nfcod);
    for (c->primeiro(); !c->eof(); c->proximo()) {
        TItemExclusao i;
        i.produto = c->inteiro(QStringLiteral("nfiprocod"));
        i.embalagem = c->inteiro(QStringLiteral("nfiuvecod"));
        i.empresa = c->inteiro(QStringLiteral("nfinfempparcod"));
        i.embalagemDes = c->texto(QStringLiteral("nfiuvedes"));
        i.unidade = c->texto(QStringLiteral("nfiuveun"));
        i.descricao = c->texto(QStringLiteral("prodes"));
        i.qtde = c->decimal(QStringLiteral("nfiqtde"));
        i.mult = c->decimal(QStringLiteral("nfiuvemult"));
        i.pendente = c->decimal(QStringLiteral("nfiqtdedevolpend"));
        r.push_back(i);
    }
    return r;
}

// The stock an updated invoice took in must still be free: the first product whose base
// quantity on the invoice is above what is available stops the deletion.
void validarEstoqueExclusao(const std::vector<TItemExclusao> &itens, const RegistroOperacaoFiscal &op, int empresa)
{
    // The operation decides which stock expression is compared. It is SQL text, not a value, so it
    // is concatenated while product and company are bound.
    const QString expressao = op.estoquePendente.trimmed() == QLatin1String("S") ? ExpressaoEstoqueSemPendente() : ExpressaoEstoqueDisponivel();
    // Summed per product because lines of the same product draw on the same stock. With 25
    // available, two boxes of 12 and a line of 5 units would each pass alone, but together they
    // need 29 and are refused. The map is ordered, so the lowest product code is the one reported.
    std::map<int, Decimal> porProduto;
    std::map<int, QString> descricao;
    for (const auto &i : itens) {
        porProduto[i.produto] += i.base();
        descricao[i.produto] = i.descricao;
    }
    for (const auto &[produto, qtde] : porProduto) {
        const Decimal disponivel = ValorDecimal(SelecionarValor(
            QStringLiteral("select ") + expressao + QStringLiteral(" as qtde from est where estprocod =:0 and estempparcod =:1"),
            {produto, empresa}));
        // Strictly greater: an invoice that needs exactly what is available may be deleted.
        if (qtde > disponivel)
            throw Excecao(QStringLiteral(" O produto: ") + QString::number(produto) + QStringLiteral(" - ") + descricao[produto] +
                          QStringLiteral(" não possui quantidade disponível compatível com a quantidade do item na nota fiscal.") +
                          QStringLiteral("\r\n Qtde. a ser excluída: ") + qtde.paraTexto() + QStringLiteral("\r\n Qtde. disponível em estoque: ") +
                          disponivel.paraTexto() +
                          QStringLiteral("\r\n Isso ocorreu provavelmente porque a quantidade de estoque liberada nessa nota está sendo utilizada "
                                         "em algum pedido de venda ou ordem de produção.") +
                          QStringLiteral("\r\n Verifique quais desses estão reservando a mercadoria e tente novamente."));
    }
}

void validarConhecimentoFrete(const TNotaExclusao &n, int empresa)
{
    // The link on the invoice is enough to refuse; the query below only fetches the freight
    // document's number and supplier name for the message.
    if (n.frete <= 0) return;
    const QString bill = ValorTexto(SelecionarValor(QStringLiteral("select cast(cfrete_conhecimento||' - '||pardes  as varchar(254)) from cfrete "
                                                                   "join par on cfrete_fornecedor_cod = parcod where cfrete_id = :0 "
                                                                   "and cfrete_empparcod = :1 "),
                                                    {n.frete, empresa}));
    throw Excecao(QStringLiteral("Essa nota já está presente em um Conhecimento de frete. \r\nConhecimento: ") + bill);
}

// A payable of the invoice with a settled document cannot be deleted: its settlement would
// lose its title.
void validarTitulosBaixados(int nfcod, int empresa)
{
    // Goes from payable to finance document through cde, matching the company at each join. One
    // settled document is enough to refuse, so the query stops at the lowest payable code, which
    // the message names.
    const int titulo = ValorInteiro(SelecionarValor(
        QStringLiteral("select c.cprcod from cpr c join cde on cdecprpgcprcod = c.cprcod and cdecprpgcprempparcod = c.cprempparcod "
                       "join doc on doccod = cdedoccod and docempparcod = c.cprempparcod "
                       "where c.cprnfcod = :0 and c.cprempparcod = :1 and doc.docsta in ") +
            SQLStatusDocBaixados() + QStringLiteral(" order by c.cprcod limit 1"),
        {nfcod, empresa}));
    if (titulo > 0)
        throw Excecao(QStringLiteral("Não é possível excluir esta nota fiscal: o título ") + QString::number(titulo) +
                      QStringLiteral(" possui parcela baixada.\r\nEstorne a baixa antes de excluir a nota."));
}

// The last-entry columns of the product's stock row: rebuilt from the previous entry that
// keeps them when this invoice holds them, reset when there is none. The same values per
// base unit (quantity x multiplier) as the save writes them. Appends to the statement.
void recalcularUltimaEntrada(const TNotaExclusao &n, int produto, int empresa, QString &sql, QVariantList &a)
{
    // The stock row keeps no invoice code, so number, supplier and series together tell whether
    // the last entry is this invoice. All three must match; a missing row also leaves the
    // statement untouched.
    const auto atual = AbrirConsulta(QStringLiteral("select coalesce(estnfultentr, 0) as nf, coalesce(estforparcodultentr, 0) as par, "
                                                    "coalesce(trim(estserieultentr), '') as serie from est where estprocod = :0 and estempparcod = :1"),
                                     {produto, empresa});
    if (atual->vazia() || atual->inteiro(QStringLiteral("nf")) != n.numero || atual->inteiro(QStringLiteral("par")) != n.parceiro ||
        atual->texto(QStringLiteral("serie")) != n.serie)
        return;   // the last entry is another invoice's: it stays
    // The newest entry by registration time, then by code, and its first line for the product. The
    // invoice under deletion is left out by its code, since it is marked "EX" only at the end of
    // the transaction and would otherwise be found as its own predecessor.
    const auto p = AbrirConsulta(
        QStringLiteral("select n.nfnum, trim(n.nfserie) as nfserie, n.nfparcod, n.nfcadhorario, coalesce(i.nfiqtde, 0) as nfiqtde, "
                       "coalesce(nullif(i.nfiuvemult, 0), 1) as nfiuvemult, coalesce(i.nfivl, 0) as nfivl, coalesce(i.nfivldesc, 0) as nfivldesc, "
                       "coalesce(i.nfivlfretecusto, 0) as frete, coalesce(i.nfivlipicusto, 0) as ipi, coalesce(i.nfivlicmsstcusto, 0) as st, "
                       "coalesce(i.nfivloutrasdespcusto, 0) as outras, coalesce(i.nfivloutrasdespforncusto, 0) as outrasforn, "
                       "coalesce(i.nfialiqicms, 0) as nfialiqicms, coalesce(i.nfivlicms, 0) as nfivlicms, "
                       "coalesce(i.nfialiqicmsefet, 0) as nfialiqicmsefet, coalesce(i.nfivlicmsefet, 0) as nfivlicmsefet, "
                       "coalesce(i.nfialiqpis, 0) + coalesce(i.nfialiqcofins, 0) as aliqpc, coalesce(i.nfivlpis, 0) + coalesce(i.nfivlcofins, 0) as vlpc "
                       "from nf n join opnf o on o.opnfcod = n.nfopnfcod join nfi i on i.nfinfcod = n.nfcod "
                       "where i.nfiprocod = :0 and n.nfempparcod = :1 and n.nfcod <> :2 and n.nfsta <> 'EX' and o.opnfnat = 'E' "
                       "and o.opnftopnfcod = 'CO' and o.opnfsta in ('G', 'GC') and o.opnfcv = 'S' "
                       "order by n.nfcadhorario desc nulls last, n.nfcod desc, i.nfiseq nulls last limit 1"),
        {produto, empresa, n.nfcod});
    // Adds a column and its value together, because the placeholder's number is the list's size
    // before the append. With two values already bound, the next column gets ":2" and the list
    // grows to three. Adding to only one of the two would shift the later parameters.
    const auto par = [&sql, &a](const char *coluna, const QVariant &v) {
        sql += QStringLiteral(", ") + QLatin1String(coluna) + QStringLiteral(" = :") + QString::number(a.size());
        a << v;
    };
    // No earlier entry qualifies: amounts, rates and supplier go to 0, and date, number and series
    // to null. This branch binds no value, so the caller can't tell from the parameter list alone
    // that there is something to write.
    if (p->vazia()) {
        for (const char *c : {"estcustoreal", "estvlnfultentr", "estvloutrosdespfornultentr", "estvlfreteultentr", "estvldescultentr", "estvlipiultentr",
                              "estvlstultentr", "estvloutrosultentr", "estcustocompra", "estperccredicmsultentr", "estvlcredicmsultentr",
                              "estperccredicmsefetultentr", "estvlcredicmsefetultentr", "estperccredpiscofinsultentr", "estvlcredpiscofinsultentr",
                              "estforparcodultentr", "estqtdeultentr"})
            sql += QStringLiteral(", ") + QLatin1String(c) + QStringLiteral(" = 0");
        sql += QStringLiteral(", estdtultentr = null, estnfultentr = null, estserieultentr = null");
        return;
    }
    const auto d = [&p](const char *c) { return p->decimal(QLatin1String(c)); };
    // Base units of the earlier line: 10 boxes of 12 give 120, so a line value of 600 is stored as
    // 5 per unit. With a zero quantity the values divided by q become 0.
    const Decimal q = d("nfiqtde") * d("nfiuvemult");
    par("estdtultentr", p->valor(QStringLiteral("nfcadhorario")).toDateTime().date());
    par("estnfultentr", p->inteiro(QStringLiteral("nfnum")));
    par("estforparcodultentr", p->inteiro(QStringLiteral("nfparcod")));
    par("estserieultentr", p->texto(QStringLiteral("nfserie")));
    par("estqtdeultentr", xdec(q));
    par("estvlnfultentr", xdec(xpor(d("nfivl"), q)));
    par("estvldescultentr", xdec(xpor(d("nfivldesc"), q)));
    // The cost columns from here to estvloutrosdespfornultentr are copied as stored, without
    // division by q; so are the percentages. Value, discount and the tax credits are the ones that
    // go through xpor.
    par("estvlfreteultentr", xdec(d("frete")));
    par("estvlipiultentr", xdec(d("ipi")));
    par("estvlstultentr", xdec(d("st")));
    par("estvloutrosultentr", xdec(d("outras")));
    par("estvloutrosdespfornultentr", xdec(d("outrasforn")));
    par("estperccredicmsultentr", xdec(d("nfialiqicms")));
    par("estvlcredicmsultentr", xdec(xpor(d("nfivlicms"), q)));
    par("estperccredicmsefetultentr", xdec(d("nfialiqicmsefet")));
    par("estvlcredicmsefetultentr", xdec(xpor(d("nfivlicmsefet"), q)));
    // PIS and COFINS share one column, and the query has already added them: rates of 1.65 and 7.6
    // arrive as 9.25.
    par("estperccredpiscofinsultentr", xdec(d("aliqpc")));
    par("estvlcredpiscofinsultentr", xdec(xpor(d("vlpc"), q)));
}

// Takes the invoice's lots out again, one nfilote row at a time. A row can lead to two calls, one
// for its quantity and one for its quantity pending return, each with its own database function.
void estornarLotes(const TNotaExclusao &n, const RegistroOperacaoFiscal &op, const QString &origem, int empresa, int funcionario)
{
    auto c = AbrirConsulta(QStringLiteral("select l.nfiloteprocod, coalesce(l.nfiloteuvecod, 0) as uve, coalesce(l.nfiloteuvedes, '') as uvedes, "
                                          "coalesce(l.nfiloteuveun, '') as uveun, coalesce(nullif(l.nfiloteuvemult, 0), 1) as mult, l.nfilotelotecod, "
                                          "l.nfiloteqtde, coalesce(l.nfiloteqtdedevolpend, 0) as pend "
                                          "from nfilote l where l.nfilotenfcod = :0 order by l.nfiloteprocod, l.nfilotelotecod"),
                           n.nfcod);
    // Both functions are called with this same argument list, so a change to its order or casts
    // affects the two calls below and must match the list built in args.
    const QString sql = QStringLiteral("(:0, :1, :2, cast(:3 as text), cast(:4 as text), cast(:5 as numeric),:6, cast(:7 as text), "
                                       "cast(:8 as text), cast(:9 as numeric),cast(:10 as text), cast(:11 as text), :12, :13) ");
    for (c->primeiro(); !c->eof(); c->proximo()) {
        // Reads the row the cursor stands on, so it must be called before the loop moves on. Only
        // the quantity differs between the two calls.
        const auto args = [&](const Decimal &qtde) {
            return QVariantList{empresa, c->inteiro(QStringLiteral("nfiloteprocod")),
                                c->inteiro(QStringLiteral("uve")), c->texto(QStringLiteral("uvedes")), c->texto(QStringLiteral("uveun")),
                                xdec(c->decimal(QStringLiteral("mult"))), c->inteiro(QStringLiteral("nfilotelotecod")), QStringLiteral("S"),
                                op.status.trimmed(), xdec(qtde), origem, QStringLiteral("BAIXANDO LOTE - EXCLUSÃO DE NOTA DE ENTRADA"), n.numero,
                                funcionario};
        };
        const Decimal qtde = c->decimal(QStringLiteral("nfiloteqtde")), pend = c->decimal(QStringLiteral("pend"));
        // Zero quantities are skipped, so no empty movement is written. The two tests are
        // independent: a lot with nothing but a pending quantity still has that part reversed.
        if (qtde > Decimal()) SelecionarValor(QStringLiteral("select f_insert_estlotemv") + sql, args(qtde));
        if (pend > Decimal()) SelecionarValor(QStringLiteral("select f_insert_estlotependmv") + sql, args(pend));
    }
}

} // namespace

// Deletes from the outside in: the rows that refer to a document or payable go before it. Works on
// whatever the invoice has, so an invoice without payables only loses its nfod rows.
void ExcluirContasNotaEntrada(int nfcod, int empresa)
{
    // the documents of the invoice's payables (its own title and its expense titles)
    auto docs = AbrirConsulta(QStringLiteral("select distinct cdedoccod from cde join cpr on cdecprpgcprcod=cprcod and cdecprpgcprempparcod=cprempparcod "
                                             "where cprnfcod=:0 and cprempparcod = :1 order by cdedoccod"),
                              {nfcod, empresa});
    // The documents are reachable only through the cde links, so the list is read before any link
    // is deleted. For each document its docs rows and links go first, then the document.
    for (docs->primeiro(); !docs->eof(); docs->proximo()) {
        const int doc = docs->inteiro(QStringLiteral("cdedoccod"));
        ExecutarComando(QStringLiteral("delete from docs where docsdoccod=:0 and docsdocempparcod=:1"), {doc, empresa});
        ExecutarComando(QStringLiteral("delete from cde where cdedoccod=:0 and cdecprpgcprempparcod =:1 "), {doc, empresa});
        ExecutarComando(QStringLiteral("delete from doc where doccod=:0 and docempparcod =:1"), {doc, empresa});
    }
    ExecutarComando(QStringLiteral("delete from cprpg where cprpgcprcod in (select cprcod from cpr where cprnfcod = :0 and cprempparcod = :1) "
                                   "and cprpgcprempparcod = :2 "),
                    {nfcod, empresa, empresa});
    // the payables' account and cost-centre split goes with them
    ExecutarComando(QStringLiteral("delete from rateio_conta where rc_cprcod in (select cprcod from cpr where cprnfcod = :0 and cprempparcod = :1) "
                                   "and rc_cprempparcod = :2"),
                    {nfcod, empresa, empresa});
    // Last of the payable tables: the deletions of cprpg and rateio_conta above find their rows
    // through cpr and would match nothing once it is empty.
    ExecutarComando(QStringLiteral("delete from cpr where cprnfcod = :0 and cprempparcod = :1"), {nfcod, empresa});
    ExecutarComando(QStringLiteral("delete from nfod where nfodnfcod = :0 "), nfcod);
}

namespace {

// A customer return's save credited what its own payable did not cover (to the returned sale
// invoice, or to itself when the operation does not check the sale invoice): that value is
// taken back. A credit already spent below it refuses the deletion.
void devolverCredito(const TNotaExclusao &n, int empresa)
{
    // What the invoice's own "NF" payables cover; its expense titles don't count. An invoice of
    // 500 with instalments of 300 gave a credit of 200, and that is what is taken back.
    const Decimal coberto = ValorDecimal(SelecionarValor(QStringLiteral("select coalesce(sum(cprpgv), 0) from cprpg join cpr on cprcod = cprpgcprcod "
                                                                        "and cprempparcod = cprpgcprempparcod where cprnfcod = :0 and cprempparcod = :1 "
                                                                        "and cprmodg = 'NF'"),
                                                         {n.nfcod, empresa}));
    const Decimal credito = n.valor - coberto;
    // Payables that cover the whole value left no credit, so there is nothing to take back.
    if (credito <= Decimal()) return;
    const bool naSaida = ValorTexto(SelecionarValor(QStringLiteral("select coalesce(opnfnaovalidanfentrada, '') from opnf where opnfcod = :0"),
                                                    n.operacao))
                             .trimmed() == QLatin1String("N");
    // Only "N" sends the reversal to the returned sale invoice; with another value the credit sits
    // on this invoice. Where the sale invoice is expected but none is linked, the step is skipped
    // and the deletion goes on.
    const int destino = naSaida ? n.devolvida : n.nfcod;
    if (destino <= 0) return;
    // Test and subtraction are one statement, so a credit spent at the same moment can't slip
    // between them. With 200 to take back and 150 left, no row matches, the count is 0 and the
    // exception stops the deletion.
    if (ExecutarComando(QStringLiteral("update nf set nfvlcreddevol = nfvlcreddevol - :0 where nfcod = :1 and coalesce(nfvlcreddevol, 0) >= :2"),
                        {xdec(credito), destino, xdec(credito)}) == 0)
        throw Excecao(QStringLiteral("O crédito gerado por esta devolução já foi utilizado.\r\nNão é possível excluir a nota fiscal."));
}

// The order this entry invoiced goes back to "AA" when no other live entry of the company
// refers to it; its products' quantity on order is then recomputed from the open orders.
void reabrirPedido(const TNotaExclusao &n, int empresa)
{
    if (n.pedido <= 0) return;
    // Only an order in status "FT" is reopened. The coalesce makes an invoice with a null status
    // count as live, so it keeps the order closed.
    const int r = ExecutarComando(QStringLiteral("update pc set pcsta = 'AA' where pccod = :0 and pcempparcod = :1 and pcsta = 'FT' "
                                                 "and not exists (select 1 from nf where nfpccod = :2 and nfempparcod = :3 and nfcod <> :4 "
                                                 "and coalesce(nfsta, '') <> 'EX')"),
                                  {n.pedido, empresa, n.pedido, empresa, n.nfcod});
    // The count tells whether the order really changed status; if not, its quantities on order are
    // left alone.
    if (r > 0) SelecionarValor(QStringLiteral("select f_tratar_estoquecompra(:0, :1)"), {empresa, n.pedido});
}

} // namespace

// Company and employee come from the session when the object is built; a caller that needs others
// must set them before calling Excluir.
TServicoExclusaoEntrada::TServicoExclusaoEntrada(int nfcod) : Empresa(EmpresaAtual), Funcionario(ParceiroUsuarioLogado), m_nfcod(nfcod) {}

bool TServicoExclusaoEntrada::Excluir()
{
    const auto perguntar = [this](const QString &t) { return !Perguntar || Perguntar(t); };
    if (m_nfcod <= 0) throw Excecao(QStringLiteral("Selecione a nota fiscal a excluir."));
    if (!perguntar(QStringLiteral("Tem certeza que deseja excluir esta nota fiscal?"))) return false;
    const QString statusAntes = statusGravado(m_nfcod, Empresa);
    if (statusAntes == QLatin1String("EX")) throw Excecao(kJaExcluida);
    // A status other than "NA", an empty one included, counts as updated: it needs an authorised
    // function and a second confirmation.
    if (statusAntes != QLatin1String("NA")) {
        if (!funcaoPodeExcluirAtualizada(Funcionario)) throw Excecao(kJaAtualizada);
        if (!perguntar(QStringLiteral("Nota já atualizada!\r\nTem certeza que deseja excluir esta nota fiscal?"))) return false;
    }

    TControleTransacao::Executar(this, [&] {
        // the company's lock first (the blocked stock is recomputed under it at the end), then
        // the invoice, then its stock rows (README of registers/products, the lock order)
        ExecutarComando(QStringLiteral("select pg_advisory_xact_lock(17104, :0)"), Empresa);
        // the invoice locked and its status read again: of two deletions at once, the second
        // finds "EX" and reverses nothing
        const auto c = AbrirConsulta(QStringLiteral("select nfcod, coalesce(nfnum, 0) as nfnum, coalesce(trim(nfserie), '') as nfserie, nfparcod, nfopnfcod, "
                                                    "coalesce(trim(nfsta), '') as nfsta, coalesce(trim(nftipoemissao), '') as nftipoemissao, "
                                                    "coalesce(nfconhecfretecod, 0) as frete, coalesce(nfpccod, 0) as pedido, coalesce(nfvl, 0) as nfvl, "
                                                    "coalesce(nfdevolnfcod, 0) as devol from nf where nfcod = :0 and nfempparcod = :1 for update"),
                                     {m_nfcod, Empresa});
        // An invoice that doesn't exist in this company is reported with the same text as one
        // already deleted.
        if (c->vazia()) throw Excecao(kJaExcluida);
        TNotaExclusao n;
        n.nfcod = m_nfcod;
        n.numero = c->inteiro(QStringLiteral("nfnum"));
        n.serie = c->texto(QStringLiteral("nfserie"));
        n.parceiro = c->inteiro(QStringLiteral("nfparcod"));
        n.operacao = c->inteiro(QStringLiteral("nfopnfcod"));
        n.status = c->texto(QStringLiteral("nfsta"));
        n.tipoEmissao = c->texto(QStringLiteral("nftipoemissao"));
        n.frete = c->inteiro(QStringLiteral("frete"));
        n.pedido = c->inteiro(QStringLiteral("pedido"));
        n.valor = c->decimal(QStringLiteral("nfvl"));
        n.devolvida = c->inteiro(QStringLiteral("devol"));
        if (n.status == QLatin1String("EX")) throw Excecao(kJaExcluida);
        // updated meanwhile: the questions asked were those of an invoice not yet updated
        if (n.status != QLatin1String("NA") && statusAntes == QLatin1String("NA")) throw Excecao(kJaAtualizada);

        RegistroOperacaoFiscal op;
        CarregarOperacaoFiscal(n.operacao, op);
        const QString sta = op.status.trimmed(), tipo = op.tipoOperacao.trimmed();
        // Only these two kinds of operation touch the on-order and blocked columns below, and only
        // they have their availability checked.
        const bool gerencial = sta == QLatin1String("G") || sta == QLatin1String("GC");
        // A double negative: the flag must read exactly "N" for stock to move. Empty or another
        // value leaves stock and lots untouched, while the payables are still deleted.
        const bool movimenta = op.naoMovimentaEstoque.trimmed() == QLatin1String("N");
        const auto itens = lerItens(m_nfcod);
        if (movimenta) {
            // the items' stock rows in one sweep, in ascending product order, before the check
            // reads them and the movements write them item by item
            QList<int> produtos;
            for (const auto &i : itens) produtos << i.produto;
            TravarEstoqueProdutos(Empresa, produtos);
        }
        // An invoice still in "NA" skips both checks: its quantity sits in the blocked column,
        // which is lowered further down.
        if (n.status != QLatin1String("NA")) {
            if (movimenta && gerencial) validarEstoqueExclusao(itens, op, Empresa);
            validarConhecimentoFrete(n, Empresa);
        }
        // Applies whatever the status: only emission type "T" may be deleted here.
        if (n.tipoEmissao != QLatin1String("T"))
            throw Excecao(QStringLiteral("Não é possível excluir uma nota impressa em próprio formulário nessa rotina."));
        validarTitulosBaixados(m_nfcod, Empresa);

        // Operations of type "EF" skip the whole stock part, lots included, even when the flag
        // above says that stock moves.
        if (tipo != QLatin1String("EF") && movimenta) {
            // Remembers the products whose last entry was already handled, so a product on several
            // lines is rebuilt once. Looking up a new product inserts false.
            std::map<int, bool> ultimaRefeita;
            for (const auto &i : itens) {
                if (i.qtde > Decimal()) {
                    // Quantity and multiplier are passed separately, in the item's packaging. The
                    // statement on est further down doesn't write the balance itself, only
                    // on-order, blocked and last-entry columns.
                    TMovimentoEstoque m;
                    m.empresa = Empresa;
                    m.produto = i.produto;
                    m.embalagem = i.embalagem;
                    m.descricaoEmbalagem = i.embalagemDes;
                    m.unidade = i.unidade;
                    m.multiplicador = i.mult;
                    m.natureza = QStringLiteral("S");
                    m.especie = sta;
                    m.quantidade = i.qtde;
                    m.origem = Origem;
                    m.historico = QStringLiteral("CANCELAMENTO DE ENTRADA DE MERCADORIA");
                    m.documento = n.numero;
                    m.funcionario = Funcionario;
                    m.parceiro = n.parceiro;
                    m.operacao = n.operacao;
                    m.tipo = QStringLiteral("CANCELAMENTO");
                    LancarMovimentoEstoque(m);
                }
                // Separate from the movement above: a line with zero quantity but a pending return
                // still has the pending part taken out.
                if (i.pendente > Decimal())
                    SelecionarValor(QStringLiteral("select f_insert_estpendmv(:0,:1,:2,cast(:3 as text),cast(:4 as text),cast(:5 as numeric),"
                                                   "cast(:6 as text),cast(:7 as text),cast(:8 as numeric),cast(:9 as text),cast(:10 as text),:11,:12);"),
                                    {Empresa, i.produto, i.embalagem, i.embalagemDes, i.unidade, xdec(i.mult), QStringLiteral("S"), sta,
                                     xdec(i.pendente), Origem, QStringLiteral("EXCLUSÃO DE ENTRADA DE MERCADORIA"), n.numero, Funcionario});
                // the stock row by one bound statement, in base units
                QString sql = QStringLiteral("update est set estprocod = estprocod");
                // The statement opens by setting a column to itself so that each later piece can
                // start with a comma. With both quantities it ends as estqtdecompra using :0,
                // estqtdebloq using :1, and the product and company of the where clause as :2 and
                // :3.
                QVariantList a;
                const Decimal q = i.base();
                if (gerencial && op.flagPedido) {
                    sql += QStringLiteral(", estqtdecompra = coalesce(estqtdecompra, 0) + :") + QString::number(a.size());
                    a << xdec(q);
                }
                // Uses the status read under the lock, not the one from before the questions.
                if (gerencial && n.status == QLatin1String("NA")) {
                    sql += QStringLiteral(", estqtdebloq = coalesce(estqtdebloq, 0) - :") + QString::number(a.size());
                    a << xdec(q);
                }
                // An item without a company of its own falls back to the one the deletion runs
                // for.
                const int empresaItem = i.empresa > 0 ? i.empresa : Empresa;
                if (op.flagVenda && !ultimaRefeita[i.produto]) {
                    ultimaRefeita[i.produto] = true;
                    recalcularUltimaEntrada(n, i.produto, empresaItem, sql, a);
                }
                // The reset of the last entry adds columns without parameters, so an empty list
                // alone doesn't mean there is nothing to write; the comma shows that a column was
                // added.
                if (a.isEmpty() && !sql.contains(QLatin1Char(','))) continue;
                // Both numbers are taken before the two values are appended, so product and then
                // company must follow in that order.
                sql += QStringLiteral(" where estprocod = :") + QString::number(a.size()) + QStringLiteral(" and estempparcod = :") +
                       QString::number(a.size() + 1);
                a << i.produto << empresaItem;
                ExecutarComando(sql, a);
            }
            estornarLotes(n, op, Origem, Empresa, Funcionario);
        }
        // Must stay ahead of the next call, which deletes the payables this one sums. Run after
        // it, the covered part would read as zero and the whole invoice value would be taken back.
        if (tipo == QLatin1String("DC")) devolverCredito(n, Empresa);
        ExcluirContasNotaEntrada(m_nfcod, Empresa);
        ExecutarComando(QStringLiteral("delete from entrcega where entrceganfcod = :0 "), m_nfcod);

        // The row is marked, not deleted, so a later attempt reads "EX" and is refused instead of
        // reversing the stock twice.
        ExecutarComando(QStringLiteral("update nf set nfsta = 'EX' where nfcod = :0 and nfempparcod = :1"), {m_nfcod, Empresa});
        if (op.flagPedido) reabrirPedido(n, Empresa);
        // Comes last so that it sees the new status and the stock changes made above.
        SelecionarValor(QStringLiteral("select f_tratar_bloqueada(:0)"), Empresa);
    });
    return true;
}

bool ExcluirNotaEntradaComMensagens(int nfcod, const QString &origem)
{
    TServicoExclusaoEntrada s(nfcod);
    s.Origem = origem;
    // Only an explicit Yes goes on; closing the box in another way counts as No.
    s.Perguntar = [](const QString &t) { return MostrarMensagem(t, tmConfirmacao) == mrYes; };
    try {
        // An answer of No ends without a further message, and so does Abortar below. An Excecao
        // shows its text as a warning.
        if (!s.Excluir()) return false;
    } catch (const Abortar &) {
        return false;
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
    // Shown after the transaction has ended, so no lock waits for the user to close the box.
    MostrarMensagem(TServicoExclusaoEntrada::MensagemSucesso(), tmInformacao);
    return true;
}
