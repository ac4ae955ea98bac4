// The retail register and its companion windows over TDMProduto: the save through the
// product-record service reaches every company in one transaction, the barcode rules compare
// as typed, the value kinds of the supplier link read and write one letter for "Valor", and
// the alternative rows are saved without touching the principal ones.
#include "registers/products/ProdutoTeste.h"
#include "framework/input/TratamentoTeclas.h"
#include "pricing/RotinasPreco.h"

#include "registers/products/retail/FormProduto.h"
#include "registers/products/retail/FormProdutoAlternativo.h"
#include "registers/products/window/GrupoUltimasEntradas.h"
#include "registers/products/window/ImagemProduto.h"
#include "registers/products/retail/ServicoCRUDProduto.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <tuple>

namespace {

class ProdutoVarejoTest : public ProdutoTeste {
protected:
    // A new product in the module, as the window types it.
    static void digitar(TDMProduto &dm, TServicoCRUDProduto &s, const QString &descricao, const QString &codBar = {})
    {
        s.Novo();
        Produto &p = dm.produto();
        p.prodes = descricao;
        p.proncm = QStringLiteral("10063021");
        p.prodeppcod = 1;
        p.promarcascod = 1;
        p.estoque.estappcod = 1;
        p.estoque.estcecod = 1;
        p.estoque.estcstpiscofinscod = QStringLiteral("01");
        dm.DefinirEmbalagemPrincipal(embalagem(QStringLiteral("UNIDADE"), codBar));
        dm.DefinirFornecedorPrincipal(fornecedor());
    }
    int gravarNovo(const QString &descricao, const QString &codBar = {})
    {
        TDMProduto dm;
        TServicoCRUDProduto s(dm);
        digitar(dm, s, descricao, codBar);
        s.Gravar();
        return dm.produto().procod;
    }
};

TEST_F(ProdutoVarejoTest, NovoProdutoChegaATodasAsEmpresasOuANenhuma)
{
    TDMProduto dm;
    TServicoCRUDProduto s(dm);
    digitar(dm, s, QStringLiteral("ARROZ TIPO 1 5KG"));
    s.Gravar();
    const int procod = dm.produto().procod;
    ASSERT_GT(procod, 0);
    EXPECT_EQ(dm.Edicao.estado(), TEdicaoProduto::Estado::Consulta);
    EXPECT_EQ(contar(QStringLiteral("select count(*) from est where estprocod = :0"), procod), 2);
    // the principal link in the other company, without the values of this one
    EXPECT_EQ(contar(QStringLiteral("select count(*) from fpe where fpeprocod = :0 and fpeempparcod = 9602 and fpetipo = 'P' "
                                    "and fpeforparcod = 9611 and fpecodproforn = 'REF-9611'"),
                     procod),
              1);
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select prodesreduzida from pro where procod = :0"), procod)),
              QStringLiteral("ARROZ TIPO 1 5KG"));

    // the replication into the other company fails: nothing of the product is written and the
    // module stays in insert with what was typed
    ExecutarComando(QStringLiteral("create function falhar_fpe_outra() returns trigger language plpgsql as $$ begin "
                                   "if new.fpeempparcod = 9602 then raise exception 'replicação recusada'; end if; return new; end $$"));
    ExecutarComando(QStringLiteral("create trigger falhar_fpe_outra before insert on fpe for each row execute function falhar_fpe_outra()"));
    digitar(dm, s, QStringLiteral("FEIJAO CARIOCA 1KG"));
    EXPECT_THROW(s.Gravar(), std::exception);
    EXPECT_EQ(dm.Edicao.estado(), TEdicaoProduto::Estado::Insercao);
    EXPECT_EQ(dm.produto().prodes, QStringLiteral("FEIJAO CARIOCA 1KG"));
    EXPECT_EQ(contar(QStringLiteral("select count(*) from pro where prodes = 'FEIJAO CARIOCA 1KG'")), 0);
    EXPECT_EQ(contar(QStringLiteral("select count(*) from uve where uvedes = 'UNIDADE'")), 1);
}

// The checks of the save, each with its message, before anything is written.
TEST_F(ProdutoVarejoTest, GravacaoRecusadaSemEscrever)
{
    gravarNovo(QStringLiteral("OLEO DE SOJA 900ML"), QStringLiteral("7891000100103"));
    const struct {
        const char *caso;
        std::function<void(TDMProduto &)> alterar;
        const char *mensagem;
    } casos[] = {
        {"sem embalagem", [](TDMProduto &dm) { dm.produto().embalagens.clear(); }, "É necessário pelo menos uma embalagem principal."},
        {"sem fornecedor", [](TDMProduto &dm) { dm.produto().fornecedores.clear(); }, "Informe pelo menos um fornecedor para este produto."},
        {"descrição em uso", [](TDMProduto &dm) { dm.produto().prodes = QStringLiteral("OLEO DE SOJA 900ML"); },
         "já está sendo utilizada no produto: "},
        {"sem aplicação", [](TDMProduto &dm) { dm.produto().estoque.estappcod = 0; }, "Informe a aplicação do produto."},
        {"mínimo acima do ponto de pedido", [](TDMProduto &dm) { dm.produto().estoque.estqtdemin = Decimal(5); },
         "Qtde. de ponto de pedido deve ser maior ou igual a qtde. de estoque mínimo!"},
        {"código de barras de outra embalagem", [](TDMProduto &dm) { dm.EmbalagemPrincipal()->uvecodbar = QStringLiteral("7891000100103"); },
         "Este Código de Barras esta sendo usado no produto: "},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        TDMProduto dm;
        TServicoCRUDProduto s(dm);
        digitar(dm, s, QStringLiteral("OUTRO PRODUTO"));
        c.alterar(dm);
        try {
            s.Gravar();
            ADD_FAILURE() << "gravou";
        } catch (const Excecao &e) {
            EXPECT_TRUE(e.mensagem().contains(QString::fromUtf8(c.mensagem))) << e.mensagem().toStdString();
        }
        EXPECT_TRUE(dm.Edicao.editando());
    }
    EXPECT_EQ(contar(QStringLiteral("select count(*) from pro")), 1);
}

