/*
 * Loads and saves the deliveries of a sale invoiced for future delivery. What is left to deliver
 * is computed from the sale's rows less the deliveries linked to it. Carregar fills the entry from
 * that balance, ValidarEntrada refuses bad input before a lock is taken, and Gravar checks the
 * balance again under the lock and writes the document in one transaction. TFiscalEntrega gives
 * the three of them their fiscal codes. The order inside Gravar matters: locks, balance, number,
 * header, items, lots, totals, and the blocked stock only after the commit.
 */
#include "desk/EntregaVendaFutura.h"

#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/PassoAposConfirmar.h"
#include "framework/db/ControleTransacao.h"
#include "framework/session/Sessao.h"
#include "sales/invoicing/FiscalDevolucao.h"
#include "registers/products/records/ReservaEstoque.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace {

// Raised both when the quantity passes the balance and when the insert finds no sale item to copy.
const QString kMsgRestanteItem = QStringLiteral("Não se pode entregar mais do que a quantidade restante a ser vendida.");
const QString kMsgRestanteLote = QStringLiteral("Não se pode devolver mais do que a quantidade restante.");

QVariant entDec(const Decimal &d) { return QVariant::fromValue(d); }

// What the deliveries not cancelled took of the sale, per product and packaging (and lot); an
// item without a packaging code is packaging 0 on both sides.
const QString kSqlRestantesItens = QStringLiteral(
    "with vend as (select nfiprocod as p, coalesce(nfiuvecod, 0) as u, sum(nfiqtde) as q from nfi where nfinfcod = :0 group by 1, 2), "
    "ent as (select d.nfiprocod as p, coalesce(d.nfiuvecod, 0) as u, sum(d.nfiqtde) as q from nfi d join nf r on r.nfcod = d.nfinfcod "
    "        where r.nfvendfutnfcod = :1 and r.nfsta <> 'EX' group by 1, 2) "
    "select v.p, v.u, 0 as l, v.q as vendida, v.q - coalesce(e.q, 0) as restante "
    "from vend v left join ent e on e.p = v.p and e.u = v.u order by v.p, v.u");
// Same balance as for the items, split by lot: 10 sold, 4 in a valid delivery and 3 in a cancelled
// one leave 6. The left join keeps lots that no delivery has touched, with the whole quantity
// remaining. Both parameters take the code of the sale.
const QString kSqlRestantesLotes = QStringLiteral(
    "with vend as (select nfiloteprocod as p, coalesce(nfiloteuvecod, 0) as u, nfilotelotecod as l, sum(nfiloteqtde) as q "
    "              from nfilote where nfilotenfcod = :0 group by 1, 2, 3), "
    "ent as (select d.nfiloteprocod as p, coalesce(d.nfiloteuvecod, 0) as u, d.nfilotelotecod as l, sum(d.nfiloteqtde) as q "
    "        from nfilote d join nf r on r.nfcod = d.nfilotenfcod where r.nfvendfutnfcod = :1 and r.nfsta <> 'EX' group by 1, 2, 3) "
    "select v.p, v.u, v.l, v.q as vendida, v.q - coalesce(e.q, 0) as restante "
    "from vend v left join ent e on e.p = v.p and e.u = v.u and e.l = v.l order by v.l, v.p, v.u");

// A lot row of the sale belongs to an item when the product matches and its packaging is the
// item's or none.
bool loteDoItem(int produtoLote, int embalagemLote, int produto, int embalagem)
{
    // A lot row with packaging 0 matches an item of packaging 3; a lot row with packaging 2 does
    // not.
    return produtoLote == produto && (embalagemLote == 0 || embalagemLote == embalagem);
}

// The customer of the delivery: the sale's, or the company itself for a fiscal coupon.
int clienteEntrega(int notaVenda)
{
    // The left join and the coalesce send a sale without an operation to the else branch, so it
    // keeps its own customer.
    return ValorInteiro(SelecionarValor(QStringLiteral("select case when upper(trim(coalesce(o.opnfesp, ''))) = 'CF' then v.nfempparcod "
                                                       "else v.nfparcod end from nf v left join opnf o on o.opnfcod = v.nfopnfcod where v.nfcod = :0"),
                                        notaVenda));
}

