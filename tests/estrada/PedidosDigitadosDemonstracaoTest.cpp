// What a new user types on the demo is what the orders keep: the cash-and-carry sale gives the
// change of what the invoice charges, its typed code goes on to the quantity and its packaging
// list filters; the order window's orders are found again by its search; the demo's term plans
// pass the credit term.
#include "estrada/EstradaTeste.h"

#include "counter/varejo/FormPVvarejo.h"
#include "framework/db/Consulta.h"
#include "framework/devices/ImpressoraFiscalSimulada.h"
#include "framework/forms/AberturaJanelas.h"
#include "framework/search/FormPesquisa.h"
#include "framework/text/TextoParaValor.h"
#include "framework/data/FormatoCampo.h"
#include "pricing/promotions/DMPromocao.h"
#include "counter/varejo/PedidoVarejo.h"
#include "sales/orders/ItemPedido.h"
#include "sales/orders/FormPV.h"
#include "sales/orders/FormPVBusca.h"
#include "sales/orders/RegrasPrazoCredito.h"
#include "shell/DespachoRotinas.h"
#include "support/Usuario.h"

#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

namespace {

class PedidosDigitadosDemonstracaoTest : public EstradaTeste {};

// The cash-and-carry window on screen, "Novo" clicked and the items' tab shown.
void NovaVendaVarejo(TFormPVvarejo &janela)
{
    janela.resize(1366, 740);
    janela.show();
    Usuario::processar();
    Usuario u(&janela);
    ASSERT_TRUE(u.clicar(QStringLiteral("tbNovo")));
    Usuario::processar();
    janela.PageControl1->setCurrentIndex(1);
    Usuario::processar();
}

// A new sale with the product's code typed and Enter: the focus goes on to the quantity.
void DigitarProdutoVarejo(TFormPVvarejo &janela, int produto)
{
    NovaVendaVarejo(janela);
    if (::testing::Test::HasFatalFailure()) return;
    Usuario u(&janela);
    ASSERT_TRUE(u.focar(QStringLiteral("EditCodPro")));
    u.digitar(QString::number(produto));
    u.enter();
    Usuario::processar();
    ASSERT_EQ(Usuario::nomeFoco(), QStringLiteral("EditQtde")) << Usuario::dialogos().toStdString();
}

} // namespace

