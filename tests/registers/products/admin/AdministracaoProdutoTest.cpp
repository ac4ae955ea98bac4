// Bulk administration of products on the real database: the filtered list, one set of
// changes written to exactly the ticked products and only in the filled fields, a failure
// that leaves every ticked product as it was, and two users applying at once.
#include "registers/products/ProdutoTeste.h"

#include "framework/core/Excecao.h"
#include "registers/products/OutraEstacao.h"
#include "registers/products/admin/AdministracaoProduto.h"
#include "registers/products/admin/FormAdmProduto.h"

#include "framework/crud/BarraCadastro.h"
#include "framework/grid/GridCustomizado.h"

#include "registers/products/admin/FormAdmProdutoExporta.h"
#include "framework/db/AcessoServidor.h"
#include "support/LerArquivo.h"

#include <QRegularExpression>

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

namespace {

// Runs the bulk change of products through its two entry points: the list and apply functions
// called directly, and the window whose buttons lead to them. Each test creates its products
// through the normal product save, applies changes, and compares what the database then holds. The
// helpers share that path: criar saves, listar runs the selection, foto turns the stored rows into
// text, and mensagem turns a refusal into a string to compare. A test that expects nothing to
// change takes its foto before the apply and after it.
class AdministracaoProdutoTest : public ProdutoTeste {
protected:
    void SetUp() override
    {
        // The base set-up has to come first: it inserts the emp row of kEmpresa, and the update at
        // the end of this method would otherwise change no row. The base registers use code 1,
        // which preencher gives each product, so codes 5 and 9 added here are values a test can
        // recognise as newly written.
        ProdutoTeste::SetUp();
        ExecutarComando(QStringLiteral("insert into depp (deppcod, deppdes) values (5, 'LIMPEZA') on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into marcas (marcascod, marcasdes) values (9, 'MARCA NOVE') on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into ce (cecod, cedes) values (9, 'ESPECIAL') on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into regtrib (regtribcod) values (96) on conflict do nothing"));
        // preencher gives each product the PIS/COFINS code 01, registered here under regime 96,
        // the regime the company receives on the next line.
        ExecutarComando(QStringLiteral("insert into cstpiscofins (cstpiscofins_regtribcod, cstpiscofins_cod) values (96, '01') on conflict do nothing"));
        // Regime 96 is also what the tax rules of GrupoTributacaoDoEstadoDaEmpresa are written
        // for; changing it here without changing them there would leave those products without a
        // group.
        ExecutarComando(QStringLiteral("update emp set empregtribcod = 96 where empparcod = :0"), kEmpresa);
    }

