// Separation by order: the two lists, mapping through the print manager, the cut question,
// the company setting, and the races with another workstation while the list is on screen.
#include "framework/db/BancoDados.h"
#include "framework/forms/AberturaJanelas.h"
#include "logistics/maps/FormMapPed.h"
#include "logistics/maps/MapaTeste.h"
#include "logistics/maps/SeparacaoPorPedido.h"
#include "support/RespondedorDialogos.h"

#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

namespace {

// Fixture for separation by order: SetUp creates four approved orders, two plain, one due tomorrow
// and one with a cut, and replaces the opening of the print manager with a function that records
// key and parameters in impressos. The tests then drive the window or call the list and return
// functions directly, and judge the result by the order status in the database, the dialog text
// and impressos. Answers are queued before the click that asks for them, in the order the dialogs
// appear.
class SeparacaoPorPedidoTest : public MapaTeste {
protected:
    static constexpr int PedidoA = 35301, PedidoB = 35302, Amanha = 35303, ComCorte = 35304;

    void SetUp() override
    {
        MapaTeste::SetUp();
        RespondedorDialogos::instancia().limpar();
        // the window's write actions follow the login's rights: the built-in login holds them all
        UsuarioLogado = QStringLiteral("zorvane");
        // The payment plan must be there before Aprovado points the orders at it; "on conflict do
        // nothing" accepts one that already exists. With confmappv other than 'S', as the window
        // test shows with 'N', the lists would be empty.
        ExecutarVarios(QStringLiteral("insert into plpg (plpgcod, plpgdes) values (35801, 'A VISTA') on conflict do nothing;"
                                      "update conf set confmappv = 'S' where confempparcod = 35001"));
        Aprovado(PedidoA, 0);
        Aprovado(PedidoB, 0);
        Aprovado(Amanha, 1);
        Aprovado(ComCorte, 0);
        // Leaves pviqtdeate one below pviqtde on the items, and that difference is what the window
        // reports as a cut.
        ExecutarComando(QStringLiteral("update pvi set pviqtdeate = pviqtde - 1 where pvipvcod = :0"), ComCorte);
        DefinirAberturaGerenciadorImpressao([this](const QString &chave, const QString &parametros) { impressos << chave + u'|' + parametros; });
    }
    void TearDown() override
    {
        // The recorder captured this, so it must not outlive the fixture.
        DefinirAberturaGerenciadorImpressao({});
        EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0) << RespondedorDialogos::instancia().textos().join(u'|').toStdString();
        // The login is global; cleared so that the next test does not inherit its rights.
        UsuarioLogado.clear();
        MapaTeste::TearDown();
    }
    // An approved order outside any loading, due diasProgramados days from today.
    void Aprovado(int pvcod, int diasProgramados)
    {
        // Created with loading 0; the update that follows sets pvcarcod to null, so the order
        // belongs to no loading.
        Pedido(pvcod, QStringLiteral("AA"), QString(), {{351, 351, 2, 10}}, 0);
        // Adding an integer to a date moves it by that many days, and the cast gives the bound
        // parameter its type. With 0 the order is due today, with 1 tomorrow.
        ExecutarComando(QStringLiteral("update pv set pvcarcod = null, pvsit = 'APROVADO', pvbloq = 'N', pvrcaparcod = 35021, pvplpgcod = 35801,"
                                       " pvvltotalate = 20, pvdtprog = current_date + cast(:0 as integer) where pvcod = :1"),
                        QVariantList{diasProgramados, pvcod});
    }
    static QList<int> Codigos(const QList<TLinhaMapPed> &linhas)
    {
        QList<int> r;
        for (const TLinhaMapPed &l : linhas) r << l.pvcod;
        return r;
    }
    // Finds the row by the order code in column 2 and gives -1 when the order is not listed. Rows
    // are looked up again for each use, since a new selection may move them.
    static int Linha(QTableWidget *g, int pvcod)
    {
        for (int i = 0; i < g->rowCount(); ++i)
            if (g->item(i, 2)->text().toInt() == pvcod) return i;
        return -1;
    }
    QStringList impressos;
};

} // namespace