// The fiscal data of a delivery's items, read once per save: the sale items' CFOPs and CSTs in
// one query, the delivery CFOP and return CSTs looked up once per distinct sale value.
class TFiscalEntrega {
public:
    // The operation, the party and the company stay fixed for the life of the object. That is what
    // lets the caches below use the sale's code alone as their key.
    TFiscalEntrega(int notaVenda, int operacao) : m_operacao(operacao)
    {
        m_empresa = ValorInteiro(SelecionarValor(QStringLiteral("select nfempparcod from nf where nfcod = :0"), notaVenda));
        m_parceiro = clienteEntrega(notaVenda);
        // Where a product and packaging appear on several sale lines, the line with the lowest
        // nfiseq is kept. sqlInserirItemEntrega picks its source line by the same order, so codes
        // and values come from the same line; change both together.
        auto q = AbrirConsulta(QStringLiteral("select distinct on (nfiprocod, nfiuvecod) nfiprocod, nfiuvecod, coalesce(nficfopcod, 0) as cfop, "
                                              "coalesce(nficstipicod, '') as cstipi, coalesce(nficstpiscofinscod, '') as cstpis from nfi "
                                              "where nfinfcod = :0 order by nfiprocod, nfiuvecod, nfiseq nulls last"),
                               notaVenda);
        for (q->primeiro(); !q->eof(); q->proximo())
            m_venda[{q->inteiro(QStringLiteral("nfiprocod")), q->inteiro(QStringLiteral("nfiuvecod"))}] = {
                q->inteiro(QStringLiteral("cfop")), q->texto(QStringLiteral("cstipi")), q->texto(QStringLiteral("cstpis"))};
    }
    int cfop(int produto, int embalagem) { return cfopDaVenda(venda(produto, embalagem).cfop); }
    // Carregar calls this directly with the CFOP it has already read, while the save goes through
    // cfop(). With an operation the CFOP is derived from it, the party and the company; without
    // one the registered counterpart of the sale's CFOP is used.
    int cfopDaVenda(int cfopVenda)
    {
        auto it = m_cfops.find(cfopVenda);
        if (it == m_cfops.end())
            it = m_cfops.emplace(cfopVenda, m_operacao > 0 ? CfopDevolucao(m_operacao, cfopVenda, m_parceiro, m_empresa)
                                                           : CfopDevolucaoRegistrado(cfopVenda)).first;
        // The test comes after the cache, so a sale CFOP without a counterpart raises the error on
        // every call and not just on the first.
        if (it->second <= 0) throw Excecao(MensagemCfopDevolucao());
        return it->second;
    }
    // Unlike the CFOP, an empty result raises nothing here: the insert turns '' into null.
    QString cstIpi(int produto, int embalagem)
    {
        const QString cst = venda(produto, embalagem).cstIpi;
        auto it = m_cstIpi.find(cst);
        if (it == m_cstIpi.end()) it = m_cstIpi.emplace(cst, CstIpiDevolucao(cst)).first;
        return it->second;
    }
    QString cstPisCofins(int produto, int embalagem)
    {
        const QString cst = venda(produto, embalagem).cstPis;
        auto it = m_cstPis.find(cst);
        // The company goes into this lookup and not into the IPI one. It needs no place in the
        // key, because one object serves one company.
        if (it == m_cstPis.end()) it = m_cstPis.emplace(cst, CstPisCofinsDevolucao(cst, m_empresa)).first;
        return it->second;
    }

private:
    struct Venda {
        int cfop = 0;
        QString cstIpi, cstPis;
    };
    // An item the sale does not have gives CFOP 0 and empty CSTs instead of an error, so the CFOP
    // is then looked up for 0. Whether the item belongs to the sale is decided in Gravar, against
    // the balance.
    Venda venda(int produto, int embalagem) const
    {
        const auto it = m_venda.find({produto, embalagem});
        return it == m_venda.end() ? Venda{} : it->second;
    }
    int m_operacao = 0, m_empresa = 0, m_parceiro = 0;
    std::map<std::pair<int, int>, Venda> m_venda;
    std::map<int, int> m_cfops;
    std::map<QString, QString> m_cstIpi, m_cstPis;
};

// value × delivered / sold of the sale item s, to the cent, a half to the even cent
QString proporcional(const char *coluna)
{
    // A value of 10.00 on 3 sold gives 3.33 for 1 delivered, and 0.25 on 2 sold gives 0.125, which
    // becomes 0.12. The nullif makes a sold quantity of zero yield null instead of a division
    // error. The column name becomes part of the SQL text, so pass only names fixed in the code.
    return QStringLiteral("f_arredondar_par(coalesce(s.%1, 0) * x.q / nullif(s.nfiqtde, 0), 2)").arg(QString::fromLatin1(coluna));
}