    // n new products of the department, each with its packaging, supplier and stock rows
    QList<int> criar(const QString &prefixo, int n, int departamento = 5)
    {
        QList<int> r;
        for (int i = 1; i <= n; ++i) {
            TEdicaoProduto e;
            preencher(e, prefixo + QStringLiteral(" ") + QString::number(i));
            // This has to follow preencher, which starts a new product and puts it in department
            // 1. The packaging and supplier it adds stay as they are.
            e.produto.prodeppcod = departamento;
            e.Gravar();
            // The code is read after the save, and the list keeps creation order. Tests rely on
            // that order when they name p[0], p[1] and so on, and when they compare the list with
            // rows sorted by code.
            r << e.produto.procod;
        }
        return r;
    }
    // Everything stored of the products (pro, est and fpe rows of every company), to compare.
    static QString foto(const QList<int> &produtos)
    {
        // The codes become one array literal, for example {101,102}, bound three times because
        // each subquery has its own placeholder. Casting whole rows to text makes a change in any
        // column visible, and the order by inside each aggregate keeps the text stable between
        // calls. In SQL a null part makes the whole concatenation null, so the products need rows
        // in all three tables; those from criar have them.
        QStringList l;
        for (int p : produtos) l << QString::number(p);
        const QString lista = u'{' + l.join(u',') + u'}';
        return ValorTexto(SelecionarValor(
            QStringLiteral("select (select string_agg(t::text, '|' order by procod) from pro t where procod = any(cast(:0 as integer[]))) "
                           "|| (select string_agg(t::text, '|' order by estprocod, estempparcod) from est t where estprocod = any(cast(:1 as integer[]))) "
                           "|| (select string_agg(t::text, '|' order by fpeprocod, fpeempparcod, fpeforparcod) from fpe t "
                           "where fpeprocod = any(cast(:2 as integer[])))"),
            {lista, lista, lista}));
    }
    static QList<int> listar(const TFiltroAdmProduto &f)
    {
        // Runs the selection exactly as built, with its own bound values, for kEmpresa. The codes
        // come back in query order, so comparing the result with a list checks the sorting as well
        // as the filter.
        const TFiltroSQL s = SQLSelecaoAdmProduto(f, kEmpresa);
        auto q = AbrirConsulta(s.sql, QVariant(s.valores));
        QList<int> r;
        for (q->primeiro(); !q->eof(); q->proximo()) r << q->inteiro(QStringLiteral("procod"));
        return r;
    }
    // The company sits in São Paulo; group 7 (CST 00, 18 %, MVA 40) and group 8 exist.
    void estadoETributacao()
    {
        ExecutarComando(QStringLiteral("insert into mun (muncod, mundes, munufsigla) values (96001, 'SAO PAULO', 'SP') on conflict do nothing"));
        // The state is reached in two steps: the company's par row points to the city, and the
        // city carries SP. The two groups differ in CST, rate, MVA and base reduction, so the
        // values shown for a product tell which group was picked.
        ExecutarComando(QStringLiteral("update par set parmuncod = 96001 where parcod = :0"), kEmpresa);
        ExecutarComando(QStringLiteral("insert into gt (gtcod, gtdes, gtcstcod, gtaliqicms, gtstiva, gtpercredbc) values "
                                       "(7, 'GRUPO SETE', '00', 18, 40, 0), (8, 'GRUPO OITO', '60', 12, 0, 10) on conflict do nothing"));
    }
    // The golden files beside this test in the source tree.
    static QString esperado(const QString &nome)
    {
        // Climbs from the folder of the test program, at most six levels, and tries each folder
        // and its parent. With the program in /w/build/tests, the first round tries /w/build/tests
        // and /w/build, and the second finds the file under /w. When nothing is found the result
        // is empty text, and the comparison with the exported file fails.
        QDir d(QCoreApplication::applicationDirPath());
        for (int i = 0; i < 6; ++i) {
            for (const QString &raiz : {d.absolutePath(), d.absolutePath() + QStringLiteral("/..")}) {
                QFile f(raiz + QStringLiteral("/tests/registers/products/admin/esperados/") + nome);
                if (f.open(QIODevice::ReadOnly)) return QString::fromUtf8(f.readAll());
            }
            if (!d.cdUp()) break;
        }
        return {};
    }
    static QString mensagem(const std::function<void()> &f)
    {
        // Empty text means that f threw no Excecao, so a refusal that does not happen fails the
        // comparison with the expected message. An exception of another type is not caught here
        // and fails the test by itself.
        try {
            f();
        } catch (const Excecao &x) {
            return x.mensagem();
        }
        return {};
    }
};

// The fifth product shares the searched text but sits in department 1, so only the department
// filter can keep it out of the list. Three of the four listed products are then ticked, which
// leaves one listed but unticked and one unlisted product to prove that neither is written.
TEST_F(AdministracaoProdutoTest, MarcaAplicadaSoAosMarcadosEAoCampoPreenchido)
{
    const QList<int> limpeza = criar(QStringLiteral("ADM MARCA LIMPEZA"), 4);
    const QList<int> outros = criar(QStringLiteral("ADM MARCA MERCEARIA"), 1, 1);
    TFiltroAdmProduto f;
    f.departamento = QStringLiteral("5");
    f.trecho = QStringLiteral("ADM MARCA");
    EXPECT_EQ(listar(f), limpeza);

    const QList<int> marcados = limpeza.mid(0, 3);
    // Both snapshots have to be taken before the apply: one of the products that must stay
    // identical, the other of the ticked ones, compared at the end once their brand is put back.
    const QString antesResto = foto(limpeza.mid(3) + outros);
    const QString antesMarcados = foto(marcados);
    TAlteracoesAdmProduto a;
    a.marca = QStringLiteral("9");
    EXPECT_EQ(AplicarAlteracoesAdmProduto(this, kEmpresa, marcados, a), 3);

    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pro where promarcascod = 9 and procod = any(cast(:0 as integer[]))"),
                     QStringLiteral("{%1,%2,%3}").arg(marcados[0]).arg(marcados[1]).arg(marcados[2])),
              3);
    EXPECT_EQ(foto(limpeza.mid(3) + outros), antesResto);
    // nothing but the brand changed in the ticked products (credit flags and other expenses untouched)
    ExecutarComando(QStringLiteral("update pro set promarcascod = 1 where procod = any(cast(:0 as integer[]))"),
                    QStringLiteral("{%1,%2,%3}").arg(marcados[0]).arg(marcados[1]).arg(marcados[2]));
    // The comparison works because preencher saved these products with brand 1, the value just
    // restored. Any other column of pro, est or fpe that the apply had touched would still differ.
    EXPECT_EQ(foto(marcados), antesMarcados);
}

// A trigger rejects the update of the third product only, so the first two are valid and would
// keep their new values if the apply were not a single transaction. The changes reach both pro
// (brand) and est (category and street), so the undo has to cover both tables.
TEST_F(AdministracaoProdutoTest, FalhaNoTerceiroDeixaTodosComoEstavam)
{
    const QList<int> p = criar(QStringLiteral("ADM FALHA"), 3);
    const QString antes = foto(p);
    // The product code is placed in the text with arg because the function body is a quoted
    // literal, where a bound parameter cannot be used.
    ExecutarComando(QStringLiteral("create function adm_falha_teste() returns trigger language plpgsql as $$ "
                                   "begin if new.procod = %1 then raise exception 'falha forçada'; end if; return new; end $$")
                        .arg(p[2]));
    ExecutarComando(QStringLiteral("create trigger adm_falha_teste before update on pro for each row execute function adm_falha_teste()"));
    TAlteracoesAdmProduto a;
    a.marca = QStringLiteral("9");
    a.catComissao = QStringLiteral("9");
    a.endRua = QStringLiteral("7");
    EXPECT_THROW(AplicarAlteracoesAdmProduto(this, kEmpresa, p, a), std::exception);
    // The trigger goes before the function, since PostgreSQL refuses to drop a function that a
    // trigger still uses. These commands also need the failed apply to have rolled back: an
    // aborted transaction accepts no further statement until then.
    ExecutarComando(QStringLiteral("drop trigger adm_falha_teste on pro"));
    ExecutarComando(QStringLiteral("drop function adm_falha_teste()"));
    EXPECT_EQ(foto(p), antes);
}

