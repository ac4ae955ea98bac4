/*
 * Finds products and packages for an invoice item, proposes its taxes, computes the amounts,
 * validates it and fills in the rest. The steps share a context (company, customer, operation) and
 * one item that is completed bit by bit: CarregarEmbalagem brings multiplier and cost,
 * AplicarProposta combines them with the quantity, CompletarItem adds the base package, PIS and
 * COFINS. LerProposta, ValidarItem and CompletarItem query through the same joins, so a change
 * there affects the proposal, the checks and the completion together.
 */
#include "sales/invoicing/TributacaoOutraNota.h"

#include "framework/business/ExpressoesEstoque.h"
#include "framework/db/ConsultasSQL.h"

namespace {

// The joins of the proposal, of the checks and of the writing query: the product (:0) with its
// stock row in the company (:1), the company's and the customer's (:2)
// states, a price book of the company for the customer's state, and the tax group chosen by
// the operation's (:3) own groups, else the product rule, else the NCM rule.
const char *const kJuncoesTributacaoOutraNota =
    " from opnf o "
    " join pro p on p.procod = :0 "
    " join est e on e.estprocod = p.procod and e.estempparcod = :1 "
    " join emp em on em.empparcod = e.estempparcod "
    " join par par_orig on par_orig.parcod = em.empparcod "
    " join mun mun_orig on mun_orig.muncod = par_orig.parmuncod "
    " join par par_dest on par_dest.parcod = :2 "
    " join mun mun_dest on mun_dest.muncod = par_dest.parmuncod "
    " left join regtrib rt on rt.regtribcod = em.empregtribcod "
    " left join cstpiscofins cpc on cpc.cstpiscofins_cod = e.estcstpiscofinscod and cpc.cstpiscofins_regtribcod = em.empregtribcod "
    " left join trib t on t.tribncm = p.proncm and t.tribuforig = mun_orig.munufsigla and t.tribregtribcod = em.empregtribcod "
    "      and t.tribufdest = mun_dest.munufsigla "
    " left join tribpro tp on tp.tribproregtribcod = em.empregtribcod and tp.tribprouforig = mun_orig.munufsigla "
    "      and tp.tribproufdest = mun_dest.munufsigla and tp.tribproprocod = p.procod "
    " cross join lateral (select case when o.opnfgt = 'S' and mun_orig.munufsigla = mun_dest.munufsigla then o.opnfgtcode "
    "                                 when o.opnfgt = 'S' then o.opnfgtcodi "
    "                                 else coalesce(tp.tribprogtcod, t.tribgtcod) end as gtcod) esc "
    " left join gt g on g.gtcod = esc.gtcod "
    " left join beneficios b on b.ben_id = g.gt_ben_id "
    " where o.opnfcod = :3 "
    "   and exists (select 1 from lp where lp.lpempparcod = em.empparcod and lp.lpuf = mun_dest.munufsigla) ";

// The order must match :0 to :3 of the shared joins. No row comes back when an inner join fails,
// such as a product without a stock row in the company, or when the company has no price book for
// the customer's state. The tax tables are left joins, so a missing tax rule gives a row with null
// columns instead.
QVariantList argsTributacaoOutraNota(const TContextoOutraNota &c, int produto) { return {produto, c.empresa, c.cliente, c.operacao}; }

// Decides in ValidarItem whether the order and stock checks apply. AplicarProposta tests a
// different pair, "GC" and "C", so the two conditions are not interchangeable.
bool statusGerencial(const QString &status) { return status == QLatin1String("G") || status == QLatin1String("GC"); }

} // namespace

bool TTributacaoOutraNota::UsaQtdeFracionada(int empresa)
{
    // Only "S" allows fractions; any other value, blank included, means whole quantities.
    return ValorTexto(SelecionarValor(QStringLiteral("select conf_usa_qtde_frac from conf where confempparcod=:0"), empresa)).trimmed() ==
           QLatin1String("S");
}

