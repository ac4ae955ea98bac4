// A new clerk's counter sale by keys and clicks, from the counter order to the settlement of
// its instalments in "Caixa Balcão".
#include "estrada/EstradaTeste.h"

#include "counter/FormCaixaBalcao.h"
#include "counter/FormPVBalcao.h"
#include "shell/DespachoRotinas.h"
#include "support/DesktopTeste.h"
#include "support/Usuario.h"

#include <QAbstractItemModel>
#include <QDate>
#include <QFile>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

namespace {

class BalcaoPorTeclasTest : public EstradaTeste {};

// The queue row of the order in the cashier's grid (-1 when it is not there).
int LinhaPedidoFila(QAbstractItemView *fila, int pedido)
{
    const QAbstractItemModel *m = fila->model();
    for (int l = 0; l < m->rowCount(); ++l)
        if (m->index(l, TFormCaixaBalcao::ColNumero).data().toString().trimmed().toInt() == pedido) return l;
    return -1;
}

} // namespace

// "Pedido Balcão" from its menu key: "Novo" brings the company's defaults and the demo's first
// customer; the first product typed in "Produto" with Return, the quantity typed with Return
// inserts the item; "Gravar" and its question hand the order to the cash desk and print its
// separation map to the file (date, item, weight, total). "Caixa Balcão" from its menu key: a
// double click on the order's row and its question invoice it; the settlement tab shows the
// new invoice's instalments, a double click marks them and "Gravar" settles them.
TEST_F(BalcaoPorTeclasTest, PedidoMapaFaturamentoEEfetivacaoDoPrimeiroCliente)
{
    DesktopTeste desktop(QStringLiteral("file"));
    const int cliente = PrimeiroCliente(), produto = PrimeiroProduto();
    ASSERT_EQ(cliente, 100);
    ASSERT_EQ(produto, 90001);
    const int embalagem = PrimeiraEmbalagem(produto);
    const Decimal pesoEmbalagem = Numero(QStringLiteral("select coalesce(uvepesobruto, 0) from uve where uvecod = :0"), embalagem);
    const Decimal quantidade(3);
    RespondedorDialogos &r = RespondedorDialogos::instancia();

    QFile::remove(ArquivoMapa());

    int pedido = 0;
    {
        SCOPED_TRACE("pedido balcão por teclas");
        ASSERT_TRUE(AbrirRotinaPorChave(QStringLiteral("formpvbalcao")));
        auto *janela = JanelaDaClasse<TFormPVBalcao>();
        ASSERT_NE(janela, nullptr) << Usuario::dialogos().toStdString();
        Usuario u(janela);
        ASSERT_TRUE(u.clicar(QStringLiteral("tbNovo")));
        Usuario::processar();
        EXPECT_EQ(u.texto(QStringLiteral("EditCliente")), QString::number(cliente)) << Usuario::dialogos().toStdString();
        pedido = Contar(QStringLiteral("select max(pvcod) from pv where pvcadusuparcod = :0 and pvempparcod = 1"), UsuarioDemo);
        ASSERT_GT(pedido, 0);
        u.tecla(Qt::Key_F6);   // "Itens do Pedido (F6)"
        Usuario::processar();
        ASSERT_TRUE(u.focar(QStringLiteral("EditProCod")));
        u.digitar(QString::number(produto));
        u.enter();
        Usuario::processar();
        EXPECT_NE(Usuario::nomeFoco(), QStringLiteral("EditProCod")) << "Return in \"Produto\" leaves it";
        ASSERT_TRUE(u.preencher(QStringLiteral("EditQtde"), quantidade.paraTexto(0)));
        u.enter();
        Usuario::processar();
        ASSERT_EQ(Contar(QStringLiteral("select count(*) from pvi where pvipvcod = :0"), pedido), 1) << Usuario::dialogos().toStdString();
        r.responder(QStringLiteral("Sim"));
        // the print manager opens on the map's key: its text layout clicked, printed to the file
        ImprimirPeloGerenciador(QStringLiteral("zb_mapa_sep_ped_lay01"));
        ASSERT_TRUE(u.clicar(QStringLiteral("tbGravar")));
        Usuario::processar();
        EXPECT_EQ(Texto(QStringLiteral("select pvsta from pv where pvcod = :0"), pedido), QStringLiteral("MP")) << Usuario::dialogos().toStdString();
        EXPECT_EQ(Texto(QStringLiteral("select pvopnfcod::text from pv where pvcod = :0"), pedido),
                  Texto(QStringLiteral("select conf_opnf_pvvarejo::text from conf where confempparcod = 1")));
    }
    const Decimal total = Numero(QStringLiteral("select pvvltotal from pv where pvcod = :0"), pedido);
    EXPECT_GT(total, Decimal(0));

    {
        SCOPED_TRACE("mapa de separação no arquivo");
        EXPECT_EQ(UltimoGerenciador.chave, QStringLiteral("MAPA_SEP_PED|P_PVCOD=%1").arg(pedido));
        EXPECT_TRUE(UltimoGerenciador.layouts.contains(QStringLiteral("zb_mapa_sep_ped_lay02"))) << UltimoGerenciador.layouts.join(u' ').toStdString();
        const QString mapa = LerMapa();
        const QString descricao = Texto(QStringLiteral("select prodes from pro where procod = :0"), produto);
        const struct {
            const char *oque;
            QString texto;
        } esperados[] = {
            {"pedido", QStringLiteral("Pedido : %1").arg(pedido, 5, 10, QLatin1Char('0'))},
            {"item", descricao.left(20)},
            {"data", QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"))},
            {"peso", QStringLiteral("Peso Bruto : %1 Kg").arg((pesoEmbalagem * quantidade).paraTextoBR(2))},
            {"total", total.paraTextoBR(2)},
            {"itens", QStringLiteral("Qtde Itens:")},
            {"pagamento", QStringLiteral("Pagamento:")},
        };
        for (const auto &e : esperados) EXPECT_TRUE(mapa.contains(e.texto)) << e.oque << ": " << e.texto.toStdString() << '\n' << mapa.toStdString();
        EXPECT_FALSE(mapa.contains(QStringLiteral("01/01/1500"))) << mapa.toStdString();
    }

    int nota = 0;
    {
        SCOPED_TRACE("faturamento e efetivação no caixa balcão");
        ASSERT_TRUE(AbrirRotinaPorChave(QStringLiteral("formcaixabalcao")));
        auto *caixa = JanelaDaClasse<TFormCaixaBalcao>();
        ASSERT_NE(caixa, nullptr) << Usuario::dialogos().toStdString();
        Usuario c(caixa);
        Usuario::processar();
        const int linha = LinhaPedidoFila(caixa->DBGridB, pedido);
        ASSERT_GE(linha, 0) << Usuario::dialogos().toStdString();
        // "Tem certeza que deseja FATURAR ...", then where the NF-e is issued (said once)
        ResponderSimOuOK(3);
        ASSERT_TRUE(c.duploCliqueCelula(QStringLiteral("DBGridB"), linha, TFormCaixaBalcao::ColNome));
        Usuario::processar();
        nota = Contar(QStringLiteral("select max(nfcod) from nf where nfpvcod = :0"), pedido);
        ASSERT_GT(nota, 0) << Usuario::dialogos().toStdString();
        EXPECT_EQ(Texto(QStringLiteral("select pvsta from pv where pvcod = :0"), pedido), QStringLiteral("FT"));
        // the sale made receivables: its instalments wait in the settlement tab
        const int parcelas = Contar(QStringLiteral("select count(*) from cprpg join cpr on cprcod = cprpgcprcod and cprempparcod = cprpgcprempparcod "
                                                   "where cprnfcod = :0"),
                                    nota);
        ASSERT_GT(parcelas, 0);
        EXPECT_EQ(caixa->PageControl->currentIndex(), 1) << Usuario::dialogos().toStdString();
        ASSERT_EQ(c.linhas(QStringLiteral("DBGridCPRPG")), parcelas);
        // the new invoice's instalments come marked; "Deseja efetivar estas parcelas?"
        ResponderSimOuOK(3);
        ASSERT_TRUE(c.clicar(QStringLiteral("tbGravar")));
        Usuario::processar();
        EXPECT_TRUE(r.ultimoTexto().trimmed().endsWith(QStringLiteral("Efetivação gravada com sucesso."))) << Usuario::dialogos().toStdString();
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from cprpg join cpr on cprcod = cprpgcprcod and cprempparcod = cprpgcprempparcod "
                                        "where cprnfcod = :0 and cprpgsta = 'E'"),
                         nota),
                  parcelas);
    }
    // no missing-program warning: one word of where the invoice's NF-e is issued
    const QStringList emissor = r.textos().filter(QStringLiteral("nfe40"));
    ASSERT_EQ(emissor.size(), 1) << Usuario::dialogos().toStdString();
    EXPECT_TRUE(emissor.front().contains(QStringLiteral("A NF-e das notas desta estação é emitida pelo programa"))) << emissor.front().toStdString();
}
