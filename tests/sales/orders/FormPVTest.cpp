// The order window offscreen: the order left in typing, "&Novo" and the customer choice.
#include "sales/orders/FormAutorizDescEspecial.h"
#include "sales/orders/FormDescPV.h"
#include "sales/orders/FormExt.h"
#include "sales/orders/FormPV.h"
#include "sales/orders/ServicoAutorizacaoDesconto.h"
#include "PedidoTeste.h"
#include "support/JanelaTeste.h"

#include <QLineEdit>
#include <QTableWidget>

namespace {

class FormPVTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        RespondedorDialogos::instancia().limpar();
    }
    void TearDown() override
    {
        EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
        EXPECT_EQ(RespondedorDialogos::instancia().pendentes(), 0);
    }
};

TEST_F(FormPVTest, PedidoEmDigitacaoNaoViraEXENovoGrava)
{
    PrepararEmpresaPedido(5690);
    PrepararClientePedido(5691);
    ParceiroUsuarioLogado = 5699;
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (5699, 'VENDEDOR') on conflict do nothing"));
    const int deixado = ValorInteiro(SelecionarValor(QStringLiteral("select nextval('pv_pvcod_seq')")));
    ExecutarComando(QStringLiteral("insert into pv (pvcod, pvempparcod, pvsta, pvsit, pvcanal, pvcadusuparcod, pvcliparcod) "
                                   "values (:0, 5690, 'AA', 'DIGITANDO', 'TL', 5699, 5691)"),
                    deixado);
    RespondedorDialogos::instancia().responder(QStringLiteral("Não"));
    TFormPV janela;
    janela.DefinirModo(QStringLiteral("TL"), false);
    janela.show();
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().contains(QStringLiteral("esta em digitação, deseja recuperar?")));
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pvsta from pv where pvcod = :0"), deixado)), QStringLiteral("EX"));
    EXPECT_EQ(janela.PedidoAtual(), 0);

    janela.tbNovo->click();
    ASSERT_GT(janela.PedidoAtual(), deixado);
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pvsit || pvsta || pvcanal from pv where pvcod = :0"), janela.PedidoAtual())),
              QStringLiteral("DIGITANDOAATL"));
    EXPECT_EQ(ValorInteiro(SelecionarValor(QStringLiteral("select pvusuparcodalterando from pv where pvcod = :0"), janela.PedidoAtual())), 5699);
    janela.close();
}

TEST_F(FormPVTest, EscolhaDoCliente)
{
    PrepararEmpresaPedido(5692);
    for (int c : {5693, 5694, 5695}) PrepararClientePedido(c);
    ParceiroUsuarioLogado = 5698;
    ExecutarTodos({QStringLiteral("update conf set confdiasatraso = 3 where confempparcod = 5692"),
                   QStringLiteral("update cli set clibloq = 'S', clibloqobs = 'X' where cliparcod = 5693"),
                   QStringLiteral("update cli set clibloqauto = 'S' where cliparcod = 5694"),
                   QStringLiteral("insert into doc (docempparcod, doctipo, docsta, docv, docdvenc, docdevparcod) values (5692, 'CRO', 'LA', 50, current_date - 5, 5694)")});
    TFormPV janela;
    janela.DefinirModo(QStringLiteral("TL"), false);
    janela.tbNovoClick();
    const struct {
        int cliente;
        const char *mensagem;
        bool analise;
    } casos[] = {
        {5693, "Cliente Bloqueado.\r\nX", false},
        {5694, "Recepção de Pedido bloqueada automaticamente devido parcela em atraso. Verifique a movimentação do cliente.", true},
        {5695, "Esse cliente não possui Cobrança configurada", false},
    };
    for (const auto &c : casos) {
        RespondedorDialogos::instancia().limpar();
        RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
        int linhasAnalise = -1;
        if (c.analise)
            RespondedorDialogos::instancia().responderCom([&](QWidget *d) {
                auto *ext = qobject_cast<TFormExt *>(d);
                if (ext) linhasAnalise = ext->Grade->rowCount();
                static_cast<QDialog *>(d)->accept();
            });
        EXPECT_FALSE(janela.EscolherCliente(c.cliente)) << c.cliente;
        // the dialog shows the lines without the carriage return
        const auto semQuebras = [](QString t) { return t.remove(QLatin1Char('\r')).remove(QLatin1Char('\n')); };
        EXPECT_TRUE(semQuebras(RespondedorDialogos::instancia().textos().value(0)).contains(semQuebras(QString::fromUtf8(c.mensagem))))
            << c.cliente << RespondedorDialogos::instancia().textos().value(0).toStdString();
        if (c.analise) EXPECT_EQ(linhasAnalise, 1);
        EXPECT_TRUE(janela.DBEditCli->text().isEmpty()) << c.cliente;
        EXPECT_EQ(ValorInteiro(SelecionarValor(QStringLiteral("select coalesce(pvcliparcod, 0) from pv where pvcod = :0"), janela.PedidoAtual())), 0);
    }
    // the same overdue customer on a quotation passes the overdue check (and stops at the charge type)
    ExecutarComando(QStringLiteral("update pv set pvsta = 'AP' where pvcod = :0"), janela.PedidoAtual());
    RespondedorDialogos::instancia().limpar();
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    EXPECT_FALSE(janela.EscolherCliente(5694));
    EXPECT_EQ(RespondedorDialogos::instancia().textos().size(), 1);
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().contains(QStringLiteral("Esse cliente não possui Cobrança configurada")));
}

TEST_F(FormPVTest, SupervisorERegrasDeDesconto)
{
    PrepararEmpresaPedido(5696);
    ParceiroUsuarioLogado = 5697;
    const int pedido = ValorInteiro(SelecionarValor(QStringLiteral("select nextval('pv_pvcod_seq')")));
    ExecutarComando(QStringLiteral("insert into pv (pvcod, pvempparcod, pvsta, pvsit, pvcanal) values (:0, 5696, 'MT', 'APROVADO', 'TL')"), pedido);
    const int req = TServicoAutorizacaoDesconto().SolicitarAutorizacaoPedido(pedido, Decimal(1), Decimal(4), Decimal(), Decimal());
    TFormAutorizDescEspecial sup;
    bool achou = false;
    for (int i = 0; i < sup.GradePedidos->rowCount(); ++i)
        if (sup.GradePedidos->item(i, 0)->text().toInt() == req) achou = true;
    EXPECT_TRUE(achou);
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    EXPECT_FALSE(sup.NegarRequisicoes({req}, QString()));
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().contains(QStringLiteral("Informe uma observação do parecer")));
    EXPECT_TRUE(sup.NegarRequisicoes({req}, QStringLiteral("alto")));
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pvbloq || pvbloqobs || pvsta from pv where pvcod = :0"), pedido)), QStringLiteral("S - altoMT"));

    TFormDescPV regras;
    regras.tbNovoClick();
    regras.DBEditPerc->setText(QStringLiteral("0"));
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    EXPECT_FALSE(regras.tbGravarClick());
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().contains(QStringLiteral("O Percentual de Desconto deve ser maior que Zero.")));
    regras.DBEditPerc->setText(QStringLiteral("2,5"));
    ASSERT_TRUE(regras.tbGravarClick());
    const int codigo = regras.LabelCodigo->text().toInt();
    ExecutarComando(QStringLiteral("update descontopv set descpvsta = 'U' where descpvcod = :0"), codigo);
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    EXPECT_FALSE(regras.tbAlterarClick(codigo));
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().contains(QStringLiteral("Alteração Rejeitada. Este Desconto já foi utilizado em pedido de venda!")));
}

} // namespace
