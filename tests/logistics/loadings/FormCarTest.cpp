// The assembly window: "&Novo" lists the candidates, a route marked with the space bar,
// the capacity question, "&Gravar" saving the loading, an order taken meanwhile refused.
#include "logistics/MontagemTeste.h"

#include "logistics/loadings/FormCar.h"
#include "logistics/loadings/FormCarNovo.h"
#include "logistics/maps/MapaSeparacao.h"
#include "framework/db/Consulta.h"
#include "framework/forms/AberturaJanelas.h"
#include "support/EscolhaPesquisa.h"
#include "support/JanelaTeste.h"
#include "support/Usuario.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QPushButton>
#include <QTreeWidget>

namespace {

class FormCarTest : public MontagemJanelaTeste {};

TEST_F(FormCarTest, NovoMarcaRotaEGrava)
{
    auto &r = RespondedorDialogos::instancia();
    TFormCar janela;
    AbrirComTodosOsDireitos(janela);
    r.responder(QStringLiteral("OK"));
    janela.tbNovoClick();
    EXPECT_EQ(r.ultimoTexto().contains(QStringLiteral("Não existe pedido disponível para carregamento.")), true);

    Pedido(1);
    Pedido(2);
    janela.tbNovoClick();
    ASSERT_GT(janela.TreeView1->topLevelItemCount(), 0);
    janela.TreeView1->setCurrentItem(janela.TreeView1->topLevelItem(0));
    QTest::keyClick(janela.TreeView1, Qt::Key_Space);
    EXPECT_EQ(janela.Arvore().pedidosMarcados(), (QList<int>{1, 2}));

    // weight 0 against a capacity of 10 000: "INFERIOR", answered No, nothing saved
    janela.EditVeiculo->setText(QString::number(Veiculo));
    janela.EditMotorista->setText(QString::number(Motorista));
    janela.EditCapacidade->setText(QStringLiteral("10000"));
    r.responder(QStringLiteral("Não"));
    janela.tbGravarClick();
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("INFERIOR")));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from car")), 0);

    // order 2 taken by another station meanwhile: refused, image 2, nothing saved
    janela.EditCapacidade->clear();
    ExecutarComando(QStringLiteral("update pv set pvcarcod = 999999 where pvcod = 2"));
    r.responder(QStringLiteral("OK"));
    janela.tbGravarClick();
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("O pedido 2 não está disponível")));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from car")), 0);
    EXPECT_EQ(janela.Arvore().pedidosMarcados(), QList<int>{1});

    janela.tbGravarClick();
    ASSERT_GT(janela.Carregamento(), 0);
    EXPECT_EQ(CarregamentoPedido(1), janela.Carregamento());
    EXPECT_EQ(StatusPedido(1), QStringLiteral("MT"));
    EXPECT_EQ(janela.Arvore().pedidosMarcados(), QList<int>{1}) << "the saved loading shows its orders marked";
}

// The toolbar's "&Novo" asks the filter first: closed without "&Selecionar" nothing is listed;
// a company chosen lists its orders only, several codes at once ("VÁRIOS") give the comma list,
// and the next dialog starts from the last choice.
TEST_F(FormCarTest, FiltroDoNovoPorEmpresaEVariosCodigos)
{
    auto &r = RespondedorDialogos::instancia();
    Pedido(1);
    Pedido(2, Empresa2);
    TFormCar janela;
    AbrirComTodosOsDireitos(janela);
    r.responderTecla(Qt::Key_Escape);
    EXPECT_FALSE(janela.NovoComFiltro());
    EXPECT_EQ(janela.TreeView1->topLevelItemCount(), 0);

    r.responderCom([](QWidget *w) {
        auto *d = qobject_cast<TFormCarNovo *>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Filtro [v16.10.06.01]"));
        d->EditEmpresa->setText(QString::number(Empresa2));
        d->BotaoSelecionar->click();
    });
    ASSERT_TRUE(janela.NovoComFiltro());
    QList<int> listados;
    for (const TPedidoArvore &p : janela.Arvore().pedidos()) listados << p.pvcod;
    EXPECT_EQ(listados, QList<int>{2});
    EXPECT_EQ(TFormCarNovo::UltimoFiltro().empresas, QList<int>{Empresa2});

    TFormCarNovo d;
    EXPECT_EQ(d.EditEmpresa->text(), QString::number(Empresa2)) << "the last choice comes back";
    d.EditEmpresa->setText(QStringLiteral("VÁRIOS"));
    d.EditEmpresaDes->setText(QStringLiteral("%1,%2").arg(Empresa1).arg(Empresa2));
    d.EditOpnf->setText(QStringLiteral("1; drop table pv"));
    TFiltroMontagem f;
    d.PreencherFiltro(f);
    EXPECT_EQ(f.empresas, (QList<int>{Empresa1, Empresa2}));
    EXPECT_TRUE(f.operacoes.isEmpty()) << "a code that is no number never reaches the query";
    EXPECT_TRUE(f.vendedores.isEmpty());
}