// Each refusal has to come before the first write. The cases cover codes that are well formed but
// not registered, and text that does not read as a code or a number; the latter is quoted in the
// message just as it was typed.
TEST_F(AdministracaoProdutoTest, ValoresConferidosAntesDeEscrever)
{
    const QList<int> p = criar(QStringLiteral("ADM VALORES"), 2);
    const QString antes = foto(p);
    struct Caso {
        std::function<void(TAlteracoesAdmProduto &)> preencher;
        const char *mensagem;
    };
    const Caso casos[] = {
        {[](TAlteracoesAdmProduto &a) { a.marca = QStringLiteral("4321"); }, "Código \"Marca\" inexistente!"},
        {[](TAlteracoesAdmProduto &a) { a.departamento = QStringLiteral("5 or 1=1"); }, "Departamento \"5 or 1=1\" não é um código válido"},
        {[](TAlteracoesAdmProduto &a) { a.aliqIpi = QStringLiteral("1'0"); }, "Alíquota IPI \"1'0\" não é um valor válido"},
        {[](TAlteracoesAdmProduto &a) { a.ncm = QStringLiteral("99999999"); }, "Código \"NCM\" inexistente!"},
    };
    for (const Caso &c : casos) {
        TAlteracoesAdmProduto a;
        // A valid street goes along with each bad value, so an apply that wrote the good field
        // before refusing the other would show in the snapshot compared below.
        a.endRua = QStringLiteral("77");
        c.preencher(a);
        EXPECT_EQ(mensagem([&] { AplicarAlteracoesAdmProduto(this, kEmpresa, p, a); }), QString::fromUtf8(c.mensagem));
    }
    // With no product and no change given, the message about the products is the one that appears.
    EXPECT_EQ(mensagem([&] { AplicarAlteracoesAdmProduto(this, kEmpresa, {}, TAlteracoesAdmProduto{}); }),
              QStringLiteral("Informe os Produtos para alteração."));
    EXPECT_EQ(foto(p), antes);

    // each product keeps its own address where the user typed nothing; the decimal comma reads
    ExecutarComando(QStringLiteral("update est set estendrua = estprocod, estenddeposito = 1 where estprocod = any(cast(:0 as integer[]))"),
                    QStringLiteral("{%1,%2}").arg(p[0]).arg(p[1]));
    TAlteracoesAdmProduto a;
    a.endDeposito = QStringLiteral("2");
    // The point separates thousands and the comma decimals, so 1.234,5 is stored as 1234.5000. In
    // the same way 2,5 with type V becomes V2.5000 in the supplier row. The street was set to each
    // product's own code and is left blank here, so product 101 must end as 101/2/1234.5000.
    a.aliqIpi = QStringLiteral("1.234,5");
    a.outrasDespForn = QStringLiteral("2,5");
    a.outrasDespFornTipo = QStringLiteral("V");
    AplicarAlteracoesAdmProduto(this, kEmpresa, p, a);
    for (int c : p) {
        EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select estendrua || '/' || estenddeposito || '/' || estaliqipi from est "
                                                            "where estprocod = :0 and estempparcod = :1"),
                                             {c, kEmpresa})),
                  QStringLiteral("%1/2/1234.5000").arg(c));
        EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select fpeoutrasdespforntipovalor || fpeoutrasdespforn from fpe "
                                                            "where fpeprocod = :0 and fpeempparcod = :1"),
                                             {c, kEmpresa})),
                  QStringLiteral("V2.5000"));
    }
}

// A product ticked twice is written and counted once; a ticked product that no longer exists
// (counted once however often ticked) stops the whole apply with its count.
TEST_F(AdministracaoProdutoTest, MarcadoRepetidoContaUmaVezEInexistenteNaoAlteraNada)
{
    const QList<int> p = criar(QStringLiteral("ADM REPETIDO"), 2);
    TAlteracoesAdmProduto a;
    a.catComissao = QStringLiteral("9");
    // Three entries but two distinct products, so the count is 2. The repeated code is neither
    // adjacent nor in ascending order, so the result cannot depend on the list arriving sorted.
    EXPECT_EQ(AplicarAlteracoesAdmProduto(this, kEmpresa, {p[1], p[0], p[1]}, a), 2);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from est where estcecod = 9 and estempparcod = :0 and estprocod = any(cast(:1 as integer[]))"),
                     QVariantList{kEmpresa, QStringLiteral("{%1,%2}").arg(p[0]).arg(p[1])}),
              2);

    // The snapshot is taken after the first apply, which already set category 9. The second apply
    // asks for brand 9 and category 1, both different from what is stored, so even a partial write
    // to the two existing products would be noticed.
    const QString antes = foto(p);
    a.marca = QStringLiteral("9");
    a.catComissao = QStringLiteral("1");
    EXPECT_EQ(mensagem([&] { AplicarAlteracoesAdmProduto(this, kEmpresa, {p[0], 987654321, p[1], 987654321}, a); }),
              QStringLiteral("1 produto(s) marcado(s) não existem mais. Nenhum produto foi alterado."));
    EXPECT_EQ(foto(p), antes);
}

