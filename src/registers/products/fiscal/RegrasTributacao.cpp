/*
 * Loads, edits and saves the rules that give a tax group to an NCM or a product for a regime, an
 * origin state and a destination state. CarregarRegrasTributacao joins its query to the conditions
 * of MontarFiltroRegras; DefinirGrupoRegra and RepetirGrupoRegras then change the rows in memory
 * and mark them, and GravarRegrasTributacao writes the marked ones. Benefit and transfer rules are
 * saved one at a time without such a mark. Each save deletes the old row by its key and inserts
 * the new one inside a transaction, so the same call serves for a new, a changed and a removed
 * rule.
 */
#include "registers/products/fiscal/RegrasTributacao.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/session/Sessao.h"

namespace {

// The placeholder number is the size of the value list before the value is appended, so the two
// steps can't be swapped. With two values already held, "p.procod = %1" becomes " and p.procod =
// :2".
void AcrescentarCondicaoRegra(TFiltroSQL &f, const QString &condicao, const QVariant &valor)
{
    f.sql += QStringLiteral(" and ") + condicao.arg(QStringLiteral(":%1").arg(f.valores.size()));
    f.valores << valor;
}

// The alias t stands for trib or tribpro according to the kind, so the query must join the
// matching table under that name.
QString ColunaGrupoRegra(TipoRegraTributacao tipo)
{
    return tipo == TipoRegraTributacao::NCM ? QStringLiteral("t.tribgtcod") : QStringLiteral("t.tribprogtcod");
}

} // namespace

// The result is a tail of "and" conditions numbered from :0. It fits a query that already has a
// where clause, binds no values of its own and uses the aliases p, e, r, t, mo and l. Codes of
// zero or less and blank texts add no condition.
TFiltroSQL MontarFiltroRegras(TipoRegraTributacao tipo, const FiltroRegrasTributacao &filtro)
{
    TFiltroSQL f;
    const QString grupo = ColunaGrupoRegra(tipo);
    // The left join gives null when there is no rule, so a missing rule and a stored group 0 both
    // count as untaxed.
    if (filtro.situacao == FiltroRegrasTributacao::NaoTributado)
        f.sql += QStringLiteral(" and (%1 is null or %1 = 0)").arg(grupo);
    else if (filtro.situacao == FiltroRegrasTributacao::Tributado)
        f.sql += QStringLiteral(" and %1 > 0").arg(grupo);
    // A group is ignored for the untaxed situation, since asking for no group and for group 5
    // together would match nothing.
    if (filtro.situacao != FiltroRegrasTributacao::NaoTributado && filtro.grupo > 0)
        AcrescentarCondicaoRegra(f, grupo + QStringLiteral(" = %1"), filtro.grupo);
    // The link must belong to the same company as the stock row, not just to the same product.
    if (filtro.fornecedor > 0)
        AcrescentarCondicaoRegra(f, QStringLiteral("exists (select 1 from fpe where fpe.fpeprocod = p.procod and fpe.fpeempparcod = e.estempparcod "
                                                   "and fpe.fpeforparcod = %1)"),
                                 filtro.fornecedor);
    if (filtro.produto > 0) AcrescentarCondicaoRegra(f, QStringLiteral("p.procod = %1"), filtro.produto);
    if (filtro.subcategoria > 0) AcrescentarCondicaoRegra(f, QStringLiteral("p.proscatcod = %1"), filtro.subcategoria);
    if (filtro.categoria > 0) AcrescentarCondicaoRegra(f, QStringLiteral("p.procatcod = %1"), filtro.categoria);
    // The product is matched through its category: the section is one step up from it and the
    // department two, hence the extra join below.
    if (filtro.secao > 0)
        AcrescentarCondicaoRegra(f, QStringLiteral("p.procatcod in (select c.catcod from cat c where c.catsecpcod = %1)"), filtro.secao);
    if (filtro.departamento > 0)
        AcrescentarCondicaoRegra(f, QStringLiteral("p.procatcod in (select c.catcod from cat c join secp s on s.secpcod = c.catsecpcod "
                                                   "where s.secpdeppcod = %1)"),
                                 filtro.departamento);
    if (filtro.catComissao > 0) AcrescentarCondicaoRegra(f, QStringLiteral("e.estcecod = %1"), filtro.catComissao);
    if (filtro.familia > 0) AcrescentarCondicaoRegra(f, QStringLiteral("p.profamcod = %1"), filtro.familia);
    if (filtro.aplicacao > 0) AcrescentarCondicaoRegra(f, QStringLiteral("e.estappcod = %1"), filtro.aplicacao);
    if (!filtro.ncm.trimmed().isEmpty()) AcrescentarCondicaoRegra(f, QStringLiteral("p.proncm = %1"), filtro.ncm.trimmed());
    if (filtro.regime > 0) AcrescentarCondicaoRegra(f, QStringLiteral("r.regtribcod = %1"), filtro.regime);
    if (!filtro.ufOrigem.trimmed().isEmpty())
        AcrescentarCondicaoRegra(f, QStringLiteral("upper(mo.munufsigla) = %1"), filtro.ufOrigem.trimmed().toUpper());
    // A row whose destination is null never satisfies this comparison, so choosing a destination
    // also drops the companies without price books.
    if (!filtro.ufDestino.trimmed().isEmpty())
        AcrescentarCondicaoRegra(f, QStringLiteral("upper(l.lpuf) = %1"), filtro.ufDestino.trimmed().toUpper());
    return f;
}

