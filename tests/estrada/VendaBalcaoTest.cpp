// A new clerk's counter sale with the demo's first rows, end to end.
#include "estrada/EstradaTeste.h"
#include "framework/session/DireitosMenu.h"

#include "framework/db/Consulta.h"
#include "framework/forms/AberturaJanelas.h"
#include "framework/output/ImpressaoTexto.h"
#include "logistics/maps/MapaSeparacao.h"
#include "counter/CaixaBalcao.h"
#include "counter/FormPVBalcao.h"
#include "support/DesktopTeste.h"
#include "support/RespondedorDialogos.h"

#include <QDate>
#include <QFile>
#include <QLineEdit>

namespace {

// Follows one order through the counter window, the separation map and the cash desk, checking the
// database after each stage. The order number, its total and the stock read at the start are
// shared by the three blocks, which must run in this order: the map and the cash desk need the
// order saved by the window, and the final stock is measured against the first reading. Requests
// to the print manager are caught in a list, and dialogs are answered from a queue.
class VendaBalcaoTest : public EstradaTeste {};

} // namespace

// A new clerk's counter sale with the demo's first rows: typed in the counter window, saved
// approved and handed to the cash desk, its separation map written to the file with the
// items, their weight and the date, and invoiced by the counter cashier; stock and
// reservation follow the item.
TEST_F(VendaBalcaoTest, VendaNoBalcaoDoPrimeiroClienteEProduto)
{
    // The rows are looked up instead of fixed, so the test does not depend on particular codes;
    // the check below stops it at once if one of them is not found.
    const int cliente = PrimeiroCliente(), rca = PrimeiroRepresentante(), produto = PrimeiroProduto();
    const int embalagem = PrimeiraEmbalagem(produto), operacao = PrimeiraOperacaoBalcao(), plano = PrimeiroPlano(),
              cobranca = PrimeiraCobranca();
    ASSERT_TRUE(cliente > 0 && rca > 0 && produto > 0 && embalagem > 0 && operacao > 0 && plano > 0 && cobranca > 0);
    // This is the number of stock units in one package. The sale is typed in packages, while stock
    // and reservation move in units.
    const Decimal multiplo = Numero(QStringLiteral("select uvemult from uve where uvecod = :0"), embalagem);
    const Decimal pesoEmbalagem = Numero(QStringLiteral("select coalesce(uvepesobruto, 0) from uve where uvecod = :0"), embalagem);
    // Later checks compare against this reading, so it has to be taken before the order exists.
    const EstoqueProduto antes = Estoque(produto);
    const Decimal quantidade(3);

    QStringList impressos;
    DefinirAberturaGerenciadorImpressao([&](const QString &chave, const QString &parametros) { impressos << chave + QLatin1Char('|') + parametros; });
    RespondedorDialogos &r = RespondedorDialogos::instancia();
    int pedido = 0;
    Decimal precoTabela;
    {
        SCOPED_TRACE("pedido na janela do balcão");
        // The opening key has to be in place before the window is constructed. As locals of the
        // block they go in reverse order, so the window is destroyed first and the key last.
        TAberturaPorChave abertura(QStringLiteral("formpvbalcao"));   // made as the menu makes it
        TFormPVBalcao janela;
        janela.tbNovoClick();
        janela.EditRca->setText(QString::number(rca));
        janela.EditCliente->setText(QString::number(cliente));
        janela.EditOperacao->setText(QString::number(operacao));
        janela.EditPlano->setText(QString::number(plano));
        janela.EditCobranca->setText(QString::number(cobranca));
        // Setting the text of a field from code does not count as finished editing in Qt, so the
        // loading steps are called explicitly, first the customer and then the price.
        ASSERT_TRUE(janela.CarregarCliente()) << r.textos().join(u'|').toStdString();
        janela.EditProCod->setText(QString::number(produto));
        janela.EditEmbalagem->setText(QString::number(embalagem));
        ASSERT_TRUE(janela.CarregarPrecoProduto()) << r.textos().join(u'|').toStdString();
        // The price is shown in Brazilian format. The thousands dots go first, and only then does
        // the comma become a dot: 1.234,56 turns into 1234,56 and then 1234.56. In the opposite
        // order the decimal point would be removed too.
        precoTabela = Decimal::deTexto(janela.EditVlProduto->text().remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.')));
        EXPECT_GT(precoTabela, Decimal(0));
        janela.EditQtde->setText(quantidade.paraTexto(0));
        ASSERT_TRUE(janela.IncluirItem()) << r.textos().join(u'|').toStdString();
        // Including the item has already written the order, so its number can be read before
        // saving. It is taken as the highest order registered by the demo user.
        pedido = Contar(QStringLiteral("select max(pvcod) from pv where pvcadusuparcod = :0 and pvempparcod = 1"), UsuarioDemo);
        ASSERT_GT(pedido, 0);
        // The confirmation is queued first because saving asks for it before returning.
        r.responder(QStringLiteral("Sim"));
        ASSERT_TRUE(janela.tbGravarClick()) << r.textos().join(u'|').toStdString();
    }
    EXPECT_EQ(Texto(QStringLiteral("select pvsta from pv where pvcod = :0"), pedido), QStringLiteral("MP"));
    EXPECT_EQ(Texto(QStringLiteral("select pvsit from pv where pvcod = :0"), pedido), QStringLiteral("APROVADO"));
    EXPECT_EQ(impressos.value(0), QStringLiteral("MAPA_SEP_PED|P_PVCOD=%1").arg(pedido));
    const Decimal venda = Numero(QStringLiteral("select pvivlven from pvi where pvipvcod = :0"), pedido);
    // The total is worked out from the price stored in the item and rounded once, after
    // multiplying: 3.333 times 3 is 9.999, which gives 10.00.
    const Decimal total = (venda * quantidade).arredondado(2);
    EXPECT_EQ(Numero(QStringLiteral("select pvvltotal from pv where pvcod = :0"), pedido), total);
    // the reservation holds the item while the order waits at the cash desk
    EXPECT_EQ(Estoque(produto).reservada, antes.reservada + quantidade * multiplo);

    {
        SCOPED_TRACE("mapa de separação no arquivo");
        DesktopTeste desktop(QStringLiteral("file"));
        // Any map left from an earlier run is removed, so the text read below can only come from
        // this print.
        QFile::remove(ArquivoMapa());
        EXPECT_EQ(ImprimirMapaSeparacaoLayout0(Empresa, 0, QStringLiteral("(%1)").arg(pedido), PortaArquivo, false), TResultadoMapaTexto::Impresso);
        const QString mapa = LerMapa();
        const QString descricao = Texto(QStringLiteral("select prodes from pro where procod = :0"), produto);
        // The number is padded with zeros to five digits, so order 42 is looked for as 00042.
        EXPECT_TRUE(mapa.contains(QStringLiteral("Pedido : %1").arg(pedido, 5, 10, QLatin1Char('0')))) << mapa.toStdString();
        EXPECT_TRUE(mapa.contains(descricao.left(20))) << mapa.toStdString();
        EXPECT_TRUE(mapa.contains(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")))) << mapa.toStdString();
        // The weight belongs to the package, so it is multiplied by the packages and not by the
        // units: 3 packages of 12.5 kg show as 37,50.
        EXPECT_TRUE(mapa.contains(QStringLiteral("Peso Bruto : %1 Kg").arg((pesoEmbalagem * quantidade).paraTextoBR(2))))
            << mapa.toStdString();
    }

    {
        SCOPED_TRACE("faturamento no caixa do balcão");
        const std::vector<TPedidoCaixa> fila = FilaCaixaBalcao(Empresa, false);
        // The queue may hold other orders, so this one is searched for by number. The iterator is
        // used again for the invoicing, which needs the queue to stay alive until then.
        const auto linha = std::find_if(fila.begin(), fila.end(), [&](const TPedidoCaixa &p) { return p.pedido == pedido; });
        ASSERT_NE(linha, fila.end());
        EXPECT_EQ(linha->total, total);
        const std::vector<TItemCaixa> itens = ItensPedidoCaixa(pedido, Empresa);
        ASSERT_EQ(itens.size(), 1u);
        EXPECT_EQ(itens.front().produto, produto);
        ResultadoFaturamentoCaixa nota;
        try {
            // A refusal arrives as an exception; catching it here makes the test fail with the
            // message of the refusal.
            nota = FaturarPedidoCaixa(*linha, itens, [] { return QStringLiteral("1"); });
        } catch (const Excecao &e) {
            FAIL() << e.what();
        }
        ASSERT_GT(nota.notaFiscal, 0);
        EXPECT_EQ(Texto(QStringLiteral("select pvsta from pv where pvcod = :0"), pedido), QStringLiteral("FT"));
        EXPECT_EQ(Numero(QStringLiteral("select nfvl from nf where nfcod = :0"), nota.notaFiscal), total);
        // The invoice keeps the quantity in packages, 3, although the stock below falls by 3 times
        // the units per package.
        EXPECT_EQ(Numero(QStringLiteral("select sum(nfiqtde) from nfi where nfinfcod = :0 and nfiprocod = :1"), {nota.notaFiscal, produto}), quantidade);
        // the stock leaves, the reservation returns to what it was
        const EstoqueProduto depois = Estoque(produto);
        EXPECT_EQ(depois.quantidade, antes.quantidade - quantidade * multiplo);
        EXPECT_EQ(depois.reservada, antes.reservada);
    }
    // The recorder refers to a list local to this test, so it is taken out before the list
    // disappears.
    DefinirAberturaGerenciadorImpressao({});
    EXPECT_EQ(r.naoEsperados(), 0) << r.textos().join(u'|').toStdString();
}