// Finds one product that has a package and a stock row in the company with estforalinha other than
// 'S'. The package is filled in only when exactly one matched: with embalagens at 3 the caller
// still has to choose, and embalagem keeps its default.
std::optional<TProdutoEncontradoOutraNota> TTributacaoOutraNota::BuscarProduto(int empresa, TModoBuscaProduto modo, const QString &texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty()) return std::nullopt;
    QString condicao;
    QVariant valor = t;
    switch (modo) {
    case TModoBuscaProduto::Codigo: {
        bool ok = false;
        const int codigo = t.toInt(&ok);
        // Text that is no whole number, or one too large for an int, cannot be a code, so the
        // answer is "not found" without a query.
        if (!ok) return std::nullopt;
        valor = codigo;
        condicao = QStringLiteral("p.procod = :2");
        break;
    }
    case TModoBuscaProduto::Referencia: condicao = QStringLiteral("p.proref = :2"); break;
    case TModoBuscaProduto::CodigoBarras: condicao = QStringLiteral("u.uvecodbar = :2"); break;
    }
    const bool barras = modo == TModoBuscaProduto::CodigoBarras;
    // The barcode also narrows the join, so only packages carrying it are counted: a product with
    // four packages, one of them with this barcode, gives 1 and that package. The other searches
    // count all the packages. Without the barcode the text has no :0 and the list holds just the
    // two values, in the order their placeholders appear. If several products share a reference,
    // the lowest code wins.
    auto c = AbrirConsulta(QStringLiteral("select p.procod, p.prodes, min(u.uvecod) as uvecod, count(u.uvecod) as qtde "
                                          "from pro p join uve u on u.uveprocod = p.procod ") +
                               (barras ? QStringLiteral("and u.uvecodbar = :0 ") : QString()) +
                               QStringLiteral("join est e on e.estprocod = p.procod and e.estempparcod = :1 and e.estforalinha <> 'S' where ") +
                               condicao + QStringLiteral(" group by p.procod, p.prodes order by p.procod limit 1"),
                           barras ? QVariantList{valor, empresa, valor} : QVariantList{empresa, valor});
    if (c->vazia()) return std::nullopt;
    TProdutoEncontradoOutraNota r;
    r.produto = c->inteiro(QStringLiteral("procod"));
    r.descricao = c->texto(QStringLiteral("prodes"));
    r.embalagens = c->inteiro(QStringLiteral("qtde"));
    // min(uvecod) identifies the package only when the count is 1; with more, it would be an
    // arbitrary pick.
    if (r.embalagens == 1) r.embalagem = c->inteiro(QStringLiteral("uvecod"));
    return r;
}

// Builds the query text without running it. The caller binds :0, the pattern compared with the
// description. There is one row per package, so a product with three packages is listed three
// times.
QString TTributacaoOutraNota::SqlListaProdutos(int empresa)
{
    // the company is the session's integer, never typed text
    return QStringLiteral("select p.procod as Código, u.uvecod as Codigo_Embalagem, p.prodes as Descrição, u.uvecodbar as Cod_Barras, "
                          "u.uvedes as Embalagem, trunc(")
        + ExpressaoEstoqueVendaSemNulos(QStringLiteral("e"), QStringLiteral("u"))
        + QStringLiteral(") as Qtde_Disp, p.proref as Referência, u.uveun as Un, u.uvemult as Mult, e.estcustoreal, e.estqtde "
                          "from pro p join uve u on u.uveprocod = p.procod join est e on e.estprocod = p.procod and e.estempparcod = ")
        + QString::number(empresa)
        + QStringLiteral(" left join marcas m on m.marcascod = p.promarcascod where p.prodes like :0 order by p.prodes, u.uvecod");
}