// Companies with the same regime and states collapse into one row through distinct: two such
// companies stocking product 7, both with a book for SP, give a single rule to edit.
QList<RegraTributacao> CarregarRegrasTributacao(TipoRegraTributacao tipo, const FiltroRegrasTributacao &filtro)
{
    const bool porNcm = tipo == TipoRegraTributacao::NCM;
    // a company without price books gives a row without destination in the NCM list; the
    // product list takes the books' states only
    const QString sql =
        QStringLiteral("select distinct %1 as chave, %2 as descricao, r.regtribcod, r.regtribdes, upper(mo.munufsigla) as uforig, "
                       "upper(l.lpuf) as ufdest, coalesce(g.gtcod, 0) as gtcod, coalesce(g.gtdes, '') as gtdes, "
                       "(%3 > 0) as presente, coalesce(p.proncm, '') as proncm, "
                       "(select count(*) from pro x where x.proncm = p.proncm) as qtde_pro "
                       "from pro p "
                       "join est e on e.estprocod = p.procod "
                       "join emp em on em.empparcod = e.estempparcod "
                       "join par pe on pe.parcod = em.empparcod "
                       "join mun mo on mo.muncod = pe.parmuncod "
                       "join regtrib r on r.regtribcod = em.empregtribcod "
                       "%4 join lp l on l.lpempparcod = em.empparcod "
                       "%5 "
                       "left join gt g on g.gtcod = %3 "
                       "where 1 = 1")
            .arg(porNcm ? QStringLiteral("n.ncmnum") : QStringLiteral("p.procod::text"),
                 porNcm ? QStringLiteral("n.ncmdes") : QStringLiteral("p.prodes"), ColunaGrupoRegra(tipo),
                 porNcm ? QStringLiteral("left") : QString(),
                 porNcm ? QStringLiteral("join ncm n on n.ncmnum = p.proncm "
                                         "left join trib t on t.tribregtribcod = r.regtribcod and t.tribuforig = upper(mo.munufsigla) "
                                         "and t.tribufdest = upper(l.lpuf) and t.tribncm = p.proncm")
                        : QStringLiteral("left join tribpro t on t.tribproregtribcod = r.regtribcod and t.tribprouforig = upper(mo.munufsigla) "
                                         "and t.tribproufdest = upper(l.lpuf) and t.tribproprocod = p.procod"));
    const TFiltroSQL f = MontarFiltroRegras(tipo, filtro);
    // The order is description, key, regime, origin and destination, given by column position;
    // adding or moving a column in the select changes both this and the reads below.
    auto q = AbrirConsulta(sql + f.sql + QStringLiteral(" order by 2, 1, 3, 5, 6"), QVariant(f.valores));
    QList<RegraTributacao> regras;
    for (q->primeiro(); !q->eof(); q->proximo()) {
        RegraTributacao r;
        r.chave = q->valor(0).toString();
        r.descricaoChave = q->valor(1).toString();
        r.regtribcod = q->valor(2).toInt();
        r.regtribdes = q->valor(3).toString();
        r.ufOrig = q->valor(4).toString();
        r.ufDest = q->valor(5).toString();
        r.gtcod = q->valor(6).toInt();
        r.gtdes = q->valor(7).toString();
        // Without a rule the comparison yields null, which reads as false.
        r.presente = q->valor(8).toBool();
        r.ncm = q->valor(9).toString();
        // Counts all products with this NCM, whatever the filter, so it can exceed the number of
        // products listed.
        r.quantidadeProdutos = q->valor(10).toInt();
        regras << r;
    }
    return regras;
}

