/*
 * Lists a company's entered invoices, shows their items with costs per base unit and releases the
 * marked ones. Selecionar runs the statement of SQLNotas and fills Notas, the state that the other
 * steps share; marks are set on its elements, and Liberar hands the marked ones to
 * TServicoAtualizacaoEntrada. The invoices that the service ignored come back from Liberar and can
 * be given to MensagemNaoLiberadas. Selecting again rebuilds Notas and drops the marks, so it must
 * not happen between marking and releasing.
 */
#include "purchasing/entry/DMAtuEntr.h"

#include "framework/core/Excecao.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "purchasing/entry/AtualizacaoEntrada.h"

namespace {

// Qb: the item's quantity in base units
const char *const kSqlItensAtuEntr =
    "select nfiprocod, prodes, proref, uvedes, uveun, nfiqtde * nfiuvemult as qtde, nfivl, nfsta, "
    "case when nfiuvemult > 0 then nfivlunit / nfiuvemult else nfivlunit end as vlnf, "
    "case when nfiqtde > 0 then nfivlfrete / (nfiqtde * nfiuvemult) else 0 end as vlfrete, "
    "case when nfiqtde > 0 then nfivlfreteconhecfrete / (nfiqtde * nfiuvemult) else 0 end as vlfreteconhecfrete, "
    "case when nfiqtde > 0 then nfivlipi / (nfiqtde * nfiuvemult) else 0 end as vlipi, "
    "case when nfiqtde > 0 then nfivlicmsst / (nfiqtde * nfiuvemult) else 0 end as vlst, "
    "case when nfiqtde > 0 then nfivloutrasdesp / (nfiqtde * nfiuvemult) else 0 end as vloutrasdesp, "
    "case when nfiqtde > 0 then nfivloutrasdespforn / (nfiqtde * nfiuvemult) else 0 end as vloutrasdespforn, "
    "case when nfiqtde > 0 then nfivldesc / (nfiqtde * nfiuvemult) else 0 end as nfivldesc, "
    "case when nfiqtde > 0 then nficustocompra / (nfiqtde * nfiuvemult) else 0 end as nficustocompra, "
    "case when nfiqtde > 0 then nficustoreal / (nfiqtde * nfiuvemult) else 0 end as nficustoreal, "
    "case when nfiqtde > 0 then nfivlicms / (nfiqtde * nfiuvemult) else 0 end as vlcredicmsunit, "
    "case when nfiqtde > 0 then (coalesce(nfivlpis, 0) + coalesce(nfivlcofins, 0)) / (nfiqtde * nfiuvemult) else 0 end as vlcredpiscofinsunit, "
    "nfisugprcustocompraant, nfisugprstp, nfisugprmargatual, nfisugprvlvendasug, nfisugprvlvendaatual, "
    "case when nfisugprcustocompraant > 0 and nfiqtde > 0 "
    "     then abs(1 - ((nficustocompra / (nfiqtde * nfiuvemult)) / nfisugprcustocompraant)) * 100 else 0 end as percvariacaocustocompra, "
    "case when nfisugprvlvendaatual > 0 then abs(1 - (nfisugprvlvendasug / nfisugprvlvendaatual)) * 100 else 0 end as percvariacaoprecovenda "
    "from nf join opnf on opnfcod = nfopnfcod and opnfnat = 'E' and opnftopnfcod <> 'AJ' "
    "join nfi on nfinfcod = nfcod join pro on procod = nfiprocod join uve on uvecod = nfiuvecod "
    "join est on estprocod = nfiprocod and estempparcod = nfinfempparcod "
    "left join nfisugpr on nfisugprnfcod = nfcod and nfisugprprocod = nfiprocod and nfisugpruvecod = nfiuvecod "
    "where nfcod = :0 order by nfcod, nfiseq";

} // namespace

