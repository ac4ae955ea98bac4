/*
 * Keeps manifest invoices in memory as a TNFManifesto and moves them to and from the tables nf,
 * nfi and nfs. NovaNotaManifesto starts one, DefinirTipoVendaManifesto and AdicionarItemManifesto
 * fill it, and RecalcularManifesto derives tax, weights and totals from the items. GravarManifesto
 * and LerManifesto both run that recalculation themselves, while adding or removing an item leaves
 * the totals as they were until the caller asks for it. An invoice is found by number, series,
 * party and company together, and the party follows from the sale type. Refusals are raised as
 * Excecao with the text to show.
 */
#include "sales/invoicing/ManifestoNF.h"

#include "framework/core/Excecao.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include <QRegularExpression>

namespace {

// Wraps the Decimal itself, so an amount is not turned into a double on its way into the parameter
// list.
QVariant decManifesto(const Decimal &d) { return QVariant::fromValue(d); }

// Accepts digits only: "12" gives 12, while "+5", "1.000" and "2,5" are refused. "0" passes the
// digit test but fails the last comparison, so saida may have been written even when the result is
// false.
bool numeroInteiroPositivo(const QString &texto, Decimal &saida)
{
    const QString t = texto.trimmed();
    if (t.isEmpty()) return false;
    for (const QChar c : t)
        if (!c.isDigit()) return false;
    saida = Decimal::deTexto(t);
    return saida > Decimal(0);
}

bool valorPositivo(const QString &texto, Decimal &saida)
{
    QString t = texto.trimmed();
    // A comma marks the text as written with dots for thousands: "1.234,56" loses the dot and
    // becomes "1234.56". Without a comma the dot is kept as the decimal point, so "12.5" stays
    // 12.5. The dots must go before the comma is replaced, or the new decimal point would be
    // removed too.
    if (t.contains(QLatin1Char(','))) t = t.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
    // The order matters: saida is compared with 0 only after tentarLer has filled it.
    return !t.startsWith(QLatin1Char('-')) && Decimal::tentarLer(t, saida) && saida > Decimal(0);
}

} // namespace

// The number stays 0 and the emission and exit dates stay invalid until they are typed;
// GravarManifesto refuses the first and has a fallback for the emission date.
TNFManifesto NovaNotaManifesto(int empresa, int funcionario)
{
    TNFManifesto n;
    n.empresa = empresa;
    n.funcionario = funcionario;
    n.lancamento = DataHoraServidor();
    return n;
}

namespace {

// The product's description as the manifest shows it: segment, brand and the packaging's
// sub-segment ("p" the product, "u" its packaging), its own name when it has none of them.
const char *const kDescricaoManifesto =
    "coalesce(nullif(trim(coalesce(sg.segdes, '') || ' ' || coalesce(m.marcasdes, '') || ' ' || coalesce(ss.ssegdes, '')), ''), p.prodes, '')";
// Goes after the join that defines u, because the last join reads u.uvessegcod. The space at each
// end lets it be placed between a join and a "where" without gluing words together.
const char *const kJuncoesDescricaoManifesto =
    " left join seg sg on sg.segcod = p.prosegcod left join marcas m on m.marcascod = p.promarcascod "
    "left join sseg ss on ss.ssegcod = u.uvessegcod ";

} // namespace

// The packaging is bound to :0 and the product to :1, in the order they appear in the text. The
// packaging is a left join, so a product without that packaging still gets its segment and brand,
// or its own name.
QString DescricaoProdutoManifesto(int produto, int embalagem)
{
    return ValorTexto(SelecionarValor(QStringLiteral("select ") + QLatin1String(kDescricaoManifesto)
                                          + QStringLiteral(" from pro p left join uve u on u.uveprocod = p.procod and u.uvecod = :0")
                                          + QLatin1String(kJuncoesDescricaoManifesto) + QStringLiteral("where p.procod = :1"),
                                      {embalagem, produto}))
        .trimmed();
}

bool DefinirTipoVendaManifesto(TNFManifesto &n, bool interestadual)
{
    // With items present the type is frozen, because it decides the party, the CFOP and the tax
    // group column. Asking for the type already set still returns true, so only a real change is
    // refused.
    if (!n.itens.isEmpty()) return n.interestadual == interestadual;
    n.interestadual = interestadual;
    return true;
}