// criar links each product to kFornecedor as type P. Applying kOutroFornecedor as main must add
// its row as P with multiplier 1 and turn the old row into A without deleting it, which gives
// 9611A1.0000,9612P1.0000 for each product.
TEST_F(AdministracaoProdutoTest, FornecedorPrincipalNovoViraOUnicoPrincipal)
{
    const QList<int> p = criar(QStringLiteral("ADM FORNECEDOR"), 2);
    TAlteracoesAdmProduto a;
    a.fornecedor = QString::number(kOutroFornecedor);
    a.fornecedorPrincipal = true;
    AplicarAlteracoesAdmProduto(this, kEmpresa, p, a);
    for (int c : p) {
        EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select string_agg(fpeforparcod || fpetipo || fpemult, ',' order by fpeforparcod) "
                                                            "from fpe where fpeprocod = :0 and fpeempparcod = :1"),
                                             {c, kEmpresa})),
                  QStringLiteral("%1A1.0000,%2P1.0000").arg(kFornecedor).arg(kOutroFornecedor));
    }
}

// Another user holds products 2 and 3 with the brand 1 and category 1 written but not yet
// committed; this apply (brand 9, category 9 on products 1 to 3) waits for it and then writes
// both fields: no product ends with one user's brand and the other's category.
TEST_F(AdministracaoProdutoTest, DoisUsuariosAoMesmoTempoNuncaMisturamValores)
{
    const QList<int> p = criar(QStringLiteral("ADM CORRIDA"), 3);
    const QString sobrepostos = QStringLiteral("{%1,%2}").arg(p[1]).arg(p[2]);
    // The codes are written into the SQL text because OutraEstacao sends its commands as plain
    // strings, without parameters. The first command locks the rows in ascending code order and
    // the other two change them; all of it stays uncommitted until a session is seen waiting on a
    // lock.
    OutraEstacao outra({QStringLiteral("select procod from pro where procod = any('%1') order by procod for update").arg(sobrepostos),
                        QStringLiteral("update pro set promarcascod = 1 where procod = any('%1')").arg(sobrepostos),
                        QStringLiteral("update est set estcecod = 1 where estprocod = any('%1') and estempparcod = %2").arg(sobrepostos).arg(kEmpresa)});
    // This returns only when the other station's statements have run, so the apply below is sure
    // to meet rows already locked. Without it the apply could finish first and the two would never
    // overlap. It can be called once only, since it takes the result out of a future.
    ASSERT_TRUE(outra.pronta());
    TAlteracoesAdmProduto a;
    a.marca = QStringLiteral("9");
    a.catComissao = QStringLiteral("9");
    AplicarAlteracoesAdmProduto(this, kEmpresa, p, a);
    EXPECT_TRUE(outra.terminar());
    // p[0] was free and p[1] and p[2] were held, yet all three must show 9/9. A result such as 9/1
    // would mean that the brand came from this apply and the category from the other station.
    for (int c : p)
        EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select promarcascod || '/' || estcecod from pro join est on estprocod = procod "
                                                            "and estempparcod = :0 where procod = :1"),
                                             {kEmpresa, c})),
                  QStringLiteral("9/9"));
}