// The text and its values grow side by side: each ParametroSQL call supplies the placeholder for
// the value passed with it, so a condition must be added in the place where it belongs in the
// statement.
TFiltroSQL TDMAtuEntr::SQLNotas(int empresa, const TFiltroAtuEntr &f)
{
    TFiltroSQL s;
    // An item stands out when its cost per base unit exceeds the previous one: 120.00 for 2
    // packages of 6 is 10.00, which is above 9.50. With no previous cost the comparison is with 0,
    // so any positive cost stands out. A zero multiplier becomes null and does not count. The lot
    // column is "S" when an item's quantity differs from the sum of its lots, such as 10 against
    // 8, and null when none does.
    s.sql = QStringLiteral(
        "select '' as check, nfcod, nfempparcod, nfnum, nfserie, nfparcod, nfopnfcod, nfdtemi, nfvl, f.pardes, nfechave, nfe_infprot_nprot, "
        "opnfdes, opnftopnfcod, u.pardes as usuario, empaprovcredpiscofins, "
        // an item bought dearer than its previous purchase cost highlights the invoice
        "case when exists (select 1 from nfi left join nfisugpr on nfisugprnfcod = nfinfcod and nfisugprprocod = nfiprocod "
        "  and nfisugpruvecod = nfiuvecod where nfinfcod = nfcod and nfiqtde > 0 "
        "  and nficustocompra / (nfiqtde * nullif(nfiuvemult, 0)) > coalesce(nfisugprcustocompraant, 0)) then 1 else 0 end as sitdestaque, "
        "nfcadusuparcod, to_char(nfcadhorario, 'dd/mm/yyyy HH24:MI') as nfcadhorario, nfsta, "
        // the same rule as the update's lot check
        "(select 'S' from nfi join est on estprocod = nfiprocod and estempparcod = nfinfempparcod and estusacontrolelote = 'S' "
        "  left join nfilote on nfilotenfcod = nfinfcod and nfiloteprocod = nfiprocod and nfiloteuvecod = nfiuvecod "
        "  where nfinfcod = nfcod group by nfiqtde, nfiprocod having nfiqtde <> coalesce(sum(nfiloteqtde), 0) limit 1) as tempendencialote, "
        "f.parpaiscod "
        "from nf join emp on empparcod = nfempparcod join par f on f.parcod = nfparcod left join par u on u.parcod = nfcadusuparcod "
        "join opnf on opnfcod = nfopnfcod and opnfnat = 'E' and opnftopnfcod <> 'AJ' and nfempparcod = ");
    // The text above ends in "nfempparcod = ", so the company has to be the first value added.
    s.sql += ParametroSQL(s.valores, empresa);
    // A supplier of 0 means all suppliers. The condition still belongs to the "on" of the opnf
    // join, which is why it goes in before the next join.
    if (f.Fornecedor > 0) s.sql += QStringLiteral(" and nfparcod = ") + ParametroSQL(s.valores, f.Fornecedor);
    // A left join, so that an invoice without an nfe row is listed as well. The "where" opened
    // here receives the conditions that follow.
    s.sql += QStringLiteral(" left join nfe on nfenfcod = nfcod where nfnum > 0 ");
    if (!f.QualquerData) {
        s.sql += QStringLiteral("and nfcadhorario >= ") + ParametroSQL(s.valores, f.De.startOfDay());
        // The end is the start of the day after Ate and is itself excluded, because nfcadhorario
        // carries a time. With Ate on 3 March, an entry made at 23:59 that day is included and one
        // at 00:00 on 4 March is not.
        s.sql += QStringLiteral(" and nfcadhorario < ") + ParametroSQL(s.valores, f.Ate.addDays(1).startOfDay()) + u' ';
    }
    s.sql += f.Pendentes ? QStringLiteral("and nfsta = 'NA' ") : QStringLiteral("and nfsta = 'SA' ");
    s.sql += QStringLiteral("order by nfparcod, nfcod desc");
    return s;
}