// The delivery item built from its sale item: units, order packaging, rates, guides and
// situations copied; values in proportion to the quantity delivered; the tax substitution of a
// customer in the Federal District carried as other expenses.
QString sqlInserirItemEntrega()
{
    // colunas and valores run in parallel: the nth value fills the nth column. A column added to
    // one list needs its value at the same position in the other, or the values after it land in
    // the wrong columns.
    QStringList colunas = {"nfinfcod", "nfinfempparcod", "nfinfparcod", "nfinfnum", "nfinfserie", "nfiseq", "nfiqtde", "nficfopcod",
                           "nficstipicod", "nficstpiscofinscod", "nficadusuparcod", "nficadhorario", "nfiqtdedevolpend",
                           "nfiqtdedevolreprocesso", "nfibasedebcred", "nficstcod", "nfiuvenf", "nfipqtde", "nfialiqicmsst", "nfibcicmsst",
                           "nfivlicmsst", "nfivloutrasdesp"};
    // nfipqtde is the quantity in base units, so 5 packages of 12 give 60. nfiuvenf becomes 'V'
    // only when the order packaging has another multiplier than the sale packaging, and a missing
    // one counts as equal. For the Federal District, a sale item with 8.00 of substitution
    // delivered by half gets 0 in the three ST columns and 4.00 in nfivloutrasdesp.
    QStringList valores = {":0", ":1", ":2", ":3", ":4", ":5", "x.q", ":6", "nullif(:7, '')", "nullif(:8, '')", ":9", "localtimestamp", "0", "0",
                           "s.nfivlunit", "coalesce(nullif(trim(s.nficstcod), ''), '102')",
                           "case when coalesce(s.nfipuvemult, s.nfiuvemult) <> s.nfiuvemult then 'V' else 'P' end", "s.nfiuvemult * x.q",
                           "case when x.df then 0 else s.nfialiqicmsst end",
                           QStringLiteral("case when x.df then 0 else %1 end").arg(proporcional("nfibcicmsst")),
                           QStringLiteral("case when x.df then 0 else %1 end").arg(proporcional("nfivlicmsst")),
                           QStringLiteral("case when x.df then %1 else %2 end").arg(proporcional("nfivlicmsst"), proporcional("nfivloutrasdesp"))};
    // Codes, rates and unit prices do not depend on how much is delivered, so they are copied as
    // they are. A column holding a line total belongs in the proportional list below instead.
    for (const char *c : {"nfiprocod", "nfiuvecod", "nfiuvedes", "nfiuveun", "nfiuvemult", "nfipuvecod", "nfipuvedes", "nfipuveun", "nfipuvemult",
                          "nfipvltabunit", "nfipvlunit", "nfialiqpis", "nfivlpautapis", "nfibcqtpis", "nfialiqcofins", "nfivlpautacofins",
                          "nfibcqtcofins", "nfivltabunit", "nfivlunit", "nfivlvensug", "nficsosncod", "nfivlpautaicms", "nfivlpautaicmsst",
                          "nfivlpautaipi", "nfialiqcredsn", "nfialiqicms", "nfialiqicmsefet", "nfialiqiva", "nfialiqipi", "nfipercredbcicms",
                          "nfipercredbcicmsst"}) {
        colunas << QString::fromLatin1(c);
        valores << QStringLiteral("s.") + QString::fromLatin1(c);
    }
    // freight and discount go in proportion like every other value: a partial delivery never
    // carries the whole sale item's
    for (const char *c : {"nfivl", "nfibcicms", "nfivlicms", "nfibcpis", "nfivlpis", "nfibccofins", "nfivlcofins", "nficustocompra",
                          "nficustoreal", "nfibcicmsefet", "nfivlicmsefet", "nfivloutros", "nfivlisento", "nfivldesprat", "nfivldespnrat",
                          "nfivlseguro", "nfivlipi", "nfivlfrete", "nfivldesc"}) {
        colunas << QString::fromLatin1(c);
        valores << proporcional(c);
    }
    // s is the one sale line and x carries the quantity and the Federal District flag. If no sale
    // line matches, the select is empty, nothing is inserted and the returning clause gives no
    // row, which is what Gravar tests. The returned packaging columns feed the stock movement.
    return QStringLiteral("insert into nfi (") + colunas.join(QStringLiteral(", ")) + QStringLiteral(") select ") +
           valores.join(QStringLiteral(", ")) +
           QStringLiteral(" from (select * from nfi where nfinfcod = :10 and nfiprocod = :11 and coalesce(nfiuvecod, 0) = :12 order by nfiseq nulls last limit 1) s, "
                          "(select cast(:13 as numeric) as q, cast(:14 as text) = 'S' as df) x "
                          "returning nfiprocod, nfiuvecod, nfiuvedes, nfiuveun, nfiuvemult");
}

// A sale lot row without packaging is accepted and takes the packaging of the delivered lot (:5).
// A null or zero multiplier counts as 1 in nfilotepqtde, so 5 delivered stay 5. As with the items,
// no matching sale row means no row returned.
const QString kSqlInserirLoteEntrega = QStringLiteral(
    "insert into nfilote (nfilotenfcod, nfilotenfempparcod, nfilotenfparcod, nfilotenfnum, nfilotenfserie, nfiloteprocod, nfiloteuvecod, "
    "nfiloteuvedes, nfiloteuveun, nfiloteuvemult, nfilotelotecod, nfiloteqtde, nfilotepuvecod, nfilotepuvedes, nfilotepuveun, "
    "nfilotepuvemult, nfilotepqtde, nfiloteuvenf, nfilotecadusuparcod, nfilotecadhorario) "
    "select :0, :1, :2, :3, :4, s.nfiloteprocod, coalesce(s.nfiloteuvecod, :5), s.nfiloteuvedes, s.nfiloteuveun, s.nfiloteuvemult, "
    "s.nfilotelotecod, x.q, s.nfilotepuvecod, s.nfilotepuvedes, s.nfilotepuveun, s.nfilotepuvemult, x.q * coalesce(nullif(s.nfiloteuvemult, 0), 1), "
    "case when coalesce(s.nfilotepuvemult, s.nfiloteuvemult) <> s.nfiloteuvemult then 'V' else 'P' end, :6, localtimestamp "
    "from (select * from nfilote where nfilotenfcod = :7 and nfiloteprocod = :8 and coalesce(nfiloteuvecod, 0) in (0, :9) "
    "      and nfilotelotecod = :10 limit 1) s, (select cast(:11 as numeric) as q) x "
    "returning nfiloteuvecod, nfiloteuvedes, nfiloteuveun, nfiloteuvemult");