// Every check and the product query come before the list is touched, so an exception leaves the
// invoice unchanged. The tax fields of the new item stay at zero until RecalcularManifesto runs.
void AdicionarItemManifesto(TNFManifesto &n, int produto, int embalagem, const QString &quantidade, const QString &valorUnitario)
{
    if (produto <= 0) throw Excecao(QStringLiteral("Informe o Produto!"));
    Decimal qtde, unitario;
    if (!numeroInteiroPositivo(quantidade, qtde)) throw Excecao(QStringLiteral("Informe a Quantidade!"));
    if (!valorPositivo(valorUnitario, unitario)) throw Excecao(QStringLiteral("Informe o valor!"));
    // A packaging the product does not have still returns a row, with an empty unit and multiplier
    // 1; only an unknown product gives an empty result.
    auto q = AbrirConsulta(QStringLiteral("select ") + QLatin1String(kDescricaoManifesto)
                               + QStringLiteral(" as prodes, coalesce(u.uveun, '') as uveun, coalesce(u.uvemult, 1) as uvemult "
                                                "from pro p left join uve u on u.uveprocod = p.procod and u.uvecod = :0")
                               + QLatin1String(kJuncoesDescricaoManifesto) + QStringLiteral("where p.procod = :1"),
                           {embalagem, produto});
    if (q->vazia()) throw Excecao(QStringLiteral("Informe o Produto!"));
    TItemNFManifesto item;
    item.produto = produto;
    item.embalagem = embalagem;
    item.descricao = q->texto(QStringLiteral("prodes")).trimmed();
    item.unidade = q->texto(QStringLiteral("uveun")).trimmed();
    item.multiplicador = q->decimal(QStringLiteral("uvemult"));
    item.quantidade = qtde;
    // The line keeps only its total, not the unit value: 3 x 1.333 = 3.999 is held as 4.00.
    item.valor = (qtde * unitario).arredondadoPar(2);
    for (TItemNFManifesto &existente : n.itens)
        if (existente.produto == produto && existente.embalagem == embalagem) {
            // Replaces the row in its place and does not add quantities: typing 5 for a product
            // already there with 3 leaves 5.
            existente = item;
            return;
        }
    n.itens << item;
}

// Stops at the first match, so the shift of positions made by removeAt cannot upset the loop.
// False means that no row has this product and packaging.
bool RemoverItemManifesto(TNFManifesto &n, int produto, int embalagem)
{
    for (qsizetype i = 0; i < n.itens.size(); ++i)
        if (n.itens[i].produto == produto && n.itens[i].embalagem == embalagem) {
            n.itens.removeAt(i);
            return true;
        }
    return false;
}