// Offers only suppliers with at least one "NA" entry in the company bound to ":1"; ":0" is the
// code for kind 1 and the pattern otherwise. The shared condition sits after ":0" in both texts,
// which lets one fragment serve them.
QString TDMAtuEntr::SQLFornecedor(int tipo)
{
    const QString pendentes = QStringLiteral(
        "exists (select 1 from nf join opnf on opnfcod = nfopnfcod and opnfnat = 'E' where nfparcod = forparcod and nfempparcod = :1 "
        "and nfsta = 'NA')");
    if (tipo == 1) return QStringLiteral("select distinct pardes as Descrição from forn join par on parcod = forparcod where forparcod = :0 and ") + pendentes;
    return QStringLiteral("select forparcod, pardes as Descrição from forn join par on parcod = forparcod "
                          "where cast(pardes as varchar(254)) like :0 and ") +
           pendentes + QStringLiteral(" group by forparcod, pardes order by pardes");
}

void TDMAtuEntr::Selecionar(const TFiltroAtuEntr &filtro)
{
    // Cleared before the query, so if it fails the list is empty and does not show the result of
    // an older filter.
    Notas.clear();
    const TFiltroSQL s = SQLNotas(m_empresa, filtro);
    auto q = AbrirConsulta(s.sql, QVariant(s.valores));
    for (q->primeiro(); !q->eof(); q->proximo()) {
        TNotaAtuEntr n;
        n.Codigo = q->inteiro(QStringLiteral("nfcod"));
        n.Empresa = q->inteiro(QStringLiteral("nfempparcod"));
        n.Numero = q->inteiro(QStringLiteral("nfnum"));
        n.Serie = q->texto(QStringLiteral("nfserie")).trimmed();
        n.Parceiro = q->inteiro(QStringLiteral("nfparcod"));
        n.Operacao = q->inteiro(QStringLiteral("nfopnfcod"));
        n.OperacaoDes = q->texto(QStringLiteral("opnfdes"));
        n.TipoOperacao = q->texto(QStringLiteral("opnftopnfcod")).trimmed();
        n.Emissao = q->valor(QStringLiteral("nfdtemi")).toDate();
        n.Valor = q->decimal(QStringLiteral("nfvl"));
        // The statement joins par twice; plain "pardes" is the supplier's name, while that of the
        // user who entered the invoice comes as "usuario".
        n.Fornecedor = q->texto(QStringLiteral("pardes"));
        n.Chave = q->texto(QStringLiteral("nfechave"));
        n.Protocolo = q->texto(QStringLiteral("nfe_infprot_nprot"));
        n.Usuario = q->texto(QStringLiteral("usuario"));
        n.Lancamento = q->texto(QStringLiteral("nfcadhorario"));
        // Trimmed because the status is later compared with exact two-letter texts.
        n.Status = q->texto(QStringLiteral("nfsta")).trimmed();
        n.PendenciaLote = q->texto(QStringLiteral("tempendencialote")) == QLatin1String("S");
        n.Destaque = q->inteiro(QStringLiteral("sitdestaque"));
        Notas << n;
    }
}