// The header's totals from its items: the value with freight, insurance, ST, IPI and other
// expenses less the discount; weights and volumes by the packaging.
const QString kSqlTotaisEntrega = QStringLiteral(
    "update nf set nfvl = t.vl, nfvlpro = t.pro, nfbcicms = t.bc, nfvlicms = t.icms, nfbcicmsst = t.bcst, nfvlicmsst = t.st, nfvlipi = t.ipi, "
    "nfvlisento = t.isento, nfvloutros = t.outros, nfvloutrasdesp = t.outrasdesp, nfpesobruto = t.pb, nfpesoliq = t.pl, nfvol = t.vol, "
    "nfvlfrete = 0, nfvlseguro = 0, nfvldesc = 0 "
    "from (select coalesce(sum(i.nfivl + coalesce(i.nfivlfrete, 0) + coalesce(i.nfivlseguro, 0) + coalesce(i.nfivlicmsst, 0) "
    "                          + coalesce(i.nfivlipi, 0) + coalesce(i.nfivloutrasdesp, 0) - coalesce(i.nfivldesc, 0)), 0) as vl, "
    "             coalesce(sum(i.nfivl), 0) as pro, coalesce(sum(i.nfibcicms), 0) as bc, coalesce(sum(i.nfivlicms), 0) as icms, "
    "             coalesce(sum(i.nfibcicmsst), 0) as bcst, coalesce(sum(i.nfivlicmsst), 0) as st, coalesce(sum(i.nfivlipi), 0) as ipi, "
    "             coalesce(sum(i.nfivlisento), 0) as isento, coalesce(sum(i.nfivloutros), 0) as outros, "
    "             coalesce(sum(i.nfivloutrasdesp), 0) as outrasdesp, coalesce(sum(coalesce(u.uvepesobruto, 0) * i.nfiqtde), 0) as pb, "
    "             coalesce(sum(coalesce(u.uvepesoliq, 0) * i.nfiqtde), 0) as pl, coalesce(sum(coalesce(u.uvevolume, 0) * i.nfiqtde), 0) as vol "
    "        from nfi i left join uve u on u.uvecod = i.nfiuvecod and u.uveprocod = i.nfiprocod where i.nfinfcod = :0) t "
    "where nfcod = :1");

} // namespace

// A plain read without a lock: another save can change the balance right after it. That is good
// enough to fill the screen, and it is why Gravar calls it again once the sale is locked.
std::vector<TRestanteDevolucao> TServicoEntregaVendaFutura::RestantesItens(int notaVenda) { return LerRestantesNota(kSqlRestantesItens, notaVenda); }

// The rows come ordered by lot first, then product and packaging. ValidarEntrada also uses the
// list just to learn which items have lots.
std::vector<TRestanteDevolucao> TServicoEntregaVendaFutura::RestantesLotes(int notaVenda) { return LerRestantesNota(kSqlRestantesLotes, notaVenda); }

// Builds the text that ties the delivery to its sale. Carregar offers it as the observation, and
// Gravar falls back on it when the observation arrives blank. An unknown sale gives an empty
// string.
QString ReferenciaVendaFutura(int notaVenda)
{
    auto v = AbrirConsulta(QStringLiteral("select nfnum, nfserie, nfdtemi, (select opnfesp from opnf where opnfcod = nfopnfcod) as especie "
                                          "from nf where nfcod = :0"),
                           notaVenda);
    if (v->vazia()) return QString();
    const QString numero = v->texto(QStringLiteral("nfnum"));
    const QString serie = v->texto(QStringLiteral("nfserie")).trimmed();
    const QString data = v->data(QStringLiteral("nfdtemi")).toString(QStringLiteral("dd/MM/yyyy"));
    // For a coupon the PDV number is the three characters after the first of the series, so a
    // series "A012" prints as "012".
    if (v->texto(QStringLiteral("especie")).trimmed().toUpper() == QLatin1String("CF"))
        return QStringLiteral(" Nota de venda futura referente ao Cupom Fiscal: ") + numero + QStringLiteral(" PDV:") + serie.mid(1, 3) +
               QStringLiteral(" De:") + data;
    return QStringLiteral(" Nota de venda futura referente à nota: ") + numero + QStringLiteral(" Serie:") + serie + QStringLiteral(" De:") + data;
}

// Returns a row only for an operation that may issue a delivery. ValidarEntrada relies on that and
// tests just whether a row exists.
QString SqlOperacaoEntregaVendaFutura()
{
    return QStringLiteral("select Cast(opnfdes||' '||'-'||' '||Cast(opnfsta as varchar(2)) as varchar(254)) as Descrição from opnf "
                          "where (opnfcod = :0) and opnfsit <> 'I' and (opnfnat = 'S') and  (opnftopnfcod in  ('SR')  )");
}

// Keeps the same conditions as SqlOperacaoEntregaVendaFutura. If they drift apart, the list offers
// operations that the save then refuses. The filter is a like pattern over the whole displayed
// text, status included.
QString SqlListaOperacoesEntregaVendaFutura()
{
    return QStringLiteral("select opnfcod, Cast(opnfdes||' '||'-'||' '||Cast(opnfsta as varchar(2)) as varchar(254)) as Descrição from opnf "
                          "where opnfsit <> 'I' and (opnfnat = 'S') and (opnftopnfcod in ('SR')) "
                          "and Cast(opnfdes||' '||'-'||' '||Cast(opnfsta as varchar(2)) as varchar(254)) like :0 order by Descrição");
}

