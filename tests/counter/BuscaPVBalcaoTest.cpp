// The counter order search: the current company's counter orders of the period, the status and
// operation boxes, the seller held to his own orders, typing in a column and loading an order.
#include "BalcaoBuscaTeste.h"

#include "framework/crud/BarraStatus.h"
#include "counter/BuscaPVBalcao.h"
#include "counter/FormPVBalcaoBusca.h"
#include "shell/ModeloPrivAcaoUsuario.h"
#include "support/EscolhaPesquisa.h"
#include "support/RespondedorDialogos.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

// Adds nine orders to the shared data. The tests name them by their position in codigos, so a row
// inserted in the middle of the table shifts the expected results of the tests.
class BuscaPVBalcaoTest : public BalcaoBuscaTeste {
protected:
    void SetUp() override
    {
        BalcaoBuscaTeste::SetUp();
        PrepararEmpresaPedido(14700);
        // Set after the second company is prepared, so that 14600 is the current company whatever
        // that preparation left there.
        EmpresaAtual = 14600;
        // Both companies start without orders, so the exact lists expected below hold nothing
        // else.
        ExecutarComando(QStringLiteral("delete from pv where pvempparcod in (14600, 14700)"));
        // (company, status, operation, seller, days ago, channel)
        struct P { int empresa; const char *sta; int op; int rca; int dias; const char *canal; };
        // The first three rows are the ones the default filter shows. The other six copy the first
        // and change one thing each: status FT, status AP, operation 14651, nine days of age,
        // channel PV and company 14700. Operation 0 matches no row of opnf, which makes codigos[2]
        // the order without an operation.
        const P pedidos[] = {
            {14600, "AA", 14650, 14620, 0, "BL"}, {14600, "MP", 14650, 14621, 1, "BR"}, {14600, "MT", 0, 14620, 2, "BL"},
            {14600, "FT", 14650, 14620, 0, "BL"}, {14600, "AP", 14650, 14620, 0, "BL"}, {14600, "AA", 14651, 14620, 0, "BL"},
            {14600, "AA", 14650, 14620, 9, "BL"}, {14600, "AA", 14650, 14620, 0, "PV"}, {14700, "AA", 14650, 14620, 0, "BL"},
        };
        codigos.clear();
        // The codes are drawn one by one from the sequence, so they rise with the position in the
        // table, and the lists expected in falling order depend on that.
        for (const P &p : pedidos) {
            const int cod = ValorInteiro(SelecionarValor(QStringLiteral("select nextval('pv_pvcod_seq')")));
            ExecutarComando(QStringLiteral("insert into pv (pvcod, pvnumped, pvempparcod, pvcliparcod, pvrcaparcod, pvsta, pvsit, pvopnfcod, pvvltotal, "
                                           "pvbloq, pvcanal, pvcadhorario, pvtccod, pvplpgcod) values (:0, :1, :2, 14610, :3, :4, 'APROVADO', :5, 100, 'N', "
                                           ":6, now() - cast(:7 as integer) * interval '1 day', 14630, 14640)"),
                            {cod, cod, p.empresa, p.rca, QString::fromLatin1(p.sta), p.op, QString::fromLatin1(p.canal), p.dias});
            codigos.push_back(cod);
        }
    }

    std::vector<int> listados(const TBuscaPVBalcao &b) const
    {
        std::vector<int> r;
        for (const auto &l : b.linhas()) r.push_back(l.pvcod);
        return r;
    }

    std::vector<int> codigos;
};

