// The cashier's invoice and the company's reserved stock recomputed after its commit: the
// invoiced order's reservation goes inside the invoice; the step after the commit may fail (its
// stock row held by another station past the lock timeout) and the invoice is still reported as
// made, with its number; the failure is logged and the next recompute repairs what it left.
#include "counter/CaixaBalcao.h"
#include "framework/db/Consulta.h"
#include "sales/orders/PedidoTeste.h"
#include "support/BancoTeste.h"

#include <QtGlobal>

namespace {

QStringList &AvisosCapturados()
{
    static QStringList avisos;
    return avisos;
}

void CapturarAviso(QtMsgType tipo, const QMessageLogContext &, const QString &texto)
{
    if (tipo == QtWarningMsg) AvisosCapturados() << texto;
}

// Company 7850 with the series of operation 7860 (kind "G", moves stock), customer 7851,
// rep 7852, cashier 7859, cash charge type 7861 and plan 7862; product 7950 sold at the counter
// and product 7951 reserved by another order of the company, both with stock.
class ReservaAposFaturarCaixaTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        PrepararEmpresaPedido(7850);
        PrepararClientePedido(7851, QStringLiteral("12345678000199"));
        ParceiroUsuarioLogado = 7859;
        ExecutarTodos({
            QStringLiteral("insert into par (parcod, pardes) values (7859, 'CAIXA RESERVA'), (7852, 'RCA RESERVA') on conflict do nothing"),
            QStringLiteral("insert into rca (rcaparcod) values (7852) on conflict do nothing"),
            QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfnat, opnfsta, opnfesp, opnfcpr, opnf_nao_mov_est, opnftopnfcod, opnfsit) "
                           "values (7860, 'VENDA BALCAO RESERVA', 'S', 'G', 'G', 'N', 'N', 'VE', 'A') on conflict do nothing"),
            QStringLiteral("insert into lay (laycod, laydes) values (7860, 'NFE RESERVA') on conflict do nothing"),
            QStringLiteral("insert into el (elempparcod, ellaycod, elseq, elserie) values (7850, 7860, 300, '1')"),
            QStringLiteral("insert into eol (eolempparcod, eolopnfcod, eollaycod) values (7850, 7860, 7860) on conflict do nothing"),
            QStringLiteral("insert into plpg (plpgcod, plpgdes, plpgcondicao, plpgnumparc, plpgdisp, plpgpzmedio) values (7862, 'A VISTA', '0', 1, 'S', 0) "
                           "on conflict do nothing"),
            QStringLiteral("insert into tc (tccod, tcdes, tctdoc, tccom, tctipo) values (7861, 'DINHEIRO', 'DH', 'S', 'DINHEIRO') on conflict do nothing"),
            QStringLiteral("insert into gt (gtcod, gtdes, gtaliqicms, gtcfopcod, gtcfopncontricms) values (7850, 'SEM ICMS', 0, 5102, 5102) "
                           "on conflict do nothing"),
            QStringLiteral("insert into pro (procod, prodes, proncm) values (7950, 'FEIJAO RESERVA', '10063021'), (7951, 'MILHO RESERVA', '10063021') "
                           "on conflict do nothing"),
            QStringLiteral("insert into uve (uvecod, uveprocod, uvedes, uvemult, uvetipo, uveun) values (79501, 7950, 'UNIDADE', 1, 'P', 'UN'), "
                           "(79511, 7951, 'UNIDADE', 1, 'P', 'UN') on conflict do nothing"),
            QStringLiteral("insert into est (estempparcod, estprocod, estqtde, estusacontrolelote, estgtcode, estgtcodi) values "
                           "(7850, 7950, 100, 'N', 7850, 7850), (7850, 7951, 100, 'N', 7850, 7850) on conflict do nothing"),
        });
    }

    // An order of the company in the status, of `qtde` units of the product at 10,00.
    static int Pedido(const char *status, int produto, int qtde)
    {
        const int p = ValorInteiro(SelecionarValor(QStringLiteral("select nextval('pv_pvcod_seq')")));
        ExecutarComando(QStringLiteral("insert into pv (pvcod, pvnumped, pvempparcod, pvcliparcod, pvrcaparcod, pvopnfcod, pvplpgcod, pvtccod, pvsta, "
                                       "pvsit, pvbloq, pvcanal, pvcadhorario) values (:0, :1, 7850, 7851, 7852, 7860, 7862, 7861, :2, 'APROVADO', 'N', "
                                       "'BL', localtimestamp)"),
                        {p, p, QString::fromLatin1(status)});
        ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviseq, pviqtde, pviqtdeate, pviqtdeatecar, "
                                       "pviuvemult, pvivltab, pvivlven, pvivltotal) values (:0, 7850, :1, :2, 1, :3, :3, :3, 1, 10, 10, :4)"),
                        {p, produto, produto * 10 + 1, qtde, qtde * 10});
        ExecutarComando(QStringLiteral("select f_pv_totais(:0)"), p);
        return p;
    }
    static Decimal Reservado(int produto)
    {
        return ValorDecimal(SelecionarValor(QStringLiteral("select estqtderes from est where estempparcod = 7850 and estprocod = :0"), produto));
    }
};