// The single-item form of TFiscalEntrega::cfopDaVenda, without its cache. It makes the same choice
// between operation and registered counterpart, so a change to the rule has to be made in both. It
// never returns zero or less: it raises instead.
int TServicoEntregaVendaFutura::CfopEntrega(int notaVenda, int operacao, int cfopVenda)
{
    if (operacao <= 0) {
        const int cfop = CfopDevolucaoRegistrado(cfopVenda);
        if (cfop <= 0) throw Excecao(MensagemCfopDevolucao());
        return cfop;
    }
    const int empresa = ValorInteiro(SelecionarValor(QStringLiteral("select nfempparcod from nf where nfcod = :0"), notaVenda));
    const int cfop = CfopDevolucao(operacao, cfopVenda, clienteEntrega(notaVenda), empresa);
    if (cfop <= 0) throw Excecao(MensagemCfopDevolucao());
    return cfop;
}

// Lists every item and lot of the sale, those already delivered in full included. With total set,
// the quantities come filled with the whole balance, and a missing delivery CFOP makes the load
// fail.
TCargaEntregaVendaFutura TServicoEntregaVendaFutura::Carregar(int notaVenda, bool total, int operacao)
{
    TCargaEntregaVendaFutura c;
    c.observacao = ReferenciaVendaFutura(notaVenda);
    const auto restantes = RestantesItens(notaVenda);
    const auto lotes = RestantesLotes(notaVenda);
    TFiscalEntrega fiscal(notaVenda, operacao);
    auto dados = AbrirConsulta(QStringLiteral("select distinct on (nfiprocod, nfiuvecod) nfiprocod, nfiuvecod, pro.proref, pro.prodes, nfiuvedes, "
                                              "nfivlunit, coalesce(nficfopcod, 0) as nficfopcod from nfi left join pro on procod = nfiprocod "
                                              "where nfinfcod = :0 order by nfiprocod, nfiuvecod, nfiseq nulls last"),
                               notaVenda);
    for (const auto &r : restantes) {
        TItemEntregaVendaFutura i;
        i.produto = r.produto;
        i.embalagem = r.embalagem;
        i.vendida = r.vendida;
        i.restante = r.restante;
        // The cursor restarts for each item, since the previous search left it at its own match.
        // The query has one row per product and packaging, so the first match is enough.
        for (dados->primeiro(); !dados->eof(); dados->proximo()) {
            if (dados->inteiro(QStringLiteral("nfiprocod")) != r.produto || dados->inteiro(QStringLiteral("nfiuvecod")) != r.embalagem) continue;
            i.referencia = dados->texto(QStringLiteral("proref"));
            i.descricao = dados->texto(QStringLiteral("prodes"));
            i.embalagemDes = dados->texto(QStringLiteral("nfiuvedes"));
            i.precoUnitario = dados->decimal(QStringLiteral("nfivlunit"));
            i.cfopVenda = dados->inteiro(QStringLiteral("nficfopcod"));
            break;
        }
        for (const auto &l : lotes) i.temLote = i.temLote || loteDoItem(l.produto, l.embalagem, r.produto, r.embalagem);
        // With 10 sold and 6 delivered, 4 is filled in. An item with nothing left gets neither
        // quantity nor CFOP, so it cannot make the load fail for want of one.
        if (total && r.restante > Decimal()) {
            i.qtde = r.restante;
            i.cfop = fiscal.cfopDaVenda(i.cfopVenda);
        }
        c.itens.push_back(i);
    }
    for (const auto &r : lotes) {
        TLoteEntregaVendaFutura l;
        l.produto = r.produto;
        l.embalagem = r.embalagem;
        l.lote = r.lote;
        l.vendida = r.vendida;
        l.restante = r.restante;
        l.loteDes = ValorTexto(SelecionarValor(QStringLiteral("select lotedes from lote where lotecod = :0"), r.lote));
        if (total && r.restante > Decimal()) l.qtde = r.restante;
        c.lotes.push_back(l);
    }
    return c;
}