// "Grupo Trib.": the group of the product's rule, else of its NCM's, for the company's regime
// with origin and destination the company's own state; the grid shows that group's taxes. A
// product whose own rule names another group is not listed under its NCM's group.
TEST_F(AdministracaoProdutoTest, GrupoTributacaoDoEstadoDaEmpresa)
{
    estadoETributacao();
    const QList<int> p = criar(QStringLiteral("ADM GRUPO"), 4);
    // p[1] keeps NCM 10063021 from preencher, whose rule leads to group 7. The other three move to
    // 22222222, whose rule leads to group 8, so for them group 7 can only come from a rule of
    // their own.
    ExecutarComando(QStringLiteral("update pro set proncm = '22222222' where procod = any(cast(:0 as integer[]))"),
                    QStringLiteral("{%1,%2,%3}").arg(p[0]).arg(p[2]).arg(p[3]));
    // p0: product rule in SP; p1: NCM rule (10063021) in SP; p2: product rule elsewhere; p3: none
    ExecutarComando(QStringLiteral("insert into tribpro (tribproregtribcod, tribprouforig, tribproufdest, tribproprocod, tribprogtcod) values "
                                   "(96, 'SP', 'SP', :0, 7), (96, 'RJ', 'RJ', :1, 7), (95, 'SP', 'SP', :2, 7)"),
                    {p[0], p[2], p[3]});
    ExecutarComando(QStringLiteral("insert into trib (tribregtribcod, tribuforig, tribufdest, tribncm, tribgtcod) values "
                                   "(96, 'SP', 'SP', '10063021', 7), (96, 'SP', 'SP', '22222222', 8) on conflict do nothing"));
    struct Caso {
        const char *grupo;
        QList<int> esperados;
    };
    // p[0] has a valid rule of its own and gets 7 although its NCM says 8. The rule of p[2] is for
    // RJ and that of p[3] for regime 95, while the company is in SP under regime 96; neither
    // counts, and both fall back to group 8. An empty group filters nothing.
    const Caso casos[] = {{"7", {p[0], p[1]}}, {"8", {p[2], p[3]}}, {"", p}};
    for (const Caso &c : casos) {
        TFiltroAdmProduto f;
        f.trecho = QStringLiteral("ADM GRUPO");
        f.ordem = TOrdemAdmProduto::Codigo;
        f.grupoTrib = QString::fromLatin1(c.grupo);
        EXPECT_EQ(listar(f), c.esperados) << c.grupo;
    }

    TFiltroAdmProduto f;
    f.trecho = QStringLiteral("ADM GRUPO");
    f.ordem = TOrdemAdmProduto::Codigo;
    const TFiltroSQL s = SQLSelecaoAdmProduto(f, kEmpresa);
    auto q = AbrirConsulta(s.sql, QVariant(s.valores));
    QStringList linhas;
    for (q->primeiro(); !q->eof(); q->proximo())
        linhas << QStringList{q->texto(QStringLiteral("uf")), q->texto(QStringLiteral("gtcod")), q->texto(QStringLiteral("csticms")),
                              q->texto(QStringLiteral("aliqicms")), q->texto(QStringLiteral("mva"))}
                      .join(u'/');
    // One line per product in code order: the first two show the values of group 7, the last two
    // those of group 8. This also proves that the joins to the rules do not repeat a product.
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("SP/7/00/18/40"), QStringLiteral("SP/7/00/18/40"), QStringLiteral("SP/8/60/12/0"),
                                   QStringLiteral("SP/8/60/12/0")}));

    // the window's grid shows them, filtered by "Grupo Trib."
    QPointer<TFormAdmProduto> j = abrir<TFormAdmProduto>();
    j->EditTrecho->setText(QStringLiteral("ADM GRUPO"));
    j->EditGrupoTrib->setText(QStringLiteral("7"));
    j->ComboOrdem->setCurrentIndex(1);
    BotaoBarra(j, QStringLiteral("tbSelecionar"))->click();
    QAbstractItemModel *m = j->DBGrid1->model();
    ASSERT_EQ(m->rowCount(), 2);
    // Columns are found by title so that moving one does not break the test. The titles are
    // asserted first because the map answers 0 for a missing title, and the checks would then
    // quietly read the first column.
    QMap<QString, int> coluna;
    for (int c = 0; c < m->columnCount(); ++c) coluna.insert(m->headerData(c, Qt::Horizontal).toString(), c);
    for (const char *titulo : {"CST ICMS", "Aliq. ICMS", "MVA", "Grupo Trib."}) ASSERT_TRUE(coluna.contains(QString::fromUtf8(titulo))) << titulo;
    EXPECT_EQ(m->index(0, coluna.value(QStringLiteral("CST ICMS"))).data().toString(), QStringLiteral("00"));
    // Only the start of the number is compared, so the decimals shown by the grid do not matter.
    EXPECT_TRUE(m->index(0, coluna.value(QStringLiteral("Aliq. ICMS"))).data().toString().startsWith(QStringLiteral("18")));
    EXPECT_TRUE(m->index(1, coluna.value(QStringLiteral("MVA"))).data().toString().startsWith(QStringLiteral("40")));
    EXPECT_EQ(m->index(1, coluna.value(QStringLiteral("Grupo Trib."))).data().toString(), QStringLiteral("7"));
    delete j;
}

TEST_F(AdministracaoProdutoTest, StatusDeVendaPelaUltimaEntrada)
{
    const QList<int> p = criar(QStringLiteral("ADM STATUS"), 3);
    // p0 never entered, p1 40 days ago, p2 10 days ago
    ExecutarComando(QStringLiteral("update est set estdtultentr = current_date - 40 where estprocod = :0"), p[1]);
    ExecutarComando(QStringLiteral("update est set estdtultentr = current_date - 10 where estprocod = :0"), p[2]);
    struct Caso {
        TStatusVendaAdmProduto status;
        const char *dias;
        QList<int> esperados;
    };
    const Caso casos[] = {{TStatusVendaAdmProduto::Todos, "", p},
                          {TStatusVendaAdmProduto::NuncaVendido, "", {p[0]}},
                          {TStatusVendaAdmProduto::UltimosDias, "30", {p[1]}},
                          {TStatusVendaAdmProduto::UltimosDias, "5", {p[1], p[2]}}};
    for (const Caso &c : casos) {
        TFiltroAdmProduto f;
        f.trecho = QStringLiteral("ADM STATUS");
        f.ordem = TOrdemAdmProduto::Codigo;
        f.statusVenda = c.status;
        f.dias = QString::fromLatin1(c.dias);
        EXPECT_EQ(listar(f), c.esperados) << int(c.status) << c.dias;
    }
    TFiltroAdmProduto f;
    f.statusVenda = TStatusVendaAdmProduto::UltimosDias;
    f.dias = QStringLiteral("3x");
    // The refusal comes while the SQL is being built, so no query has to run for the message to
    // appear.
    EXPECT_EQ(mensagem([&] { SQLSelecaoAdmProduto(f, kEmpresa); }), QStringLiteral("Dias \"3x\" não é um código válido"));
}

