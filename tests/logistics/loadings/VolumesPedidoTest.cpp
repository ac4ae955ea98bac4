// Volumes and weights of an order (the computed weights shown and stored) and the transport list
// of orders (statuses bound, "Marcar/Desmarcar" never ticking "FT"), with their windows.
#include "logistics/MontagemTeste.h"

#include "logistics/loadings/FormManVolumePedido.h"
#include "logistics/loadings/FormTranspPedido.h"
#include "logistics/loadings/VolumesPedido.h"
#include "framework/db/BancoDados.h"
#include "framework/db/Consulta.h"
#include "support/JanelaTeste.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>

namespace {

class VolumesPedidoTest : public MontagemJanelaTeste {
protected:
    void SetUp() override
    {
        MontagemJanelaTeste::SetUp();
        ExecutarComando(QStringLiteral("insert into pro (procod, prodes) values (1, 'ARROZ'), (2, 'FEIJAO') on conflict do nothing"));
        // Gross and net weight per packaging. The update on conflict puts the known values back on
        // rows that already exist, since a test below sets every gross weight to 100.
        ExecutarComando(QStringLiteral("insert into uve (uveprocod, uvecod, uvepesobruto, uvepesoliq) values (1, 35901, 1.5, 1.2), (2, 35902, 2, 1.8)"
                                       " on conflict (uveprocod, uvecod) do update set uvepesobruto = excluded.uvepesobruto,"
                                       " uvepesoliq = excluded.uvepesoliq"));
    }
    // An approved order whose two items use the packagings above.
    static void PedidoComEmbalagens(int pvcod, int empresa = Empresa1, const QString &sta = QStringLiteral("AA"))
    {
        Pedido(pvcod, empresa, sta);
        // Gives each item the packaging inserted for its product: product 1 gets 35900 + 1 = 35901
        // and product 2 gets 35902. The order's items must exist by then, so Pedido comes first.
        ExecutarComando(QStringLiteral("update pvi set pviuvecod = 35900 + pviprocod where pvipvcod = :0"), pvcod);
    }
    // Runs the list's query without the window, for one company and user and on any date, so that
    // the tests vary nothing but the statuses. The codes keep the order of the rows, which the
    // comparisons below depend on.
    static QList<int> Pedidos(const QStringList &status)
    {
        TFiltroTransportePedido f;
        f.empresa = Empresa1;
        f.usuario = Usuario;
        f.qualquerData = true;
        f.status = status;
        QList<int> r;
        for (const TPedidoTransporte &p : ListarPedidosTransporte(f)) r << p.pvcod;
        return r;
    }
};

TEST_F(VolumesPedidoTest, PesosCalculadosSaoGravados)
{
    PedidoComEmbalagens(1);   // 2 x product 1 and 3 x product 2 served
    TVolumesPedido v;
    ASSERT_TRUE(LerVolumesPedido(1, Empresa1, v));
    // Quantity times packaging weight, summed: 2 x 1.5 + 3 x 2 = 9 gross and 2 x 1.2 + 3 x 1.8 =
    // 7.8 net.
    EXPECT_EQ(v.pesoBruto, Decimal::deTexto(u"9"));
    EXPECT_EQ(v.pesoLiquido, Decimal::deTexto(u"7.8"));
    EXPECT_FALSE(LerVolumesPedido(1, Empresa2, v));

    TFormManVolumePedido janela;
    AbrirComTodosOsDireitos(janela);
    ASSERT_TRUE(janela.AbrirPedido(1));
    EXPECT_EQ(janela.GradeItens->rowCount(), 2) << "each item once";
    EXPECT_EQ(janela.EditPesoBruto->text(), QStringLiteral("9,0000"));
    janela.tbAlterarClick();
    janela.EditVolumes->setText(QStringLiteral("4"));
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    janela.tbgravarClick();
    EXPECT_FALSE(janela.editando());
    // Only the volumes were typed, yet both computed weights are stored with them.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pvvol || '/' || pvpesobruto || '/' || pvpesoliq from pv where pvcod = 1"))),
              QStringLiteral("4/9.0000/7.8000"));
    // recorded weights win over the items' from now on
    ExecutarComando(QStringLiteral("update uve set uvepesobruto = 100"));
    // Computed again from the items, the gross weight would now be 2 x 100 + 3 x 100 = 500.
    ASSERT_TRUE(LerVolumesPedido(1, Empresa1, v));
    EXPECT_EQ(v.pesoBruto, Decimal::deTexto(u"9"));
    // an invoiced order is not offered
    ExecutarComando(QStringLiteral("update pv set pvsta = 'FT' where pvcod = 1"));
    EXPECT_FALSE(janela.AbrirPedido(1));
}