// Runs before the transaction and holds no lock, so it checks only what does not depend on the
// balance: operation, quantities, sums of lots and CFOPs.
void TServicoEntregaVendaFutura::ValidarEntrada(const TDadosEntregaVendaFutura &dados)
{
    if (dados.operacao <= 0) throw Excecao(QStringLiteral("Informe a operação da nota fiscal de venda futura."));
    // only an active outgoing delivery operation ("SR") issues a delivery
    if (!ExisteRegistro(SqlOperacaoEntregaVendaFutura(), dados.operacao)) throw Excecao(QStringLiteral("Registro não encontrado."));
    // One positive quantity is enough. Lines with zero or less are allowed and are skipped from
    // here on.
    const bool algum = std::any_of(dados.itens.begin(), dados.itens.end(), [](const auto &i) { return i.qtde > Decimal(); });
    if (!algum) throw Excecao(QStringLiteral("Informe a qtde do(s) produto(s)."));
    const QString statusVenda = ValorTexto(SelecionarValor(QStringLiteral("select o.opnfsta from nf join opnf o on o.opnfcod = nfopnfcod "
                                                                          "where nfcod = :0"),
                                                           dados.notaVenda))
                                    .trimmed();
    const QString statusEntrega =
        ValorTexto(SelecionarValor(QStringLiteral("Select opnfsta,opnfesp from opnf where opnfcod = :0"), dados.operacao).toList().value(0)).trimmed();
    // The rule goes one way: a sale with status G needs a delivery operation with status G, while
    // a sale with another status is not tested.
    if (statusVenda == QLatin1String("G") && statusEntrega != QLatin1String("G"))
        throw Excecao(QStringLiteral("Esta operação não é compatível com a venda futura parcial."));
    // every item with lots: its lots add up to it
    const auto lotesVenda = RestantesLotes(dados.notaVenda);
    for (const auto &i : dados.itens) {
        const bool temLote = std::any_of(lotesVenda.begin(), lotesVenda.end(),
                                         [&](const auto &l) { return loteDoItem(l.produto, l.embalagem, i.produto, i.embalagem); });
        // Lots typed for an item that has none in the sale are not summed here. Gravar refuses
        // them when it looks for each lot in the balance.
        if (!temLote) continue;
        Decimal soma;
        for (const auto &l : dados.lotes)
            if (loteDoItem(l.produto, l.embalagem, i.produto, i.embalagem) && l.qtde > Decimal()) soma += l.qtde;
        // An item of 10 passes with lots of 6 and 4 and fails with 6 and 3. An item not being
        // delivered counts as zero, so a lot typed for it is refused as well.
        if (soma != (i.qtde > Decimal() ? i.qtde : Decimal())) throw Excecao(MensagemSomaLotesDevolucao(i.produto, soma, i.qtde));
    }
    // a delivery CFOP for every item delivered
    TFiscalEntrega fiscal(dados.notaVenda, dados.operacao);
    // The result is dropped on purpose: the call is made for the error it raises, so that a
    // missing CFOP stops the save before any lock or number is taken.
    for (const auto &i : dados.itens)
        if (i.qtde > Decimal()) fiscal.cfop(i.produto, i.embalagem);
}