TEST_F(SeparacaoPorPedidoTest, ListasDeUmaSoInstrucaoComEmpresaEDatas)
{
    // the order due tomorrow is not offered yet; another company's never
    const QList<int> naoMapeados = Codigos(ListarPedidosMapPed(Empresa1, false));
    // Checked with contains and not by equality, so other orders in the test database do not
    // disturb the result.
    EXPECT_TRUE(naoMapeados.contains(PedidoA) && naoMapeados.contains(PedidoB) && naoMapeados.contains(ComCorte));
    EXPECT_FALSE(naoMapeados.contains(Amanha));
    EXPECT_TRUE(ListarPedidosMapPed(Empresa2, false).isEmpty());
    // mapped: any date, or entered between the two dates, both included
    ExecutarComando(QStringLiteral("update pv set pvsta = 'MP', pvcadhorario = timestamp '2026-11-30 23:00' where pvcod = :0"), PedidoA);
    ExecutarComando(QStringLiteral("update pv set pvsta = 'MP', pvcadhorario = timestamp '2026-12-02 08:00' where pvcod = :0"), PedidoB);
    // The order entered last comes first.
    EXPECT_EQ(Codigos(ListarPedidosMapPed(Empresa1, true)), (QList<int>{PedidoB, PedidoA}));
    // PedidoA was entered at 23:00 on the first day of the range and is included.
    EXPECT_EQ(Codigos(ListarPedidosMapPed(Empresa1, true, false, QDate(2026, 11, 30), QDate(2026, 12, 1))), QList<int>{PedidoA});
    // PedidoB was entered at 08:00 on the last day. It is found because that day counts in full; a
    // limit at its midnight would drop it.
    EXPECT_EQ(Codigos(ListarPedidosMapPed(Empresa1, true, false, QDate(2026, 12, 1), QDate(2026, 12, 2))), QList<int>{PedidoB});
    // The first line is PedidoB, by the order checked above.
    const TLinhaMapPed l = ListarPedidosMapPed(Empresa1, true).first();
    EXPECT_EQ(l.clides, QStringLiteral("BOM PRECO"));
    EXPECT_EQ(l.vendes, QStringLiteral("ZE"));
    EXPECT_EQ(l.locdes, QStringLiteral("CENTRO"));
    EXPECT_EQ(l.rotades, QStringLiteral("ROTA NORTE"));
    EXPECT_EQ(l.plpgdes, QStringLiteral("A VISTA"));
    // The list opens with 0 and the codes follow it, so the parameter checked here has three
    // numbers for two orders.
    EXPECT_EQ(ParametroMapaPedidos({123, 456}), QStringLiteral("P_PVCOD=0,123,456"));
}

TEST_F(SeparacaoPorPedidoTest, JanelaMapeiaImprimeECortePerguntaAntes)
{
    auto *w = new TFormMapPed;
    w->show();
    QTableWidget *g = w->DBGridMapPed;
    EXPECT_EQ(Linha(g, Amanha), -1);
    // ASSERT, because the row found here is used further down and -1 would point at no row.
    ASSERT_GE(Linha(g, PedidoA), 0);
    EXPECT_TRUE(w->tbImprimir->isEnabled());
    EXPECT_FALSE(w->tbDevolver->isEnabled());

    // nothing marked
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    // Two answers for one click: "Sim" to the confirmation, then "OK" to the message that nothing
    // is selected.
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    w->tbImprimirClick();
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QStringLiteral("Selecione o(s) Pedido(s).")));

    // an order with a cut: "Não" changes nothing and prints nothing
    w->AlternarMarca(g, Linha(g, ComCorte));
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    // The second question here is the cut question, raised after the confirmation and before
    // anything is written.
    RespondedorDialogos::instancia().responder(QStringLiteral("Não"));
    w->tbImprimirClick();
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().contains(
        QStringLiteral("Dos pedidos selecionados, os itens acima possuem corte, Deseja continuar?")));
    EXPECT_EQ(StatusPedido(ComCorte), QStringLiteral("AA"));
    EXPECT_TRUE(impressos.isEmpty());
    // AlternarMarca is a toggle, so this second call removes the mark. Left on, the order would
    // join the next print and raise the cut question again.
    w->AlternarMarca(g, Linha(g, ComCorte));

    // two orders mapped in one go, their map through the print manager
    w->AlternarMarca(g, Linha(g, PedidoA));
    w->AlternarMarca(g, Linha(g, PedidoB));
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    w->tbImprimirClick();
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QStringLiteral("Número de pedidos mapeados: 2")));
    EXPECT_EQ(StatusPedido(PedidoA), QStringLiteral("MP"));
    EXPECT_EQ(StatusPedido(PedidoB), QStringLiteral("MP"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pvs where pvspvcod in (35301, 35302)")), 0) << "no order history row";
    // The sequence of the two codes is not part of the rule, so either one is accepted.
    const QStringList esperado{QStringLiteral("MAPA_SEP_PED|P_PVCOD=0,%1,%2").arg(PedidoB).arg(PedidoA)};
    const QStringList esperadoOutraOrdem{QStringLiteral("MAPA_SEP_PED|P_PVCOD=0,%1,%2").arg(PedidoA).arg(PedidoB)};
    EXPECT_TRUE(impressos == esperado || impressos == esperadoOutraOrdem) << impressos.join(u';').toStdString();
    // Mapped orders leave this list without a click on select.
    EXPECT_EQ(Linha(g, PedidoA), -1) << "the list was selected again";

    // the mapped tab prints again without changing anything
    impressos.clear();
    // Tab 1 holds the mapped orders. The same print button acts on the tab in view, which is why
    // the message below says "impressos" and not "mapeados".
    w->PageControl1->setCurrentIndex(1);
    w->CheckQData->setChecked(true);
    w->tbSelecionarClick();
    EXPECT_TRUE(w->tbDevolver->isEnabled());
    w->AlternarMarcaTodos(w->DBGrid1);
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    w->tbImprimirClick();
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QStringLiteral("Número de pedidos impressos: 2")));
    // Two orders, one call to the print manager.
    EXPECT_EQ(impressos.size(), 1);
    EXPECT_EQ(StatusPedido(PedidoA), QStringLiteral("MP"));

    // a company that does not map by order: empty lists, nothing enabled
    Configurar(QStringLiteral("confmappv = 'N'"));
    // The setting changed while the window was open; selecting again is enough to apply it to both
    // lists and the buttons.
    w->tbSelecionarClick();
    EXPECT_EQ(w->DBGridMapPed->rowCount(), 0);
    EXPECT_EQ(w->DBGrid1->rowCount(), 0);
    EXPECT_FALSE(w->tbImprimir->isEnabled());
    EXPECT_FALSE(w->tbDevolver->isEnabled());
    w->close();
}