// The barcode is compared as typed: '%' and '_' are characters, not wildcards; within the
// alternative rows in hand another description with the same barcode is refused.
TEST_F(ProdutoVarejoTest, CodigoDeBarrasComparadoComoDigitado)
{
    const int outro = gravarNovo(QStringLiteral("MACARRAO 500G"), QStringLiteral("7891000200200"));
    TDMProduto dm;
    TServicoCRUDProduto s(dm);
    digitar(dm, s, QStringLiteral("MACARRAO 1KG"));
    EmbalagemProduto e = embalagem(QStringLiteral("FARDO"), QStringLiteral("789100020%"));
    EXPECT_NO_THROW(dm.ValidarCodigoBarras(e));
    e.uvecodbar = QStringLiteral("7891000200_00");
    EXPECT_NO_THROW(dm.ValidarCodigoBarras(e));
    e.uvecodbar = QStringLiteral("7891000200200");
    try {
        dm.ValidarCodigoBarras(e);
        ADD_FAILURE();
    } catch (const ExcecaoCampoProduto &x) {
        EXPECT_EQ(x.mensagem(), QStringLiteral("Este Código de Barras esta sendo usado no produto: %1 MACARRAO 500G na embalagem: UNIDADE").arg(outro));
        EXPECT_EQ(x.campo(), QStringLiteral("uvecodbar"));
    }
    // a '%' barcode saved and found again only by itself
    dm.EmbalagemPrincipal()->uvecodbar = QStringLiteral("789%");
    s.Gravar();
    EXPECT_EQ(contar(QStringLiteral("select count(*) from uve where uvecodbar = '789%'")), 1);

    dm.produto().embalagens << embalagem(QStringLiteral("CAIXA"), QStringLiteral("123"), QStringLiteral("A"));
    try {
        dm.ValidarCodigoBarrasLista(embalagem(QStringLiteral("PACOTE"), QStringLiteral("123"), QStringLiteral("A")), QStringLiteral("A"));
        ADD_FAILURE();
    } catch (const ExcecaoCampoProduto &x) {
        EXPECT_EQ(x.mensagem(), QStringLiteral("Este Código de Barras esta sendo usado nesse DataSet na embalagem: CAIXA"));
    }
    EXPECT_NO_THROW(dm.ValidarCodigoBarrasLista(embalagem(QStringLiteral("CAIXA"), QStringLiteral("123"), QStringLiteral("A")), QStringLiteral("A")));
}

TEST_F(ProdutoVarejoTest, ConversoresDeTipo)
{
    EXPECT_EQ(TipoEmbalagemParaTexto(0), QStringLiteral("P"));
    EXPECT_EQ(TipoFornecedorParaTexto(1), QStringLiteral("A"));
    EXPECT_EQ(TipoFornecedorParaTexto(2), QString());
    bool ok = true;
    EXPECT_EQ(TextoParaTipoFornecedor(QStringLiteral("a"), &ok), 1);
    EXPECT_TRUE(ok);
    EXPECT_EQ(TextoParaTipoFornecedor(QStringLiteral("X"), &ok), 0);
    EXPECT_FALSE(ok);
    EXPECT_EQ(TipoFornecedorParaInteiro(5), -1);
    EXPECT_EQ(InteiroParaTipoFornecedor(1, &ok), 1);
    EXPECT_EQ(InteiroParaTipoFornecedor(3, &ok), 0);
    EXPECT_FALSE(ok);
    // value kinds: 'P' "Percentual"; 'A', 'V' or any other "Valor", written 'V'
    const std::pair<const char *, int> itens[] = {{"P", 0}, {"", 0}, {"A", 1}, {"V", 1}};
    for (const auto &[letra, item] : itens) EXPECT_EQ(TipoValorParaItem(QString::fromLatin1(letra)), item) << letra;
    EXPECT_EQ(ItemParaTipoValor(1), QStringLiteral("V"));
    EXPECT_EQ(ItemParaTipoValor(0), QStringLiteral("P"));
}

// Alternative packagings and suppliers are saved by their own windows' services; the
// principal rows and the other company stay as they were.
TEST_F(ProdutoVarejoTest, AlternativosGravadosSemTocarOsPrincipais)
{
    const int procod = gravarNovo(QStringLiteral("ACUCAR CRISTAL 1KG"), QStringLiteral("7891000300300"));
    TDMProduto dm;
    TServicoCRUDProdutoUVE uve(dm);
    uve.Abrir(procod);
    uve.Alterar();
    try {
        uve.Gravar();
        ADD_FAILURE();
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Informe a(s) embalagem(s) Alternativas deste produto."));
    }
    dm.produto().embalagens << embalagem(QStringLiteral("FARDO 10"), {}, QStringLiteral("A"));
    uve.Gravar();
    EXPECT_EQ(contar(QStringLiteral("select count(*) from uve where uveprocod = :0 and uvetipo = 'A' and uvedes = 'FARDO 10'"), procod), 1);
    EXPECT_EQ(contar(QStringLiteral("select count(*) from uve where uveprocod = :0 and uvetipo = 'P' and uvecodbar = '7891000300300'"), procod), 1);

    TDMProduto dmf;
    TServicoCRUDProdutoFPE fpe(dmf);
    fpe.Abrir(procod);
    fpe.Alterar();
    dmf.produto().fornecedores << fornecedor(kOutroFornecedor, QStringLiteral("A"));
    fpe.Gravar();
    EXPECT_EQ(contar(QStringLiteral("select count(*) from fpe where fpeprocod = :0 and fpeempparcod = 9601"), procod), 2);
    EXPECT_EQ(contar(QStringLiteral("select count(*) from fpe where fpeprocod = :0 and fpeempparcod = 9602"), procod), 1);
    EXPECT_EQ(contar(QStringLiteral("select count(*) from uve where uveprocod = :0"), procod), 2);
}

