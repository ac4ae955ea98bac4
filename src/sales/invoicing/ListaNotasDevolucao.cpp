/*
 * Builds the SQL of the invoice list and its look-ups, and decides whether a chosen invoice can be
 * accepted. MontarListaNF assembles its text piece by piece, adding each value as its mark is
 * written, and takes optional fragments from the caller for the join and the extra condition. The
 * items query and the acceptance check share one subquery that subtracts earlier returns from the
 * quantities sold. Typed loading codes pass through one digits check before they reach a query.
 */
#include "sales/invoicing/ListaNotasDevolucao.h"

#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"

#include <QRegularExpression>

namespace {

// What the sale invoices of a customer return must have: an NF-e row and, for a fiscal
// operation, no cancellation, inutilisation or denial protocol.
const QString kJuncaoNFeListaNF = QStringLiteral(
    " join nfe on nfenfcod = nfcod and case when opnfsta in ('GC','C') then nfe_infcanc_nprot is null "
    "and nfe_infinut_nprot is null and nfe_infdeneg_nprot is null else true end ");

// The returnable quantity of every item of an invoice: sold minus what active returns of it
// took back, per product and packaging (none is packaging 0).
const QString kRestantesListaNF = QStringLiteral(
    "from nfi i left join (select d.nfiprocod as p, coalesce(d.nfiuvecod, 0) as u, sum(d.nfiqtde) as devqtde from nfi d "
    "  join nf r on r.nfcod = d.nfinfcod where r.nfdevolnfcod = :0 and r.nfsta <> 'EX' group by 1, 2) dev "
    "  on dev.p = i.nfiprocod and dev.u = coalesce(i.nfiuvecod, 0) ");

// The same for a future sale: what its deliveries not cancelled took.
const QString kRestantesEntregaListaNF = QStringLiteral(
    "from nfi i left join (select d.nfiprocod as p, coalesce(d.nfiuvecod, 0) as u, sum(d.nfiqtde) as devqtde from nfi d "
    "  join nf r on r.nfcod = d.nfinfcod where r.nfvendfutnfcod = :0 and r.nfsta <> 'EX' group by 1, 2) dev "
    "  on dev.p = i.nfiprocod and dev.u = coalesce(i.nfiuvecod, 0) ");

// Empty text passes and means no loading was given. The limit of nine digits keeps the later toInt
// within range: 999999999 fits a 32-bit int, while a ten-digit code is refused with the same
// message as letters are.
QString carregamentoListaNF(const QString &codigo)
{
    const QString c = codigo.trimmed();
    static const QRegularExpression soDigitos(QStringLiteral("^[0-9]{1,9}$"));
    if (!c.isEmpty() && !soDigitos.match(c).hasMatch()) throw Excecao(QStringLiteral("Informe somente números no carregamento."));
    return c;
}

// Gives the status a loading must have: "AE" when confportaria is "S", and "FT" for any other
// value. The look-up of one loading and the list of loadings both use it, so they agree on what
// can be chosen.
QString statusCarregamentoListaNF(int empresa)
{
    return ValorTexto(SelecionarValor(QStringLiteral("select confportaria from conf where confempparcod=:0"), empresa)).trimmed() ==
                   QLatin1String("S")
               ? QStringLiteral("AE")
               : QStringLiteral("FT");
}

} // namespace

// Exposes the join used for ordinary sales so that a caller can put it in the filter's juncao:
// MontarListaNF does not add it by itself to a future-sale list.
TFiltroSQL JuncaoNFeListaNF() { return {kJuncaoNFeListaNF, {}}; }

QString TituloListaNF(QChar modo, bool vendaFutura)
{
    // Future sales are settled first because they reuse mode "L" with another meaning; there, any
    // mode but "L" gets the entry title.
    if (vendaFutura) return modo == QLatin1Char('L') ? QStringLiteral("Listando Notas de Venda Futura") : QStringLiteral("Lançamento de Venda Futura");
    if (modo == QLatin1Char('N')) return QStringLiteral("Lançamento de Devolução de Nota Fiscal");
    if (modo == QLatin1Char('L')) return QStringLiteral("Listando Notas Fiscais de Devolução");
    return QStringLiteral("Listando Notas Fiscais de Entrada");
}

QStringList ColunasBuscaListaNF()
{
    // These names are concatenated into the SQL, so this list is what keeps typed text out of it.
    // Each one must also be an output column of MontarListaNF, since a select distinct can order
    // only by what it selects.
    return {QStringLiteral("nfnum"),  QStringLiteral("nfserie"), QStringLiteral("nfparcod"),     QStringLiteral("pardes"),
            QStringLiteral("nfdtemi"), QStringLiteral("nfvl"),   QStringLiteral("nfcadhorario")};
}