// A saved loading found again by "&Buscar", extended by "&Alterar" with a free order (another
// station taking the order first refuses the whole save), the cut question before saving,
// and the exclusion refused once the loading is invoiced.
TEST_F(FormCarTest, BuscarAlterarComPedidoLivreEExcluir)
{
    auto &r = RespondedorDialogos::instancia();
    Pedido(1);
    TFormCar janela;
    AbrirComTodosOsDireitos(janela);
    janela.tbNovoClick();
    janela.TreeView1->setCurrentItem(janela.TreeView1->topLevelItem(0));
    QTest::keyClick(janela.TreeView1, Qt::Key_Space);
    janela.EditVeiculo->setText(QString::number(Veiculo));
    janela.EditMotorista->setText(QString::number(Motorista));
    janela.tbGravarClick();
    const int car = janela.Carregamento();
    ASSERT_GT(car, 0);

    TFormCar outra;
    AbrirComTodosOsDireitos(outra);
    EXPECT_FALSE(BotaoBarra(&outra, QStringLiteral("tbAlterar"))->isEnabled());
    r.responderCom(EscolherNaLista(QString::number(car), 0));
    outra.tbBuscarClick();
    ASSERT_EQ(outra.Carregamento(), car);
    EXPECT_EQ(outra.Arvore().pedidosMarcados(), QList<int>{1});
    EXPECT_TRUE(BotaoBarra(&outra, QStringLiteral("tbAlterar"))->isEnabled());

    // altered: the free orders listed; order 3 taken by another station first refuses all
    Pedido(2);
    Pedido(3);
    outra.tbAlterarClick();
    ASSERT_TRUE(outra.editando());
    ASSERT_GT(outra.TreeView1->topLevelItemCount(), 0);
    outra.TreeView1->setCurrentItem(outra.TreeView1->topLevelItem(0));
    QTest::keyClick(outra.TreeView1, Qt::Key_Space);
    EXPECT_EQ(outra.Arvore().pedidosMarcados(), (QList<int>{2, 3}));
    ExecutarComando(QStringLiteral("update pv set pvcarcod = 999999 where pvcod = 3"));
    r.responder(QStringLiteral("OK"));
    outra.tbGravarClick();
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("O pedido 3 não está disponível"))) << r.ultimoTexto().toStdString();
    EXPECT_EQ(CarregamentoPedido(2), 0) << "nothing attached";
    EXPECT_TRUE(outra.editando());

    // a cut in order 2: "Não" ends the save, "Sim" goes on
    ExecutarComando(QStringLiteral("insert into pro (procod, prodes) values (1, 'ARROZ'), (2, 'FEIJAO') on conflict do nothing"));
    ExecutarComando(QStringLiteral("update pvi set pviqtdeate = 1, pviqtdeatecar = 1 where pvipvcod = 2 and pviprocod = 1"));
    r.responder(QStringLiteral("Não"));
    outra.tbGravarClick();
    EXPECT_EQ(CarregamentoPedido(2), 0);
    r.responder(QStringLiteral("Sim"));
    outra.tbGravarClick();
    EXPECT_EQ(CarregamentoPedido(2), car);
    EXPECT_FALSE(outra.editando());
    EXPECT_EQ(outra.Arvore().pedidosMarcados(), (QList<int>{1, 2}));

    // invoiced: neither altered nor excluded
    ExecutarComando(QStringLiteral("update car set carsta = 'FT' where carcod = :0"), car);
    outra.AbrirCarregamento(car);
    EXPECT_FALSE(BotaoBarra(&outra, QStringLiteral("tbAlterar"))->isEnabled());
    EXPECT_FALSE(BotaoBarra(&outra, QStringLiteral("tbExcluir"))->isEnabled());
    r.responder(QStringLiteral("OK"));
    outra.tbExcluirClick();
    EXPECT_EQ(r.ultimoTexto().trimmed(), QStringLiteral("Este carregamento não pode ser excluído porque já foi mapeado e/ou faturado!"));
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select carsta from car where carcod = :0"), car)).trimmed(), QStringLiteral("FT"));
}