// The window offscreen: a product typed on the main page is saved with its principal rows;
// a link written 'A' by older data shows "Valor" and is written back as 'V'; stock booked by
// another user while the product is open survives the save.
TEST_F(ProdutoVarejoTest, JanelaGravaEMantemMovimentoDeOutros)
{
    auto *j = abrir<TFormProduto>();
    Clicar(j, "tbNovo");
    const std::pair<const char *, const char *> campos[] = {
        {"DBEdit7", "CAFE VAREJO 250G"}, {"DBEditMarca", "1"},          {"DBEditApp", "1"},           {"DBEditComissao", "1"},
        {"DBEditDepartamento", "1"},     {"DBEditNCM", "09012100"},     {"DBEditCstPisCofins", "01"}, {"DBEditUVEDes", "UNIDADE"},
        {"DBEditUVECodBar", "7891000400400"}, {"DBEditFornecedor", "9611"}, {"DBEditCodProForn", "CF250"}, {"EditFPEFrete", "2,5"}};
    for (const auto &[nome, texto] : campos) {
        QLineEdit *e = j->edit(QString::fromLatin1(nome));
        ASSERT_TRUE(e) << nome;
        e->setText(QString::fromUtf8(texto));
    }
    j->cbFPEFreteTipo->setCurrentIndex(1);
    Clicar(j, "tbGravar");
    ASSERT_FALSE(j->DM.Edicao.editando()) << resp.ultimoTexto().toStdString();
    const int procod = j->DM.produto().procod;
    EXPECT_EQ(j->PanelCodigo->text(), QString::number(procod));
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select concat_ws('|', fpefrete, fpefretetipovalor, fpeipitipovalor) from fpe "
                                                        "where fpeprocod = :0 and fpeempparcod = 9601"),
                                         procod)),
              QStringLiteral("2.5000|V|P"));

    ExecutarComando(QStringLiteral("update fpe set fpefretetipovalor = 'A' where fpeprocod = :0"), procod);
    ExecutarComando(QStringLiteral("update est set estdtultcompra = date '2024-03-05' where estprocod = :0 and estempparcod = 9601"), procod);
    j->AbrirProduto(procod);
    EXPECT_EQ(j->cbFPEFreteTipo->currentText(), QStringLiteral("Valor"));
    // the last purchase and who created the product, read-only on the stock page
    EXPECT_EQ(j->GrupoUltimas->edit(QStringLiteral("EditDtUltCompra"))->text(), QStringLiteral("05/03/2024"));
    EXPECT_TRUE(j->GrupoUltimas->edit(QStringLiteral("EditCadastro"))->text().endsWith(QStringLiteral("PARCEIRO 9601")))
        << j->GrupoUltimas->edit(QStringLiteral("EditCadastro"))->text().toStdString();
    // the real cost of the last entry deducts its ICMS credit only when the product uses it;
    // the credit boxes follow the same flag
    RegistrarRotinasPreco();
    const std::tuple<const char *, const char *, bool> creditos[] = {{"S", "8,8000", true}, {"N", "10,0000", false}};
    for (const auto &[usa, entrada, habilitado] : creditos) {
        ExecutarComando(QStringLiteral("update est set estvlnfultentr = 10, estvlcredicmsultentr = 1.2, estvlcredpiscofinsultentr = 0, "
                                       "estcustoreal = 7.5, estaprovcredicms = :0 where estprocod = :1 and estempparcod = 9601"),
                        {QString::fromLatin1(usa), procod});
        j->AbrirProduto(procod);
        EXPECT_EQ(j->edit(QStringLiteral("EditCustoRealEntrada"))->text(), QString::fromLatin1(entrada)) << usa;
        EXPECT_EQ(j->edit(QStringLiteral("EditCustoRealAtual"))->text(), QStringLiteral("7,5000")) << usa;
        for (const char *nome : {"EditPercCredICMS", "EditVlCredICMS"}) EXPECT_EQ(j->GrupoUltimas->edit(QString::fromLatin1(nome))->isEnabled(), habilitado) << usa << nome;
    }
    Clicar(j, "tbAlterar");
    // another user books stock meanwhile
    ExecutarComando(QStringLiteral("update est set estqtde = 40, estqtderes = 3 where estprocod = :0 and estempparcod = 9601"), procod);
    j->edit(QStringLiteral("DBEditEstMin"))->setText(QStringLiteral("2"));
    j->edit(QStringLiteral("DBEditPontoPed"))->setText(QStringLiteral("5"));
    Clicar(j, "tbGravar");
    ASSERT_FALSE(j->DM.Edicao.editando()) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select concat_ws('|', estqtde, estqtderes, estqtdemin, estqtdepontoped) from est "
                                                        "where estprocod = :0 and estempparcod = 9601"),
                                         procod)),
              QStringLiteral("40.0000|3.0000|2.0000|5.0000"));
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select fpefretetipovalor from fpe where fpeprocod = :0 and fpeempparcod = 9601"), procod)),
              QStringLiteral("V"));

    // a refused save shows the message and keeps the window in edit
    Clicar(j, "tbAlterar");
    j->edit(QStringLiteral("DBEditApp"))->clear();
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbGravar");
    EXPECT_MENSAGEM(QStringLiteral("Informe a aplicação do produto."));
    EXPECT_TRUE(j->DM.Edicao.editando());
    delete j;
}

