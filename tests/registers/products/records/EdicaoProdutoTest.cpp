// The product being edited in the product window, on the real database: the save's checks in
// the window's order, a good product written whole in one transaction, a failure that writes
// nothing and keeps what was typed, the packaging and supplier panels' rules, and two users
// saving the same barcode at once.
#include "registers/products/ProdutoTeste.h"

#include "framework/core/Excecao.h"
#include "framework/db/ControleTransacao.h"
#include "registers/products/OutraEstacao.h"
#include "registers/products/retail/DMProduto.h"
#include "registers/products/retail/ServicoCRUDProduto.h"

#include <future>

namespace {

// Adds nothing to ProdutoTeste; it gives these tests their own suite name, used also by the test
// below the closing of the namespace.
class EdicaoProdutoTest : public ProdutoTeste {};

// Turns a save into text that can be compared: empty when it went through, otherwise the refusal's
// message. An exception of another kind is not caught and fails the test.
QString mensagemAoGravar(TEdicaoProduto &e)
{
    try {
        e.Gravar();
    } catch (const Excecao &x) {
        return x.mensagem();
    }
    return {};
}

TEST_F(EdicaoProdutoTest, GravarRecusaNaOrdemDaJanela)
{
    // estragar spoils one thing in a product that would otherwise save, so the message shows
    // exactly which check answered.
    struct Caso {
        const char *nome;
        std::function<void(TEdicaoProduto &)> estragar;
        const char *mensagem;
    };
    // The minimum stock case sets 5 and leaves the order point as preencher filled it, which is
    // lower; the rule needs the order point to be at least the minimum.
    const Caso casos[] = {
        {"sem embalagem", [](TEdicaoProduto &e) { e.produto.embalagens.clear(); }, "Informe a(s) embalagem(s) de Saída deste produto."},
        {"sem embalagem principal", [](TEdicaoProduto &e) { e.produto.embalagens[0].uvetipo = QStringLiteral("A"); },
         "É necessário pelo menos uma embalagem principal."},
        {"sem fornecedor", [](TEdicaoProduto &e) { e.produto.fornecedores.clear(); }, "Informe pelo menos um fornecedor para este produto."},
        {"sem fornecedor principal", [](TEdicaoProduto &e) { e.produto.fornecedores[0].fpetipo = QStringLiteral("A"); },
         "Informe pelo menos um fornecedor principal para este produto."},
        {"sem aplicação", [](TEdicaoProduto &e) { e.produto.estoque.estappcod = 0; }, "Informe a aplicação do produto."},
        {"mínimo acima do ponto de pedido", [](TEdicaoProduto &e) { e.produto.estoque.estqtdemin = Decimal(5); },
         "Qtde. de ponto de pedido deve ser maior ou igual a qtde. de estoque mínimo!"},
        {"sem departamento", [](TEdicaoProduto &e) { e.produto.prodeppcod = 0; }, "É obrigatório o preenchimento do campo \"Departamento\""},
        {"sem marca", [](TEdicaoProduto &e) { e.produto.promarcascod = 0; }, "É obrigatório o preenchimento do campo \"Marca\""},
        {"sem categoria de comissão", [](TEdicaoProduto &e) { e.produto.estoque.estcecod = 0; },
         "É obrigatório o preenchimento do campo \"Categoria de Comissão\""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // A new product for each case, so that what one case spoiled does not reach the next.
        TEdicaoProduto e;
        preencher(e, QStringLiteral("ARROZ TIPO 1 5KG"));
        c.estragar(e);
        EXPECT_EQ(mensagemAoGravar(e), QString::fromUtf8(c.mensagem));
        // A refused save leaves the product open for editing, so the user can correct it and save
        // again.
        EXPECT_TRUE(e.editando());
    }
    // Checked once after the loop: a single case that wrote its product before refusing would show
    // here.
    EXPECT_EQ(contar(QStringLiteral("select count(*) from pro")), 0);
}

// A description in use is refused before the packagings are looked at; an empty description
// only where the required fields are; a reference in use after the suppliers; a code in use last.
TEST_F(EdicaoProdutoTest, DescricaoEmUsoAntesDasEmbalagens)
{
    // With 'N' a reference already in use is refused, which two of the cases below count on. It is
    // set before the first product is saved.
    ExecutarComando(QStringLiteral("update conf set conf_nfe_cof_ref_prod = '1', confpermitirrefduplicada = 'N' where confempparcod = :0"),
                    kEmpresa);
    // This product owns the description, the reference and the code that the cases collide with.
    // It must be saved before the table is built, because the expected messages contain its code.
    TEdicaoProduto primeiro;
    preencher(primeiro, QStringLiteral("ARROZ TIPO 1 5KG"));
    primeiro.produto.proref = QStringLiteral("REF-ARROZ");
    ASSERT_EQ(mensagemAoGravar(primeiro), QString());
    struct Caso {
        const char *nome;
        std::function<void(TEdicaoProduto &)> estragar;
        QString mensagem;
    };
    // Most cases carry two faults at once, and the message that comes back tells which check runs
    // first. A description in use together with no packaging must answer with the description.
    const Caso casos[] = {
        {"descrição em uso e sem embalagem",
         [](TEdicaoProduto &e) {
             e.produto.prodes = QStringLiteral("ARROZ TIPO 1 5KG");
             e.produto.embalagens.clear();
         },
         QStringLiteral("A Descrição: 'ARROZ TIPO 1 5KG' já está sendo utilizada no produto: %1").arg(primeiro.produto.procod)},
        {"sem descrição e sem aplicação",
         [](TEdicaoProduto &e) {
             // An empty description passes the check for descriptions in use and is caught only
             // among the required fields, so the missing application is reported first.
             e.produto.prodes.clear();
             e.produto.estoque.estappcod = 0;
         },
         QStringLiteral("Informe a aplicação do produto.")},
        // the duplicate reference right after the suppliers, before the application
        {"referência em uso e sem aplicação",
         [](TEdicaoProduto &e) {
             e.produto.proref = QStringLiteral("REF-ARROZ");
             e.produto.estoque.estappcod = 0;
         },
         QStringLiteral("A Referência: REF-ARROZ já está sendo utilizada no produto: %1 - ARROZ TIPO 1 5KG").arg(primeiro.produto.procod)},
        {"referência em uso e sem fornecedor",
         [](TEdicaoProduto &e) {
             // The same duplicate reference as in the case before, now without suppliers. Together
             // the two place the reference check after the suppliers and before the application.
             e.produto.proref = QStringLiteral("REF-ARROZ");
             e.produto.fornecedores.clear();
         },
         QStringLiteral("Informe pelo menos um fornecedor para este produto.")},
        // a code in use only after the required fields
        {"código em uso e sem NCM",
         [&primeiro](TEdicaoProduto &e) {
             // The missing NCM wins here, while the next case has the code in use as its only
             // fault and gets the message about it. That puts this check after the required
             // fields.
             e.produto.procod = primeiro.produto.procod;
             e.produto.proncm.clear();
         },
         QStringLiteral("É obrigatório o preenchimento do campo \"NCM\"")},
        {"código em uso",
         [&primeiro](TEdicaoProduto &e) { e.produto.procod = primeiro.produto.procod; },
         QStringLiteral("Este Código de produto já está sendo utilizado: 'ARROZ TIPO 1 5KG'\r\nCaso seja necessário este código pode ser "
                        "deixado em branco para que o sistema preencha automaticamente.")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        TEdicaoProduto e;
        // The starting description differs from the saved product's, so a case collides on the
        // description only when it sets it itself.
        preencher(e, QStringLiteral("FEIJAO 1KG"));
        c.estragar(e);
        EXPECT_EQ(mensagemAoGravar(e), c.mensagem);
    }
}

TEST_F(EdicaoProdutoTest, ProdutoNovoGravaTudoNumaTransacao)
{
    // Reads the next packaging code without drawing it. A sequence not yet used gives last_value
    // itself, so 1 stays 1; once used, a last_value of 41 means the next is 42.
    const int proximaEmbalagem = contar(QStringLiteral("select case when is_called then last_value + 1 else last_value end from uve_uvecod_seq"));
    TEdicaoProduto e;
    preencher(e, QStringLiteral("FEIJAO CARIOCA 1KG"));
    // The empty last argument means a new packaging and not the change of an existing one. The
    // type comes from the suggestion, which is 'A' because the product already has a principal.
    e.GravarEmbalagem(embalagem(QStringLiteral("FARDO 10X"), {}, e.TipoSugeridoEmbalagem(QStringLiteral("FARDO 10X"), {})), {});
    e.produto.desagregacao = QList<ItemDesagregacao>{};
    ASSERT_EQ(mensagemAoGravar(e), QString());
    const int procod = e.produto.procod;
    ASSERT_GT(procod, 0);
    // A good save closes the edit, whereas a refused one leaves editando() true.
    EXPECT_EQ(e.estado(), TEdicaoProduto::Estado::Consulta);
    EXPECT_EQ(contar(QStringLiteral("select count(*) from pro where procod = :0 and prodes = 'FEIJAO CARIOCA 1KG'"), procod), 1);
    // Codes at or above the one read before the save show that both packagings took theirs from
    // the sequence.
    EXPECT_EQ(contar(QStringLiteral("select count(*) from uve where uveprocod = :0 and uvecod >= :1"), QVariantList{procod, proximaEmbalagem}), 2);
    EXPECT_EQ(contar(QStringLiteral("select count(*) from uve where uveprocod = :0 and uvetipo = 'A' and uvedes = 'FARDO 10X'"), procod), 1)
        << "the second packaging is offered as alternative";
    EXPECT_EQ(contar(QStringLiteral("select count(*) from fpe where fpeprocod = :0 and fpeempparcod = :1 and fpetipo = 'P'"),
                     QVariantList{procod, kEmpresa}),
              1);
    // Compared with the number of rows in emp, so the test holds for any number of companies in
    // the database.
    EXPECT_EQ(contar(QStringLiteral("select count(*) from est where estprocod = :0"), procod), contar(QStringLiteral("select count(*) from emp")))
        << "one stock row per company";
}

TEST_F(EdicaoProdutoTest, FalhaNaTransacaoNaoGravaNadaEMantemOQueFoiDigitado)
{
    TEdicaoProduto e;
    preencher(e, QStringLiteral("OLEO DE SOJA 900ML"));
    // The callback runs inside the transaction, after the product code is drawn, and stands for a
    // late failure. The ASSERT inside it leaves only the lambda; the exception would then not be
    // thrown and EXPECT_THROW would fail as well.
    EXPECT_THROW(e.Gravar([](Produto &p) {
        ASSERT_GT(p.procod, 0);
        throw Excecao(QStringLiteral("falha depois de gravar"));
    }),
                 Excecao);
    // These are the tables a product save writes to; one row left in any of them would mean part
    // of the work was kept.
    for (const char *tabela : {"pro", "uve", "fpe", "est"})
        EXPECT_EQ(contar(QStringLiteral("select count(*) from %1").arg(QLatin1String(tabela))), 0) << tabela;
    EXPECT_TRUE(e.editando());
    EXPECT_EQ(e.produto.procod, 0) << "the code drawn is given back with the rollback";
    ASSERT_EQ(e.produto.embalagens.size(), 1);
    // The packaging's code is taken back like the product's. Codes kept in memory would name rows
    // that the rollback has removed.
    EXPECT_EQ(e.produto.embalagens[0].uvecod, 0);
    EXPECT_EQ(e.produto.fornecedores.size(), 1);
    // the same product saves once the failure is gone
    EXPECT_EQ(mensagemAoGravar(e), QString());
    EXPECT_EQ(contar(QStringLiteral("select count(*) from pro")), 1);
}

TEST_F(EdicaoProdutoTest, PaineisDeEmbalagemEFornecedor)
{
    // Saved first so that its barcode is in the database when the packaging panel looks for it.
    TEdicaoProduto outro;
    preencher(outro, QStringLiteral("PRODUTO COM CODIGO DE BARRAS"), QStringLiteral("7891234567895"));
    ASSERT_EQ(mensagemAoGravar(outro), QString());

    TEdicaoProduto e;
    preencher(e, QStringLiteral("PRODUTO NOVO"));
    // With UNIDADE as the principal, another packaging is offered as alternative. Asked about
    // UNIDADE itself, the suggestion stays 'P', or editing the principal would demote it.
    EXPECT_EQ(e.TipoSugeridoEmbalagem(QStringLiteral("CAIXA"), {}), QStringLiteral("A"));
    EXPECT_EQ(e.TipoSugeridoEmbalagem(QStringLiteral("UNIDADE"), {}), QStringLiteral("P")) << "the principal itself";
    // Joins the message and the field at fault with a bar, so one comparison checks both. anterior
    // is the description of the packaging being changed, and empty for a new one.
    const auto mensagem = [&](const EmbalagemProduto &x, const QString &anterior = {}) {
        try {
            e.GravarEmbalagem(x, anterior);
        } catch (const ExcecaoCampoProduto &ex) {
            return ex.mensagem() + u'|' + ex.campo();
        }
        return QString();
    };
    EXPECT_EQ(mensagem(embalagem(QStringLiteral("CAIXA"), QStringLiteral("7891234567895"), QStringLiteral("A"))),
              QStringLiteral("Este Código de Barras esta sendo usado no produto: %1 PRODUTO COM CODIGO DE BARRAS|uvecodbar")
                  .arg(outro.produto.procod));
    EXPECT_EQ(mensagem(embalagem(QStringLiteral("CAIXA"), {}, QStringLiteral("P"))),
              QStringLiteral("A embalagem: UNIDADE já é a embalagem principal.|uvetipo"));
    EmbalagemProduto semMult = embalagem(QStringLiteral("CAIXA"), {}, QStringLiteral("A"));
    semMult.uvemult = Decimal(0);
    EXPECT_EQ(mensagem(semMult), QStringLiteral("Informe um Multiplicador maior que zero.|uvemult"));
    // renaming through "Alterar" edits the same row
    EXPECT_EQ(mensagem(embalagem(QStringLiteral("UNIDADE 1KG")), QStringLiteral("UNIDADE")), QString());
    ASSERT_EQ(e.produto.embalagens.size(), 1);
    EXPECT_EQ(e.produto.embalagens[0].uvedes, QStringLiteral("UNIDADE 1KG"));

    // with duplicates allowed the other product's barcode is accepted
    ExecutarComando(QStringLiteral("update conf set conf_permite_dupli_codbarras = 'S' where confempparcod = :0"), kEmpresa);
    // This product is filled but not saved; the test looks only at whether the edit accepted the
    // packaging.
    TEdicaoProduto permite;
    preencher(permite, QStringLiteral("PRODUTO QUE REPETE"), QStringLiteral("7891234567895"));
    EXPECT_EQ(permite.produto.embalagens.size(), 1);

    // suppliers: a second principal is refused, an alternative is offered
    EXPECT_EQ(e.TipoSugeridoFornecedor(kOutroFornecedor, 0), QStringLiteral("A"));
    try {
        e.GravarFornecedor(fornecedor(kOutroFornecedor, QStringLiteral("P")), 0);
        ADD_FAILURE() << "a second principal supplier";
    } catch (const ExcecaoCampoProduto &ex) {
        // The message names the supplier that is already principal, not the one just refused.
        EXPECT_EQ(ex.mensagem(), QStringLiteral("O fornecedor: %1 - PARCEIRO %1 já é o fornecedor principal.").arg(kFornecedor));
    }
    // The supplier's own code for the product is required even of an alternative supplier.
    FornecedorProduto semCodigo = fornecedor(kOutroFornecedor, QStringLiteral("A"));
    semCodigo.fpecodproforn.clear();
    EXPECT_THROW(e.GravarFornecedor(semCodigo, 0), ExcecaoCampoProduto);
    e.GravarFornecedor(fornecedor(kOutroFornecedor, QStringLiteral("A")), 0);
    // Two suppliers, the principal and this alternative: the refused attempts before it added
    // nothing to the list.
    EXPECT_EQ(e.produto.fornecedores.size(), 2);
}

TEST_F(EdicaoProdutoTest, EmbalagemEmPedidoNaoSaiEEstoqueImpedeTirarDaVenda)
{
    TEdicaoProduto e;
    preencher(e, QStringLiteral("ACUCAR REFINADO 1KG"));
    e.GravarEmbalagem(embalagem(QStringLiteral("FARDO"), {}, QStringLiteral("A")), {});
    ASSERT_EQ(mensagemAoGravar(e), QString());
    const int procod = e.produto.procod;
    // Read after the save, since a new packaging has no code until then, and found by description
    // so that the order of the list does not matter.
    const int fardo = e.produto.embalagens[e.IndiceEmbalagem(QStringLiteral("FARDO"))].uvecod;
    ExecutarComando(QStringLiteral("insert into pv (pvcod, pvempparcod, pvsta, pvsit, pvcanal) values (1, :0, 'AP', 'DIGITANDO', 'TL')"), kEmpresa);
    // The order item points at the packaging itself, and this row is what makes the removal below
    // be refused.
    ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod) values (1, :0, :1, :2)"), {kEmpresa, procod, fardo});
    // The save left the product in consultation, so it has to be opened for change again.
    e.Alterar();
    try {
        e.ExcluirEmbalagem(QStringLiteral("FARDO"));
        ADD_FAILURE() << "a packaging of an order item went";
    } catch (const Excecao &x) {
        EXPECT_TRUE(x.mensagem().startsWith(QStringLiteral("Exclusão Rejeitada."))) << x.mensagem().toStdString();
    }
    // The refusal comes before the list is touched, so the edit still holds both packagings.
    EXPECT_EQ(e.produto.embalagens.size(), 2);

    // "Venda" unticked: refused while the product has stock, saved without
    e.produto.estoque.estdispven = QStringLiteral("N");
    // The stock is changed straight in the table, behind the open edit. The refusal below shows
    // that the save looks at the stored quantity and not at what was loaded earlier.
    ExecutarComando(QStringLiteral("update est set estqtde = 10 where estprocod = :0 and estempparcod = :1"), {procod, kEmpresa});
    EXPECT_EQ(mensagemAoGravar(e),
              QStringLiteral("Atenção:  Produto tem estoque e foi marcado como NÃO DISPONIVEL PARA VENDA.\r\nRealizando essa ação o produto não "
                             "ficará disponível pra área de venda e relatórios. Realize o inventário do produto."));
    ExecutarComando(QStringLiteral("update est set estqtde = 0 where estprocod = :0"), procod);
    // The edit stayed open after the refusal, so the same change goes through once the stock is
    // zero.
    EXPECT_EQ(mensagemAoGravar(e), QString());
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select estdispven from est where estprocod = :0 and estempparcod = :1"),
                                         {procod, kEmpresa})),
              QStringLiteral("N"));
}