// The product is already fixed by its code, but :0 is still part of the text and must be bound;
// "%" lets any description through. Both numbers are written by QString::number from integers, so
// no typed text enters the SQL.
QString TTributacaoOutraNota::SqlEmbalagensProduto(int empresa, int produto)
{
    return QStringLiteral("select p.procod as Código, u.uvecod as Embalagem, p.prodes as Descrição, u.uvedes as Desc_Embalagem, u.uveun as Un, "
                          "u.uvemult as Mult, p.proref as Referência, u.uvecodbar as Cod_Barras "
                          "from pro p join uve u on u.uveprocod = p.procod join est e on e.estprocod = p.procod and e.estempparcod = ")
        + QString::number(empresa) + QStringLiteral(" left join marcas m on m.marcascod = p.promarcascod where p.prodes like :0 and p.procod = ")
        + QString::number(produto) + QStringLiteral(" order by p.prodes, u.uvecod");
}

// Needs item.produto and item.embalagem to be set. Returns false, with item and disponivel
// untouched, when the package is not the product's or the product has no stock row in the company.
bool TTributacaoOutraNota::CarregarEmbalagem(int empresa, const QString &tipoOperacao, TItemOutraNota &item, Decimal &disponivel)
{
    auto c = AbrirConsulta(QStringLiteral("select u.uvedes, u.uveun, u.uvemult, e.estcustoreal, "
                                          "coalesce(e.estqtde,0) as q, coalesce(e.estqtderes,0) as r, coalesce(e.estqtdebloq,0) as b, "
                                          "coalesce(e.estqtdepend,0) as p, coalesce(e.estqtdediverg,0) as d "
                                          "from uve u join est e on e.estprocod = u.uveprocod and e.estempparcod = :0 "
                                          "where u.uveprocod = :1 and u.uvecod = :2"),
                           {empresa, item.produto, item.embalagem});
    if (c->vazia()) return false;
    item.embalagemDes = c->texto(QStringLiteral("uvedes"));
    item.unidade = c->texto(QStringLiteral("uveun"));
    item.mult = c->decimal(QStringLiteral("uvemult"));
    item.custo = c->decimal(QStringLiteral("estcustoreal"));
    const Decimal q = c->decimal(QStringLiteral("q")), r = c->decimal(QStringLiteral("r")), b = c->decimal(QStringLiteral("b")),
                  p = c->decimal(QStringLiteral("p")), d = c->decimal(QStringLiteral("d"));
    const QString tipo = tipoOperacao.trimmed();
    // The available quantity depends on the operation type. With q 100, r 10, b 5, p 20, d 3 and a
    // multiplier of 12, "AV" gives 100 - 10 - 5 - 3 = 82 without deducting p or dividing; "RM"
    // gives p itself, 20; the others give 62 / 12, cut to 5 whole packages. A multiplier of zero
    // or less cannot divide, so nothing is available then.
    if (tipo == QLatin1String("AV"))
        disponivel = Decimal(static_cast<long long>((q - r - b - d).parteInteira()));
    else if (tipo == QLatin1String("RM"))
        disponivel = p;
    else if (item.mult > Decimal())
        disponivel = Decimal(static_cast<long long>(((q - r - b - p - d) / item.mult).parteInteira()));
    else
        disponivel = Decimal();
    return true;
}