// Returns the nfcod of the new delivery. Any exception inside the block abandons the header,
// items, stock movements and lots together, so the steps may refuse at any point without undoing
// anything themselves.
int TServicoEntregaVendaFutura::Gravar(const TDadosEntregaVendaFutura &dados)
{
    ValidarEntrada(dados);
    // Both are set inside the transaction and used after it, hence their place outside the lambda.
    int nfcod = 0;
    int empresa = 0;
    TControleTransacao::Executar(this, [&] {
        // the sale locked: a second delivery of it waits here, then sees this one
        auto venda = AbrirConsulta(QStringLiteral("select nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfsta from nf where nfcod = :0 for update"),
                                   dados.notaVenda);
        if (venda->vazia()) throw Excecao(QStringLiteral("Nota fiscal de venda não encontrada."));
        if (venda->texto(QStringLiteral("nfsta")).trimmed() == QLatin1String("EX"))
            throw Excecao(QStringLiteral("Esta nota fical já está cancelada"));
        empresa = venda->inteiro(QStringLiteral("nfempparcod"));
        // the series the number comes from, then the stock rows of the products typed, in
        // ascending product order (the lock order of every writer of both), before anything is
        // read or moved
        ExecutarComando(QStringLiteral("select f_travar_serie(:0, array[cast(:1 as integer)])"), {empresa, dados.operacao});
        {
            // Products of the lots are added to those of the items, because the lot movements
            // further down touch stock too. The same product may appear more than once in the
            // list.
            QList<int> produtos;
            for (const auto &i : dados.itens) produtos << i.produto;
            for (const auto &l : dados.lotes) produtos << l.produto;
            TravarEstoqueProdutos(empresa, produtos);
        }
        // For a fiscal coupon this is the company, and it goes into the header, the items and the
        // stock movements. The Federal District test below still looks at the sale's own nfparcod.
        const int parceiro = clienteEntrega(dados.notaVenda);
        // what is left, read again under the lock
        const auto itens = RestantesItens(dados.notaVenda);
        const auto lotes = RestantesLotes(dados.notaVenda);
        // Quantities are added up per key before they are compared. Two lines of 3 and 4 for the
        // same product and packaging, with 6 left, would each pass alone; together they make 7 and
        // are refused.
        std::map<std::tuple<int, int>, Decimal> pedidosItens;
        std::map<std::tuple<int, int, int>, Decimal> pedidosLotes;
        for (const auto &i : dados.itens)
            if (i.qtde > Decimal()) pedidosItens[{i.produto, i.embalagem}] += i.qtde;
        for (const auto &l : dados.lotes)
            if (l.qtde > Decimal()) pedidosLotes[{l.produto, l.embalagem, l.lote}] += l.qtde;
        for (const auto &[chave, qtde] : pedidosItens) {
            const auto [produto, embalagem] = chave;
            // Items must match the packaging exactly, with 0 standing for none on both sides.
            const auto r = std::find_if(itens.begin(), itens.end(), [&](const auto &x) { return x.produto == produto && x.embalagem == embalagem; });
            if (r == itens.end())
                throw Excecao(QStringLiteral("O produto ") + QString::number(produto) +
                              QStringLiteral(" não consta na nota fiscal de venda e não pode ser entregue."));
            if (qtde > r->restante) throw Excecao(kMsgRestanteItem);
        }
        for (const auto &[chave, qtde] : pedidosLotes) {
            const auto [produto, embalagem, lote] = chave;
            // Looser than the item match: a sale lot without packaging serves whatever packaging
            // was typed. kSqlInserirLoteEntrega accepts the same rows, so what passes here finds
            // its source line later. An unknown lot and an excessive quantity get the same
            // message.
            const auto r = std::find_if(lotes.begin(), lotes.end(), [&](const auto &x) {
                return x.lote == lote && (x.embalagem == embalagem || x.embalagem == 0) && x.produto == produto;
            });
            if (r == lotes.end() || qtde > r->restante) throw Excecao(kMsgRestanteLote);
        }
        const QVariantList op = SelecionarValor(QStringLiteral("Select opnfsta,opnfesp,opnfdes from opnf where opnfcod = :0"), dados.operacao).toList();
        const QString statusOp = ValorTexto(op.value(0)).trimmed();

        // code and number inside the transaction: a refused save leaves no gap in the series
        const QVariantList s =
            SelecionarValor(QStringLiteral("select empresa,layout,numero,serie from f_seqnf(:0,:1) "), {empresa, dados.operacao}).toList();
        // A first column of zero, or no row at all, means the company has no layout for the
        // operation.
        if (ValorInteiro(s.value(0)) <= 0)
            throw Excecao(QStringLiteral("Não foi encontrado um layout para esta operação ") + QString::number(dados.operacao) + QStringLiteral(" - ") +
                          ValorTexto(op.value(2)).trimmed() + QStringLiteral(" que esteja associado à empresa.") + QStringLiteral("\r\n") +
                          QStringLiteral("Contate o suporte técnico."));
        const int numero = ValorInteiro(s.value(2));
        const QString serie = ValorTexto(s.value(3)).trimmed();
        // A PostgreSQL sequence is not rolled back, so a refused save can skip an nfcod. The
        // number printed on the document is numero, which comes from f_seqnf.
        nfcod = ValorInteiro(SelecionarValor(QStringLiteral("select nextval ('nf_nfcod_seq')")));
        const QString observacao = dados.observacao.trimmed().isEmpty() ? ReferenciaVendaFutura(dados.notaVenda) : dados.observacao;
        // nfvendfutnfcod is the link the balance queries count by: without it this delivery would
        // not reduce what is left of the sale. The status, sellers and freight type are copied
        // from the sale. The totals start at zero and are filled by kSqlTotaisEntrega once the
        // items exist.
        ExecutarComando(QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nftipoemissao, nfespecie, "
                                       "nfmodelo, nfdtemi, nfdtsai, nfcadhorario, nfcadusuparcod, nftipofrete, nfvendfutnum, nfvendfutserie, "
                                       "nfvendfutnfcod, nfrcaparcod, nfrcaauxparcod, nfsupparcod, nfpvcod, nfobs, nfvl, nfbcicms, nfvlicms, nfbcicmsst, "
                                       "nfvlicmsst, nfvlpro, nfvlfrete, nfvlseguro, nfvloutrasdesp, nfvldesc, nfvlipi, nfvlisento, nfvloutros, "
                                       "nfpesobruto, nfpesoliq, nfvol) "
                                       "select :0, :1, :2, :3, :4, :5, v.nfsta, 'P', :6, '55', current_date, current_date, localtimestamp, :7, "
                                       "coalesce(v.nftipofrete, v.nftf), v.nfnum, v.nfserie, v.nfcod, v.nfrcaparcod, v.nfrcaauxparcod, v.nfsupparcod, "
                                       "v.nfpvcod, :8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 from nf v where v.nfcod = :9"),
                        {nfcod, empresa, parceiro, numero, serie, dados.operacao, ValorTexto(op.value(1)).trimmed(), ParceiroUsuarioLogado,
                         observacao, dados.notaVenda});

        // a customer in the Federal District gets no tax substitution: the sale's goes as
        // other expenses
        const bool distritoFederal =
            ValorTexto(SelecionarValor(QStringLiteral("select munufsigla from mun where muncod = (select parmuncod from par where parcod = :0)"),
                                       venda->inteiro(QStringLiteral("nfparcod"))))
                .trimmed()
                .toUpper() == QLatin1String("DF");
        const QString sqlItem = sqlInserirItemEntrega();
        std::vector<TItemEntregaVendaFutura> ordenados;
        for (const auto &i : dados.itens)
            if (i.qtde > Decimal()) ordenados.push_back(i);
        // The order by product and packaging decides nfiseq, so the delivery is numbered by code
        // and not as typed. Repeated lines of one product and packaging keep their typed order and
        // become separate items.
        std::stable_sort(ordenados.begin(), ordenados.end(),
                         [](const auto &a, const auto &b) { return std::tie(a.produto, a.embalagem) < std::tie(b.produto, b.embalagem); });
        // A new object, separate from the one in ValidarEntrada, so the sale's codes are read
        // again under the lock.
        TFiscalEntrega fiscal(dados.notaVenda, dados.operacao);
        int seq = 0;
        for (const auto &i : ordenados) {
            const int cfop = fiscal.cfop(i.produto, i.embalagem);
            const QString cstIpi = fiscal.cstIpi(i.produto, i.embalagem);
            const QString cstPisCofins = fiscal.cstPisCofins(i.produto, i.embalagem);
            ++seq;
            // The last parameter tells the insert whether to move the tax substitution to other
            // expenses. The returned row gives the packaging as it was written, for the movement
            // below.
            auto item = AbrirConsulta(sqlItem, {nfcod, empresa, parceiro, numero, serie, seq, cfop, cstIpi, cstPisCofins, ParceiroUsuarioLogado,
                                                dados.notaVenda, i.produto, i.embalagem, entDec(i.qtde),
                                                distritoFederal ? QStringLiteral("S") : QStringLiteral("N")});
            // no sale item to deliver from: never an empty delivery
            if (item->vazia()) throw Excecao(kMsgRestanteItem);
            // Lowers the quantity held for this party by what is now delivered. Without a matching
            // estcli row the update changes nothing and raises no error.
            ExecutarComando(QStringLiteral("update estcli set estcliest=(estcliest - :0) where estcliparcod = :1 and estcliprocod = :2 and estcliuvecod = :3"),
                            {entDec(i.qtde), parceiro, i.produto, i.embalagem});
            ExecutarComando(QStringLiteral("select f_insert_estmv(:0,:1,:2,cast(:3 as text),cast(:4 as text),cast(:5 as numeric),cast(:6 as text),"
                                           "cast(:7 as text),cast(:8 as numeric),cast(:9 as text),cast(:10 as text),:11,:12,:13,:14,cast(:15 as text))"),
                            {empresa, i.produto, i.embalagem, item->texto(QStringLiteral("nfiuvedes")), item->texto(QStringLiteral("nfiuveun")),
                             entDec(item->decimal(QStringLiteral("nfiuvemult"))), QStringLiteral("S"), statusOp, entDec(i.qtde),
                             QString::fromUtf8(Titulo), QString::fromUtf8(Historico), numero, ParceiroUsuarioLogado, parceiro, dados.operacao,
                             QStringLiteral("ENTREGA FUTURA")});
        }
        ExecutarComando(QStringLiteral("insert into nfe (nfenfcod, nfenfempparcod, nfenfnum, nfenfserie, nfenfparcod, nfecadhorario, nfecadusuparcod) "
                                       "values (:0, :1, :2, :3, :4, localtimestamp, :5)"),
                        {nfcod, empresa, numero, serie, parceiro, ParceiroUsuarioLogado});
        // Lots come after the items and in the order typed. Their sums were matched to the items
        // in ValidarEntrada and their balances checked above, so here they are only written.
        for (const auto &l : dados.lotes) {
            if (l.qtde <= Decimal()) continue;
            // The packaging is passed twice: first as the fallback for a sale lot row that has
            // none, then as the filter that finds that row.
            auto lote = AbrirConsulta(kSqlInserirLoteEntrega, {nfcod, empresa, parceiro, numero, serie, l.embalagem, ParceiroUsuarioLogado,
                                                               dados.notaVenda, l.produto, l.embalagem, l.lote, entDec(l.qtde)});
            if (lote->vazia()) throw Excecao(kMsgRestanteLote);
            // Packaging and multiplier come from the row just inserted and not from the input, so
            // the lot movement agrees with the lot recorded on the delivery.
            ExecutarComando(QStringLiteral("select f_insert_estlotemv(:0, :1, :2, cast(:3 as text), cast(:4 as text), cast(:5 as numeric), :6, "
                                           "cast(:7 as text), cast(:8 as text), cast(:9 as numeric), cast(:10 as text), cast(:11 as text), :12, :13)"),
                            {empresa, l.produto, lote->inteiro(QStringLiteral("nfiloteuvecod")), lote->texto(QStringLiteral("nfiloteuvedes")),
                             lote->texto(QStringLiteral("nfiloteuveun")), entDec(lote->decimal(QStringLiteral("nfiloteuvemult"))), l.lote,
                             QStringLiteral("S"), statusOp, entDec(l.qtde), QString::fromUtf8(Titulo), QString::fromUtf8(Historico), numero,
                             ParceiroUsuarioLogado});
        }
        // Must run after the last item insert, as it sums the nfi rows of the delivery. An item of
        // 100.00 with freight 5.00, substitution 8.00 and discount 3.00 gives nfvl 110.00 and
        // nfvlpro 100.00. The header's own freight, insurance and discount stay at zero, since
        // those amounts are already inside nfvl.
        ExecutarComando(kSqlTotaisEntrega, {nfcod, nfcod});
    });
    // after the commit: the blocked stock set again can no longer turn the saved document into
    // a failure (logged; the next run repairs it)
    ExecutarAposConfirmar(QStringLiteral("estoque bloqueado"), [empresa] { ExecutarComando(QStringLiteral("select f_tratar_bloqueada(:0)"), empresa); });
    // Reached only when the transaction went through, so the code returned belongs to a saved
    // delivery.
    return nfcod;
}