TEST_F(EdicaoProdutoTest, DoisUsuariosComOMesmoCodigoDeBarrasUmSoGrava)
{
    // the other user saves a product with the barcode and holds the commit until this save waits
    TEdicaoProduto e;
    preencher(e, QStringLiteral("PRODUTO DESTA ESTACAO"), QStringLiteral("7890000000017"));
    // The other session takes a lock on the barcode before inserting it, and PostgreSQL keeps such
    // a lock until the transaction ends. This save waits for the same lock and then finds the
    // committed row. Without the wait both could see the barcode as free and both would save it.
    OutraEstacao outra({QStringLiteral("select pg_advisory_xact_lock(17105, hashtext('7890000000017'))"),
                        QStringLiteral("insert into pro (procod, prodes) values (9999, 'PRODUTO DA OUTRA ESTACAO')"),
                        QStringLiteral("insert into uve (uveprocod, uvecod, uvedes, uvetipo, uvecodbar) "
                                       "values (9999, nextval('uve_uvecod_seq'), 'UN', 'P', '7890000000017')")});
    // The other session must be holding the lock before this save starts, or there would be
    // nothing to wait for.
    ASSERT_TRUE(outra.pronta());
    const QString m = mensagemAoGravar(e);
    // Confirms that the other session finished properly before the result is judged; had it
    // failed, the barcode would not have been taken.
    EXPECT_TRUE(outra.terminar());
    EXPECT_TRUE(m.startsWith(QStringLiteral("Este Código de Barras esta sendo usado no produto: 9999"))) << m.toStdString();
    EXPECT_EQ(contar(QStringLiteral("select count(*) from uve where uvecodbar = '7890000000017'")), 1);
}

} // namespace