// Needs the company, sale type, discount and items already set. It can raise halfway through the
// items, leaving some totals partly summed, which is why GravarManifesto runs it on a copy.
void RecalcularManifesto(TNFManifesto &n)
{
    // The totals are summed below with +=, so without this reset a second call would double them.
    // The discount is an input and is left alone.
    n.baseIcms = n.icms = n.produtos = n.isento = n.outros = n.pesoBruto = n.pesoLiquido = n.volumes = Decimal();
    const QString coluna = n.interestadual ? QStringLiteral("estgtcodi") : QStringLiteral("estgtcode");
    const Decimal cem(100);
    for (TItemNFManifesto &i : n.itens) {
        i.base = i.aliquota = i.icms = i.isento = i.outros = Decimal();
        // the column is one of two fixed names, never typed
        auto g = AbrirConsulta(QStringLiteral("select g.gtcod, coalesce(g.gtcst, '') as gtcst, coalesce(g.gtisento, 'N') as gtisento, "
                                              "coalesce(g.gtaliqicms, 0) as gtaliqicms, coalesce(g.gtpercrbcicms, 0) as gtpercrbcicms, "
                                              "coalesce(g.gtpauta, 0) as gtpauta "
                                              "from est e join gt g on g.gtcod = e.%1 where e.estprocod = :0 and e.estempparcod = :1")
                                   .arg(coluna),
                               {i.produto, n.empresa});
        // Without a tax group in this company there is no rule for the item, so the whole
        // recalculation stops and names the product.
        if (g->vazia())
            throw Excecao(QStringLiteral("O produto %1 não tem grupo de tributação na empresa %2.").arg(i.produto).arg(n.empresa));
        i.grupo = g->inteiro(QStringLiteral("gtcod"));
        i.cst = g->texto(QStringLiteral("gtcst")).trimmed();
        const Decimal r = g->decimal(QStringLiteral("gtaliqicms"));
        const Decimal reducao = g->decimal(QStringLiteral("gtpercrbcicms"));
        const Decimal pauta = g->decimal(QStringLiteral("gtpauta"));
        // The first case that fits wins: exempt, then no rate, then reduced base, then pauta, then
        // full base. An exempt group with a rate of 18 therefore still gives no ICMS. Except under
        // pauta, base + isento + outros equals the item's value.
        if (g->texto(QStringLiteral("gtisento")).trimmed() == QLatin1String("S")) {
            i.isento = i.valor;
        } else if (r <= Decimal(0)) {
            // A null rate was read as 0 by the query, so it lands here as well.
            i.outros = i.valor;
        } else {
            if (reducao > Decimal(0)) {
                // The percentage is the part that is taxed, not the part taken off: a value of 200
                // with 60 gives a base of 120 and leaves 80 in outros. At a rate of 18 the ICMS is
                // 21.60.
                i.base = (reducao * i.valor / cem).arredondadoPar(2);
                // Taken as a difference rather than rounded by itself, so the two parts add up to
                // the value: 10.01 at 33.33 gives 3.34 and 6.67.
                i.outros = i.valor - i.base;
            } else if (pauta > Decimal(0)) {
                // The base comes from the quantity and ignores the price charged: a pauta of 5 for
                // 10 units gives 50, whatever the item's value.
                i.base = (pauta * i.quantidade).arredondadoPar(2);
            } else {
                i.base = i.valor;
            }
            i.aliquota = r;
            // Four places are kept per item and the sum is rounded to two after the loop. Three
            // items of 10.0332 give 30.0996, so 30.10; rounding each one first would give 30.09.
            i.icms = (r * i.base / cem).arredondadoPar(4);
        }
        n.baseIcms += i.base;
        n.icms += i.icms;
        n.isento += i.isento;
        n.outros += i.outros;
        n.produtos += i.valor;
        // the packaging's weights count once per unit sold, not once per line
        auto u = AbrirConsulta(QStringLiteral("select coalesce(uvepesobruto, 0) as pb, coalesce(uvepesoliq, 0) as pl, coalesce(uvevolume, 0) as vol "
                                              "from uve where uveprocod = :0 and uvecod = :1"),
                               {i.produto, i.embalagem});
        // An item whose packaging has no row adds nothing to the weights and volumes, and is not
        // an error.
        if (!u->vazia()) {
            n.pesoBruto += u->decimal(QStringLiteral("pb")) * i.quantidade;
            n.pesoLiquido += u->decimal(QStringLiteral("pl")) * i.quantidade;
            n.volumes += u->decimal(QStringLiteral("vol")) * i.quantidade;
        }
    }
    n.icms = n.icms.arredondadoPar(2);
    // ICMS is not added on top, and freight, insurance, other expenses, IPI and ST take no part in
    // this total.
    n.total = n.produtos - n.desconto;
}