// The lookups of the assembly: the list buttons fill code and description; the checker is an
// active party of the checkers' register, never a customer; the header shows number, date and
// status of the loading shown.
TEST_F(FormCarTest, ListasDeCodigosECabecalho)
{
    CodigosLogistica();
    TFormCar janela;
    AbrirComTodosOsDireitos(janela);
    struct Caso {
        QLineEdit *codigo;
        const char *botao, *rotulo;
        int escolhido;
        const char *descricao;
        int ausente;   // not offered
    };
    for (const Caso &c : {Caso{janela.EditMotorista, "bbMotorista", "LabelMotorista", Motorista, "", MotoristaInativo},
                          Caso{janela.EditTransportadora, "bbTransportadora", "LabelTransportadora", TranspAtiva, "TRANSP", FornecedorRevenda},
                          Caso{janela.EditConferente, "bbConferente", "LabelConferente", Conferente, "CONF", Cliente}}) {
        SCOPED_TRACE(c.botao);
        QStringList listados;
        RespondedorDialogos::instancia().responderCom([&](QWidget *d) {
            auto *f = qobject_cast<TFormPesquisa *>(d);
            ASSERT_TRUE(f);
            for (int l = 0; l < f->DBGridB->model()->rowCount(); ++l) listados << f->DBGridB->model()->index(l, 0).data().toString();
            EscolherNaLista(QString::number(c.escolhido), 0)(d);
        });
        janela.findChild<QToolButton *>(QString::fromLatin1(c.botao))->click();
        EXPECT_EQ(c.codigo->text(), QString::number(c.escolhido));
        EXPECT_EQ(janela.findChild<QLabel *>(QString::fromLatin1(c.rotulo))->text(), QString::fromLatin1(c.descricao));
        EXPECT_FALSE(listados.contains(QString::number(c.ausente)));
    }
    // the candidates: "Qtde Clientes:" counts their customers, a whole number; a node chosen
    // shows its totals
    Pedido(1);
    janela.tbNovoClick();
    EXPECT_EQ(janela.LabelQtdeClientes->text(), QStringLiteral("1"));
    EXPECT_FALSE(janela.LabelNo->isVisibleTo(&janela));
    janela.TreeView1->setCurrentItem(janela.TreeView1->topLevelItem(0));
    EXPECT_TRUE(janela.LabelNo->isVisibleTo(&janela));
    EXPECT_TRUE(janela.LabelNo->text().startsWith(QStringLiteral("Pedidos: 00001"))) << janela.LabelNo->text().toStdString();
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    janela.Desistir();
    const int car = InserirCarregamento(Empresa1);
    janela.AbrirCarregamento(car);
    EXPECT_EQ(janela.LabelSta->text(), QStringLiteral("MT"));
    EXPECT_FALSE(janela.LabelNumero->text().isEmpty());
    EXPECT_TRUE(janela.EditCapacidade->isEnabled());
}

