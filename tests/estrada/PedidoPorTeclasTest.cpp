// A new user's order typed by keys and clicks in the real order window, then assembled into a
// loading by a click on the order's check box, mapped and invoiced.
#include "estrada/EstradaTeste.h"

#include "framework/db/Consulta.h"
#include "framework/forms/AberturaJanelas.h"
#include "logistics/loadings/FormCar.h"
#include "sales/invoicing/FormFat.h"
#include "shell/DespachoRotinas.h"
#include "framework/search/FormPesquisa.h"
#include "sales/orders/FormPV.h"
#include "support/DesktopTeste.h"
#include "support/Usuario.h"

#include <QAbstractItemModel>
#include <QFile>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

class PedidoPorTeclasTest : public EstradaTeste {};

// The order's node in the assembly tree.
QTreeWidgetItem *NoDoPedido(QTreeWidget *arvore, int pedido)
{
    const QString codigo = QStringLiteral("%1").arg(pedido, 4, 10, QLatin1Char('0'));
    for (QTreeWidgetItemIterator it(arvore); *it; ++it)
        if ((*it)->text(0).startsWith(QStringLiteral("PEDIDO:")) && (*it)->text(0).contains(codigo)) return *it;
    return nullptr;
}

} // namespace

// In "Pedidos": "Novo", the header's codes typed and left with Tab, two products each typed in
// "Produto", Enter through the item panel and Enter in "%Desc.Apl" to insert it, a click on
// "Gravar" and its question answered; the order is saved approved. In "Montagem de
// Carregamento": "Novo" and the filter's "Selecionar", a click on the order's check box, the
// vehicle and the driver typed, "Gravar", and "&Impr.Mapa" through the print manager to the
// file. In "Faturar Carregamento": "&Novo" and the loading chosen in the list, the bank slip
// typed, "&Faturar" and its questions; the order is invoiced.
TEST_F(PedidoPorTeclasTest, DoisItensPorEnterAprovacaoCarregamentoPorCliqueEFaturamento)
{
    DesktopTeste desktop(QStringLiteral("file"));
    const int cliente = PrimeiroCliente(), rca = PrimeiroRepresentante();
    // the sale operation invoiced by loading that makes titles, a plan of several instalments
    const int operacao = OperacaoVendaComTitulos(), plano = PlanoParcelado(), cobranca = CobrancaBoletoDoCliente(cliente);
    ASSERT_TRUE(cliente > 0 && rca > 0 && operacao > 0 && plano > 0 && cobranca > 0);
    QList<int> produtos;
    {
        auto q = AbrirConsulta(QStringLiteral("select estprocod from est where estempparcod = 1 and estdispven = 'S' "
                                              "and (select count(*) from uve where uveprocod = estprocod and uvedispven = 'S') = 1 "
                                              "order by estprocod limit 2"));
        for (q->primeiro(); !q->eof(); q->proximo()) produtos << q->inteiro(QStringLiteral("estprocod"));
    }
    ASSERT_EQ(produtos.size(), 2);
    const QList<int> quantidades{2, 3};

    int pedido = 0;
    {
        SCOPED_TRACE("pedido digitado na janela de pedidos");
        TAberturaPorChave abertura(QStringLiteral("formpv"));   // made as the menu makes it
        TFormPV janela;
        janela.DefinirModo(QStringLiteral("TL"), false);
        janela.resize(1366, 740);
        // an order the demo left in typing is not taken up
        Usuario::responder(QStringLiteral("Não"));
        Usuario u(&janela);
        if (RespondedorDialogos::instancia().pendentes() > 0) RespondedorDialogos::instancia().limpar();
        ASSERT_TRUE(u.clicar(QStringLiteral("tbNovo")));
        pedido = Contar(QStringLiteral("select coalesce(max(pvcod), 0) from pv where pvcadusuparcod = :0 and pvempparcod = 1"), UsuarioDemo);
        ASSERT_GT(pedido, 0) << Usuario::dialogos().toStdString();
        const std::pair<const char *, int> cabecalho[] = {
            {"DBEditRcaCod", rca}, {"DBEditCliCod", cliente}, {"DBEditOpnfCod", operacao}, {"DBEditPPCod", plano}, {"DBEditTCCod", cobranca}};
        for (const auto &[campo, codigo] : cabecalho) {
            SCOPED_TRACE(campo);
            // the plan and the charge type the customer brings are kept
            const bool doCliente = QLatin1String(campo) == QLatin1String("DBEditPPCod") || QLatin1String(campo) == QLatin1String("DBEditTCCod");
            if (doCliente && !u.texto(QLatin1String(campo)).isEmpty()) continue;
            ASSERT_TRUE(u.preencher(QLatin1String(campo), QString::number(codigo)));
            u.tab();
            EXPECT_EQ(u.texto(QLatin1String(campo)), QString::number(codigo)) << Usuario::dialogos().toStdString();
        }
        ASSERT_TRUE(u.clicar(QStringLiteral("Itens do Pedido")));
        for (int i = 0; i < produtos.size(); ++i) {
            SCOPED_TRACE(produtos[i]);
            ASSERT_TRUE(u.focar(QStringLiteral("EditProCod")));
            u.digitar(QString::number(produtos[i]));
            u.enter();   // the product is looked up; the panel goes on to its next field
            ASSERT_FALSE(u.texto(QStringLiteral("EditProDes")).isEmpty()) << Usuario::dialogos().toStdString();
            // Enter through the panel down to the quantity, typed over the proposed one
            for (int passo = 0; passo < 8 && Usuario::nomeFoco() != QLatin1String("EditQtde"); ++passo) u.enter();
            ASSERT_EQ(Usuario::nomeFoco(), QStringLiteral("EditQtde"));
            u.apagar();
            u.digitar(QString::number(quantidades[i]));
            u.enter();
            ASSERT_EQ(Usuario::nomeFoco(), QStringLiteral("EditPercDescAplicado"));
            u.tecla(i == 0 ? Qt::Key_Return : Qt::Key_Enter);   // Return or the keypad's Enter inserts the item
            EXPECT_EQ(u.linhas(QStringLiteral("DBGrid2")), i + 1) << Usuario::dialogos().toStdString();
            EXPECT_EQ(Contar(QStringLiteral("select count(*) from pvi where pvipvcod = :0"), pedido), i + 1) << Usuario::dialogos().toStdString();
        }
        ASSERT_EQ(Contar(QStringLiteral("select count(*) from pvi where pvipvcod = :0"), pedido), 2);
        Usuario::responder(QStringLiteral("Sim"));   // "Tem certeza que deseja gravar este pedido?"
        ASSERT_TRUE(u.clicar(QStringLiteral("Gravar")));
        EXPECT_EQ(Texto(QStringLiteral("select pvsit from pv where pvcod = :0"), pedido), QStringLiteral("APROVADO")) << Usuario::dialogos().toStdString();
        EXPECT_EQ(Texto(QStringLiteral("select pvsta from pv where pvcod = :0"), pedido), QStringLiteral("AA"));
        EXPECT_TRUE(u.habilitado(QStringLiteral("tbSair")));
    }
    for (int i = 0; i < produtos.size(); ++i)
        EXPECT_EQ(Numero(QStringLiteral("select pviqtde from pvi where pvipvcod = :0 and pviprocod = :1"), {pedido, produtos[i]}),
                  Decimal(quantidades[i]));
    const Decimal totalItens = Numero(QStringLiteral("select sum(round(pviqtdeate * pvivlven, 2)) from pvi where pvipvcod = :0"), pedido);
    ASSERT_GT(totalItens, Decimal(0));

    int carregamento = 0;
    {
        SCOPED_TRACE("montagem do carregamento por clique");
        TAberturaPorChave abertura(QStringLiteral("formcar"));
        TFormCar janela;
        janela.resize(1366, 740);
        Usuario u(&janela);
        Usuario::responder(QStringLiteral("Selecionar"));   // the filter as it comes
        ASSERT_TRUE(u.clicar(QStringLiteral("Novo")));
        QTreeWidgetItem *no = NoDoPedido(janela.TreeView1, pedido);
        ASSERT_TRUE(no) << Usuario::dialogos().toStdString();
        ASSERT_TRUE(u.clicarMarca(janela.TreeView1, janela.TreeView1->indexFromItem(no)));
        EXPECT_EQ(no->checkState(0), Qt::Checked);
        EXPECT_TRUE(janela.Arvore().pedidosMarcados().contains(pedido));
        for (QTreeWidgetItem *pai = no->parent(); pai; pai = pai->parent()) EXPECT_EQ(pai->checkState(0), Qt::Checked);
        EXPECT_TRUE(u.texto(QStringLiteral("LabelTotais")).contains(totalItens.paraTextoBR(2))) << u.texto(QStringLiteral("LabelTotais")).toStdString();
        const int veiculo = Contar(QStringLiteral("select veicod from vei order by vei_capacidade desc, veicod limit 1"));
        const int motorista = Contar(QStringLiteral("select min(motparcod) from mot"));
        ASSERT_TRUE(u.preencher(QStringLiteral("EditVeiculo"), QString::number(veiculo)));
        u.tab();
        ASSERT_TRUE(u.preencher(QStringLiteral("EditMotorista"), QString::number(motorista)));
        u.tab();
        // the weight and volume questions against the vehicle's capacity, answered Yes
        Usuario::responder(QStringLiteral("Sim"));
        Usuario::responder(QStringLiteral("Sim"));
        ASSERT_TRUE(u.clicar(QStringLiteral("Gravar")));
        carregamento = janela.Carregamento();
        ASSERT_GT(carregamento, 0) << Usuario::dialogos().toStdString();
        RespondedorDialogos::instancia().limpar();   // a capacity answer may stay unused
        EXPECT_EQ(Contar(QStringLiteral("select coalesce(pvcarcod, 0) from pv where pvcod = :0"), pedido), carregamento);
        EXPECT_EQ(Texto(QStringLiteral("select pvsta from pv where pvcod = :0"), pedido), QStringLiteral("MT"));

        // "&Impr.Mapa": the print manager of the loading's map, its layout clicked, to the file
        QFile::remove(ArquivoMapa());
        ImprimirPeloGerenciador(QStringLiteral("zb_mapa_sep_car"));
        ASSERT_TRUE(u.clicar(QStringLiteral("tbImprimir")));
        EXPECT_TRUE(UltimoGerenciador.chave.startsWith(QStringLiteral("MAPA_SEP_CAR|P_CARCOD=%1&").arg(carregamento)))
            << UltimoGerenciador.chave.toStdString() << Usuario::dialogos().toStdString();
        const QString mapa = LerMapa();
        for (int produto : produtos) EXPECT_TRUE(mapa.contains(QStringLiteral(" %1 ").arg(produto))) << produto << '\n' << mapa.toStdString();
        EXPECT_FALSE(mapa.contains(QStringLiteral("01/01/1500"))) << mapa.toStdString();
        EXPECT_TRUE(mapa.contains(QStringLiteral("Qtde Itens:"))) << mapa.toStdString();
    }
    EXPECT_EQ(Texto(QStringLiteral("select pvsta from pv where pvcod = :0"), pedido), QStringLiteral("MP"));

    {
        SCOPED_TRACE("faturamento do carregamento na sua janela");
        ASSERT_TRUE(AbrirRotinaPorChave(QStringLiteral("formfat")));
        auto *fat = JanelaDaClasse<TFormFat>();
        ASSERT_NE(fat, nullptr) << Usuario::dialogos().toStdString();
        Usuario f(fat);
        // "&Novo": the loading's row of the list chosen with Return
        RespondedorDialogos::instancia().responderCom([carregamento](QWidget *d) {
            auto *p = qobject_cast<TFormPesquisa *>(d);
            ASSERT_TRUE(p) << d->metaObject()->className();
            const QAbstractItemModel *m = p->DBGridB->model();
            int linha = -1;
            for (int l = 0; l < m->rowCount(); ++l)
                if (m->index(l, 0).data().toInt() == carregamento) linha = l;
            ASSERT_GE(linha, 0);
            p->DBGridB->setFocus();
            p->DBGridB->setCurrentIndex(m->index(linha, 0));
            QTest::keyClick(p->DBGridB, Qt::Key_Return);
            if (p->isVisible()) p->reject();
        });
        ASSERT_TRUE(f.clicar(QStringLiteral("tbNovo")));
        ASSERT_EQ(fat->Estado(), 1) << Usuario::dialogos().toStdString();
        EXPECT_EQ(f.texto(QStringLiteral("EditCarCod")).toInt(), carregamento);
        ASSERT_TRUE(f.preencher(QStringLiteral("EditBol"), QString::number(BoletoDoFaturamento())));
        f.tab();
        // the confirmation, then where the invoice's NF-e is issued
        ResponderSimOuOK(4);
        ASSERT_TRUE(f.clicar(QStringLiteral("tbFaturar")));
        Usuario::processar();
        RespondedorDialogos::instancia().limpar();
        const int nota = Contar(QStringLiteral("select coalesce(max(nfcod), 0) from nf where nfpvcod = :0"), pedido);
        ASSERT_GT(nota, 0) << Usuario::dialogos().toStdString() << fat->MemoMensagem->toPlainText().toStdString();
        EXPECT_EQ(Numero(QStringLiteral("select nfvlpro from nf where nfcod = :0"), nota), totalItens);
        EXPECT_EQ(Texto(QStringLiteral("select pvsta from pv where pvcod = :0"), pedido), QStringLiteral("FT"));
        EXPECT_EQ(fat->Estado(), 0);
        fat->close();
    }
}