// Calculates and stores a copy, so a tax group error or a failed insert does not leave the caller
// with half-made totals.
int GravarManifesto(TNFManifesto &n)
{
    if (n.numero <= 0) throw Excecao(QStringLiteral("Informe o número da nota."));
    // The series is part of the key, so a blank one is settled before the copy is taken; the
    // duplicate test and all the inserts then use the same value.
    if (n.serie.trimmed().isEmpty()) n.serie = QStringLiteral("3");
    TNFManifesto calculada = n;
    RecalcularManifesto(calculada);
    int codigo = 0;
    const int marca = 0;
    TControleTransacao::Executar(&marca, [&] {
        // Party and company count too: the same number and series may exist once for party 1 and
        // once for party 2. The test sits inside the transaction, next to the insert it guards.
        if (ExisteRegistro(QStringLiteral("select nfnum from nf where nfnum = :0 and nfserie = :1 and nfparcod = :2 and nfempparcod = :3 limit 1"),
                           {calculada.numero, calculada.serie, calculada.parceiro(), calculada.empresa}))
            throw Excecao(QStringLiteral("Nota já cadastrada."));
        // An emission date left blank is stored as the day of the launch.
        const QDate emissao = calculada.emissao.isValid() ? calculada.emissao : calculada.lancamento.date();
        // The insert returns the new nfcod, which the item rows need, so the header goes first. A
        // blank exit date is bound as a null of type date rather than as an invalid value.
        codigo = ValorInteiro(SelecionarValor(
            QStringLiteral("insert into nf (nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfopnfcod, nfespecie, nftipofrete, nfdtemi, nfdtsai, "
                           "nfcadhorario, nfcadusuparcod, nfvlpro, nfbcicms, nfvlicms, nfvlisento, nfvloutros, nfvldesc, nfvl, "
                           "nfpesobruto, nfpesoliq, nfvol) values (:0, :1, :2, :3, 'IM', :4, 'NF', 'C', :5, :6, :7, :8, :9, :10, :11, :12, "
                           ":13, :14, :15, :16, :17, :18) returning nfcod"),
            {calculada.empresa, calculada.parceiro(), calculada.numero, calculada.serie, OperacaoManifesto, emissao,
             calculada.saida.isValid() ? QVariant(calculada.saida) : QVariant(QMetaType(QMetaType::QDate)), calculada.lancamento,
             calculada.funcionario, decManifesto(calculada.produtos), decManifesto(calculada.baseIcms), decManifesto(calculada.icms),
             decManifesto(calculada.isento), decManifesto(calculada.outros), decManifesto(calculada.desconto), decManifesto(calculada.total),
             decManifesto(calculada.pesoBruto), decManifesto(calculada.pesoLiquido), decManifesto(calculada.volumes)}));
        int seq = 0;
        // Items are numbered from 1 in list order, and LerManifesto sorts by that number to give
        // the same order back. Each row repeats the header's key beside nfcod, which
        // ExcluirManifesto relies on to find it.
        for (const TItemNFManifesto &i : calculada.itens)
            ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, nficadusuparcod, "
                                           "nficadhorario, nfiseq, nfippcod, nfiprocod, nfiuvecod, nfiuveun, nfiuvemult, nfiqtde, nfivl, "
                                           "nficfopcod, nfigtcod, nficstcod, nfibcicms, nfialiqicms, nfivlicms, nfivisento, nfivoutros) "
                                           "values (:0, :1, :2, :3, :4, :5, :6, :7, 0, :8, :9, :10, :11, :12, :13, :14, :15, :16, :17, :18, "
                                           ":19, :20, :21)"),
                            {codigo, calculada.empresa, calculada.parceiro(), calculada.numero, calculada.serie, calculada.funcionario,
                             calculada.lancamento, ++seq, i.produto, i.embalagem, i.unidade, decManifesto(i.multiplicador),
                             decManifesto(i.quantidade), decManifesto(i.valor), calculada.cfop().toInt(), i.grupo, i.cst.left(3),
                             decManifesto(i.base), decManifesto(i.aliquota), decManifesto(i.icms), decManifesto(i.isento),
                             decManifesto(i.outros)});
        ExecutarComando(QStringLiteral("insert into nfs (nfsnfempparcod, nfsnfparcod, nfsnfnum, nfsnfserie, nfsnfsta, nfsdhi, nfsparcod) "
                                       "values (:0, :1, :2, :3, 'IM', now(), :4)"),
                        {calculada.empresa, calculada.parceiro(), calculada.numero, calculada.serie, calculada.funcionario});
    });
    // Reached only when the transaction ended without an exception, so the caller's invoice
    // receives its code and totals only after a successful save.
    calculada.codigo = codigo;
    n = calculada;
    return codigo;
}