// A click on a node's check box marks as the double click and the space bar do: the same
// orders, the parents ticked, the same totals, and "&Gravar" saves them; a second click takes
// the order off again; outside insert and edit a click leaves the box as the tree holds it.
TEST_F(FormCarTest, CliqueNaCaixaMarcaComoODuploClique)
{
    Pedido(1);
    enum class Gesto { Clique, DuploClique, Espaco };
    QString totaisEsperados;
    for (Gesto gesto : {Gesto::DuploClique, Gesto::Espaco, Gesto::Clique}) {
        SCOPED_TRACE(int(gesto));
        TFormCar janela;
        AbrirComTodosOsDireitos(janela);
        janela.tbNovoClick();
        ASSERT_GT(janela.TreeView1->topLevelItemCount(), 0);
        ::Usuario u(&janela);
        QTreeWidgetItem *no = janela.TreeView1->topLevelItem(0);
        while (no->childCount() > 0) no = no->child(0);   // the order's node
        const QModelIndex indice = janela.TreeView1->indexFromItem(no);
        const QString semMarca = janela.LabelTotais->text();
        switch (gesto) {
        case Gesto::Clique: ASSERT_TRUE(u.clicarMarca(janela.TreeView1, indice)); break;
        case Gesto::DuploClique: ASSERT_TRUE(u.duploClique(janela.TreeView1, indice)); break;
        case Gesto::Espaco:
            ASSERT_TRUE(u.clicarMarca(janela.TreeView1, indice));   // marks ...
            ASSERT_TRUE(u.clicarMarca(janela.TreeView1, indice));   // ... and unmarks
            EXPECT_TRUE(janela.Arvore().pedidosMarcados().isEmpty());
            ASSERT_TRUE(u.clicarCelula(janela.TreeView1, indice));   // the row chosen
            EXPECT_EQ(janela.TreeView1->currentItem(), no);
            EXPECT_TRUE(janela.Arvore().pedidosMarcados().isEmpty());
            u.tecla(Qt::Key_Space);
            break;
        }
        EXPECT_EQ(janela.Arvore().pedidosMarcados(), QList<int>{1});
        for (QTreeWidgetItem *i = no; i; i = i->parent()) EXPECT_EQ(i->checkState(0), Qt::Checked) << i->text(0).toStdString();
        if (totaisEsperados.isEmpty()) totaisEsperados = janela.LabelTotais->text();
        EXPECT_EQ(janela.LabelTotais->text(), totaisEsperados);
        EXPECT_NE(janela.LabelTotais->text(), semMarca);

        if (gesto == Gesto::Clique) {
            janela.EditVeiculo->setText(QString::number(Veiculo));
            janela.EditMotorista->setText(QString::number(Motorista));
            ASSERT_TRUE(u.clicar(QStringLiteral("Gravar"))) << ::Usuario::dialogos().toStdString();
            ASSERT_GT(janela.Carregamento(), 0) << ::Usuario::dialogos().toStdString();
            EXPECT_EQ(CarregamentoPedido(1), janela.Carregamento());
            // browsing the saved loading: a click does not take the order off
            QTreeWidgetItem *salvo = janela.TreeView1->topLevelItem(0);
            while (salvo->childCount() > 0) salvo = salvo->child(0);
            ASSERT_TRUE(u.clicarMarca(janela.TreeView1, janela.TreeView1->indexFromItem(salvo)));
            EXPECT_EQ(salvo->checkState(0), Qt::Checked);
            EXPECT_EQ(janela.Arvore().pedidosMarcados(), QList<int>{1});
        } else {
            ASSERT_TRUE(u.clicarMarca(janela.TreeView1, indice));
            EXPECT_TRUE(janela.Arvore().pedidosMarcados().isEmpty());
            EXPECT_EQ(no->checkState(0), Qt::Unchecked);
            EXPECT_EQ(janela.TreeView1->topLevelItem(0)->checkState(0), Qt::Unchecked);
        }
        janela.hide();
    }
}

} // namespace

// "&Impr.Mapa" prints through the print manager and marks the loading mapped only once the
// manager reports a printed map; a map printed meanwhile by another session leaves one history
// row.
namespace {

class FormCarMapaTest : public MontagemJanelaTeste {};

TEST_F(FormCarMapaTest, ImprMapaMarcaSoDepoisDeImpresso)
{
    auto &r = RespondedorDialogos::instancia();
    Pedido(1);
    TFormCar janela;
    AbrirComTodosOsDireitos(janela);
    janela.tbNovoClick();
    ASSERT_GT(janela.TreeView1->topLevelItemCount(), 0);
    janela.TreeView1->setCurrentItem(janela.TreeView1->topLevelItem(0));
    QTest::keyClick(janela.TreeView1, Qt::Key_Space);
    janela.EditVeiculo->setText(QString::number(Veiculo));
    janela.EditMotorista->setText(QString::number(Motorista));
    janela.tbGravarClick();
    const int car = janela.Carregamento();
    ASSERT_GT(car, 0);
    auto mapeado = [car] { return Contar(QStringLiteral("select count(*) from cars where carscarcod = :0 and carscarsta = 'MP'"), car); };

    QStringList pedidos;
    bool imprime = false;
    DefinirAberturaGerenciadorImpressao(AberturaGerenciadorImpressao([&](const QString &chave, const QString &parametros) {
        pedidos << chave + u'|' + parametros;
        return imprime;
    }));
    janela.tbImprimirClick();
    EXPECT_EQ(pedidos, QStringList{QStringLiteral("MAPA_SEP_CAR|P_CARCOD=%1&P_EMP=%2").arg(car).arg(EmpresaAtual)});
    EXPECT_EQ(mapeado(), 0) << "nothing printed, nothing marked";
    EXPECT_EQ(StatusPedido(1), QStringLiteral("MT"));

    imprime = true;
    auto outra = BancoTeste::novaConexao(QStringLiteral("outra_estacao_mapa"));
    DefinirAberturaGerenciadorImpressao(AberturaGerenciadorImpressao([&](const QString &, const QString &) {
        TConsulta(QStringLiteral("begin"), outra.get()).executar();
        MarcarCarregamentoMapeado({car}, {}, outra.get());
        TConsulta(QStringLiteral("commit"), outra.get()).executar();
        return true;
    }));
    janela.tbImprimirClick();
    EXPECT_EQ(mapeado(), 1);
    EXPECT_EQ(StatusPedido(1), QStringLiteral("MP"));
    DefinirAberturaGerenciadorImpressao({});
    EXPECT_EQ(r.naoEsperados(), 0);
}

} // namespace