TEST_F(BuscaPVBalcaoTest, AbreNosUltimosSeteDiasVendaSeparandoNoCaixaDaEmpresaAtual)
{
    TBuscaPVBalcao b;
    TFiltroBuscaPV f;
    f.empresa = 14600;
    // Zero as the second argument holds the search to no seller. Newest means the highest code
    // here, not the latest date: codigos[2], dated two days back, comes before codigos[0], dated
    // today.
    b.Selecionar(f, 0);
    // newest first: the order without an operation passes; "C", "FT", "AP", 9 days ago, channel PV and the other company do not
    EXPECT_EQ(listados(b), (std::vector<int>{codigos[2], codigos[1], codigos[0]}));
    ASSERT_FALSE(b.linhas().empty());
    EXPECT_EQ(b.linhas().back().pvsta, QStringLiteral("VENDA"));
    EXPECT_EQ(b.linhas().front().pvsta, QStringLiteral("NO CAIXA"));
    EXPECT_EQ(b.linhas().back().cliente, QStringLiteral("SUPERMERCADO BOM PRECO"));
    EXPECT_EQ(CorStatusBuscaPV(QStringLiteral("SEPARANDO")), 0xFF8000);
    EXPECT_EQ(CorStatusBuscaPV(QStringLiteral("ORÇAMENTO")), 0x800000);

    // boxes as bound values
    f.status = {QStringLiteral("FT"), QStringLiteral("AP")};
    b.Selecionar(f, 0);
    EXPECT_EQ(listados(b), (std::vector<int>{codigos[4], codigos[3]}));
    // An empty set of statuses selects nothing; it does not mean every status.
    f.status.clear();
    b.Selecionar(f, 0);
    EXPECT_TRUE(b.linhas().empty());
    f.status = {QStringLiteral("AA")};
    f.operacoes = {QStringLiteral("C")};
    b.Selecionar(f, 0);
    EXPECT_EQ(listados(b), std::vector<int>{codigos[5]});
    // An empty set of operations still lets through the order that has none, which the next search
    // shows by asking for its status, MT.
    f.operacoes.clear();
    f.status = {QStringLiteral("MT")};
    b.Selecionar(f, 0);
    EXPECT_EQ(listados(b), std::vector<int>{codigos[2]});   // only the order without an operation

    // a seller held to his own orders
    f = TFiltroBuscaPV();
    // The filter was just replaced by a new one, so the default status and operation boxes are
    // back and only the seller narrows the list.
    f.empresa = 14600;
    b.Selecionar(f, 14621);
    EXPECT_EQ(listados(b), std::vector<int>{codigos[1]});
}

TEST_F(BuscaPVBalcaoTest, DigitarNaColunaFiltraSemEntrarNoSQL)
{
    TBuscaPVBalcao b;
    TFiltroBuscaPV f;
    f.empresa = 14600;
    b.Selecionar(f, 0);
    b.PesquisarColuna(4, QStringLiteral("MERCADO"));   // "Cliente": anywhere in the name
    EXPECT_EQ(b.linhas().size(), 3u);
    EXPECT_FALSE(b.sql().contains(QStringLiteral("MERCADO")));
    b.PesquisarColuna(4, QStringLiteral("ATACADO"));
    EXPECT_TRUE(b.linhas().empty());
    b.PesquisarColuna(4, QStringLiteral("O'B"));   // a quote is a value like any other
    EXPECT_TRUE(b.linhas().empty());
    const QString numero = QString::number(codigos[1]);
    b.PesquisarColuna(1, numero);   // "Número": begins with
    EXPECT_EQ(listados(b), std::vector<int>{codigos[1]});
    // Sorting also drops the typed text: the list goes from the one order found to all three, now
    // in rising order of number.
    b.OrdenarColuna(1);
    EXPECT_EQ(listados(b), (std::vector<int>{codigos[0], codigos[1], codigos[2]}));
}

TEST_F(BuscaPVBalcaoTest, VendedorSemDireitoVeSoOsSeusEEnterCarregaOPedido)
{
    ExecutarComando(QStringLiteral("update conf set confvenvispedoutven = 'N' where confempparcod = 14600"));
    // a seller: held to his code whenever the company hides other sellers' sales
    EXPECT_EQ(RcaFixoBuscaPV(14600, 14621, true), 14621);
    EXPECT_EQ(RcaFixoBuscaPV(14600, 14629, true), 0);   // not a seller
    // With false as the last argument the code is held even though 14629 is no seller, and without
    // regard to the company's setting being tested above.
    EXPECT_EQ(RcaFixoBuscaPV(14600, 14629, false), 14629);
    ExecutarComando(QStringLiteral("update conf set confvenvispedoutven = 'S' where confempparcod = 14600"));
    EXPECT_EQ(RcaFixoBuscaPV(14600, 14621, true), 0);

    std::pair<int, int> carregado{0, 0};
    // The callback writes to the pair declared above, which must outlive the window.
    TFormPVBalcaoBusca janela([&](int pedido, int empresa) { carregado = {pedido, empresa}; });
    janela.Selecionar();
    ASSERT_EQ(janela.DBGridB->rowCount(), 3);
    EXPECT_EQ(janela.DBGridB->item(0, 10)->text(), QStringLiteral("NO CAIXA"));
    janela.DBGridB->setCurrentCell(0, 4);
    EXPECT_EQ(janela.StatusBar1->textoPainel(0), QStringLiteral("Busca por CLIENTE:"));
    QTest::keyClicks(janela.DBGridB, QStringLiteral("mercado"));
    EXPECT_EQ(janela.StatusBar1->textoPainel(1), QStringLiteral("MERCADO"));
    ASSERT_EQ(janela.DBGridB->rowCount(), 3);
    // Row 1 is codigos[1], because the rows run 2, 1, 0 and the typed text kept all three: they
    // share one customer.
    janela.DBGridB->setCurrentCell(1, 4);
    QTest::keyClick(janela.DBGridB, Qt::Key_Return);
    EXPECT_EQ(carregado, std::make_pair(codigos[1], 14600));
    EXPECT_EQ(janela.result(), int(QDialog::Accepted));
}