// Only reads; the item is changed by AplicarProposta. An empty result means that the joins gave no
// row. A proposal can still come from a row without a tax group, and that case is refused in
// ValidarItem.
std::optional<TPropostaOutraNota> TTributacaoOutraNota::LerProposta(const TContextoOutraNota &contexto, int produto)
{
    // An operation with opnfcfop 'S' imposes its own CFOP, one for a customer in the company's
    // state and another for the rest; otherwise the tax group's is used. coalesce over nullif
    // skips zero as well as null: gtaliqicmsret 0 with gtstaliqicms 18 gives 18.
    auto c = AbrirConsulta(
        QStringLiteral("select o.opnfsta, "
                       " case when o.opnfcfop = 'S' and mun_orig.munufsigla = mun_dest.munufsigla then o.opnfcfopcode "
                       "      when o.opnfcfop = 'S' then o.opnfcfopcodi else g.gtcfopcod end as cfopcod, "
                       " g.gtcstcod as cst, e.estvlpautaicms as pauta, coalesce(nullif(g.gtpercrbcicms, 0), g.gtpercredbc) as percrbcicms, "
                       " g.gtaliqicms as aliqicms, g.gtcsosncod, g.gtperccredicmssn, "
                       " coalesce(nullif(g.gtaliqicmsret, 0), g.gtstaliqicms) as aliqicmsret, e.estvlpautast as pautaret, g.gtstiva as aliqiva, "
                       " case when o.opnfipi = 'S' then o.opnfaliqipi else e.estaliqipi end as percipi, "
                       " case when o.opnfipi = 'S' then o.opnfcstipi else e.estcstipicod end as ipi_cst, "
                       " g.gtclasstribcod, g.gtibsaliqmun, g.gtibspercredmun, g.gtibsaliquf, g.gtibspercreduf, g.gtcbsaliq, g.gtcbspercred") +
            QLatin1String(kJuncoesTributacaoOutraNota) + QStringLiteral(" limit 1"),
        argsTributacaoOutraNota(contexto, produto));
    if (c->vazia()) return std::nullopt;
    TPropostaOutraNota p;
    p.status = c->texto(QStringLiteral("opnfsta")).trimmed();
    p.cfop = c->inteiro(QStringLiteral("cfopcod"));
    p.cst = c->texto(QStringLiteral("cst")).trimmed();
    p.pauta = c->decimal(QStringLiteral("pauta"));
    p.percRedBC = c->decimal(QStringLiteral("percrbcicms"));
    p.aliqICMS = c->decimal(QStringLiteral("aliqicms"));
    p.csosn = c->inteiro(QStringLiteral("gtcsosncod"));
    p.percCredSN = c->decimal(QStringLiteral("gtperccredicmssn"));
    p.aliqST = c->decimal(QStringLiteral("aliqicmsret"));
    p.pautaST = c->decimal(QStringLiteral("pautaret"));
    p.iva = c->decimal(QStringLiteral("aliqiva"));
    p.aliqIPI = c->decimal(QStringLiteral("percipi"));
    p.cstIPI = c->texto(QStringLiteral("ipi_cst")).trimmed();
    p.classTrib = c->texto(QStringLiteral("gtclasstribcod")).trimmed();
    p.aliqIBSMun = c->decimal(QStringLiteral("gtibsaliqmun"));
    p.redIBSMun = c->decimal(QStringLiteral("gtibspercredmun"));
    p.aliqIBSUF = c->decimal(QStringLiteral("gtibsaliquf"));
    p.redIBSUF = c->decimal(QStringLiteral("gtibspercreduf"));
    p.aliqCBS = c->decimal(QStringLiteral("gtcbsaliq"));
    p.redCBS = c->decimal(QStringLiteral("gtcbspercred"));
    return p;
}