// The classification codes of the main page: each shows its description; the four levels are
// tied (a sub-category chosen from its list fills the levels above, a department chosen
// clears those below), and the codes chosen are the ones saved.
TEST_F(ProdutoVarejoTest, ClassificacaoComDescricoesECascata)
{
    ExecutarComando(QStringLiteral("insert into depp values (10, 'ALIMENTOS'), (20, 'LIMPEZA')"));
    ExecutarComando(QStringLiteral("insert into secp values (11, 'GRAOS', 10), (21, 'DETERGENTES', 20)"));
    ExecutarComando(QStringLiteral("insert into cat values (12, 11, 'ARROZ')"));
    ExecutarComando(QStringLiteral("insert into scat values (13, 'ARROZ BRANCO', 12)"));
    ExecutarComando(QStringLiteral("insert into fam values (5, 'CEREAIS')"));
    auto *j = abrir<TFormProduto>();
    const auto botao = [&](const char *nome) { return qobject_cast<QToolButton *>(j->controle(QString::fromLatin1(nome))); };
    const auto texto = [&](const char *nome) { return j->edit(QString::fromLatin1(nome))->text(); };
    // list and "+" buttons only while editing; "+" for the registers the page names
    for (const char *nome : {"bbMarca", "bbMarcaMais", "bbFamiliaMais", "bbDepartamentoMais", "bbSecaoMais", "bbCategoriaMais",
                             "bbSubCategoriaMais", "bbSubCategoria", "bbFornecedorMais", "bbUVEUnMais", "bbNcm"}) {
        ASSERT_TRUE(botao(nome)) << nome;
        EXPECT_FALSE(botao(nome)->isEnabled()) << nome;
    }
    EXPECT_FALSE(botao("bbAppMais")) << "the application opens no register";
    Clicar(j, "tbNovo");
    EXPECT_TRUE(botao("bbSubCategoria")->isEnabled());
    resp.responderCom(EscolherNaPesquisa(QStringLiteral("ARROZ B")));
    botao("bbSubCategoria")->click();
    EXPECT_EQ(texto("DBEditSubCategoria"), QStringLiteral("13"));
    EXPECT_EQ(texto("EditSubCategoriaDes"), QStringLiteral("ARROZ BRANCO"));
    EXPECT_EQ(texto("DBEditCategoria"), QStringLiteral("12"));
    EXPECT_EQ(texto("EditCategoriaDes"), QStringLiteral("ARROZ"));
    EXPECT_EQ(texto("DBEditSecao"), QStringLiteral("11"));
    EXPECT_EQ(texto("DBEditDepartamento"), QStringLiteral("10"));
    EXPECT_EQ(texto("EditDepartamentoDes"), QStringLiteral("ALIMENTOS"));
    const std::pair<const char *, const char *> campos[] = {
        {"DBEdit7", "ARROZ VAREJO 1KG"}, {"DBEditMarca", "1"},         {"DBEditFamilia", "5"},      {"DBEditApp", "1"},
        {"DBEditComissao", "1"},         {"DBEditNCM", "10063021"},    {"DBEditCstPisCofins", "01"}, {"DBEditUVEDes", "UNIDADE"},
        {"DBEditFornecedor", "9611"},    {"DBEditCodProForn", "AR1"}};
    for (const auto &[nome, valor] : campos) j->edit(QString::fromLatin1(nome))->setText(QString::fromUtf8(valor));
    Clicar(j, "tbGravar");
    ASSERT_FALSE(j->DM.Edicao.editando()) << resp.ultimoTexto().toStdString();
    const int procod = j->DM.produto().procod;
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select concat_ws('|', prodeppcod, prosecpcod, procatcod, proscatcod, profamcod) "
                                                        "from pro where procod = :0"),
                                         procod)),
              QStringLiteral("10|11|12|13|5"));

    // reopened, every code shows its description
    j->AbrirProduto(procod);
    const std::pair<const char *, const char *> descricoes[] = {
        {"EditMarcaDes", "MARCA TESTE"},        {"EditFamiliaDes", "CEREAIS"},     {"EditAppDes", "REVENDA"},
        {"EditComissaoDes", "GERAL"},           {"EditDepartamentoDes", "ALIMENTOS"}, {"EditSecaoDes", "GRAOS"},
        {"EditCategoriaDes", "ARROZ"},          {"EditSubCategoriaDes", "ARROZ BRANCO"}, {"EditRazao", "PARCEIRO 9611"}};
    for (const auto &[nome, valor] : descricoes) EXPECT_EQ(texto(nome), QString::fromUtf8(valor)) << nome;

    // a department chosen from its list clears section, category and sub-category
    Clicar(j, "tbAlterar");
    resp.responderCom(EscolherNaPesquisa(QStringLiteral("LIMP")));
    botao("bbDepartamento")->click();
    EXPECT_EQ(texto("DBEditDepartamento"), QStringLiteral("20"));
    for (const char *nome : {"DBEditSecao", "EditSecaoDes", "DBEditCategoria", "DBEditSubCategoria", "EditSubCategoriaDes"})
        EXPECT_TRUE(texto(nome).isEmpty()) << nome;
    Clicar(j, "tbGravar");
    ASSERT_FALSE(j->DM.Edicao.editando()) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select concat_ws('|', prodeppcod, prosecpcod, procatcod, proscatcod) "
                                                        "from pro where procod = :0"),
                                         procod)),
              QStringLiteral("20"));
    delete j;
}

// A NCM chosen from its list shows the tax rules of that NCM before the product is saved.
TEST_F(ProdutoVarejoTest, NcmEscolhidoMostraSuasRegras)
{
    const int procod = gravarNovo(QStringLiteral("REFRIGERANTE 2L"));
    ExecutarComando(QStringLiteral("insert into ncm (ncmcod, ncmnum, ncmdes) values (nextval('ncm_codigo_seq'), '22021000', 'REFRIGERANTES')"));
    ExecutarComando(QStringLiteral("insert into regtrib (regtribcod, regtribdes) values (3, 'LUCRO REAL') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into gt (gtcod, gtdes, gtaliqicms) values (803, 'BEBIDAS', 25)"));
    ExecutarComando(QStringLiteral("insert into trib (tribregtribcod, tribuforig, tribufdest, tribncm, tribgtcod) values (3, 'SP', 'SP', '22021000', 803)"));
    auto *j = abrir<TFormProduto>();
    j->AbrirProduto(procod);
    EXPECT_EQ(j->GridTributacao->rowCount(), 0);
    Clicar(j, "tbAlterar");
    resp.responderCom(EscolherNaPesquisa(QStringLiteral("REFRIG")));
    qobject_cast<QToolButton *>(j->controle(QStringLiteral("bbNcm")))->click();
    EXPECT_EQ(j->edit(QStringLiteral("DBEditNCM"))->text(), QStringLiteral("22021000"));
    EXPECT_EQ(j->edit(QStringLiteral("EditNCMDes"))->text(), QStringLiteral("REFRIGERANTES"));
    ASSERT_EQ(j->GridTributacao->rowCount(), 1);
    EXPECT_EQ(j->GridTributacao->item(0, 5)->text(), QStringLiteral("803"));
    delete j;
}