// The address filters of the window reach the list; "Dias" serves only "Ultimos X Dias".
TEST_F(AdministracaoProdutoTest, JanelaFiltrosDeEnderecoEStatus)
{
    const QList<int> p = criar(QStringLiteral("ADM ENDERECO"), 2);
    ExecutarComando(QStringLiteral("update est set estendrua = 4, estendresumido = 'A-4' where estprocod = :0"), p[1]);
    QPointer<TFormAdmProduto> j = abrir<TFormAdmProduto>();
    EXPECT_FALSE(j->EditDias->isEnabled());
    j->ComboStatusVenda->setCurrentIndex(2);
    EXPECT_TRUE(j->EditDias->isEnabled());
    j->EditDias->setText(QStringLiteral("30"));
    j->ComboStatusVenda->setCurrentIndex(0);
    EXPECT_FALSE(j->EditDias->isEnabled());
    // Leaving the option must also empty the field, so that the 30 typed before is not left behind
    // in a disabled edit.
    EXPECT_TRUE(j->EditDias->text().isEmpty());

    j->EditTrecho->setText(QStringLiteral("ADM ENDERECO"));
    j->ComboForaLinha->setCurrentIndex(2);
    for (QLineEdit *e : {j->EditEndRua, j->EditEndResumido}) {
        // Both edits are cleared on each round so that a single filter acts at a time. Only p[1]
        // has street 4 and short address A-4, so either filter alone must find exactly that
        // product.
        j->EditEndRua->clear();
        j->EditEndResumido->clear();
        e->setText(e == j->EditEndRua ? QStringLiteral("4") : QStringLiteral("A-4"));
        BotaoBarra(j, QStringLiteral("tbSelecionar"))->click();
        ASSERT_EQ(j->QueryPro.quantidadeRegistros(), 1) << e->objectName().toStdString();
        EXPECT_EQ(j->QueryPro.valorNaPosicao(0, *j->QueryPro.localizarCampo(QStringLiteral("procod"))).toInt(), p[1]);
    }
    delete j;
}