void ExcluirManifesto(int empresa, int numero, const QString &serie, int parceiro)
{
    const int marca = 0;
    try {
        TControleTransacao::Executar(&marca, [&] {
            const QVariantList chave{numero, serie, parceiro, empresa};
            // Items and history go before the header they belong to. The three statements share
            // one list of values, so the order number, series, party, company must stay the same
            // in each.
            ExecutarComando(QStringLiteral("delete from nfi where nfinfnum = :0 and nfinfserie = :1 and nfinfparcod = :2 and nfinfempparcod = :3"), chave);
            ExecutarComando(QStringLiteral("delete from nfs where nfsnfnum = :0 and nfsnfserie = :1 and nfsnfparcod = :2 and nfsnfempparcod = :3"), chave);
            ExecutarComando(QStringLiteral("delete from nf where nfnum = :0 and nfserie = :1 and nfparcod = :2 and nfempparcod = :3"), chave);
        });
    } catch (const Excecao &e) {
        // The cause is appended to the general text. Only an Excecao is reworded; other exception
        // types pass through unchanged.
        throw Excecao(QStringLiteral("Ocorreu erro ao tentar excluir nota.\n") + e.mensagem());
    }
}

TNFManifesto LerManifesto(int empresa, int numero, const QString &serie, int parceiro)
{
    TNFManifesto n;
    auto h = AbrirConsulta(QStringLiteral("select nfcod, nfdtemi, nfdtsai, nfcadhorario, nfcadusuparcod, nfvldesc, nfvlfrete, nfvlseguro, "
                                          "nfvloutrasdesp, nfvlipi, nfbcicmsst, nfvlicmsst from nf "
                                          "where nfnum = :0 and nfserie = :1 and nfempparcod = :2 and nfparcod = :3"),
                           {numero, serie, empresa, parceiro});
    // Not found is told by codigo staying 0, not by an exception.
    if (h->vazia()) return n;
    n.codigo = h->inteiro(QStringLiteral("nfcod"));
    n.empresa = empresa;
    n.numero = numero;
    n.serie = serie;
    // The reverse of parceiro(): party 2 means another state. It must be set before the
    // recalculation, which picks the tax group column by it.
    n.interestadual = parceiro == 2;
    n.emissao = h->valor(QStringLiteral("nfdtemi")).toDate();
    n.saida = h->valor(QStringLiteral("nfdtsai")).toDate();
    n.lancamento = h->valor(QStringLiteral("nfcadhorario")).toDateTime();
    n.funcionario = h->inteiro(QStringLiteral("nfcadusuparcod"));
    n.desconto = h->decimal(QStringLiteral("nfvldesc"));
    n.frete = h->decimal(QStringLiteral("nfvlfrete"));
    n.seguro = h->decimal(QStringLiteral("nfvlseguro"));
    n.outrasDespesas = h->decimal(QStringLiteral("nfvloutrasdesp"));
    n.ipi = h->decimal(QStringLiteral("nfvlipi"));
    n.baseSt = h->decimal(QStringLiteral("nfbcicmsst"));
    n.st = h->decimal(QStringLiteral("nfvlicmsst"));
    // Unit, multiplier, quantity and value come from the stored item, but the description is built
    // from the product tables as they are now.
    auto q = AbrirConsulta(QStringLiteral("select i.nfiprocod, coalesce(i.nfiuvecod, 0) as nfiuvecod, ") + QLatin1String(kDescricaoManifesto)
                               + QStringLiteral(" as prodes, coalesce(i.nfiuveun, '') as nfiuveun, coalesce(i.nfiuvemult, 1) as nfiuvemult, "
                                                "i.nfiqtde, i.nfivl from nfi i left join pro p on p.procod = i.nfiprocod "
                                                "left join uve u on u.uvecod = i.nfiuvecod")
                               + QLatin1String(kJuncoesDescricaoManifesto) + QStringLiteral("where i.nfinfcod = :0 order by i.nfiseq"),
                           n.codigo);
    for (q->primeiro(); !q->eof(); q->proximo()) {
        TItemNFManifesto i;
        i.produto = q->inteiro(QStringLiteral("nfiprocod"));
        i.embalagem = q->inteiro(QStringLiteral("nfiuvecod"));
        i.descricao = q->texto(QStringLiteral("prodes")).trimmed();
        i.unidade = q->texto(QStringLiteral("nfiuveun")).trimmed();
        i.multiplicador = q->decimal(QStringLiteral("nfiuvemult"));
        i.quantidade = q->decimal(QStringLiteral("nfiqtde"));
        i.valor = q->decimal(QStringLiteral("nfivl"));
        n.itens << i;
    }
    // The stored totals and tax are not read; they are worked out again from the current tax
    // groups. They may thus differ from the saved ones if a group changed, and reading raises an
    // exception if a product no longer has a group in the company.
    RecalcularManifesto(n);
    return n;
}