// 364142: items typed by their code and Enter (the focus then in "Quantidade"), "Gravar", the
// settlement tab: "Valor Atendido" is the invoice's value with its ST, the change of 600,00 is
// 600,00 less it, and the cash drawer books exactly that value.
TEST_F(PedidosDigitadosDemonstracaoTest, VarejoTrocoDoQueANotaCobra)
{
    struct Caso {
        const char *caso;
        std::vector<std::pair<int, int>> itens;   // product, quantity
        bool st;                                   // the invoice carries ICMS-ST
    };
    const Caso casos[] = {
        {"sem ST", {{90001, 2}}, false},
        {"com e sem ST", {{90001, 2}, {90003, 3}}, true},
    };
    RespondedorDialogos &r = RespondedorDialogos::instancia();
    // the station's fiscal printer, its drawer shut before each sale
    QTemporaryDir pastaImpressora;
    DefinirImpressoraFiscal(std::make_unique<TImpressoraFiscalSimulada>(pastaImpressora.path()));
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.caso);
        QFile::remove(pastaImpressora.filePath(TImpressoraFiscalSimulada::ArquivoGavetaAberta));
        r.limpar();
        TAberturaPorChave abertura(QStringLiteral("formpvvarejo"));
        TFormPVvarejo janela;
        NovaVendaVarejo(janela);
        if (HasFatalFailure()) return;
        Usuario u(&janela);
        for (const auto &[produto, quantidade] : c.itens) {
            SCOPED_TRACE(produto);
            ASSERT_TRUE(u.focar(QStringLiteral("EditCodPro")));
            u.digitar(QString::number(produto));
            u.enter();
            Usuario::processar();
            ASSERT_EQ(Usuario::nomeFoco(), QStringLiteral("EditQtde")) << Usuario::dialogos().toStdString();
            u.apagar();
            u.digitar(QString::number(quantidade));
            u.enter();
            Usuario::processar();
        }
        ASSERT_EQ(int(janela.Pedido.itens.size()), int(c.itens.size())) << Usuario::dialogos().toStdString();
        ResponderSimOuOK(4);
        ASSERT_TRUE(u.clicar(QStringLiteral("tbGravar")));
        Usuario::processar();
        r.limpar();
        const int pedido = janela.UltimoPedidoFinalizado;
        ASSERT_GT(pedido, 0) << Usuario::dialogos().toStdString();
        const int nota = Contar(QStringLiteral("select max(nfcod) from nf where nfpvcod = :0"), pedido);
        ASSERT_GT(nota, 0);
        const Decimal valorNota = Numero(QStringLiteral("select nfvl from nf where nfcod = :0"), nota);
        EXPECT_EQ(Numero(QStringLiteral("select coalesce(nfvlicmsst, 0) from nf where nfcod = :0"), nota) > Decimal(0), c.st);
        ASSERT_EQ(janela.PageControl1->currentIndex(), 2);
        EXPECT_EQ(TextoParaValor(janela.EditValorAtendido->text()), valorNota) << janela.EditValorAtendido->text().toStdString();
        EXPECT_EQ(janela.EditValorAtendido->text(), FormatarNumero(QStringLiteral("#,##0.0000"), valorNota));
        ASSERT_TRUE(u.focar(QStringLiteral("Edit_uti_valorPago")));
        u.digitar(QStringLiteral("600"));
        EXPECT_EQ(janela.EditTroco->text(), FormatarNumero(QStringLiteral("#,##0.00"), Decimal(600) - valorNota));
        // settled as the charge types say: the drawer takes what the invoice charges
        janela.MarcarTodasParcelas();
        ResponderSimOuOK(3);
        ASSERT_TRUE(u.clicar(QStringLiteral("tbGravarEf")));
        Usuario::processar();
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from cprpg join cpr on cprcod = cprpgcprcod and cprempparcod = cprpgcprempparcod "
                                        "where cprnfcod = :0 and cprpgsta = 'A'"),
                         nota),
                  0)
            << Usuario::dialogos().toStdString();
        EXPECT_EQ(Numero(QStringLiteral("select coalesce(sum(d.docv), 0) from doc d where d.doccod in (select cdedoccod from cde join cpr on "
                                        "cprcod = cdecprpgcprcod and cprempparcod = cdecprpgcprempparcod where cprnfcod = :0)"),
                         nota),
                  valorNota);
        r.limpar();
    }
    DefinirImpressoraFiscal(nullptr);
}

// A promotion of a percentage saved for a product: the cash-and-carry window proposes the
// promotion's price as "Valor Venda", the price the order windows start from.
TEST_F(PedidosDigitadosDemonstracaoTest, VarejoValorVendaDaPromocao)
{
    RespondedorDialogos &r = RespondedorDialogos::instancia();
    r.limpar();
    TAberturaPorChave abertura(QStringLiteral("formpvvarejo"));
    TFormPVvarejo janela;
    DigitarProdutoVarejo(janela, 90001);
    if (HasFatalFailure()) return;
    const int embalagem = janela.EditEmb->text().trimmed().toInt();
    ASSERT_GT(embalagem, 0);
    const TProdutoPedido antes = CarregarProdutoPedido(ContextoItemVarejo(janela.Pedido), 90001, embalagem);
    ASSERT_TRUE(antes.encontrado);
    ASSERT_GT(antes.tabela, Decimal(0));
    janela.close();
    Usuario::processar();

    // 5 % off the product, for every customer
    TDMPromocao pr(nullptr);
    pr.Incluir();
    pr.Q.campo(QStringLiteral("promdes")).definirValor(QStringLiteral("CINCO POR CENTO"));
    pr.Q.campo(QStringLiteral("promtipovalor")).definirValor(QStringLiteral("P"));
    pr.Q.campo(QStringLiteral("promempparcod")).definirValor(Empresa);
    pr.Q.campo(QStringLiteral("promdtfim")).definirValor(QDate::currentDate().addDays(7));
    pr.GravarItem(90001, embalagem, Decimal(5), antes.tabela, (antes.tabela * Decimal::deTexto(QStringLiteral("0.95"))).arredondado(2));
    pr.Salvar();
    ASSERT_GT(pr.Codigo(), 0);

    TFormPVvarejo segunda;
    DigitarProdutoVarejo(segunda, 90001);
    if (HasFatalFailure()) return;
    const TProdutoPedido p = CarregarProdutoPedido(ContextoItemVarejo(segunda.Pedido), 90001, embalagem);
    ASSERT_GT(p.promocao, 0);
    ASSERT_LT(p.preco, antes.tabela);
    EXPECT_EQ(TextoParaValor(segunda.EditVunvend->text()), p.preco) << segunda.EditVunvend->text().toStdString();
    r.limpar();
}