// A copy, from the full window and from the retail register, starts its stock from nothing
// and takes from each supplier link only supplier, supplier's code, kind, multiplier and
// master quantity.
TEST_F(EdicaoProdutoTest, CopiaZeraMinimoEPontoDePedidoENaoLevaValoresDoFornecedor)
{
    // The source gets a value in the fields a copy must drop, and a master quantity of 12 that it
    // must keep, so a field wrongly carried over or lost shows up.
    TEdicaoProduto fonte;
    preencher(fonte, QStringLiteral("MACARRAO 500G"));
    // The minimum of 5 stays below the order point of 10, as the save requires.
    fonte.produto.estoque.estqtdemin = Decimal(5);
    fonte.produto.estoque.estqtdepontoped = Decimal(10);
    FornecedorProduto f = fonte.produto.fornecedores.front();
    f.fpeqtmaster = 12;
    f.fpeprodes = QStringLiteral("MACARRAO DO FORNECEDOR");
    ValoresFornecedor v;
    v.fpefrete = Decimal(3);
    v.fpefretetipovalor = QStringLiteral("P");
    v.fpeipi = Decimal::deTexto(u"1.5");
    v.fpeipitipovalor = QStringLiteral("V");
    f.valores = v;
    // The second argument is the supplier's present code, so the link is replaced and no second
    // one is added.
    fonte.GravarFornecedor(f, f.fpeforparcod);
    ASSERT_EQ(mensagemAoGravar(fonte), QString());
    const int origem = fonte.produto.procod;
    // Makes sure the freight really reached the source's row. Otherwise finding null in the copies
    // would prove nothing.
    ASSERT_EQ(contar(QStringLiteral("select count(*) from fpe where fpeprocod = :0 and fpefrete = 3"), origem), 1);

    struct Caso {
        const char *janela;
        // Makes a copy, saves it and returns the product as it was just before the save, with only
        // the code taken from after it. The checks can then judge both what the copying left in
        // memory and what was stored.
        std::function<Produto(const QString &)> copiarEGravar;
    };
    const Caso casos[] = {
        {"janela completa",
         [&](const QString &descricao) {
             TEdicaoProduto e;
             e.Duplicar(origem);
             e.produto.prodes = descricao;
             // The copy is given its packaging here, since a save without one is refused.
             e.GravarEmbalagem(embalagem(QStringLiteral("UNIDADE")), {});
             const Produto copia = e.produto;
             e.Gravar();
             Produto gravado = copia;
             gravado.procod = e.produto.procod;
             return gravado;
         }},
        {"varejo",
         [&](const QString &descricao) {
             TDMProduto dm;
             // The service works on dm, which therefore has to be declared first and outlive it.
             TServicoCRUDProduto s(dm);
             // This service copies the product it has open, so it must be opened first; Duplicar
             // in the full window takes the code itself.
             s.Abrir(origem);
             s.Duplicar();
             dm.produto().prodes = descricao;
             // With the code at 0 the save draws a new one; the source's code would be refused as
             // already in use.
             dm.produto().procod = 0;
             dm.DefinirEmbalagemPrincipal(embalagem(QStringLiteral("UNIDADE")));
             const Produto copia = dm.produto();
             s.Gravar();
             Produto gravado = copia;
             gravado.procod = dm.produto().procod;
             return gravado;
         }},
    };
    int n = 0;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.janela);
        // The counter gives "COPIA 1" and "COPIA 2", because a description already in use would
        // stop the second save.
        const Produto copia = c.copiarEGravar(QStringLiteral("MACARRAO 500G COPIA ") + QString::number(++n));
        EXPECT_EQ(copia.estoque.estqtdemin, Decimal(0));
        EXPECT_EQ(copia.estoque.estqtdepontoped, Decimal(0));
        ASSERT_EQ(copia.fornecedores.size(), 1);
        EXPECT_EQ(copia.fornecedores.front().fpeqtmaster, 12);
        EXPECT_EQ(copia.fornecedores.front().fpecodproforn, f.fpecodproforn);
        EXPECT_TRUE(copia.fornecedores.front().fpeprodes.isEmpty());
        // The whole group of values must be absent, which is not the same as present with zeros.
        EXPECT_FALSE(copia.fornecedores.front().valores.has_value());
        ASSERT_GT(copia.procod, 0);
        ASSERT_NE(copia.procod, origem);
        EXPECT_EQ(contar(QStringLiteral("select count(*) from est where estprocod = :0 and estempparcod = :1 "
                                        "and estqtdemin = 0 and estqtdepontoped = 0"),
                         QVariantList{copia.procod, kEmpresa}),
                  1);
        // The stored columns must be null, so a zero written for freight or IPI would also fail
        // this count, while the master quantity of 12 has to be there.
        EXPECT_EQ(contar(QStringLiteral("select count(*) from fpe where fpeprocod = :0 and fpeempparcod = :1 and fpeqtmaster = 12 "
                                        "and fpefrete is null and fpeipi is null and fpest is null and fpeoutrasdesp is null and fpeoutrasdespforn is null and fpeprodes is null"),
                         QVariantList{copia.procod, kEmpresa}),
                  1);
    }
}