// The number is compared as text from its start: "12" finds 12, 120 and 1234. An empty text
// matches every number, and the limit holds the list to 500.
QList<TNFManifestoEncontrado> PesquisarManifestos(int empresa, const QString &numero)
{
    QList<TNFManifestoEncontrado> r;
    auto q = AbrirConsulta(QStringLiteral("select nfnum, nfserie, nfempparcod, nfparcod, pardes as cliente from nf "
                                          "join par on parcod = nfparcod join opnf on opnfcod = nfopnfcod and opnfnat = 'S' "
                                          "where cast(nfnum as varchar(254)) like :0 and nfparcod in (1, 2) and nfempparcod = :1 "
                                          "order by nfnum limit 500"),
                           {numero.trimmed() + QLatin1Char('%'), empresa});
    for (q->primeiro(); !q->eof(); q->proximo())
        r << TNFManifestoEncontrado{q->inteiro(QStringLiteral("nfnum")), q->texto(QStringLiteral("nfserie")).trimmed(),
                                  q->inteiro(QStringLiteral("nfempparcod")), q->inteiro(QStringLiteral("nfparcod")),
                                  q->texto(QStringLiteral("cliente")).trimmed()};
    return r;
}

// Gives only the first problem found. With launch on the 10th, emission on the 8th and exit on the
// 7th, the second message is returned. A date not filled in skips the comparisons that need it.
// GravarManifesto does not call this, so showing the warning is up to the caller.
QString AvisoDatasManifesto(const TNFManifesto &n)
{
    const QDate lancamento = n.lancamento.date();
    if (n.emissao.isValid() && lancamento.isValid() && n.emissao > lancamento)
        return QStringLiteral("A data de emissão não pode ser posterior à data atual.");
    if (n.emissao.isValid() && n.saida.isValid()) {
        if (n.saida < n.emissao) return QStringLiteral("A data de saída não pode ser anterior à data de emissão.");
        if (lancamento.isValid() && n.saida > lancamento) return QStringLiteral("A data de saída não pode ser posterior à data atual.");
    }
    return QString();
}

// The packaging is an inner join here: a product with three packagings gives three rows, and one
// with none is not listed.
QString SqlListaProdutosManifesto()
{
    return QStringLiteral("select p.procod, cast(") + QLatin1String(kDescricaoManifesto)
        + QStringLiteral(" as varchar(254)) as Descrição, u.uvecod as Embalagem, p.proref as Referência "
                         "from pro p join uve u on u.uveprocod = p.procod")
        + QLatin1String(kJuncoesDescricaoManifesto) + QStringLiteral("where cast(p.procod as varchar(254)) like :0 order by p.procod, u.uvecod");
}

int ProdutoDoTextoManifesto(const QString &texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty()) return 0;
    // Nine digits at most keep toInt within range, as 999999999 fits in an int. A longer number is
    // looked up only as a reference.
    static const QRegularExpression digitos(QStringLiteral("^[0-9]{1,9}$"));
    if (digitos.match(t).hasMatch() && ExisteRegistro(QStringLiteral("select 1 from pro where procod = :0"), t.toInt())) return t.toInt();
    // Also reached by digits that are no product's code. When several products share the
    // reference, the lowest code is taken.
    return ValorInteiro(SelecionarValor(QStringLiteral("select procod from pro where proref = :0 order by procod limit 1"), t));
}

// Same filters as PesquisarManifestos, but without the limit, and the caller must put the "%" in
// the value bound to :0. The conditions in the inner join select the same rows a "where" would.
QString SqlBuscaManifestos()
{
    return QStringLiteral("select nfnum, nfserie, nfempparcod, nfparcod, pardes as cliente from nf "
                          "join par on cast(nfnum as varchar(254)) like :0 and nfparcod in (1, 2) and nfempparcod = :1 and parcod = nfparcod "
                          "join opnf on opnfcod = nfopnfcod and opnfnat = 'S' order by nfnum");
}