// "Imagem (F4)": browsing, it shows the picture (a missing file is reported); editing, the
// picture chosen in the dialog is the path saved, and a cancelled choice changes nothing.
TEST_F(ProdutoVarejoTest, ImagemEscolhidaNoDialogo)
{
    QTemporaryDir pasta;
    const QString foto = QDir(pasta.path()).filePath(QStringLiteral("cafe.jpg"));
    QImage imagem(8, 8, QImage::Format_RGB32);
    imagem.fill(Qt::darkRed);
    ASSERT_TRUE(imagem.save(foto, "JPEG"));
    const int procod = gravarNovo(QStringLiteral("CAFE COM FOTO 500G"));
    auto *j = abrir<TFormProduto>();
    j->AbrirProduto(procod);
    Clicar(j, "tbAlterar");
    const auto escolher = [&](const char *botaoFinal) {
        resp.responderCom([&, botaoFinal](QWidget *d) {
            auto *dialogo = qobject_cast<TFormSelecionarImagem *>(d);
            ASSERT_TRUE(dialogo);
            dialogo->DefinirImagem(foto);
            dialogo->findChild<QPushButton *>(QString::fromLatin1(botaoFinal))->click();
        });
    };
    escolher("btCancelar");
    j->DBTextProArqFotoClick();
    EXPECT_TRUE(j->edit(QStringLiteral("DBTextProArqFoto"))->text().isEmpty());
    escolher("btOK");
    QTest::keyClick(j->focusWidget() ? j->focusWidget() : static_cast<QWidget *>(j), Qt::Key_F4);
    EXPECT_EQ(j->edit(QStringLiteral("DBTextProArqFoto"))->text(), foto);
    Clicar(j, "tbGravar");
    ASSERT_FALSE(j->DM.Edicao.editando()) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select proarqfoto from pro where procod = :0"), procod)), foto);

    // browsing: the display dialog, which only shows
    QString titulo;
    resp.responderCom([&](QWidget *d) {
        titulo = d->windowTitle();
        d->close();
    });
    j->DBTextProArqFotoClick();
    EXPECT_EQ(titulo, QStringLiteral("Exibir Imagem"));
    ExecutarComando(QStringLiteral("update pro set proarqfoto = '/nao/existe.jpg' where procod = :0"), procod);
    j->AbrirProduto(procod);
    resp.responder(QStringLiteral("OK"));
    j->DBTextProArqFotoClick();
    EXPECT_MENSAGEM(QStringLiteral("O arquivo de imagem \"/nao/existe.jpg\" não existe ou não está acessivel"));
    delete j;
}