// 364142: a code with several packagings opens their list, and typing there searches it.
TEST_F(PedidosDigitadosDemonstracaoTest, VarejoListaDeEmbalagensFiltra)
{
    // a product of the company sold in several packagings (90104 in the demo)
    const int produto = Contar(QStringLiteral("select u.uveprocod from uve u join est e on e.estprocod = u.uveprocod and e.estempparcod = 1 "
                                              "and coalesce(e.estdispven, 'S') = 'S' where u.uvedispven = 'S' group by u.uveprocod "
                                              "having count(*) > 1 order by (u.uveprocod = 90104) desc, u.uveprocod limit 1"));
    ASSERT_GT(produto, 0);
    RespondedorDialogos &r = RespondedorDialogos::instancia();
    r.limpar();
    TAberturaPorChave abertura(QStringLiteral("formpvvarejo"));
    TFormPVvarejo janela;
    NovaVendaVarejo(janela);
    if (HasFatalFailure()) return;
    Usuario u(&janela);
    int antes = -1, depois = -1;
    QString erro;
    r.responderCom([&](QWidget *d) {
        auto *lista = qobject_cast<TFormPesquisa *>(d);
        if (!lista) {
            erro = RespondedorDialogos::textoVisivel(d);
            d->close();
            return;
        }
        QAbstractItemView *grade = lista->DBGridB;
        antes = grade->model() ? grade->model()->rowCount() : -1;
        // a digit typed in "Embalagem"
        lista->selecionarColuna(1);
        QTest::keyClicks(grade, QStringLiteral("3"));
        Usuario::processar();
        depois = grade->model() ? grade->model()->rowCount() : -1;
        lista->close();
    });
    ASSERT_TRUE(u.focar(QStringLiteral("EditCodPro")));
    u.digitar(QString::number(produto));
    u.enter();
    Usuario::processar();
    EXPECT_TRUE(erro.isEmpty()) << erro.toStdString();
    EXPECT_GT(antes, 1) << Usuario::dialogos().toStdString();
    // the list read again by the column typed, without a database error: it still lists the
    // packaging typed
    EXPECT_GE(depois, 1) << Usuario::dialogos().toStdString();
    EXPECT_EQ(r.textos().filter(QStringLiteral("does not exist")).size(), 0) << Usuario::dialogos().toStdString();
    EXPECT_EQ(r.textos().filter(QStringLiteral("Erro na abertura")).size(), 0) << Usuario::dialogos().toStdString();
    r.limpar();
}