// The mark is set by comparing with the old group, so this must come before the assignment. It is
// never taken back here: going from 3 to 5 and back to 3 leaves the row marked, and saving
// rewrites the same rule. A negative code is treated as 0, which means no rule.
void DefinirGrupoRegra(RegraTributacao &regra, int gtcod, const QString &gtdes)
{
    const int novo = gtcod > 0 ? gtcod : 0;
    if (novo != regra.gtcod) regra.alterado = true;
    regra.gtcod = novo;
    regra.gtdes = novo > 0 ? gtdes : QString();
    regra.presente = novo > 0;
}

// Rows with the same key differ in regime or states, so by default the group spreads over those of
// one NCM or product; todasAsChaves widens it to the whole list. Returns how many rows changed:
// group 4 copied over rows holding 4, 0 and 7 gives 2, or just 1 with somenteNaoInformados. An
// origin outside the list changes nothing.
int RepetirGrupoRegras(QList<RegraTributacao> &regras, int origem, bool somenteNaoInformados, bool todasAsChaves)
{
    if (origem < 0 || origem >= regras.size()) return 0;
    const RegraTributacao modelo = regras[origem];
    int mudaram = 0;
    for (int i = 0; i < regras.size(); ++i) {
        RegraTributacao &r = regras[i];
        if (i == origem || (!todasAsChaves && r.chave != modelo.chave)) continue;
        if (somenteNaoInformados && r.presente) continue;
        const bool antes = r.alterado;
        const int gtAntes = r.gtcod;
        DefinirGrupoRegra(r, modelo.gtcod, modelo.gtdes);
        if (r.gtcod != gtAntes || r.alterado != antes) ++mudaram;
    }
    return mudaram;
}

void GravarRegrasTributacao(TipoRegraTributacao tipo, QList<RegraTributacao> &regras)
{
    const bool porNcm = tipo == TipoRegraTributacao::NCM;
    const QString apagar = porNcm ? QStringLiteral("delete from trib where tribregtribcod = :0 and tribuforig = :1 and tribufdest = :2 and tribncm = :3")
                                  : QStringLiteral("delete from tribpro where tribproregtribcod = :0 and tribprouforig = :1 and tribproufdest = :2 "
                                                   "and tribproprocod = :3");
    const QString inserir = porNcm ? QStringLiteral("insert into trib (tribregtribcod, tribuforig, tribufdest, tribgtcod, tribncm) "
                                                    "values (:0, :1, :2, :3, :4)")
                                   : QStringLiteral("insert into tribpro (tribproregtribcod, tribprouforig, tribproufdest, tribprogtcod, "
                                                    "tribproprocod) values (:0, :1, :2, :3, :4)");
    int dono = 0;
    TControleTransacao::Executar(&dono, [&] {
        for (const RegraTributacao &r : regras) {
            // The destination is part of the key, so a row loaded without one can't be written.
            if (!r.alterado || r.ufDest.isEmpty()) continue;
            // The key is held as text for both kinds, but the product column is compared with a
            // number.
            const QVariant chave = porNcm ? QVariant(r.chave) : QVariant(r.chave.toInt());
            ExecutarComando(apagar, {r.regtribcod, r.ufOrig, r.ufDest, chave});
            // With group 0 the delete above is the whole change, and the rule is gone.
            if (r.gtcod > 0) ExecutarComando(inserir, {r.regtribcod, r.ufOrig, r.ufDest, r.gtcod, chave});
        }
    });
    // Reached only after the transaction call returns; if it throws, the rows stay marked and can
    // be saved again.
    for (RegraTributacao &r : regras) r.alterado = false;
}