TEST_F(VolumesPedidoTest, TransporteDePedidos)
{
    PedidoComEmbalagens(1);
    PedidoComEmbalagens(2, Empresa1, QStringLiteral("FT"));
    PedidoComEmbalagens(3, Empresa3);   // a company the user does not work for
    const QStringList todos = StatusTransportePedido();
    EXPECT_TRUE(Pedidos({}).isEmpty()) << "no status ticked: no rows";
    // Order 1 is in "AA", which the entry at index 1 covers; order 2 is in "FT" and joins it only
    // when the whole list is passed.
    EXPECT_EQ(Pedidos({todos.at(1)}), QList<int>{1});
    EXPECT_EQ(Pedidos(todos), (QList<int>{1, 2}));
    EXPECT_TRUE(Pedidos({QStringLiteral("' or ''='")}).isEmpty());
    // "Marcar/Desmarcar" never touches "FT  - Faturado"
    EXPECT_EQ(MarcarDesmarcarStatus({false, false, false, false, false}, true), (QList<bool>{true, true, true, true, false}));
    EXPECT_EQ(MarcarDesmarcarStatus({true, true, true, true, true}, false), (QList<bool>{false, false, false, false, true}));

    TFormTranspPedido janela;
    AbrirComTodosOsDireitos(janela);
    EXPECT_EQ(janela.ListaStatus->item(4)->checkState(), Qt::Unchecked);
    EXPECT_EQ(janela.ListaStatus->item(0)->checkState(), Qt::Checked);
    janela.cbQualquerData->setChecked(true);
    janela.tbBuscarClick();
    // Order 2 is "FT", whose box starts unticked, and order 3 belongs to another company, so order
    // 1 alone is left, at row 0.
    ASSERT_EQ(janela.GradePedidos->rowCount(), 1);
    EXPECT_EQ(janela.GradePedidos->item(0, 13)->text(), QStringLiteral("9,00")) << "effective gross weight";
    janela.tbAlterarClick();
    ASSERT_TRUE(janela.editando());
    // Column 7 holds the carrier, 9 the freight and 10 the delivery date, each as the text a user
    // would type.
    janela.GradePedidos->item(0, 7)->setText(QString::number(Motorista));
    janela.GradePedidos->item(0, 9)->setText(QStringLiteral("12,50"));
    janela.GradePedidos->item(0, 10)->setText(QStringLiteral("20/12/26"));
    // giving up restores the list and writes nothing
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    janela.Desistir();
    EXPECT_FALSE(janela.editando());
    EXPECT_EQ(janela.GradePedidos->item(0, 9)->text(), QStringLiteral("0,00"));
    // This second edit leaves the carrier alone, so the 0 read back at the end also shows that the
    // carrier typed before giving up was dropped.
    janela.tbAlterarClick();
    janela.GradePedidos->item(0, 9)->setText(QStringLiteral("12,50"));
    janela.GradePedidos->item(0, 10)->setText(QStringLiteral("20/12/26"));
    auto &r = RespondedorDialogos::instancia();
    r.responder(QStringLiteral("Sim"));
    r.responder(QStringLiteral("OK"));
    janela.tbGravarClick();
    EXPECT_EQ(r.ultimoTexto().trimmed(), QStringLiteral("Alterações gravadas com sucesso"));
    // 12,50 is stored as 12.50 and the two-digit year 26 as 2026; coalesce turns an order without
    // a carrier into 0.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select coalesce(pvtranspparcod, 0) || '/' || pvvlfreteentrega || '/' || pvdtentrega"
                                                        " from pv where pvcod = 1"))),
              QStringLiteral("0/12.50/2026-12-20"));
}