// Needs qtde, custo and mult already in the item. The order of the steps matters: ICMS comes
// before ST, which subtracts vlICMS, and IPI before ST, whose base may include vlIPI.
void TTributacaoOutraNota::AplicarProposta(const TPropostaOutraNota &p, TItemOutraNota &item)
{
    const Decimal cem(100);
    const Decimal q = item.qtde, v = item.custo, m = item.mult;
    // Two packages of 12 units at 5.00 are worth 12 * 5 * 2 = 120.00. The product is kept
    // unrounded, and each tax rounds its own result.
    const Decimal valorItem = m * v * q;
    item.cfop = p.cfop;
    item.cst = p.cst;
    item.pautaICMS = p.pauta;
    item.aliqICMS = p.aliqICMS;
    // the base: per unit under a pauta; reduced by the group's percentage (the base is what the
    // percentage keeps of the item value); else the item value when the group taxes
    if (p.pauta > Decimal())
        item.bcICMS = (q * p.pauta).arredondadoPar(2);
    else if (p.percRedBC > Decimal())
        item.bcICMS = (valorItem * p.percRedBC / cem).arredondadoPar(2);
    else if (p.aliqICMS > Decimal())
        item.bcICMS = valorItem.arredondadoPar(2);
    // For an item value of 1000, a percRedBC of 60 and a rate of 18, the base is 600.00 and the
    // ICMS 108.0000. With a pauta of 7 and a quantity of 10 the base is 70.00 whatever the cost.
    // The tax keeps four decimals, the base two.
    item.vlICMS = (item.bcICMS * item.aliqICMS / cem).arredondadoPar(4);
    // No CSOSN is stored as empty text and not as "0".
    item.csosn = p.csosn > 0 ? QString::number(p.csosn) : QString();
    item.aliqCredSN = p.percCredSN;
    item.vlCredSN = RecalcularCreditoSNOutraNota(valorItem, p.percCredSN);
    item.aliqST = p.aliqST;
    item.pautaST = p.pautaST;
    // Only these two statuses get IPI and ST amounts; for the others just the rates and the pauta
    // are copied.
    if (p.status == QLatin1String("GC") || p.status == QLatin1String("C")) {
        item.aliqIPI = p.aliqIPI;
        item.vlIPI = (valorItem * p.aliqIPI / cem).arredondadoPar(2);
        if (p.aliqST > Decimal()) {
            // Without a pauta the base is the item value plus IPI, raised by the IVA percentage:
            // 1000 with 50 of IPI and an IVA of 40 gives 1050 * 1.4 = 1470.00. With a pauta it
            // starts from quantity times pauta, and IPI is not added.
            Decimal base = p.pautaST > Decimal() ? q * p.pautaST : valorItem + item.vlIPI;
            base = (base * (p.iva / cem + Decimal(1))).arredondadoPar(2);
            item.bcST = base;
            // The ICMS of the item itself is taken off: 1470.00 at 18 is 264.60, less 180 of ICMS
            // leaves 84.60. When the ICMS is the larger, the difference would be negative and zero
            // is stored.
            Decimal st = (base * p.aliqST / cem - item.vlICMS).arredondadoPar(2);
            item.vlST = st < Decimal() ? Decimal() : st;
        }
    }
    item.cstIPI = p.cstIPI;
    // Stands outside the status test, so the rate reaches the item for all statuses, even where
    // vlIPI is not computed.
    item.aliqIPI = p.aliqIPI;
    item.classTrib = p.classTrib;
    // One rule for municipal IBS, state IBS and CBS, writing straight into the item through the
    // references. The base is set from the item value only when the rate is above zero. The amount
    // comes last because it is computed from the base, rate and reduction just stored.
    const auto grupo = [&](const Decimal &aliq, const Decimal &red, Decimal &a, Decimal &r, Decimal &bc, Decimal &vl) {
        a = aliq;
        if (aliq > Decimal()) bc = valorItem.arredondadoPar(2);
        r = red;
        vl = RecalcularIBSCBSOutraNota(bc, a, r);
    };
    grupo(p.aliqIBSMun, p.redIBSMun, item.aliqIBSMun, item.redIBSMun, item.bcIBSMun, item.vlIBSMun);
    grupo(p.aliqIBSUF, p.redIBSUF, item.aliqIBSUF, item.redIBSUF, item.bcIBSUF, item.vlIBSUF);
    grupo(p.aliqCBS, p.redCBS, item.aliqCBS, item.redCBS, item.bcCBS, item.vlCBS);
}