// "Exportar C/ Entrada": nothing to export without last entries; otherwise the products with
// the taxes of their last entry invoice's item.
TEST_F(AdministracaoProdutoTest, JanelaExportaComEntrada)
{
    estadoETributacao();
    const QList<int> p = criar(QStringLiteral("ADM ENTRADA"), 2);
    QPointer<TFormAdmProduto> j = abrir<TFormAdmProduto>();
    j->EditTrecho->setText(QStringLiteral("ADM ENTRADA"));
    j->ComboForaLinha->setCurrentIndex(2);
    j->ComboOrdem->setCurrentIndex(1);
    BotaoBarra(j, QStringLiteral("tbSelecionar"))->click();
    ASSERT_EQ(j->QueryPro.quantidadeRegistros(), 2);
    EXPECT_FALSE(BotaoBarra(j, QStringLiteral("tbExportarEntrada"))->isEnabled());
    resp.limpar();
    resp.responder(QStringLiteral("OK"));
    // The handler is called directly because the button is disabled at this point, and a click on
    // a disabled button does nothing in Qt. The answer is queued beforehand, since the message
    // opens during the call.
    j->tbExportarEntradaClick();
    EXPECT_MENSAGEM(QStringLiteral("Não há o que ser exportado!"));
    Reativar(j);

    // p1's last entry: invoice 4455 series 1 of the supplier, two items of it (the first counts)
    const int nota = ValorInteiro(SelecionarValor(QStringLiteral("insert into nf (nfempparcod, nfparcod, nfnum, nfserie) values (:0, :1, 4455, '1') "
                                                                 "returning nfcod"),
                                                  {kEmpresa, kFornecedor}));
    ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfiprocod, nficstcod, nfialiqiva, nfialiqicmsst, nfipercredbcicms, "
                                   "nficstpiscofinscod, nfialiqpis, nfialiqcofins, nficstipicod, nfialiqipi) values "
                                   "(:0, :1, '10', 35, 18, 0, '50', 1.65, 7.6, '49', 5), (:2, :3, '90', 0, 0, 0, '99', 0, 0, '99', 0)"),
                    {nota, p[1], nota, p[1]});
    // The stock row names its last entry by number, series and supplier, not by nfcod, so these
    // values have to match the invoice inserted above for its items to be found.
    ExecutarComando(QStringLiteral("update est set estnfultentr = 4455, estserieultentr = '1', estforparcodultentr = :0, "
                                   "estdtultentr = current_date where estprocod = :1 and estempparcod = :2"),
                    {kFornecedor, p[1], kEmpresa});
    // The selection is run again to pick up the new entry. Only p[1] has one, so the export query
    // holds one row while the grid still lists both products.
    BotaoBarra(j, QStringLiteral("tbSelecionar"))->click();
    ASSERT_EQ(j->QProRell.quantidadeRegistros(), 1);
    EXPECT_TRUE(BotaoBarra(j, QStringLiteral("tbExportarEntrada"))->isEnabled());

    const QString base = PastaAreaTrabalho() + QStringLiteral("/Relação de Produtos com Entrada");
    // A file left by an earlier run would satisfy the comparison below even if nothing were
    // exported now.
    QFile::remove(base + QStringLiteral(".txt"));
    resp.limpar();
    resp.responderCom([](QWidget *d) {
        for (auto *b : d->findChildren<QRadioButton *>())
            if (b->text() == QStringLiteral("Exportar para Arquivo de texto .txt")) b->setChecked(true);
        for (auto *b : d->findChildren<QPushButton *>())
            if (b->text() == QStringLiteral("Ok")) b->click();
    });
    resp.responder(QStringLiteral("OK"));
    j->tbExportarEntradaClick();
    EXPECT_EQ(resp.naoEsperados(), 0);
    // The first three bytes are skipped, the length of a UTF-8 byte order mark, which the expected
    // file is compared without.
    const QString gravado = QString::fromUtf8(LerArquivo(base + QStringLiteral(".txt")).mid(3));
    // The product code changes from run to run, so the expected file carries a placeholder for it.
    // Its line ends are turned into the CR LF pairs that the export writes.
    EXPECT_EQ(gravado, esperado(QStringLiteral("relacao_entrada.txt")).replace(QStringLiteral("{procod}"), QString::number(p[1])).replace(QStringLiteral("\n"), QStringLiteral("\r\n")))
        << gravado.toStdString();
    Reativar(j);

    // "Exportar": the folder chosen in "Local do Arquivo"
    QTemporaryDir pasta;
    resp.limpar();
    // Three answers are queued in the order the dialogs appear: the folder, the file format, and
    // the closing message. The folder object is captured by reference and must outlive the click
    // below, which is when this function runs.
    resp.responderCom([&pasta](QWidget *d) {
        auto *dialogo = qobject_cast<TFormAdmProdutoExporta *>(d);
        ASSERT_NE(dialogo, nullptr);
        EXPECT_EQ(dialogo->windowTitle(), QStringLiteral("Exportar"));
        EXPECT_EQ(dialogo->EditLocal->text(), PastaAreaTrabalho());
        // a blank folder exports nothing and keeps the dialog
        dialogo->EditLocal->setText(QStringLiteral("  "));
        dialogo->bbExportar->click();
        EXPECT_TRUE(dialogo->isVisible());
        dialogo->EditLocal->setText(pasta.path());
        dialogo->bbExportar->click();
    });
    resp.responderCom([](QWidget *d) {
        for (auto *b : d->findChildren<QRadioButton *>())
            if (b->text() == QStringLiteral("Exportar para Arquivo de texto .txt")) b->setChecked(true);
        for (auto *b : d->findChildren<QPushButton *>())
            if (b->text() == QStringLiteral("Ok")) b->click();
    });
    resp.responder(QStringLiteral("OK"));
    BotaoBarra(j, QStringLiteral("tbExportar"))->click();
    EXPECT_EQ(resp.naoEsperados(), 0);
    // the tick column's title ticks every row, and unticks them again
    j->DBGrid1->horizontalHeader()->sectionClicked(0);
    // The ticked codes come in the order of the rows, which equals creation order because the
    // window was set to sort by code.
    EXPECT_EQ(j->Marcados(), p);
    j->DBGrid1->horizontalHeader()->sectionClicked(0);
    EXPECT_TRUE(j->Marcados().isEmpty());
    const QStringList arquivos = QDir(pasta.path()).entryList({QStringLiteral("Adm_Produtos_*.txt")});
    // The folder is new, so exactly one file proves that a single export was written there. The
    // name varies with the moment of the export, so only its shape is checked.
    ASSERT_EQ(arquivos.size(), 1);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Adm_Produtos_\\d\\d-\\d\\d-\\d{4} \\d{6}\\.txt$")).match(arquivos[0]).hasMatch()) << arquivos[0].toStdString();
    delete j;
}

