/*
 * Loads, edits in memory, totals and saves the composition of a product: its materials, its cost
 * items and the quantity it yields. AbrirProduto fills the members, the Incluir methods change
 * them, Totais adds them up, and Gravar writes them back in one transaction, replacing the stored
 * rows. For the product types CB and KT the same transaction also creates missing prices from
 * those of the materials. The SQL functions only build query texts for the searches, with the
 * company written in as a number and :0 left for the code or the description pattern.
 */
#include "production/composition/ComposicaoProduto.h"

#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/session/RegistroUsuarioLogado.h"

namespace {
// Wraps the Decimal itself in the QVariant, so the value is handed to the SQL layer without
// passing through a double.
QVariant DecComp(const Decimal &d) { return QVariant::fromValue(d); }
}

// Returns false with everything empty when the product is not found, since Fechar runs first. The
// joins are inner ones, so a product lacking its brand, its unit row of type 'P' or its stock row
// in this company also counts as not found.
bool TDMComposicaoPro::AbrirProduto(int procod, int empresa)
{
    Fechar();
    auto p = AbrirConsulta(QStringLiteral("select procod, prodes, uvedes, cast(proref as varchar(20)) as proref, protipo "
                                          "from pro join uve on uveprocod = procod and uvetipo = 'P' "
                                          "join marcas on marcascod = promarcascod "
                                          "join est on estprocod = procod "
                                          "where procod = :0 and estempparcod = :1 limit 1"),
                           {procod, empresa});
    if (p->eof()) return false;
    produto.procod = p->inteiro(QStringLiteral("procod"));
    produto.prodes = p->texto(QStringLiteral("prodes"));
    produto.uvedes = p->texto(QStringLiteral("uvedes"));
    produto.proref = p->texto(QStringLiteral("proref")).trimmed();
    produto.protipo = p->texto(QStringLiteral("protipo")).trimmed();
    auto a = AbrirConsulta(QStringLiteral("select proacabqtde from proacabado where proacabprocod=:0 "), procod);
    temProAcabado = !a->eof();
    // A product with no stored yield starts from 1, and temProAcabado tells that apart from a
    // stored 1.
    proacabqtde = temProAcabado ? a->decimal(QStringLiteral("proacabqtde")) : Decimal(1);
    auto m = AbrirConsulta(QStringLiteral("select promp.*,prodes,uvedes,proref,estcustoreal as custo,uvepesobruto "
                                          "from promp join pro on procod = prompmpcod "
                                          "join uve on prompmpcod = uveprocod and uvetipo='P' "
                                          "join est on estprocod = prompmpcod and estempparcod = :0 "
                                          "where prompprocod=:1 order by prodes, prompmpcod"),
                           {empresa, procod});
    for (; !m->eof(); m->proximo()) {
        TMateriaPrimaComposicao r;
        r.prompmpcod = m->inteiro(QStringLiteral("prompmpcod"));
        r.prodes = m->texto(QStringLiteral("prodes"));
        r.uvedes = m->texto(QStringLiteral("uvedes"));
        r.proref = m->texto(QStringLiteral("proref")).trimmed();
        r.peso = m->decimal(QStringLiteral("uvepesobruto"));
        r.custo = m->decimal(QStringLiteral("custo"));
        r.prompmpqtde = m->decimal(QStringLiteral("prompmpqtde"));
        // The joins can bring the same material more than once; only its first row is kept, or
        // Totais would count its cost and weight twice.
        if (IndiceMateria(r.prompmpcod) < 0) materias << r;
    }
    auto c = AbrirConsulta(QStringLiteral("select proicp.*,icpdes from proicp join icp on icpcod = proicpicpcod "
                                          "where proicpprocod=:0 order by icpdes, proicpicpcod"),
                           procod);
    for (; !c->eof(); c->proximo())
        itensCusto << TItemCustoComposicao{c->inteiro(QStringLiteral("proicpicpcod")), c->texto(QStringLiteral("icpdes")),
                                           c->decimal(QStringLiteral("proicpv"))};
    return true;
}

void TDMComposicaoPro::Fechar()
{
    produto = TProdutoComposto();
    temProAcabado = false;
    // One rather than zero, because Gravar refuses a quantity that is not positive.
    proacabqtde = Decimal(1);
    materias.clear();
    itensCusto.clear();
}

// Each cost is rounded to four decimals before it is added, so the total matches the sum of the
// rounded lines: two cost items of 1.00004 add 2.0000, while rounding their sum would give 2.0001.
// The weight is not rounded, and the yield plays no part here.
TTotaisComposicao TDMComposicaoPro::Totais() const
{
    TTotaisComposicao t;
    for (const TMateriaPrimaComposicao &m : materias) {
        t.custoMateriais += m.custoTotal().arredondado(4);
        t.peso += m.peso * m.prompmpqtde;
        ++t.itens;
    }
    // The production cost starts from the materials, and the cost items are added on top.
    t.custoProducao = t.custoMateriais;
    for (const TItemCustoComposicao &i : itensCusto) t.custoProducao += i.proicpv.arredondado(4);
    return t;
}