// The keys of the window: F3 goes to the quick search, which takes digits and searches on
// Enter (an empty one goes to the description, an unknown barcode is reported and the focus
// stays); Esc asks before giving up an edit and "Não" keeps what was typed; a space in the new
// product's code lists the free codes; F1 opens the register's topic and "&Listar" the
// listing of products; closing while editing
// asks to save, and a refused save keeps the window open.
TEST_F(ProdutoVarejoTest, TeclasDaJanela)
{
    const int procod = gravarNovo(QStringLiteral("MACARRAO ESPAGUETE 500G"), QStringLiteral("7891000700700"));
    QPointer<TFormProduto> j = abrir<TFormProduto>();
    QLineEdit *busca = j->edit(QStringLiteral("EditBuscaRapida"));
    QLineEdit *descricao = j->edit(QStringLiteral("DBEdit7"));
    const auto tecla = [&](int k) { QTest::keyClick(j->focusWidget() ? j->focusWidget() : static_cast<QWidget *>(j), Qt::Key(k)); };
    // the description takes the focus; while the product is only shown it is read-only and the
    // focus goes past it to the next control Tab stops on
    const auto focoNaDescricao = [&] {
        if (!descricao->isReadOnly()) return j->focusWidget() == descricao;
        return j->focusWidget() && j->focusWidget() != descricao && j->focusWidget() != busca && !PuladoPeloTab(j->focusWidget());
    };

    tecla(Qt::Key_F3);
    ASSERT_EQ(j->focusWidget(), busca);
    EXPECT_TRUE(busca->text().isEmpty());
    QTest::keyClicks(busca, QStringLiteral("7891A000700700"));
    EXPECT_EQ(busca->text(), QStringLiteral("7891000700700"));
    tecla(Qt::Key_Return);
    EXPECT_EQ(j->DM.produto().procod, procod);
    EXPECT_TRUE(focoNaDescricao()) << (j->focusWidget() ? j->focusWidget()->objectName().toStdString() : "");
    EXPECT_EQ(busca->text(), QStringLiteral("7891000700700 - 'F3 para busca rápida.'"));

    tecla(Qt::Key_F3);
    QTest::keyClicks(busca, QStringLiteral("999"));
    resp.responder(QStringLiteral("OK"));
    tecla(Qt::Key_Return);
    EXPECT_MENSAGEM(QStringLiteral("Não foi possível encontrar o produto com o parâmetro '999'"));
    EXPECT_EQ(j->focusWidget(), busca);
    EXPECT_EQ(j->DM.produto().procod, procod);
    busca->clear();
    tecla(Qt::Key_Return);
    EXPECT_TRUE(focoNaDescricao()) << (j->focusWidget() ? j->focusWidget()->objectName().toStdString() : "");

    // Esc while altering: "Não" keeps the typing, "Sim" shows the product as saved
    Clicar(j, "tbAlterar");
    descricao->setText(QStringLiteral("MACARRAO PENNE 500G"));
    j->edit(QStringLiteral("DBEditUVEDes"))->setText(QStringLiteral("PACOTE"));
    resp.responder(QStringLiteral("Não"));
    tecla(Qt::Key_Escape);
    EXPECT_MENSAGEM(QStringLiteral("Deseja realmente desistir da operação?"));
    EXPECT_TRUE(j->DM.Edicao.editando());
    EXPECT_EQ(descricao->text(), QStringLiteral("MACARRAO PENNE 500G"));
    EXPECT_EQ(j->edit(QStringLiteral("DBEditUVEDes"))->text(), QStringLiteral("PACOTE"));
    resp.responder(QStringLiteral("Sim"));
    tecla(Qt::Key_Escape);
    EXPECT_FALSE(j->DM.Edicao.editando());
    EXPECT_EQ(descricao->text(), QStringLiteral("MACARRAO ESPAGUETE 500G"));
    EXPECT_EQ(j->edit(QStringLiteral("DBEditUVEDes"))->text(), QStringLiteral("UNIDADE"));

    // a space in the code of a new product lists the free codes; Esc gives the new one up
    const QString livre = QString::number(procod + 2);
    SelecionarValor(QStringLiteral("select setval('seq_pro', :0)"), procod + 3);
    Clicar(j, "tbNovo");
    QLineEdit *codigo = j->edit(QStringLiteral("DBEditProcod"));
    codigo->setFocus();
    resp.responderCom(EscolherNaLista(livre, 0));
    tecla(Qt::Key_Space);
    EXPECT_EQ(codigo->text(), livre);
    resp.responder(QStringLiteral("Sim"));
    tecla(Qt::Key_Escape);
    EXPECT_EQ(j->DM.Edicao.estado(), TEdicaoProduto::Estado::Vazio);

    resp.responder(QStringLiteral("OK"));
    tecla(Qt::Key_F1);
    EXPECT_MENSAGEM(QStringLiteral("Ajuda não disponível para o tópico 44."));
    FormImprRegistro::Instalar();
    Clicar(j, "tbListagem");
    EXPECT_EQ(FormImprRegistro::Titulo, QStringLiteral("Listagem de Produtos"));
    EXPECT_EQ(FormImprRegistro::Linhas, 1);

    // closing while editing: "Cancelar" stays; "Sim" with a refused save stays with the typing;
    // "Não" closes and writes nothing
    j->AbrirProduto(procod);
    Clicar(j, "tbAlterar");
    j->edit(QStringLiteral("DBEditApp"))->clear();
    descricao->setText(QStringLiteral("MACARRAO PARAFUSO 500G"));
    resp.responder(QStringLiteral("Cancelar"));
    j->close();
    ASSERT_TRUE(j && j->isVisible());
    resp.responder(QStringLiteral("Sim"));
    resp.responder(QStringLiteral("OK"));
    j->close();
    EXPECT_MENSAGEM(QStringLiteral("Informe a aplicação do produto."));
    ASSERT_TRUE(j && j->isVisible());
    EXPECT_EQ(descricao->text(), QStringLiteral("MACARRAO PARAFUSO 500G"));
    resp.responder(QStringLiteral("Não"));
    j->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(!j || !j->isVisible());
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select prodes from pro where procod = :0"), procod)),
              QStringLiteral("MACARRAO ESPAGUETE 500G"));
    delete j.data();
}

// Two stations alter one product at once, each other fields: the full window changes the
// product's technical text (`proespecificacao`), the minimum stock and a packaging's weight;
// the retail register the description, the brand and the supplier's product code. Each save
// writes only what its user changed, so both survive, and a packaging and a supplier link a
// third station added meanwhile stay.
TEST_F(ProdutoVarejoTest, DuasEstacoesAlteramCamposDiferentes)
{
    ExecutarComando(QStringLiteral("insert into marcas (marcascod, marcasdes) values (2, 'OUTRA MARCA')"));
    const int procod = gravarNovo(QStringLiteral("DETERGENTE NEUTRO 500ML"), QStringLiteral("7891000600600"));
    TEdicaoProduto completa;
    completa.Abrir(procod);
    completa.Alterar();
    TDMProduto varejo;
    TServicoCRUDProduto servico(varejo);
    servico.Abrir(procod);
    servico.Alterar();

    completa.produto.completo->proespecificacao = QStringLiteral("BIODEGRADAVEL");
    completa.produto.estoque.estqtdemin = Decimal(0);
    completa.produto.estoque.estqtdepontoped = Decimal(8);
    completa.produto.embalagens[0].uvepesoliq = Decimal::deTexto(u"0.5");
    completa.Gravar();
    // a third station adds a packaging and a supplier link, and books stock
    ExecutarComando(QStringLiteral("insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult, uvedivunit) "
                                   "values (nextval('uve_uvecod_seq'), :0, 'A', 'CAIXA 24', 'CX', 24, 1)"),
                    procod);
    ExecutarComando(QStringLiteral("insert into fpe (fpeempparcod, fpeprocod, fpeforparcod, fpetipo, fpemult, fpecodproforn) "
                                   "values (9601, :0, 9612, 'A', 1, 'DN-12')"),
                    procod);
    ExecutarComando(QStringLiteral("update est set estqtde = 12 where estprocod = :0 and estempparcod = 9601"), procod);

    varejo.produto().prodes = QStringLiteral("DETERGENTE NEUTRO 500 ML");
    varejo.produto().promarcascod = 2;
    varejo.FornecedorPrincipal()->fpecodproforn = QStringLiteral("DN-500");
    servico.Gravar();

    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select concat_ws('|', prodes, promarcascod, proespecificacao) from pro where procod = :0"),
                                         procod)),
              QStringLiteral("DETERGENTE NEUTRO 500 ML|2|BIODEGRADAVEL"));
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select concat_ws('|', estqtde, estqtdepontoped) from est "
                                                        "where estprocod = :0 and estempparcod = 9601"),
                                         procod)),
              QStringLiteral("12.0000|8.0000"));
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select string_agg(concat_ws('|', uvedes, uvepesoliq), ',' order by uvecod) from uve "
                                                        "where uveprocod = :0"),
                                         procod)),
              QStringLiteral("UNIDADE|0.5000,CAIXA 24|0.0000"));
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select string_agg(concat_ws('|', fpeforparcod, fpecodproforn), ',' order by fpeforparcod) "
                                                        "from fpe where fpeprocod = :0 and fpeempparcod = 9601"),
                                         procod)),
              QStringLiteral("9611|DN-500,9612|DN-12"));
}

} // namespace