TConsultaMontada MontarListaNF(const TFiltroListaNF &f)
{
    const QString coluna = f.colunaBusca.isEmpty() ? QStringLiteral("nfnum") : f.colunaBusca;
    // Must come before the column name is used in the where and order by clauses, where it cannot
    // be bound as a value.
    if (!ColunasBuscaListaNF().contains(coluna)) throw Excecao(QStringLiteral("Coluna de busca inválida: ") + coluna);
    const QString carregamento = carregamentoListaNF(f.carregamento);
    TFiltroSQL s;
    s.sql = QStringLiteral("select distinct nfcod, nfnum, nfserie, nfempparcod, nfparcod, cast(par.pardes as varchar(254)) as pardes, nfdtemi, nfvl, "
                           "nfcadhorario, nfdevolnum, nfdevolserie, nftipoemissao, nfdevolnfcod, nfvendfutnum, nfvendfutserie, nfvendfutnfcod "
                           "from nf join opnf on opnfcod = nfopnfcod left join par on par.parcod = nfparcod ");
    // Joins have to be written before the where clause, so the values of the caller's join come
    // ahead of the search text in the list. In a future-sale list the caller's join counts in mode
    // "N" only; an ordinary list ignores it.
    if (f.vendaFutura) {
        if (f.modo == QLatin1Char('N')) JuntarFiltroSQL(s, QStringLiteral(" "), f.juncao, QStringLiteral(" "));
    } else if (f.modo == QLatin1Char('N')) {
        s.sql += kJuncaoNFeListaNF;
    }
    // one value at a time: the marks must stand in the order their values were added
    s.sql += QStringLiteral("where upper(cast(") + (coluna == QLatin1String("pardes") ? QStringLiteral("par.pardes") : coluna) +
             QStringLiteral(" as varchar(254))) like ");
    // The pattern is used as given, without added wildcards: "123" finds just 123, "123%" also
    // 1234. Both sides are upper-cased, so case does not matter. With no join, company 3 and
    // loading 77, the values end up as pattern, 3, 77.
    s.sql += ParametroSQL(s.valores, f.busca.isEmpty() ? QStringLiteral("%") : f.busca.toUpper());
    s.sql += QStringLiteral(" and nfsta <> 'EX' and nfempparcod = ");
    s.sql += ParametroSQL(s.valores, f.empresa) + QStringLiteral(" ");
    if (f.emissaoPropria) s.sql += QStringLiteral("and nftipoemissao = 'P' ");
    if (!carregamento.isEmpty()) {
        s.sql += QStringLiteral("and nfcarcod = ");
        s.sql += ParametroSQL(s.valores, carregamento.toInt()) + QStringLiteral(" ");
    }
    // One branch applies, pairing the operation types with their nature: "S" for sales and
    // deliveries, "E" for returns and entries. The coalesce in the "not in" tests keeps operations
    // whose type is null, which SQL would otherwise drop because null not in (...) is not true.
    if (f.vendaFutura) {
        s.sql += QStringLiteral("and opnfusaentregafutura = 'S' and opnfnat = 'S' ") +
                 (f.modo == QLatin1Char('L') ? QStringLiteral("and opnftopnfcod in ('SR') ") : QStringLiteral("and opnftopnfcod in ('VE','VV','VI') "));
    } else if (f.modo == QLatin1Char('L'))
        s.sql += QStringLiteral("and opnftopnfcod in ('DC','DB','TR') and opnfnat = 'E' ");
    else if (f.modo == QLatin1Char('N'))
        s.sql += QStringLiteral("and coalesce(opnftopnfcod, '') not in ('AJ') and opnfnat = 'S' ");
    else
        s.sql += QStringLiteral("and coalesce(opnftopnfcod, '') not in ('DB','TR','AJ') and opnfnat = 'E' ");
    // The caller's condition numbers its own marks from :0, as FiltroFornecedorListaNF does, so it
    // goes through JuntarFiltroSQL together with its values instead of being appended as plain
    // text.
    JuntarFiltroSQL(s, QStringLiteral(" "), f.adicional, QStringLiteral(" "));
    // The searched column leads the order, except nfnum, which would sort ascending and override
    // the descending default. A search on pardes gives "pardes, nfnum desc, nfserie desc"; one on
    // nfnum gives "nfnum desc, nfserie desc".
    s.sql += QStringLiteral("order by ") + (coluna == QLatin1String("nfnum") ? QString() : coluna + QStringLiteral(", ")) +
             (f.vendaFutura ? QStringLiteral("nfcadhorario desc, nfnum desc") : QStringLiteral("nfnum desc, nfserie desc"));
    return {s.sql, s.valores};
}