// The NCM, CEST, CST and tax-group edits of the window describe a typed code from their registers.
TEST_F(AdministracaoProdutoTest, JanelaCodigosFiscaisDescritos)
{
    estadoETributacao();
    ExecutarComando(QStringLiteral("insert into ncm (ncmcod, ncmnum, ncmdes) values (nextval('ncm_codigo_seq'), '22222222', 'NCM DE TESTE') "
                                   "on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into cest (cestnum, cestdes) values ('0100100', 'CEST DE TESTE') on conflict do nothing"));
    QPointer<TFormAdmProduto> j = abrir<TFormAdmProduto>();
    Reativar(j);
    struct Caso {
        QLineEdit *codigo;
        QWidget *aba;
        const char *digitado, *descricao;
    };
    // The NCM, the CEST and the tax group are inserted for this test, but the IPI code 02 is not,
    // so its description has to be known already.
    const Caso casos[] = {
        {j->EditAplNCM, j->TabAplicar, "22222222", "NCM DE TESTE"},
        {j->EditAplCEST, j->TabAplicar, "0100100", "CEST DE TESTE"},
        {j->EditAplCSTIPI, j->TabAplicar, "02", "ENTRADA ISENTA"},
        {j->EditCEST, j->TabFiltro, "0100100", "CEST DE TESTE"},
        {j->EditGrupoTrib, j->TabFiltro, "7", "GRUPO SETE"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.descricao);
        // The page holding the edit is brought to the front first, because a widget on a hidden
        // page does not receive the focus.
        for (int i = 0; i < j->PageControl1->count(); ++i)
            if (j->PageControl1->widget(i)->isAncestorOf(c.aba)) j->PageControl1->setCurrentIndex(i);
        c.codigo->setFocus();
        c.codigo->setText(QString::fromLatin1(c.digitado));
        // Moving the focus away completes the typing as a user would, and the description is read
        // only after that. Its edit is found by name, the code edit's object name followed by Des,
        // so renaming either one breaks the lookup.
        j->EditLimite->setFocus();
        auto *descricao = j->findChild<QLineEdit *>(c.codigo->objectName() + QStringLiteral("Des"));
        ASSERT_TRUE(descricao);
        EXPECT_EQ(descricao->text(), QString::fromLatin1(c.descricao));
    }
    EXPECT_EQ(resp.naoEsperados(), 0);
    delete j;
}

// Follows one user session in a single window: applying with nothing ticked, selecting, ticking
// two of three rows, a refused value, and a successful apply. The steps build on each other; the
// ticks made before the refusal are not repeated, so they must survive it for the final count to
// be 2.
TEST_F(AdministracaoProdutoTest, JanelaSelecionaMarcaEAplica)
{
    const QList<int> p = criar(QStringLiteral("ADM JANELA"), 3);
    QPointer<TFormAdmProduto> j = abrir<TFormAdmProduto>();
    EXPECT_EQ(j->EditLimite->text(), QStringLiteral("1000"));
    EXPECT_FALSE(BotaoBarra(j, QStringLiteral("tbExportar"))->isEnabled());

    resp.responder(QStringLiteral("OK"));
    j->bbAplicar->click();
    EXPECT_MENSAGEM(QStringLiteral("Informe os Produtos para alteração."));
    Reativar(j);

    j->EditDepartamento->setText(QStringLiteral("5"));
    j->EditTrecho->setText(QStringLiteral("ADM JANELA"));
    j->ComboOrdem->setCurrentIndex(1);   // "Código"
    BotaoBarra(j, QStringLiteral("tbSelecionar"))->click();
    EXPECT_EQ(j->PageControl1->currentWidget(), j->TabProdutos);
    ASSERT_EQ(j->QueryPro.quantidadeRegistros(), 3);
    EXPECT_TRUE(BotaoBarra(j, QStringLiteral("tbExportar"))->isEnabled());
    // A double click on the current row ticks it. Skipping the middle row leaves p[1] listed but
    // unticked, to be checked after the apply.
    for (int linha : {0, 2}) {
        j->DBGrid1->setCurrentIndex(j->DBGrid1->model()->index(linha, 0));
        j->GridCustomizado->TratarDuploClique();
    }
    EXPECT_EQ(j->Marcados(), (QList<int>{p[0], p[2]}));

    // a value that does not read: the warning, nothing written
    j->EditAplMarca->setText(QStringLiteral("9"));
    // Two commas make no number. The brand typed beside it is valid, yet must not be written
    // either.
    j->EditAplAliqIPI->setText(QStringLiteral("1,2,3"));
    resp.responder(QStringLiteral("OK"));
    j->bbAplicar->click();
    EXPECT_MENSAGEM(QStringLiteral("Alíquota IPI \"1,2,3\" não é um valor válido"));
    Reativar(j);
    // The bad rate has to go before the next attempt, or it would be refused again.
    j->EditAplAliqIPI->clear();
    j->ComboAplCredICMS->setCurrentIndex(2);   // "Não"
    // The successful apply shows two dialogs, so two answers are queued in order: Sim to the
    // question, then OK to the count of changed products.
    resp.responder(QStringLiteral("Sim"));
    resp.responder(QStringLiteral("OK"));
    j->bbAplicar->click();
    EXPECT_MENSAGEM(QStringLiteral("Número de Produtos alterados: 2"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pro where promarcascod = 9 and procod in (%1, %2)").arg(p[0]).arg(p[2])), 2);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pro where promarcascod = 9 and procod = :0"), p[1]), 0);
    // The third option of the combo is stored as N in the stock row of the logged company, for
    // both ticked products.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from est where estaprovcredicms = 'N' and estempparcod = :0 and estprocod in (:1, :2)"),
                     QVariant(QVariantList{kEmpresa, p[0], p[2]})),
              2);
    // After a successful apply the choice must reset, so that it is not carried into the next set
    // of changes by accident.
    EXPECT_EQ(j->ComboAplCredICMS->currentIndex(), 0) << "back to \"Não se aplica\"";
    delete j;
}

} // namespace