namespace {

class ProdutoAlternativoJanelaTest : public ProdutoTeste {};

// The alternative packagings window: a second row of another description with the same
// barcode is refused in the panel; the rows kept are saved after the question, the principal
// packaging untouched; leaving while altering asks to save first.
TEST_F(ProdutoAlternativoJanelaTest, EmbalagensAlternativasDigitadasEGravadas)
{
    TEdicaoProduto e;
    preencher(e, QStringLiteral("SABONETE 90G"), QStringLiteral("7891000500500"));
    e.Gravar();
    const int procod = e.produto.procod;
    auto *j = abrir<TFormProdutoUVE>();
    j->AbrirProduto(procod);
    EXPECT_EQ(j->edit(QStringLiteral("EditProdes"))->text(), QStringLiteral("SABONETE 90G"));
    EXPECT_EQ(j->Grade->rowCount(), 0);
    Clicar(j, "tbAlterar");
    const auto linha = [&](const QString &des, const QString &codBar) {
        j->edit(QStringLiteral("EditUVEDes"))->setText(des);
        j->edit(QStringLiteral("EditUVEMult"))->setText(QStringLiteral("12"));
        j->edit(QStringLiteral("EditUVECodBar"))->setText(codBar);
        j->IncluirLinha();
    };
    linha(QStringLiteral("CAIXA 12"), QStringLiteral("17891000500507"));
    ASSERT_EQ(j->Grade->rowCount(), 1) << resp.ultimoTexto().toStdString();
    resp.responder(QStringLiteral("OK"));
    linha(QStringLiteral("FARDO 12"), QStringLiteral("17891000500507"));
    EXPECT_MENSAGEM(QStringLiteral("Este Código de Barras esta sendo usado nesse DataSet na embalagem: CAIXA 12"));
    EXPECT_EQ(j->Grade->rowCount(), 1);
    resp.responder(QStringLiteral("Sim"));
    Clicar(j, "tbGravar");
    EXPECT_FALSE(j->DM.Edicao.editando()) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from uve where uveprocod = :0 and uvetipo = 'A' and uvedes = 'CAIXA 12' and uvemult = 12"), procod), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from uve where uveprocod = :0 and uvetipo = 'P' and uvecodbar = '7891000500500'"), procod), 1);

    // leaving while altering asks to save: "Cancelar" stays, "Não" leaves without writing
    QPointer<TFormProdutoUVE> janela(j);
    Clicar(j, "tbAlterar");
    linha(QStringLiteral("FARDO 6"), QString());
    resp.responder(QStringLiteral("Cancelar"));
    j->close();
    EXPECT_MENSAGEM(QStringLiteral("Deseja salvar alterações antes de sair?"));
    ASSERT_TRUE(janela && j->isVisible());
    EXPECT_TRUE(j->DM.Edicao.editando());
    resp.responder(QStringLiteral("Não"));
    j->close();
    EXPECT_TRUE(!janela || !janela->isVisible());
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from uve where uveprocod = :0 and uvedes = 'FARDO 6'"), procod), 0);
    delete janela.data();
}

} // namespace

namespace {

// The barcode rule counts this product's own packagings of another description too; a company
// that allows duplicate barcodes takes it.
TEST_F(ProdutoVarejoTest, CodigoDeBarrasDeOutraEmbalagemDoMesmoProduto)
{
    const int procod = gravarNovo(QStringLiteral("SABAO EM PO 1KG"));
    ExecutarComando(QStringLiteral("insert into uve (uvecod, uveprocod, uvedes, uveun, uvetipo, uvemult, uvedivunit, uvecodbar) "
                                   "values (nextval('uve_uvecod_seq'), :0, 'CX', 'CX', 'A', 12, 1, '7891234567895')"),
                    procod);
    struct Caso {
        const char *permite;
        const char *mensagem;
    };
    const Caso casos[] = {
        {"N", "Este Código de Barras esta sendo usado no produto: %1 SABAO EM PO 1KG na embalagem: CX"},
        {"S", ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.permite);
        ExecutarComando(QStringLiteral("update conf set conf_permite_dupli_codbarras = :0 where confempparcod = :1"),
                        {QString::fromLatin1(c.permite), kEmpresa});
        TDMProduto dm;
        TServicoCRUDProduto s(dm);
        s.Abrir(procod);
        s.Alterar();
        EmbalagemProduto *principal = dm.EmbalagemPrincipal();
        ASSERT_TRUE(principal);
        principal->uvedes = QStringLiteral("UN");
        principal->uvecodbar = QStringLiteral("7891234567895");
        QString mensagem;
        try {
            s.Gravar();
        } catch (const ExcecaoCampoProduto &x) {
            mensagem = x.mensagem();
            EXPECT_EQ(x.campo(), QStringLiteral("uvecodbar"));
        }
        EXPECT_EQ(mensagem, *c.mensagem ? QString::fromUtf8(c.mensagem).arg(procod) : QString());
        EXPECT_EQ(contar(QStringLiteral("select count(*) from uve where uveprocod = :0 and uvecodbar = '7891234567895'"), procod),
                  *c.permite == 'S' ? 2 : 1);
    }
}

} // namespace