// Two stations: A lists, B changes order 2's carrier, A changes order 1 only and saves; order
// 2 keeps B's carrier. Values that cannot be read, or a carrier that is not an active "TR"
// supplier, refuse the save naming the order and write nothing.
TEST_F(VolumesPedidoTest, TransporteGravaSoOQueMudouERecusaValoresInvalidos)
{
    CodigosLogistica();
    PedidoComEmbalagens(1);
    PedidoComEmbalagens(2);
    TFormTranspPedido janela;
    AbrirComTodosOsDireitos(janela);
    janela.cbQualquerData->setChecked(true);
    janela.tbBuscarClick();
    ASSERT_EQ(janela.GradePedidos->rowCount(), 2);
    {
        // The write falls between A's search and A's save, so A's grid still holds order 2 as it
        // was; saving all rows would put the old carrier and freight back. The query is declared
        // after the connection and so is destroyed before it.
        auto outra = BancoTeste::novaConexao(QStringLiteral("outra_estacao_transp"));
        TConsulta c(QStringLiteral("update pv set pvtranspparcod = :0, pvvlfreteentrega = 7 where pvcod = 2"), outra.get());
        c.definirParametros(QVariantList{TranspAtiva});
        c.executar();
    }
    // Joins the three transport fields into one text to compare. Each needs its coalesce, as a
    // single null would make the whole concatenation null.
    const auto transporte = [](int pvcod) {
        return ValorTexto(SelecionarValor(QStringLiteral("select coalesce(pvtranspparcod, 0) || '/' || coalesce(pvvlfreteentrega, 0) || '/'"
                                                         " || coalesce(pvdtentrega::text, '') from pv where pvcod = :0"),
                                          pvcod));
    };
    // Taken after B's write, so antes2 already holds B's carrier and the freight of 7.
    const QString antes1 = transporte(1), antes2 = transporte(2);
    auto &r = RespondedorDialogos::instancia();
    struct Caso {
        const char *transp, *frete, *entrega, *mensagem;
    };
    // Editing begins once: a refused save leaves the window in edit mode, so the next case goes on
    // by overwriting the same three cells.
    janela.tbAlterarClick();
    // Each case has one value to refuse, the others being blank or readable, so the message can be
    // traced to that column. 31/02/25 has the form of a date but no such day exists; 35063 and
    // 35062 are readable numbers that fail as carrier codes.
    for (const Caso &c : {Caso{"", "1,2x", "", "Valor de frete inválido no pedido 1: 1,2x"},
                          Caso{"", "5,00", "31/02/25", "Data de entrega inválida no pedido 1: 31/02/25"},
                          Caso{"abc", "5,00", "", "Transportadora inválida no pedido 1: abc"},
                          Caso{"35063", "5,00", "", "Código \"Transportadora\" inexistente!"},
                          Caso{"35062", "5,00", "", "Código \"Transportadora\" inexistente!"}}) {
        SCOPED_TRACE(c.mensagem);
        janela.GradePedidos->item(0, 7)->setText(QString::fromLatin1(c.transp));
        janela.GradePedidos->item(0, 9)->setText(QString::fromLatin1(c.frete));
        janela.GradePedidos->item(0, 10)->setText(QString::fromLatin1(c.entrega));
        r.responder(QStringLiteral("Sim"));
        r.responder(QStringLiteral("OK"));
        janela.tbGravarClick();
        EXPECT_EQ(r.ultimoTexto().trimmed(), QString::fromUtf8(c.mensagem));
        EXPECT_TRUE(janela.editando());
        EXPECT_EQ(transporte(1), antes1);
        EXPECT_EQ(transporte(2), antes2);
    }
    // order 1 gets the active carrier and a freight; order 2 keeps what B wrote
    janela.GradePedidos->item(0, 7)->setText(QString::number(TranspAtiva));
    janela.GradePedidos->item(0, 9)->setText(QStringLiteral("1.234,50"));
    janela.GradePedidos->item(0, 10)->setText(QString());
    r.responder(QStringLiteral("Sim"));
    r.responder(QStringLiteral("OK"));
    janela.tbGravarClick();
    EXPECT_EQ(r.ultimoTexto().trimmed(), QStringLiteral("Alterações gravadas com sucesso"));
    // The dot groups thousands and the comma marks decimals, so 1.234,50 becomes 1234.5; comparing
    // the prefix leaves out trailing zeros and the date.
    EXPECT_TRUE(transporte(1).startsWith(QStringLiteral("%1/1234.5").arg(TranspAtiva))) << transporte(1).toStdString();
    EXPECT_EQ(transporte(2), antes2);
    EXPECT_TRUE(antes2.startsWith(QStringLiteral("%1/7").arg(TranspAtiva))) << antes2.toStdString();
}

} // namespace