int TDMComposicaoPro::IndiceMateria(int codigo) const
{
    for (int k = 0; k < materias.size(); ++k)
        if (materias[k].prompmpcod == codigo) return k;
    return -1;
}

int TDMComposicaoPro::IndiceItemCusto(int codigo) const
{
    for (int k = 0; k < itensCusto.size(); ++k)
        if (itensCusto[k].proicpicpcod == codigo) return k;
    return -1;
}

// A material already present is replaced in its position and a new one goes to the end, so a code
// appears once. Nothing reaches the database before Gravar.
void TDMComposicaoPro::IncluirMateriaPrima(const TMateriaPrimaComposicao &m)
{
    const int k = IndiceMateria(m.prompmpcod);
    if (k >= 0) materias[k] = m;
    else materias << m;
}

void TDMComposicaoPro::IncluirItemCusto(const TItemCustoComposicao &i)
{
    const int k = IndiceItemCusto(i.proicpicpcod);
    if (k >= 0) itensCusto[k] = i;
    else itensCusto << i;
}

void TDMComposicaoPro::Gravar()
{
    // All checks come before the transaction, so a refused composition leaves the stored one
    // untouched. An empty material list is accepted.
    if (produto.procod <= 0) throw Excecao(QStringLiteral("Preencha o campo: Produto"));
    if (proacabqtde <= Decimal(0)) throw Excecao(QStringLiteral("O campo: Quantidade deve ser maior que zero"));
    for (const TMateriaPrimaComposicao &m : materias)
        if (m.prompmpqtde <= Decimal(0)) throw Excecao(QStringLiteral("Informe a Quantidade."));
    int dono = 0;
    TControleTransacao::Executar(&dono, [&] {
        const int procod = produto.procod;
        // Inserts the yield or updates the existing one; the conflict clause needs a unique key on
        // proacabprocod.
        ExecutarComando(QStringLiteral("insert into proacabado (proacabprocod, proacabqtde) values (:0, :1) "
                                       "on conflict (proacabprocod) do update set proacabqtde = excluded.proacabqtde"),
                        {procod, DecComp(proacabqtde)});
        // Deleting and inserting again is what makes materials removed in memory disappear from
        // the table. Both steps must stay in the same transaction, or a failure between them would
        // leave the product without its composition. The cost items below follow the same pattern.
        ExecutarComando(QStringLiteral("delete from promp where prompprocod = :0"), procod);
        for (const TMateriaPrimaComposicao &m : materias)
            ExecutarComando(QStringLiteral("insert into promp (prompprocod, prompmpcod, prompmpqtde) values (:0, :1, :2)"),
                            {procod, m.prompmpcod, DecComp(m.prompmpqtde)});
        ExecutarComando(QStringLiteral("delete from proicp where proicpprocod = :0"), procod);
        for (const TItemCustoComposicao &i : itensCusto)
            ExecutarComando(QStringLiteral("insert into proicp (proicpprocod, proicpicpcod, proicpv) values (:0, :1, :2)"),
                            {procod, i.proicpicpcod, DecComp(i.proicpv)});
        // Must come after the inserts into promp, because the price query reads the quantities
        // from that table.
        if (produto.protipo == QLatin1String("CB") || produto.protipo == QLatin1String("KT")) GerarPrecosComposto(procod);
    });
    // Reached only when the transaction call returns without an exception.
    temProAcabado = true;
}

// Counts the rows of orders in status 'AA' that have the product as an item; an order listing it
// twice counts twice, which does not change the answer.
bool TDMComposicaoPro::ExisteOrdemAberta(int procod, int empresa)
{
    return ValorInteiro(SelecionarValor(QStringLiteral("select count(opcod) from op join opi on opcod = opiopcod and opiprocod = :0 "
                                                       "where opsta = 'AA' and opempparcod = :1"),
                                        {procod, empresa}))
           > 0;
}