namespace {

// The "Estoque" page shows the real cost, the last entries and the real cost of the last entry
// only to users who may see costs.
TEST_F(ProdutoVarejoTest, CustosSoParaQuemTemODireito)
{
    struct Caso {
        const char *usuario;
        bool privilegio;
        bool mostra;
    };
    const Caso casos[] = {{nullptr, false, true}, {"joao", false, false}, {"joao", true, true}};
    const QString usuarioInicial = UsuarioLogado;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.usuario ? c.usuario : "inicial");
        UsuarioLogado = c.usuario ? QString::fromLatin1(c.usuario) : usuarioInicial;
        if (c.privilegio)
            ExecutarComando(QStringLiteral("insert into privesp (privespusucod, privespacao) values (:0, 'PERMITIR_VER_CUSTO_PRODUTO')"), kEmpresa);
        auto *j = abrir<TFormProduto>();
        EXPECT_EQ(!j->GrupoUltimas->isHidden(), c.mostra);
        QWidget *custoReal = j->findChild<QWidget *>(QStringLiteral("GroupCustoReal"));
        ASSERT_TRUE(custoReal);
        EXPECT_EQ(!custoReal->isHidden(), c.mostra);
        EXPECT_EQ(j->findChild<QLineEdit *>(QStringLiteral("DBEditQtde6")) != nullptr, c.mostra) << "the current real cost";
        delete j;
    }
}

} // namespace

namespace {

// The retail window's own behaviours: the quick search emptied on entering and hinted on
// leaving, "&Gravar" refusing a code typed in the focused edit that its register lacks, and the
// deletion asked by the framework's question with refusals as warnings.
TEST_F(ProdutoVarejoTest, JanelaBuscaRapidaCodigoFocadoEExclusao)
{
    const QString dica = QStringLiteral("'F3 para busca rápida.'");
    QPointer<TFormProduto> j = abrir<TFormProduto>();
    Reativar(j);
    QLineEdit *busca = j->edit(QStringLiteral("EditBuscaRapida"));
    ASSERT_TRUE(busca);
    struct CasoBusca {
        const char *digitado;
        QString aoSair;
    };
    const CasoBusca buscas[] = {{"", dica}, {"7891", QStringLiteral("7891 - ") + dica}};
    for (const CasoBusca &c : buscas) {
        SCOPED_TRACE(c.digitado);
        busca->setFocus();
        EXPECT_TRUE(busca->text().isEmpty());
        QTest::keyClicks(busca, QString::fromLatin1(c.digitado));
        j->edit(QStringLiteral("DBEdit7"))->setFocus();
        EXPECT_EQ(busca->text(), c.aoSair);
    }

    // a brand typed in the focused edit that does not exist: refused, nothing written
    Clicar(j, "tbNovo");
    Reativar(j);
    const std::pair<const char *, const char *> campos[] = {
        {"DBEdit7", "SABAO VAREJO 1KG"}, {"DBEditApp", "1"},         {"DBEditComissao", "1"},       {"DBEditDepartamento", "1"},
        {"DBEditNCM", "10063021"},       {"DBEditCstPisCofins", "01"}, {"DBEditUVEDes", "UNIDADE"}, {"DBEditFornecedor", "9611"},
        {"DBEditCodProForn", "SB1"}};
    for (const auto &[nome, texto] : campos) {
        QLineEdit *e = j->edit(QString::fromLatin1(nome));
        ASSERT_TRUE(e) << nome;
        e->setText(QString::fromUtf8(texto));
    }
    QLineEdit *marca = j->edit(QStringLiteral("DBEditMarca"));
    for (QTabWidget *abas : j->findChildren<QTabWidget *>())
        for (int i = 0; i < abas->count(); ++i)
            if (abas->widget(i)->isAncestorOf(marca)) abas->setCurrentIndex(i);
    marca->setFocus();
    ASSERT_EQ(j->focusWidget(), marca);
    marca->setText(QStringLiteral("99"));
    resp.limpar();
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbGravar");
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("inexistente!"))) << resp.ultimoTexto().toStdString();
    EXPECT_TRUE(j->DM.Edicao.editando());
    EXPECT_EQ(contar(QStringLiteral("select count(*) from pro where prodes = 'SABAO VAREJO 1KG'")), 0);
    marca->setText(QStringLiteral("1"));
    Clicar(j, "tbGravar");
    ASSERT_FALSE(j->DM.Edicao.editando()) << resp.ultimoTexto().toStdString();
    const int procod = j->DM.produto().procod;

    // the deletion: the framework's question naming the product in quotes; a product in an
    // order is refused with a warning and stays; answered No nothing happens
    ExecutarComando(QStringLiteral("insert into pv (pvcod, pvempparcod, pvsta, pvsit, pvcanal) values (8, :0, 'AP', 'DIGITANDO', 'TL')"), kEmpresa);
    ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod) "
                                   "select 8, :0, :1, min(uvecod) from uve where uveprocod = :1"),
                    {kEmpresa, procod});
    resp.limpar();
    resp.responder(QStringLiteral("Sim"));
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbExcluir");
    ASSERT_EQ(resp.textos().size(), 2);
    EXPECT_TRUE(resp.textos()[0].endsWith(QStringLiteral("tem certeza que deseja excluir o Produto\n\"SABAO VAREJO 1KG\"?")))
        << resp.textos()[0].toStdString();
    EXPECT_EQ(resp.titulos()[0], QStringLiteral("Mensagem Confirma Exclusão"));
    EXPECT_EQ(resp.titulos()[1], QStringLiteral("Mensagem de Advertência"));
    EXPECT_TRUE(resp.textos()[1].endsWith(QStringLiteral("Exclusão Rejeitada. Produto está sendo utilizado em Pedidos!")))
        << resp.textos()[1].toStdString();
    EXPECT_EQ(contar(QStringLiteral("select count(*) from pro where procod = :0"), procod), 1);

    ExecutarComando(QStringLiteral("delete from pvi where pvipvcod = 8"));
    resp.limpar();
    resp.responder(QStringLiteral("Não"));
    Clicar(j, "tbExcluir");
    EXPECT_EQ(contar(QStringLiteral("select count(*) from pro where procod = :0"), procod), 1);
    resp.responder(QStringLiteral("Sim"));
    Clicar(j, "tbExcluir");
    EXPECT_EQ(resp.naoEsperados(), 0);
    EXPECT_EQ(contar(QStringLiteral("select count(*) from pro where procod = :0"), procod), 0);
    delete j;
}

} // namespace