TFiltroSQL FiltroFornecedorListaNF(int fornecedor)
{
    return {QStringLiteral("and nfparcod = :0 and nfsta <> 'NA'"), {fornecedor}};
}

TConsultaMontada MontarItensListaNF(int nfcod, bool vendaFutura)
{
    // The invoice code is bound twice: :0 inside the subquery of returns or deliveries, :1 for the
    // invoice's own items. With 10 sold and active returns of 3 and 2, qtde_disp_devol is 5; an
    // item never returned has no dev row and keeps its full quantity through the coalesce.
    return {QStringLiteral("select i.nfinfnum, i.nfinfserie, i.nfinfempparcod, i.nfinfparcod, i.nfiprocod, pro.proref, pro.prodes, i.nfiuvedes, "
                           "i.nficstcod, i.nficfopcod, i.nfiqtde as qtde, i.nfiqtde - coalesce(dev.devqtde, 0) as qtde_disp_devol, i.nfivl as valor ") +
                (vendaFutura ? kRestantesEntregaListaNF : kRestantesListaNF) +
                QStringLiteral("left join pro on pro.procod = i.nfiprocod "
                               "left join uve on uve.uvecod = i.nfiuvecod where i.nfinfcod = :1 order by pro.proref, i.nfiprocod"),
            {nfcod, nfcod}};
}

Decimal QtdeRestanteNotaListaNF(int nfcod)
{
    // Counts returns, not future-sale deliveries. The outer coalesce turns the null sum of an
    // invoice without items into 0, which AceitarNotaListaNF treats as nothing left.
    return ValorDecimal(SelecionarValor(QStringLiteral("select coalesce(sum(i.nfiqtde - coalesce(dev.devqtde, 0)), 0) as qtde_restante ") +
                                            kRestantesListaNF + QStringLiteral("where i.nfinfcod = :1"),
                                        {nfcod, nfcod}));
}

TCarregamentoListaNF DescreverCarregamentoListaNF(int empresa, const QString &codigo)
{
    const QString c = carregamentoListaNF(codigo);
    if (c.isEmpty()) return {};
    // The join with nf repeats a loading once per invoice; the group by folds that into one row.
    // The driver is a left join, so a loading without one is still found, with no name.
    auto q = AbrirConsulta(QStringLiteral("select carcadhorario as data, pardes as motorista from opnf "
                                          "join nf on opnfcod = nfopnfcod and opnftopnfcod in ('VE','BO','SR','TR','VV') "
                                          "join car on carcod = :0 and carempparcod = :1 and carsta <> 'EX' and carcod = nfcarcod "
                                          "left join par on parcod = carmotparcod where carsta = :2 group by carcod, carcadhorario, pardes"),
                           {c.toInt(), empresa, statusCarregamentoListaNF(empresa)});
    if (q->vazia()) return {};
    return {true, q->dataHora(QStringLiteral("data")).toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")), q->texto(QStringLiteral("motorista"))};
}

TConsultaMontada MontarListaCarregamentosNF(int empresa)
{
    // The values start at :1. Whoever runs the query must put the code pattern in front of them,
    // or the company would be taken as the pattern.
    return {QStringLiteral("select carcod, carcadhorario as data, pardes as motorista from opnf "
                           "join nf on opnfcod = nfopnfcod and opnftopnfcod in ('VE','BO','SR','TR','VV') "
                           "join car on cast(carcod as varchar(254)) like :0 and carempparcod = :1 and carsta <> 'EX' and carcod = nfcarcod "
                           "left join par on parcod = carmotparcod where carsta = :2 group by carcod, carcadhorario, pardes order by carcod "),
            {empresa, statusCarregamentoListaNF(empresa)}};
}

bool AceitarNotaListaNF(QChar modo, int devolucao, int nfcod)
{
    // Checked before the invoice code, so in mode "N" a missing choice raises even when the list
    // is empty. Other modes ignore devolucao.
    if (modo == QLatin1Char('N') && devolucao < 0) throw Excecao(QStringLiteral("Selecione Devolução Total/Parcial"));
    // Leaves before the query: code 0 would match no items, sum to 0 and be reported as fully
    // returned.
    if (nfcod <= 0) return false;
    if (QtdeRestanteNotaListaNF(nfcod) == Decimal()) throw Excecao(QStringLiteral("Esta nota já foi devolvida completamente."));
    return true;
}