// Adds one price row for each price list that lacks the product, summing the price of each
// material times its quantity: 2 x 10.00 plus 3 x 4.00 gives 32.00. A material without a price in
// a list adds nothing to its sum, and a list pricing none of them still gets a row, with zeros.
// Since existing rows are skipped, changing the materials later does not update a price already
// created. The product code is passed four times because each placeholder has its own value.
int TDMComposicaoPro::GerarPrecosComposto(int procod)
{
    // the last priced material (in the composition's order of materials) lends its other
    // columns; books that already price the product are left alone
    return ExecutarComando(
        QStringLiteral(
            "insert into preco (precocadusuparcod, precocadhorario, precoaltusuparcod, precoalthorario, acao, precolpcod, precoprocod, "
            "precodisp, precoperccom, precomargideal, precovlvendafuturo, precovlvendaatual, precodesc, precoaum) "
            "select :0, localtimestamp(0), null, null, 'INSERÇÃO', lp.lpcod, :1, coalesce(u.precodisp, ''), coalesce(u.precoperccom, 0), "
            "coalesce(u.precomargideal, 0), coalesce(s.futuro, 0), coalesce(s.atual, 0), coalesce(u.precodesc, 0), coalesce(u.precoaum, 0) "
            "from lp "
            "left join lateral (select sum(p.precovlvendafuturo * m.prompmpqtde) as futuro, sum(p.precovlvendaatual * m.prompmpqtde) as atual "
            "                     from promp m join preco p on p.precolpcod = lp.lpcod and p.precoprocod = m.prompmpcod "
            "                    where m.prompprocod = :2) s on true "
            "left join lateral (select p.precodisp, p.precoperccom, p.precomargideal, p.precodesc, p.precoaum "
            "                     from promp m join preco p on p.precolpcod = lp.lpcod and p.precoprocod = m.prompmpcod "
            "                     join pro on procod = m.prompmpcod "
            "                    where m.prompprocod = :3 order by pro.prodes desc, m.prompmpcod desc limit 1) u on true "
            "where not exists (select 1 from preco x where x.precolpcod = lp.lpcod and x.precoprocod = :4)"),
        {CodigoOuNulo(FuncionarioUsuarioLogado()), procod, procod, procod, procod});
}

QString TDMComposicaoPro::SQLPesquisaProduto(bool novo, int empresa)
{
    // The two left joins multiply the rows: three materials and two cost items give six for one
    // product, which distinct reduces to one.
    QString sql = QStringLiteral(
        "select distinct procod as Código, cast(proref as varchar(20)) as Referencia, prodes as Descrição, uvedes as Embalagem, "
        "protipo as Tipo, estcustoreal as Custo "
        "from pro join uve on uveprocod = procod and uvetipo = 'P' "
        "join marcas on marcascod = promarcascod "
        "join est on estprocod = procod "
        "join app on appcod = estappcod and appdes      <> 'MATERIA PRIMA' "
        "left join promp on prompprocod = procod "
        "left join proicp on proicpprocod = procod "
        "where prodes like :0 and estempparcod = ")
                  + QString::number(empresa);
    // For a new composition the product must have neither materials nor cost items; otherwise
    // having either one is enough. A null after the left join means that no row matched.
    sql += novo ? QStringLiteral(" and ((prompprocod is null) or (prompprocod <= 0) ) and ((proicpprocod is null) or (proicpprocod <= 0) )")
                : QStringLiteral(" and (prompprocod > 0  or proicpprocod > 0  )");
    return sql + QStringLiteral(" order by Descrição");
}

// With tipo 1 the query describes one material by its code, and with any other value it lists
// materials by description and adds the code column. Materials whose real cost is not above zero
// are left out of both.
QString TDMComposicaoPro::SQLMateriaPrima(int tipo, const QString &protipo, int empresa)
{
    const QString colunas = QStringLiteral("prodes as Descrição, cast(proref as varchar(20)) as Referencia, uvedes as Embalagem, "
                                           "uvepesobruto as peso, estcustoreal as Custo ");
    QString de = QStringLiteral("from pro join uve on uveprocod = procod and uvetipo = 'P' "
                                "join marcas on marcascod = promarcascod "
                                "join est on estprocod = procod and estcustoreal > 0 ");
    // No column is read from app; the inner join only drops materials without a matching row
    // there.
    if (protipo.trimmed() == QLatin1String("PR")) de += QStringLiteral("join app on appcod = estappcod ");
    if (tipo == 1) return QStringLiteral("select ") + colunas + de + QStringLiteral("where procod       = :0 and estempparcod = ") + QString::number(empresa);
    return QStringLiteral("select procod as Código, ") + colunas + de + QStringLiteral("where prodes like :0 and estempparcod = ")
           + QString::number(empresa) + QStringLiteral(" order by Descrição");
}

QString TDMComposicaoPro::SQLItemCusto(int tipo)
{
    return tipo == 1 ? QStringLiteral("select icpdes from icp where icpcod=:0")
                     : QStringLiteral("select icpcod as Código, icpdes as Descrição from icp where icpdes like :0 order by icpdes");
}

// An unknown code returns the structure as constructed, with prompmpcod not set to that code. The
// quantity is not filled in here, so the caller has to supply it before Gravar will accept the
// material.
TMateriaPrimaComposicao TDMComposicaoPro::DescreverMateriaPrima(int codigo, const QString &protipo, int empresa)
{
    TMateriaPrimaComposicao m;
    auto q = AbrirConsulta(SQLMateriaPrima(1, protipo, empresa), codigo);
    if (q->eof()) return m;
    m.prompmpcod = codigo;
    // The names read here must stay in step with the aliases in SQLMateriaPrima.
    m.prodes = q->texto(QStringLiteral("Descrição"));
    m.proref = q->texto(QStringLiteral("Referencia")).trimmed();
    m.uvedes = q->texto(QStringLiteral("Embalagem"));
    m.peso = q->decimal(QStringLiteral("peso"));
    m.custo = q->decimal(QStringLiteral("Custo"));
    return m;
}
