/*
 * Copies a saved proposal into a new one in memory, reloading the source and repricing its items.
 * The constructor checks the window's state and keeps just the code; Executar then opens the
 * source, fills the header, derives the pricing conditions from that new header and runs one query
 * for the items and prices. The header must be filled before the conditions are taken, and the
 * totals come last, from the items read.
 */
#include "production/baskets/ServicoCestaPropCopiarProposta.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/db/FiltroSQL.h"
#include "framework/session/Sessao.h"

TServicoCestaPropCopiarProposta::TServicoCestaPropCopiarProposta(bool cabecalhoEmEdicao, int cbpropcod, const QList<ItemProposta> &itens)
    : m_cbpropcod(cbpropcod)
{
    if (cabecalhoEmEdicao) throw Excecao(kCopiaPropostaEmEdicao);
    // The list is tested for being empty and then dropped; the items copied are those in the
    // database, not those on the window.
    if (itens.isEmpty() || cbpropcod <= 0) throw Excecao(kCopiaPropostaSemItens);
}

PropostaCesta TServicoCestaPropCopiarProposta::Executar() const
{
    PropostaCesta copia;
    Executar(copia);
    return copia;
}

void TServicoCestaPropCopiarProposta::Executar(PropostaCesta &copia) const
{
    const PropostaCesta origem = ServicoProposta::Abrir(m_cbpropcod);
    // Abrir reports a missing proposal with a code of 0. This is thrown before copia is reset, so
    // the caller's object is still untouched.
    if (origem.cbpropcod <= 0) throw Excecao(QStringLiteral("Proposta de referência não encontrada. Ela foi excluída por outro usuário."));

    // the header: a new proposal with the source's conditions; pending, without discount and
    // without the invoice observation
    copia = PropostaCesta();
    // cbpropcod, cbpropsta, cbproppercdesc and cbpropobsnf are left at the struct's defaults on
    // purpose of the copy being new; a field added to the header has to be added here to be
    // carried over.
    copia.cbpropdes = origem.cbpropdes;
    copia.cbproplpcod = origem.cbproplpcod;
    copia.cbpropcadcli = origem.cbpropcadcli;
    copia.cbpropcliparcod = origem.cbpropcliparcod;
    copia.cbpropclinome = origem.cbpropclinome;
    copia.cbpropclicnpj = origem.cbpropclicnpj;
    copia.cbpropcliuf = origem.cbpropcliuf;
    copia.cbpropclimuncod = origem.cbpropclimuncod;
    copia.cbpropecliemail = origem.cbpropecliemail;
    copia.cbpropclifone = origem.cbpropclifone;
    copia.cbpropclicontato = origem.cbpropclicontato;
    copia.cbpropplpgcod = origem.cbpropplpgcod;
    copia.cbproptccod = origem.cbproptccod;
    copia.cbpropcadpro = origem.cbpropcadpro;
    copia.cbpropcbprocod = origem.cbpropcbprocod;
    copia.cbpropobs = origem.cbpropobs;
    copia.cbpropobssep = origem.cbpropobssep;
    copia.cbpropdtprog = origem.cbpropdtprog;
    // Provisional values from the source, replaced by the totals at the end; they remain if the
    // item query fails.
    copia.cbpropvl = origem.cbpropvl;
    copia.cbpropvlven = origem.cbpropvlven;

    // the items at today's prices under the copy's conditions, in the main packaging sold and
    // with a stock row in the current company
    const TCondicoesProposta condicoes = ServicoProposta::Condicoes(copia);
    QVariantList v;
    // The lateral join on uve takes the lowest sold 'P' packaging, so an item isn't repeated when
    // its product has several.
    QString sql = QStringLiteral(
        "select i.cbpropiprocod, i.cbpropiqtde, i.cbpropivlven, pro.prodes, preco.vlven as cbpropivl, "
        "coalesce(trunc((coalesce(estqtde,0)-coalesce(estqtderes,0)-coalesce(estqtdebloq,0)-coalesce(estqtdepend,0)"
        "-coalesce(estqtdediverg,0))/nullif(u.uvemult,0)),0) as estqtdedisp "
        "from cbpropi i "
        "join pro on i.cbpropiprocod = pro.procod "
        "join lateral (select uvecod, uvemult from uve where uveprocod = pro.procod and uvetipo = 'P' and uvedispven = 'S' "
        "order by uvecod limit 1) u on true "
        "join est on pro.procod = estprocod and estempparcod = ");
    // The company's mark stands before the price join in the text, so its value is appended before
    // the five pricing values.
    sql += ParametroSQL(v, condicoes.empresa);
    sql += u' ';
    sql += JuncaoPrecoProposta(condicoes, QStringLiteral("pro.procod"), QStringLiteral("u.uvecod"), v);
    sql += QStringLiteral("where i.cbpropicbpropcod = ");
    sql += ParametroSQL(v, m_cbpropcod);
    sql += QStringLiteral(" order by pro.prodes, pro.procod");
    auto q = AbrirConsulta(sql, QVariant(v));
    for (; !q->eof(); q->proximo()) {
        ItemProposta i;
        i.procod = q->inteiro(QStringLiteral("cbpropiprocod"));
        i.prodes = q->texto(QStringLiteral("prodes"));
        // An item without a price today is kept at 0, and Gravar refuses the proposal until it is
        // priced or removed.
        i.vl = q->nulo(QStringLiteral("cbpropivl")) ? Decimal(0) : q->decimal(QStringLiteral("cbpropivl"));
        i.qtde = q->decimal(QStringLiteral("cbpropiqtde"));
        // Still the source's sale price; Gravar recalculates it from vl and the header's discount.
        i.vlven = q->decimal(QStringLiteral("cbpropivlven"));
        i.estdisp = q->decimal(QStringLiteral("estqtdedisp"));
        copia.itens << i;
    }
    copia.cbpropvl = ServicoProposta::TotalItens(copia.itens);
    // Without a discount both values are equal: 2 x 10.50 plus 1 x 4.00 gives 25.00 for each.
    copia.cbpropvlven = copia.cbpropvl;
}