// 364136 ("Pedido de Venda") as its menu entry opens it: "Novo", an item, "Gravar"; "Buscar"
// with the order's number lists it once (Return on a number that finds nothing opens no
// other list); the order carries channel "TL".
TEST_F(PedidosDigitadosDemonstracaoTest, PedidoDeVendaEncontradoPelaBusca)
{
    const int cliente = PrimeiroCliente(), rca = PrimeiroRepresentante();
    const int operacao = OperacaoVendaComTitulos(), plano = PlanoParcelado(), cobranca = CobrancaBoletoDoCliente(cliente);
    ASSERT_TRUE(cliente > 0 && rca > 0 && operacao > 0 && plano > 0 && cobranca > 0);
    RespondedorDialogos &r = RespondedorDialogos::instancia();
    r.limpar();
    ASSERT_TRUE(AbrirRotinaPorChave(QStringLiteral("formpv")));
    auto *janela = JanelaDaClasse<TFormPV>();
    ASSERT_NE(janela, nullptr) << Usuario::dialogos().toStdString();
    janela->resize(1366, 740);
    Usuario u(janela);
    r.limpar();
    ASSERT_TRUE(u.clicar(QStringLiteral("tbNovo")));
    const int pedido = Contar(QStringLiteral("select coalesce(max(pvcod), 0) from pv where pvcadusuparcod = :0 and pvempparcod = 1"), UsuarioDemo);
    ASSERT_GT(pedido, 0) << Usuario::dialogos().toStdString();
    const std::pair<const char *, int> cabecalho[] = {
        {"DBEditRcaCod", rca}, {"DBEditCliCod", cliente}, {"DBEditOpnfCod", operacao}, {"DBEditPPCod", plano}, {"DBEditTCCod", cobranca}};
    for (const auto &[campo, codigo] : cabecalho) {
        const bool doCliente = QLatin1String(campo) == QLatin1String("DBEditPPCod") || QLatin1String(campo) == QLatin1String("DBEditTCCod");
        if (doCliente && !u.texto(QLatin1String(campo)).isEmpty()) continue;
        ASSERT_TRUE(u.preencher(QLatin1String(campo), QString::number(codigo)));
        u.tab();
    }
    ASSERT_TRUE(u.clicar(QStringLiteral("Itens do Pedido")));
    ASSERT_TRUE(u.focar(QStringLiteral("EditProCod")));
    u.digitar(QString::number(PrimeiroProduto()));
    u.enter();
    for (int passo = 0; passo < 8 && Usuario::nomeFoco() != QLatin1String("EditQtde"); ++passo) u.enter();
    ASSERT_EQ(Usuario::nomeFoco(), QStringLiteral("EditQtde")) << Usuario::dialogos().toStdString();
    u.enter();
    ASSERT_EQ(Usuario::nomeFoco(), QStringLiteral("EditPercDescAplicado"));
    u.enter();
    ASSERT_EQ(Contar(QStringLiteral("select count(*) from pvi where pvipvcod = :0"), pedido), 1) << Usuario::dialogos().toStdString();
    Usuario::responder(QStringLiteral("Sim"));
    ASSERT_TRUE(u.clicar(QStringLiteral("Gravar")));
    EXPECT_EQ(Texto(QStringLiteral("select pvcanal from pv where pvcod = :0"), pedido), QStringLiteral("TL")) << Usuario::dialogos().toStdString();

    // "Buscar": the order's number in "Busca por", with and without "Qualquer Data"
    for (bool qualquerData : {false, true}) {
        SCOPED_TRACE(qualquerData ? "qualquer data" : "no período");
        int linhas = -1, outrosDialogos = 0;
        r.limpar();
        r.responderCom([&](QWidget *d) {
            auto *busca = qobject_cast<TFormPVBusca *>(d);
            if (!busca) {
                d->close();
                return;
            }
            busca->CheckQData->setChecked(qualquerData);
            busca->ComboColuna->setCurrentIndex(busca->ComboColuna->findData(QStringLiteral("pvcod")));
            Usuario b(busca);
            b.focar(QStringLiteral("EditBusca"));
            b.digitar(QString::number(pedido));
            Usuario::processar();
            linhas = busca->DBGridB->rowCount();
            // Return on a number that finds nothing answers nothing else (no list opens)
            const int inesperados = r.naoEsperados();
            b.apagar();
            b.digitar(QStringLiteral("99999999"));
            b.enter();
            Usuario::processar();
            outrosDialogos += r.naoEsperados() - inesperados;
            busca->reject();
        });
        ASSERT_TRUE(u.clicar(QStringLiteral("tbBuscar")));
        Usuario::processar();
        EXPECT_EQ(linhas, 1) << Usuario::dialogos().toStdString();
        EXPECT_EQ(outrosDialogos, 0) << Usuario::dialogos().toStdString();
    }
    janela->close();
    r.limpar();
}

// The demo's term plans pass the credit term of both companies for the first customer.
TEST_F(PedidosDigitadosDemonstracaoTest, PlanosAPrazoDentroDoPrazoDeCredito)
{
    const QList<int> planos = InteirosDaConsulta(QStringLiteral("select ppcod from pp where pp_pz_medio > 0 and pp_pz_medio <= :0 order by ppcod"),
                                                 Contar(QStringLiteral("select clipz from cli where cliparcod = 100")), QStringLiteral("ppcod"));
    ASSERT_FALSE(planos.isEmpty());
    for (int empresa : InteirosDaConsulta(QStringLiteral("select confempparcod from conf order by 1"), QVariant(), QStringLiteral("confempparcod"))) {
        EmpresaAtual = empresa;
        for (int plano : planos) EXPECT_TRUE(ValidarPrazoMaximoCredito(plano, 100)) << "empresa " << empresa << " plano " << plano;
    }
    EmpresaAtual = Empresa;
    EXPECT_TRUE(ValidarPrazoMaximoCredito(2, 100));
}