// A table of what the step after the invoice's commit meets: nothing in its way, or a whole
// pass asked for (a mark without product, which waits for every row it recomputes) with the
// other product's stock row held by another station past this station's lock timeout.
TEST_F(ReservaAposFaturarCaixaTest, NotaFeitaMesmoQuandoORecalculoDepoisFalha)
{
    const struct {
        const char *caso;
        bool outraEstacaoSegura;
    } casos[] = {
        {"recalculo sem espera", false},
        {"linha do outro produto presa", true},
    };
    for (const auto &c : casos) {
        // the company's reservation as the orders say, then the counter order and another
        // order reserving the other product (marked, not yet recomputed)
        ExecutarComando(QStringLiteral("select f_corrige_res(7850)"));
        const int balcao = Pedido("MP", 7950, 2);
        const int outro = Pedido("AA", 7951, 3);
        const Decimal reservadoOutroAntes = Reservado(7951);
        std::unique_ptr<TBancoDados> estacao;
        if (c.outraEstacaoSegura) {
            ExecutarComando(QStringLiteral("insert into est_reserva_pendente (erpempparcod, erpprocod) values (7850, null)"));
            estacao = BancoTeste::novaConexao(QStringLiteral("outra_estacao"));
            estacao->iniciarTransacao();
            TConsulta prende(QStringLiteral("select 1 from est where estempparcod = 7850 and estprocod = 7951 for update"), estacao.get());
            prende.abrir();
            ExecutarComando(QStringLiteral("set lock_timeout = '150ms'"));
        }
        AvisosCapturados().clear();
        const QtMessageHandler anterior = qInstallMessageHandler(CapturarAviso);
        TPedidoCaixa p;
        p.pedido = balcao;
        p.empresa = 7850;
        ResultadoFaturamentoCaixa r;
        QString erro;
        try {
            r = FaturarPedidoNoServidor(p);
        } catch (const Excecao &e) {
            erro = e.mensagem();
        }
        qInstallMessageHandler(anterior);
        ExecutarComando(QStringLiteral("reset lock_timeout"));

        EXPECT_TRUE(erro.isEmpty()) << c.caso << ": " << erro.toStdString();
        ASSERT_GT(r.notaFiscal, 0) << c.caso;
        EXPECT_EQ(r.numero, ValorInteiro(SelecionarValor(QStringLiteral("select nfnum from nf where nfcod = :0"), r.notaFiscal))) << c.caso;
        EXPECT_GT(r.numero, 300) << c.caso;
        EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pvsta from pv where pvcod = :0"), balcao)), QStringLiteral("FT")) << c.caso;
        // the invoiced order's reservation went inside the invoice
        EXPECT_EQ(Reservado(7950), Decimal(0)) << c.caso;
        if (c.outraEstacaoSegura) {
            // the step after the commit gave up on the held row: logged, and its mark kept
            EXPECT_EQ(Reservado(7951), reservadoOutroAntes) << c.caso;
            EXPECT_TRUE(AvisosCapturados().join(u'\n').contains(QStringLiteral("Reserva de estoque da empresa 7850"))) << c.caso;
            EXPECT_GT(Contar(QStringLiteral("select count(*) from est_reserva_pendente where erpempparcod = 7850 and erpprocod = 7951")), 0)
                << c.caso;
            estacao->cancelarTransacao();
            // the next recompute repairs it
            ExecutarComando(QStringLiteral("select f_tratar_reserva(7850)"));
        } else {
            EXPECT_TRUE(AvisosCapturados().isEmpty()) << c.caso << ": " << AvisosCapturados().join(u'\n').toStdString();
        }
        EXPECT_EQ(Reservado(7951), reservadoOutroAntes + Decimal(3)) << c.caso;
        // a second try of the cashier is refused: the order was invoiced once
        EXPECT_THROW(FaturarPedidoNoServidor(p), ErroCaixaBalcao) << c.caso;
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfpvcod = :0"), balcao), 1) << c.caso;
        ExecutarComando(QStringLiteral("update pv set pvsta = 'EX' where pvcod = :0"), outro);
    }
}

} // namespace