// Returns the items in invoice order, with most amounts divided by the quantity in base units. For
// 10 packages of 12, Qtde is 120 and a freight of 60.00 becomes 0.50, while Valor stays the line's
// total. The two variations are absolute percentages: a cost going from 10.00 to 11.00, or to
// 9.00, gives 10 either way. They are 0 when there is no earlier cost or current sale price to
// divide by. An invoice of type "AJ" gives an empty list.
QList<TItemAtuEntr> TDMAtuEntr::Itens(int nfcod) const
{
    QList<TItemAtuEntr> r;
    auto q = AbrirConsulta(QString::fromLatin1(kSqlItensAtuEntr), nfcod);
    for (q->primeiro(); !q->eof(); q->proximo()) {
        TItemAtuEntr i;
        const auto d = [&q](const char *c) { return q->decimal(QLatin1String(c)); };
        i.Produto = q->inteiro(QStringLiteral("nfiprocod"));
        i.Descricao = q->texto(QStringLiteral("prodes"));
        i.Referencia = q->texto(QStringLiteral("proref"));
        i.Embalagem = q->texto(QStringLiteral("uvedes"));
        i.UN = q->texto(QStringLiteral("uveun"));
        i.Status = q->texto(QStringLiteral("nfsta")).trimmed();
        i.Qtde = d("qtde");
        i.Valor = d("nfivl");
        i.VlUnit = d("vlnf");
        i.VlFrete = d("vlfrete");
        i.VlFreteConhec = d("vlfreteconhecfrete");
        i.VlIPI = d("vlipi");
        i.VlST = d("vlst");
        i.VlOutrasDesp = d("vloutrasdesp");
        i.VlOutrasDespForn = d("vloutrasdespforn");
        i.VlDesc = d("nfivldesc");
        i.CustoCompra = d("nficustocompra");
        i.CustoReal = d("nficustoreal");
        i.CredICMS = d("vlcredicmsunit");
        i.CredPisCofins = d("vlcredpiscofinsunit");
        i.CustoAnterior = d("nfisugprcustocompraant");
        i.STP = d("nfisugprstp");
        i.MargemAtual = d("nfisugprmargatual");
        i.VendaSugerida = d("nfisugprvlvendasug");
        i.VendaAtual = d("nfisugprvlvendaatual");
        i.VariacaoCusto = d("percvariacaocustocompra");
        i.VariacaoPreco = d("percvariacaoprecovenda");
        r << i;
    }
    return r;
}

// Returns copies, so changing them does not alter Notas.
QList<TNotaAtuEntr> TDMAtuEntr::Marcadas() const
{
    QList<TNotaAtuEntr> r;
    for (const TNotaAtuEntr &n : Notas)
        if (n.Marcada) r << n;
    return r;
}

// Releases the marked invoices and returns those the service ignored; an empty result means that
// none was left out. Notas is not changed here, so it shows the former status until Selecionar
// runs again.
QList<TNotaAtuEntr> TDMAtuEntr::Liberar(bool atualizarCustos)
{
    const QList<TNotaAtuEntr> marcadas = Marcadas();
    if (marcadas.isEmpty()) throw Excecao(QStringLiteral("Marque as entradas que serão liberadas."));
    // every marked invoice, not only the first
    for (const TNotaAtuEntr &n : marcadas)
        if (n.Status == QLatin1String("EX")) throw Excecao(QStringLiteral("A nota a ser liberada encontra-se excluída."));
    TServicoAtualizacaoEntrada servico(m_empresa);
    // Both options are set before Atualizar runs, since they govern how it treats the invoices
    // queued below.
    servico.SomenteNaoAtualizadas = true;
    servico.TratarBloqueada = true;
    for (const TNotaAtuEntr &n : marcadas) servico.AdicionarNota({n.Codigo, n.Numero, n.Serie, n.Parceiro, n.Operacao, n.TipoOperacao, TNFEInfo()});
    servico.Atualizar(atualizarCustos, true);
    QList<TNotaAtuEntr> puladas;
    // The service reports codes alone, so they are matched with the marked invoices to recover the
    // number and series for the message.
    for (const TNotaAtuEntr &n : marcadas)
        if (servico.Ignoradas.contains(n.Codigo)) puladas << n;
    return puladas;
}

// Writes one invoice per line as number and series, such as "1234/1". An empty list would still
// give the heading, so the caller should ask for the text only when Liberar returned something.
QString TDMAtuEntr::MensagemNaoLiberadas(const QList<TNotaAtuEntr> &notas)
{
    QStringList numeros;
    for (const TNotaAtuEntr &n : notas) numeros << QString::number(n.Numero) + u'/' + n.Serie;
    return QStringLiteral("As notas abaixo já foram atualizadas ou excluídas por outro usuário e não foram liberadas novamente:\r\n") +
           numeros.join(QStringLiteral("\r\n"));
}