void GravarRegraBeneficio(const RegraBeneficio &r)
{
    int dono = 0;
    TControleTransacao::Executar(&dono, [&] {
        // The states are raised to capitals here, once, so that the delete and the insert use the
        // same key.
        const QVariantList chave{r.regtribcod, r.ufOrig.toUpper(), r.ufDest.toUpper(), r.benefcod, r.procod};
        ExecutarComando(QStringLiteral("delete from tribbenef where tribbenefregtribcod = :0 and tribbenefuforig = :1 and tribbenefufdest = :2 "
                                       "and tribbenefbenefcod = :3 and tribbenefprocod = :4"),
                        QVariant(chave));
        if (r.gtcod > 0)
            ExecutarComando(QStringLiteral("insert into tribbenef (tribbenefregtribcod, tribbenefuforig, tribbenefufdest, tribbenefbenefcod, "
                                           "tribbenefprocod, tribbenefgtcod) values (:0, :1, :2, :3, :4, :5)"),
                            QVariant(chave + QVariantList{r.gtcod}));
    });
}

void GravarRegraTransferencia(const RegraTransferencia &r)
{
    // Zero or less is stored as a typed null rather than as a code: principal 10 with no
    // alternatives gives 10, null, null.
    const auto valor = [](int op) { return op > 0 ? QVariant(op) : QVariant(QMetaType(QMetaType::Int)); };
    int dono = 0;
    TControleTransacao::Executar(&dono, [&] {
        // The pair has a direction: the rule from company 1 to 2 is separate from the one from 2
        // to 1. When all three operations are empty, this delete removes the rule and nothing is
        // inserted.
        ExecutarComando(QStringLiteral("delete from tribtransf where tribtransforigempparcod = :0 and tribtransfdestempparcod = :1"),
                        {r.origem, r.destino});
        if (r.principal > 0 || r.alternativa > 0 || r.alternativa2 > 0)
            ExecutarComando(QStringLiteral("insert into tribtransf (tribtransfcadusuparcod, tribtransfcadhorario, tribtransfacao, "
                                           "tribtransforigempparcod, tribtransfdestempparcod, tribtransfprincopnfcod, tribtransfalternopnfcod, "
                                           "tribtransfalter2nopnfcod) values (:0, now(), :1, :2, :3, :4, :5, :6)"),
                            {ParceiroUsuarioLogado, QStringLiteral("INSERINDO TRIBUTAÇÃO DE TRANSFERENCIA ENTRE FILIAIS"), r.origem, r.destino,
                             valor(r.principal), valor(r.alternativa), valor(r.alternativa2)});
    });
}

QString ExpressaoGrupoTributacaoProduto(const QString &colunaEmpresa, const QString &colunaProduto, const QString &colunaUfDestino)
{
    // Column names become part of the SQL text and can't be bound as values, so each one goes
    // through the check before the expression is built.
    for (const QString &c : {colunaEmpresa, colunaProduto, colunaUfDestino}) ExigirColunaFiltro(c);
    return QStringLiteral("f_gt_produto(%1, %2, %3)").arg(colunaEmpresa, colunaProduto, colunaUfDestino);
}