// Throws at the first rule broken and changes nothing. Each error names the input it belongs to,
// or an empty name when the cause lies in the context. The tests on typed data come first, so the
// tax query runs only for an item that passed them.
void TTributacaoOutraNota::ValidarItem(const TContextoOutraNota &contexto, const RegistroOperacaoFiscal &operacao, const TItemOutraNota &item,
                                       const QString &textoQtde, bool qtdeFracionada, const Decimal &disponivel)
{
    if (contexto.operacao <= 0) throw ErroItemOutraNota(QStringLiteral("Informe a operação da transferência."), QString());
    if (contexto.cliente <= 0) throw ErroItemOutraNota(QStringLiteral("Informe a Empresa Destino."), QString());
    if (item.qtde <= Decimal()) throw ErroItemOutraNota(QStringLiteral("A quantidade do item deve ser maior que zero!"), QStringLiteral("qtde"));
    // The CST is text: an empty or non-numeric one converts to 0 and is refused here.
    if (item.cstIPI.trimmed().toInt() <= 0)
        throw ErroItemOutraNota(QStringLiteral("Informe o CST de IPI"), QStringLiteral("cstipi"));
    // Two tests are needed. The comma in the typed text refuses "2,0" although its value is whole,
    // and the comparison with the whole part catches 2.5 however it was typed.
    if (!qtdeFracionada && (textoQtde.contains(QLatin1Char(',')) || item.qtde != Decimal(static_cast<long long>(item.qtde.parteInteira()))))
        throw ErroItemOutraNota(
            QStringLiteral("O sistema está configurado para utilizar somente quantidades inteiras.\r\nNão é permitido inserir valores fracionados!\r\n"
                           "Se você deseja trabalhar com quantidades fracionadas vá em: \r\nParâmetros -> Parâmetros, na aba Pedidos de venda e "
                           "marque a opção \"usar quantidade fracionada.\" "),
            QStringLiteral("qtde"));
    if (item.mult <= Decimal()) throw ErroItemOutraNota(QStringLiteral("O multiplicador do item deve ser maior que zero!"), QStringLiteral("produto"));
    // The two checks that follow concern only "G" and "GC"; for other statuses disponivel is not
    // looked at. A quantity equal to disponivel passes.
    const QString status = operacao.status.trimmed();
    if (statusGerencial(status) && operacao.flagPedido && contexto.pedido <= 0)
        throw ErroItemOutraNota(QStringLiteral("Informe o pedido deste item."), QString());
    if (statusGerencial(status) && item.qtde > disponivel)
        throw ErroItemOutraNota(QStringLiteral("A quantidade Disponível é menor que a quantidade informada!"), QStringLiteral("qtde"));
    // Reads the same row as the proposal and tests it from the broadest cause to the narrowest: no
    // row, no NCM, no tax group, no regime. The user is told the first one that applies.
    auto c = AbrirConsulta(QStringLiteral("select t.tribgtcod, t.tribregtribcod, p.proncm, em.empregtribcod, g.gtcod, mun_orig.munufsigla, "
                                          "em.empparcod, par_orig.pardes, coalesce(t.tribregtribcod, tp.tribproregtribcod) as regime_cod") +
                               QLatin1String(kJuncoesTributacaoOutraNota) + QStringLiteral(" limit 1"),
                           argsTributacaoOutraNota(contexto, item.produto));
    const QString produto = QStringLiteral("produto");
    if (c->vazia()) throw ErroItemOutraNota(QStringLiteral("Não foi possível encontrar dados de tributação para esse produto!"), produto);
    const QString ncm = c->texto(QStringLiteral("proncm")).trimmed();
    if (ncm.isEmpty()) throw ErroItemOutraNota(QStringLiteral("NCM não cadastrado para o produto!"), produto);
    // The group is missing when none of its sources gave a code or the code has no row in gt. An
    // operation with opnfgt 'S' uses only its own groups, so neither the product rule nor the NCM
    // rule can fill in for an empty one.
    if (c->inteiro(QStringLiteral("gtcod")) <= 0)
        throw ErroItemOutraNota(QStringLiteral("Tributação não cadastrada para esse produto.\r\n NCM: ") + ncm + QStringLiteral("!"), produto);
    if (c->inteiro(QStringLiteral("empregtribcod")) <= 0)
        throw ErroItemOutraNota(QStringLiteral("Regime de Tributação não cadastrado para empresa: \r\n") +
                                    QString::number(c->inteiro(QStringLiteral("empparcod"))) + QStringLiteral(" - ") +
                                    c->texto(QStringLiteral("pardes")),
                                produto);
}

