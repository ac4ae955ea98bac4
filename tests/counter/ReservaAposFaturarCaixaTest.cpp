// The cashier's invoice and the company's reserved stock recomputed after its commit: the
// invoiced order's reservation goes inside the invoice; the step after the commit may fail (its
// stock row held by another station past the lock timeout) and the invoice is still reported as
// made, with its number; the failure is logged and the next recompute repairs what it left.
#include "FaturamentoCaixaFixture.h"
#include "framework/db/Consulta.h"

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

using ReservaAposFaturarCaixaTest = FaturamentoCaixaFixture;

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

// The cashier's invoice, its transaction's one statement, takes the order's lines out of its
// products' reserved stock by what changed and was not yet counted: the order's lines alone,
// or with another order's lines on the product saved and not yet counted (other products'
// marks kept for the company's recompute). Either way the figure is the orders' right after
// the invoice, before any recompute of the company.
TEST_F(ReservaAposFaturarCaixaTest, NotaDoCaixaTiraDaReservaAsLinhasDoPedido)
{
    const struct {
        const char *caso;
        bool outraMudancaNoProduto;
        int reservadoDepois;
    } casos[] = {
        {"nenhuma outra mudanca", false, 0},
        {"outro pedido ainda nao contado no mesmo produto", true, 3},
    };
    for (const auto &c : casos) {
        // the company's figures right and nothing marked
        ExecutarComando(QStringLiteral("select f_corrige_res(7850)"));
        ExecutarComando(QStringLiteral("select f_tratar_reserva(7850)"));
        const int balcao = Pedido("MP", 7950, 2);
        // the order reserved, as the counter save's recompute after its commit leaves it
        ExecutarComando(QStringLiteral("select f_tratar_reserva(7850, :0)"), balcao);
        ASSERT_EQ(Reservado(7950), Decimal(2)) << c.caso;
        int outro = 0;
        if (c.outraMudancaNoProduto) outro = Pedido("AA", 7950, 3);
        // another product's change, marked and not yet recomputed
        ExecutarComando(QStringLiteral("insert into est_reserva_pendente (erpempparcod, erpprocod) values (7850, 7951)"));

        const QVariantList linha = SelecionarValor(QStringLiteral("select nfcod, numero, mensagem from f_faturar_pedido_caixa(:0, 7850, :1)"),
                                                   {0, balcao})
                                       .toList();
        ASSERT_GT(ValorInteiro(linha.value(0)), 0) << c.caso << ": " << ValorTexto(linha.value(2)).toStdString();
        EXPECT_EQ(Reservado(7950), Decimal(c.reservadoDepois)) << c.caso;
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from est_reserva_pendente where erpempparcod = 7850 and erpprocod = 7950")), 0) << c.caso;
        EXPECT_GT(Contar(QStringLiteral("select count(*) from est_reserva_pendente where erpempparcod = 7850 and erpprocod = 7951")), 0) << c.caso;
        ExecutarComando(QStringLiteral("select f_tratar_reserva(7850)"));
        EXPECT_EQ(Reservado(7950), Decimal(c.reservadoDepois)) << c.caso;
        if (outro > 0) ExecutarComando(QStringLiteral("update pv set pvsta = 'EX' where pvcod = :0"), outro);
    }
}

} // namespace