// The filters' names: the customer's name and trade name, the loading's driver (empty names
// for a loading without one), the seller's name; a blank opens the list and the choice fills
// code and names; a code changed empties its names.
TEST_F(BuscaPVBalcaoTest, FiltrosMostramNomesEAbremAsListas)
{
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes, parfan, parsit) values (14660, 'MOTORISTA BALCAO', 'MOTO', 'A') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into car (carcod, carempparcod, carmotparcod) values (14661, 14600, 14660), (14662, 14600, null) "
                                   "on conflict do nothing"));
    TFormPVBalcaoBusca janela([](int, int) {});
    struct Caso {
        QLineEdit *codigo;
        const char *texto;
        std::vector<std::pair<QLineEdit *, const char *>> nomes;
    };
    // Loading 14662 follows 14661 on purpose: the driver's name shown for the first must be
    // emptied by the second, which has none.
    const Caso casos[] = {
        {janela.EditDev, "14610", {{janela.EditDevDes, "SUPERMERCADO BOM PRECO"}, {janela.EditDevFan, "BOM PRECO"}}},
        {janela.EditCarCod, "14661", {{janela.EditCarMotDes, "MOTORISTA BALCAO"}}},
        {janela.EditCarCod, "14662", {{janela.EditCarMotDes, ""}}},
        {janela.EditRca, "14620", {{janela.EditRcaDes, "VENDEDOR BALCAO"}}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.texto);
        // In Qt setText does not emit textEdited, so the description is asked for directly here,
        // and the signal is emitted by hand further down to play the typing.
        c.codigo->setText(QString::fromLatin1(c.texto));
        EXPECT_TRUE(janela.DescreverFiltro(c.codigo));
        for (const auto &[edit, nome] : c.nomes) EXPECT_EQ(edit->text(), QString::fromLatin1(nome));
    }
    janela.EditDev->setText(QStringLiteral("1461"));
    emit janela.EditDev->textEdited(QStringLiteral("1461"));
    EXPECT_TRUE(janela.EditDevDes->text().isEmpty());
    EXPECT_TRUE(janela.EditDevFan->text().isEmpty());

    auto &r = RespondedorDialogos::instancia();
    r.limpar();
    janela.EditCarCod->clear();
    // The answer is queued before the call that opens the list, since that call returns only after
    // the list was answered.
    r.responderCom(EscolherNaLista(QStringLiteral("MOTORISTA BALCAO"), 1));
    EXPECT_TRUE(janela.ListarFiltro(janela.EditCarCod));
    EXPECT_EQ(janela.EditCarCod->text(), QStringLiteral("14661"));
    EXPECT_EQ(janela.EditCarMotDes->text(), QStringLiteral("MOTORISTA BALCAO"));
    janela.EditDev->clear();
    r.responderCom(EscolherNaLista(QStringLiteral("SUPERMERCADO BOM PRECO"), 1));
    janela.bbDev->click();
    EXPECT_EQ(janela.EditDev->text(), QStringLiteral("14610"));
    EXPECT_EQ(janela.EditDevFan->text(), QStringLiteral("BOM PRECO"));
    EXPECT_EQ(r.naoEsperados(), 0);
    r.limpar();
}

} // namespace
