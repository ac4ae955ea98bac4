// The purchase order query's statement on real orders: the launch period by whole days, the
// value conditions (one end of "Entre :" alone), status, product, and the companies the
// user may access only.
#include "purchasing/orders/ConsultaPedidoCompra.h"

#include "framework/core/Excecao.h"
#include "support/BancoTeste.h"
#include "ValoresPedidoCompra.h"

namespace {

// Sets up four orders, each there to fall on one side of a condition, and turns a filter into the
// list of codes it finds. Company 9500 is the one in the filter, 9501 is open to the employee
// through usuemp, and 9502 is neither, so its order 95003 must not appear in any result.
class ConsultaPedidoCompraTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        // Items are deleted before their orders, and the rows are written anew each time. The
        // people and companies are left in place, hence the "on conflict do nothing". Order 95001
        // is launched at 23:50 on 31 March and 95004 at midnight on 1 April, the two sides of the
        // period's end.
        for (const char *sql : {
                 "delete from pci where pcipccod between 95001 and 95004", "delete from pc where pccod between 95001 and 95004",
                 "delete from usuemp where usuempfunparcod = 9520",
                 "insert into par (parcod, pardes) values (9500, 'EMPRESA CONSULTA'), (9501, 'FILIAL ACESSIVEL'), (9502, 'FILIAL ALHEIA'), "
                 "(9510, 'FORNECEDOR CONSULTA'), (9520, 'COMPRADOR CONSULTA') on conflict do nothing",
                 "insert into emp (empparcod) values (9500), (9501), (9502) on conflict do nothing",
                 "insert into usuemp (usuempfunparcod, usuempempparcod) values (9520, 9501)",
                 "insert into pc (pccod, pcempparcod, pcsta, pcforparcod, pcvltotal, pccadhorario) values "
                 "(95001, 9500, 'AA', 9510, 100, timestamp '2026-03-31 23:50'), (95002, 9501, 'FT', 9510, 250, timestamp '2026-03-15 10:00'), "
                 "(95003, 9502, 'AA', 9510, 300, timestamp '2026-03-15 10:00'), (95004, 9500, 'EX', 9510, 50, timestamp '2026-04-01 00:00')",
                 "insert into pci (pcipccod, pcipcempparcod, pciprocod, pciqtde) values (95002, 9501, 95100, 1)"})
            ExecutarComando(QString::fromUtf8(sql));
    }
    // Runs the statement with its bound values and joins the codes in the order they arrive, so a
    // comparison checks the sorting along with the selection.
    static QString Codigos(const TFiltroConsultaPC &f)
    {
        const TFiltroSQL s = SqlConsultaPedidoCompra(f);
        auto q = AbrirConsulta(s.sql, QVariant(s.valores));
        QStringList r;
        for (; !q->eof(); q->proximo()) r << q->valor(QStringLiteral("pccod")).toString();
        return r.join(u' ');
    }
};

TEST_F(ConsultaPedidoCompraTest, Filtros)
{
    using F = TFiltroConsultaPC;
    // With no order chosen the codes come in descending order; by value it is 250, 100, 50. A
    // missing lower end of the range sets no limit, "inferior" leaves out the order of exactly 100
    // and "maior ou igual" takes it in.
    const struct {
        const char *caso;
        void (*mudar)(F &);
        const char *codigos;
    } casos[] = {
        {"marco inteiro", [](F &) {}, "95002 95001"},
        {"qualquer data", [](F &f) { f.qualquerData = true; }, "95004 95002 95001"},
        {"entre so ate 200", [](F &f) { f.qualquerData = true; f.tipoValor = F::Entre; f.valor2 = D("200"); }, "95004 95001"},
        {"entre 60 e 260", [](F &f) { f.qualquerData = true; f.tipoValor = F::Entre; f.valor1 = D("60"); f.valor2 = D("260"); }, "95002 95001"},
        {"inferior a 100", [](F &f) { f.qualquerData = true; f.tipoValor = F::Inferior; f.valor1 = D("100"); }, "95004"},
        {"maior ou igual a 100", [](F &f) { f.qualquerData = true; f.valor1 = D("100"); }, "95002 95001"},
        {"excluidos", [](F &f) { f.qualquerData = true; f.status = {QStringLiteral("EX")}; }, "95004"},
        {"produto", [](F &f) { f.qualquerData = true; f.produto = 95100; }, "95002"},
        {"pedido", [](F &f) { f.qualquerData = true; f.pedido = 95001; }, "95001"},
        {"por valor", [](F &f) { f.qualquerData = true; f.ordem = F::ValorTotal; }, "95002 95001 95004"},
    };
    for (const auto &c : casos) {
        F f;
        f.empresa = 9500;
        f.funcionario = 9520;
        f.de = QDate(2026, 3, 1);
        f.ate = QDate(2026, 3, 31);
        // The case's change comes last, so it can override the March period and the defaults. The
        // default statuses include EX, as 95004 appears once the dates are lifted.
        c.mudar(f);
        EXPECT_EQ(Codigos(f), QString::fromLatin1(c.codigos)) << c.caso;
    }
}

// An empty status list is refused while the statement is being built, before any query is opened,
// instead of being read as "all statuses" or giving an empty result.
TEST_F(ConsultaPedidoCompraTest, SemStatusNaoHaConsulta)
{
    TFiltroConsultaPC f;
    f.status.clear();
    try {
        SqlConsultaPedidoCompra(f);
        ADD_FAILURE() << "consultou";
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Selecione pelo menos um status."));
    }
}

} // namespace