TEST_F(SeparacaoPorPedidoTest, OutraEstacaoMudaOPedidoEntreAListaEAAcao)
{
    // A second database connection plays the other workstation, so its changes reach the window
    // through the database alone.
    auto outra = BancoTeste::novaConexao(QStringLiteral("outra_estacao"));
    // The query is given the second connection explicitly; the ordinary helpers are called without
    // one.
    auto alterarNaOutra = [&outra](const QString &status, int pvcod) {
        TConsulta c(QStringLiteral("update pv set pvsta = :0 where pvcod = :1"), outra.get());
        c.definirParametros(QVariantList{status, pvcod});
        c.executar();
    };
    auto *w = new TFormMapPed;
    w->show();
    QTableWidget *g = w->DBGridMapPed;
    // Both orders are marked while still 'AA', so the window holds a choice that the database is
    // about to contradict.
    w->AlternarMarca(g, Linha(g, PedidoA));
    w->AlternarMarca(g, Linha(g, PedidoB));
    // invoiced meanwhile: it stays "FT", is named, and is left out of the map
    alterarNaOutra(QStringLiteral("FT"), PedidoA);
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    w->tbImprimirClick();
    const QString texto = RespondedorDialogos::instancia().ultimoTexto();
    // The count covers the orders really changed, one of the two marked.
    EXPECT_TRUE(texto.contains(QStringLiteral("Número de pedidos mapeados: 1"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QString::number(PedidoA)));
    EXPECT_EQ(StatusPedido(PedidoA), QStringLiteral("FT"));
    EXPECT_EQ(StatusPedido(PedidoB), QStringLiteral("MP"));
    // The map is built from the orders that were mapped, not from the marks on screen.
    EXPECT_EQ(impressos, QStringList{QStringLiteral("MAPA_SEP_PED|P_PVCOD=0,%1").arg(PedidoB)});

    // return: the orders still "MP" go back (to "AB" when the company blocks them) and leave
    // their loading; one excluded meanwhile is not revived
    ExecutarComando(QStringLiteral("update pv set pvsta = 'MP', pvcarcod = :0 where pvcod = :1"), QVariantList{carregamento, ComCorte});
    w->PageControl1->setCurrentIndex(1);
    w->CheckQData->setChecked(true);
    w->tbSelecionarClick();
    // PedidoB was mapped above and ComCorte by the update; PedidoA is 'FT' and no longer belongs
    // to this list.
    ASSERT_EQ(w->DBGrid1->rowCount(), 2);
    w->AlternarMarcaTodos(w->DBGrid1);
    // Comes after the selection and the marks, so the screen still shows the order as mapped when
    // the return is asked for.
    alterarNaOutra(QStringLiteral("EX"), PedidoB);
    Configurar(QStringLiteral("conf_usa_bloq_pv = 'S'"));
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    w->tbDevolverClick();
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().contains(QString::number(PedidoB)));
    EXPECT_EQ(StatusPedido(PedidoB), QStringLiteral("EX"));
    EXPECT_EQ(StatusPedido(ComCorte), QStringLiteral("AB"));
    // Null and 0 are both taken as no loading. A null ends the check at once; otherwise the second
    // query must give 0.
    EXPECT_TRUE(SelecionarValor(QStringLiteral("select pvcarcod from pv where pvcod = :0"), ComCorte).isNull() ||
                ValorInteiro(SelecionarValor(QStringLiteral("select coalesce(pvcarcod, 0) from pv where pvcod = :0"), ComCorte)) == 0);

    // without the company's block they return to "AA"
    Configurar(QStringLiteral("conf_usa_bloq_pv = 'N'"));
    // Put back to 'MP' so the same order can be returned a second time under the other setting.
    ExecutarComando(QStringLiteral("update pv set pvsta = 'MP' where pvcod = :0"), ComCorte);
    // Called without the window, so no dialog is answered. PedidoA is still 'FT' from the first
    // half and must come back among the refused.
    const TResultadoMapPed r = DevolverPedidosSeparacao(Empresa1, {ComCorte, PedidoA});
    EXPECT_EQ(r.alterados, QList<int>{ComCorte});
    EXPECT_EQ(r.recusados, QList<int>{PedidoA});
    EXPECT_EQ(StatusPedido(ComCorte), QStringLiteral("AA"));
    // A refused order keeps its status; being named in recusados is all that happens to it.
    EXPECT_EQ(StatusPedido(PedidoA), QStringLiteral("FT"));
    w->close();
}