// Fills what the user does not type, from produto, mult, qtde and custo. If the tax joins give no
// row it stops after pQtde, leaving values, PIS and COFINS as they came; ValidarItem refuses such
// an item with an error.
void TTributacaoOutraNota::CompletarItem(const TContextoOutraNota &contexto, TItemOutraNota &item)
{
    // Takes the package of type 'P' with the lowest code. Without one, the package fields keep
    // what they held and only pQtde is still computed.
    auto pu = AbrirConsulta(QStringLiteral("select u.uvecod, u.uvedes, u.uveun, u.uvemult, p.prouvenf from uve u join pro p on p.procod = u.uveprocod "
                                           "where u.uveprocod = :0 and u.uvetipo = 'P' order by u.uvecod limit 1"),
                            item.produto);
    if (!pu->vazia() && pu->inteiro(QStringLiteral("uvecod")) > 0) {
        item.pEmbalagem = pu->inteiro(QStringLiteral("uvecod"));
        item.pEmbalagemDes = pu->texto(QStringLiteral("uvedes"));
        item.pUnidade = pu->texto(QStringLiteral("uveun"));
        item.pMult = pu->decimal(QStringLiteral("uvemult"));
        item.uveNF = pu->texto(QStringLiteral("prouvenf")).trimmed();
    }
    // Converts packages to base units: 3 packages of 12 give 36.
    item.pQtde = item.mult * item.qtde;
    // An operation with opnfpiscofins 'S' supplies the CST, both rates and both pautas itself.
    // Otherwise the CST and pautas come from the product's stock row and the rates from the CST's
    // entry for the company's regime; all five switch on the same flag, so the sources do not mix.
    auto c = AbrirConsulta(QStringLiteral("select case when o.opnfpiscofins = 'S' then o.opnfpis_cst else e.estcstpiscofinscod end as cst_pis, "
                                          " case when o.opnfpiscofins = 'S' then o.opnfpis else cpc.cstpiscofins_aliq_pis end as aliq_pis, "
                                          " case when o.opnfpiscofins = 'S' then o.opnfpis_aliqvalor else e.estvlpautapis end as pauta_pis, "
                                          " case when o.opnfpiscofins = 'S' then o.opnfcofins else cpc.cstpiscofins_aliq_cofins end as aliq_cofins, "
                                          " case when o.opnfpiscofins = 'S' then o.opnfcofins_aliqvalor else e.estvlpautacofins end as pauta_cofins, "
                                          " b.ben_cbenef") +
                               QLatin1String(kJuncoesTributacaoOutraNota) + QStringLiteral(" limit 1"),
                           argsTributacaoOutraNota(contexto, item.produto));
    if (c->vazia()) return;
    // With mult 12, custo 5 and qtde 3, vl is 180.00, vlUnit 60 for a package and pVlUnit 5 for a
    // base unit. vl has to be set before PIS and COFINS, which are computed from the rounded
    // value.
    item.vl = (item.mult * item.custo * item.qtde).arredondadoPar(2);
    item.vlUnit = item.mult * item.custo;
    item.pVlUnit = item.custo;
    item.cstPisCofins = c->texto(QStringLiteral("cst_pis")).trimmed();
    item.aliqPIS = c->decimal(QStringLiteral("aliq_pis"));
    item.pautaPIS = c->decimal(QStringLiteral("pauta_pis"));
    item.vlPIS = CalcularPisCofinsOutraNota(item.qtde, item.pautaPIS, item.vl, item.aliqPIS);
    item.aliqCOFINS = c->decimal(QStringLiteral("aliq_cofins"));
    item.pautaCOFINS = c->decimal(QStringLiteral("pauta_cofins"));
    item.vlCOFINS = CalcularPisCofinsOutraNota(item.qtde, item.pautaCOFINS, item.vl, item.aliqCOFINS);
    item.cbenef = c->texto(QStringLiteral("ben_cbenef")).trimmed();
}
