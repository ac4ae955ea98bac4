// The order queries: filters bound as values, each order once, totals, and the orders
// grouped by route and locality with each order's served total counted once.
#include "sales/orders/ConsultaPedido.h"
#include "sales/orders/FormConsultaPV.h"
#include "sales/orders/FormConsultaPVCar.h"
#include "sales/orders/GradeConsultaPedido.h"
#include "sales/orders/LookupsConsultaPedido.h"
#include "sales/orders/RelatorioRotasPedido.h"
#include "PedidoTeste.h"
#include "support/EscolhaPesquisa.h"

#include "framework/output/ImpressaoRAV.h"
#include "framework/output/RelatorioJasper.h"
#include "framework/search/CriadorLookup.h"

#include <QCheckBox>
#include <QButtonGroup>
#include <QComboBox>
#include <QPushButton>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPdfWriter>
#include <QTabWidget>
#include <QTableWidget>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTest>

namespace {

// Builds orders in the database and checks that the order queries, the two query windows and the
// printed route listing agree on which orders a filter selects. The path under test starts at a
// FiltroConsultaPedido, filled by hand or by a window's Filtro(), which a function turns into SQL
// text plus a list of values, and AbrirConsulta runs the two together. For the printed listing the
// same filter travels as name and value pairs and is rebuilt on the other side. The expected
// amounts work out at 10 per unit, so they follow from the quantities given to
// CriarPedidoComItens. Dialogs are answered from a queue that must be filled before the call that
// opens them.
constexpr int kEmpresaCons = 8050;
constexpr int kClienteCons = 8051;
constexpr int kOutroClienteCons = 8052;

// Gives each test one company and two customers. They differ in kind of person: the second is
// created with a 14-digit document, and the filters by document and person type tell them apart by
// that.
class ConsultaPedidoTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        PrepararEmpresaPedido(kEmpresaCons);
        PrepararClientePedido(kClienteCons);
        PrepararClientePedido(kOutroClienteCons, QStringLiteral("12345678000199"));
    }
    // Sorts the codes so that a comparison does not depend on the query's own order. Duplicates
    // are kept on purpose: an order returned twice appears twice in the list and fails the check.
    // Expected lists are written in creation order, so they need later orders to have higher
    // codes.
    static QList<int> pedidos(const FiltroConsultaPedido &f)
    {
        const TFiltroSQL sql = SQLConsultaPedido(f);
        auto q = AbrirConsulta(sql.sql, QVariant(sql.valores));
        QList<int> r;
        for (q->primeiro(); !q->eof(); q->proximo()) r << q->inteiro(QStringLiteral("pvcod"));
        std::sort(r.begin(), r.end());
        return r;
    }
    // Starts from the company and status 'AA' alone, so that a test sets just the field it is
    // about. An empty status list is not the same as no status filter: it selects no order.
    FiltroConsultaPedido filtro(const QStringList &status = {QStringLiteral("AA")}) const
    {
        FiltroConsultaPedido f;
        f.empresa = kEmpresaCons;
        f.status = status;
        return f;
    }
};

TEST_F(ConsultaPedidoTest, StatusEProdutoListamCadaPedidoUmaVez)
{
    // two lines of the product in one order
    const int a = CriarPedidoComItens(kEmpresaCons, kClienteCons, QStringLiteral("AA"), {{80500, 2}, {80500, 3}, {80501, 1}});
    const int b = CriarPedidoComItens(kEmpresaCons, kOutroClienteCons, QStringLiteral("AA"), {{80500, 1}});
    const int semProduto = CriarPedidoComItens(kEmpresaCons, kClienteCons, QStringLiteral("AA"), {{80501, 4}});
    const int orcamento = CriarPedidoComItens(kEmpresaCons, kClienteCons, QStringLiteral("AP"), {{80500, 1}});
    // Runs once the lines are stored, because the totals compared below are those of the finished
    // orders.
    for (int p : {a, b, semProduto, orcamento}) ExecutarComando(QStringLiteral("select f_pv_totais(:0)"), p);
    FiltroConsultaPedido f = filtro();
    f.produto = 80500;
    EXPECT_EQ(pedidos(f), (QList<int>{a, b}));
    // The product filter picks orders and does not cut their totals. Order a has 2 + 3 + 1 = 6
    // units, counting the line of the other product, and b has 1, so 7 units at 10 give 70,00.
    const TotaisConsultaPedido t = CalcularTotaisConsultaPedido(f);
    EXPECT_EQ(t.pedidos, 2);
    EXPECT_EQ(TextoTotaisConsultaPedido(t), QStringLiteral("Numero de Pedidos: 2    Valor Total: 70,00   Valor Total Atendido: 70,00"));

    // nothing ticked lists nothing; typed text is a value, never SQL
    EXPECT_TRUE(pedidos(filtro({})).isEmpty());
    // Three orders have status 'AA': two of the customer with the 11-digit document and one of the
    // other. That gives 3 without filters, 2 for the typed document or for person type 1, and 1
    // for person type 2. The texts with quotes must match nobody; joined into the SQL, their "or"
    // would make the condition true for each row.
    const struct {
        const char *apelido;
        const char *documento;
        int tipoPessoa;
        int esperados;
    } casos[] = {{"", "", 0, 3}, {"x' or '1'='1", "", 0, 0}, {"", "123.456.789-01", 0, 2}, {"", "1' or 1=1 --", 0, 0}, {"", "", 2, 1}, {"", "", 1, 2}};
    for (const auto &c : casos) {
        FiltroConsultaPedido g = filtro();
        g.apelido = QString::fromUtf8(c.apelido);
        g.cnpjCpf = QString::fromUtf8(c.documento);
        g.tipoPessoa = c.tipoPessoa;
        EXPECT_EQ(pedidos(g).size(), c.esperados) << c.apelido << c.documento << c.tipoPessoa;
    }
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pv where pvcod = :0"), a), 1);

    // "Entre :" with only the second value takes the first as 0
    FiltroConsultaPedido v = filtro();
    // The three orders are worth 60, 10 and 40. A range from 0 to 15 leaves b with its 10.
    v.flagValor = 2;
    v.valor2 = Decimal(15);
    EXPECT_EQ(pedidos(v), (QList<int>{b}));

    // the grouped lines add the two lines of the product
    const TFiltroSQL grupo = SQLAgrupadoProdutoConsultaPedido(f);
    auto q = AbrirConsulta(grupo.sql, QVariant(grupo.valores));
    // One product gives one row, and the assertion has to come before the reads below, which take
    // the first row. The quantity is 2 + 3 + 1 = 6 over three lines, yet these belong to two
    // orders, so the order count must be of distinct orders.
    ASSERT_EQ(q->quantidadeLinhas(), 1);
    EXPECT_EQ(q->decimal(QStringLiteral("qtde")), Decimal(6));
    EXPECT_EQ(q->inteiro(QStringLiteral("qtde_pedidos")), 2);
}

// Places the first customer in CENTRO on ROTA NORTE and the second in PORTO on ROTA SUL. The
// customers must already exist, as SetUp ensures, because the last two statements are plain
// updates. Routes come before localities and localities before customers, following the codes by
// which each row names the one before it.
void PrepararRotasConsulta()
{
    ExecutarTodos({QStringLiteral("insert into rota (rotacod, rotades) values (8050, 'ROTA NORTE'), (8051, 'ROTA SUL') on conflict do nothing"),
                   QStringLiteral("insert into loc (loccod, locdes, locrotacod) values (8050, 'CENTRO', 8050), (8051, 'PORTO', 8051) on conflict do nothing"),
                   QStringLiteral("update cli set cliloccod = 8050 where cliparcod = 8051"),
                   QStringLiteral("update cli set cliloccod = 8051 where cliparcod = 8052")});
}

TEST_F(ConsultaPedidoTest, RotasContamCadaPedidoUmaVez)
{
    PrepararRotasConsulta();
    // three lines each: the served total counts once per order
    const int a = CriarPedidoComItens(kEmpresaCons, kClienteCons, QStringLiteral("AA"), {{80510, 1}, {80511, 1}, {80512, 1}});
    const int b = CriarPedidoComItens(kEmpresaCons, kClienteCons, QStringLiteral("AA"), {{80510, 2}, {80511, 2}, {80512, 2}});
    const int c = CriarPedidoComItens(kEmpresaCons, kOutroClienteCons, QStringLiteral("AA"), {{80513, 1}});
    for (int p : {a, b, c}) ExecutarComando(QStringLiteral("select f_pv_totais(:0)"), p);
    FiltroConsultaPedido f = filtro();
    f.produto = 80513;   // narrows the order list only
    // The same filter goes to the three queries, and the product in it must be ignored by the
    // route totals. ROTA NORTE has no line of 80513, yet it still appears with both of its orders.
    const TFiltroSQL rotas = SQLConsultaRotas(f);
    auto q = AbrirConsulta(rotas.sql, QVariant(rotas.valores));
    ASSERT_EQ(q->quantidadeLinhas(), 2);
    // The values are read from the first row, so this also needs ROTA NORTE to sort before ROTA
    // SUL.
    EXPECT_EQ(q->texto(QStringLiteral("rotades")), QStringLiteral("ROTA NORTE"));
    // The orders are worth 30 and 60, which makes 90. Adding the order's total once per joined
    // line would give 3 x 30 + 3 x 60 = 270. The item count does go by line, 3 + 3 = 6, while both
    // orders belong to one customer.
    EXPECT_EQ(q->decimal(QStringLiteral("valor")), Decimal(90));
    EXPECT_EQ(q->inteiro(QStringLiteral("qtde_pedidos")), 2);
    EXPECT_EQ(q->inteiro(QStringLiteral("qtde_clientes")), 1);
    EXPECT_EQ(q->inteiro(QStringLiteral("qtde_itens")), 6);
    const TFiltroSQL locais = SQLConsultaLocalidades(f, 8051);
    q = AbrirConsulta(locais.sql, QVariant(locais.valores));
    ASSERT_EQ(q->quantidadeLinhas(), 1);
    EXPECT_EQ(q->texto(QStringLiteral("locdes")), QStringLiteral("PORTO"));
    const TFiltroSQL pedidosNorte = SQLConsultaPedidosLocalidade(f, 8050);
    // Here the product filter does apply: neither order in the northern locality has a line of
    // 80513, so the list is empty, and the southern one keeps its single order.
    EXPECT_EQ(AbrirConsulta(pedidosNorte.sql, QVariant(pedidosNorte.valores))->quantidadeLinhas(), 0);
    const TFiltroSQL pedidosSul = SQLConsultaPedidosLocalidade(f, 8051);
    EXPECT_EQ(AbrirConsulta(pedidosSul.sql, QVariant(pedidosSul.valores))->quantidadeLinhas(), 1);
}

TEST_F(ConsultaPedidoTest, PromotorDepartamentoECategoriaPelasLinhas)
{
    // The category reaches its department through the section, and the product also names the
    // department directly. The product insert overwrites both codes on an existing row, because a
    // row left over without them would change the expected lists; the other inserts leave existing
    // rows as they are.
    ExecutarTodos({QStringLiteral("insert into depp (deppcod, deppdes) values (8050, 'BEBIDAS') on conflict do nothing"),
                   QStringLiteral("insert into secp (secpcod, secpdes, secpdeppcod) values (8050, 'SUCOS', 8050) on conflict do nothing"),
                   QStringLiteral("insert into cat (catcod, catsecpcod, catdes) values (8050, 8050, 'NECTAR') on conflict do nothing"),
                   QStringLiteral("insert into pro (procod, prodes, procatcod, prodeppcod) values (80520, 'NECTAR UVA', 8050, 8050), (80521, 'ARROZ', null, null) "
                                  "on conflict (procod) do update set procatcod = excluded.procatcod, prodeppcod = excluded.prodeppcod"),
                   QStringLiteral("insert into par (parcod, pardes) values (8053, 'PROMOTOR') on conflict do nothing"),
                   QStringLiteral("insert into prom (promparcod) values (8053) on conflict do nothing")});
    const int comCategoria = CriarPedidoComItens(kEmpresaCons, kClienteCons, QStringLiteral("AA"), {{80520, 1}, {80521, 1}});
    const int semCategoria = CriarPedidoComItens(kEmpresaCons, kClienteCons, QStringLiteral("AA"), {{80521, 2}});
    // Order semCategoria alone gets code 8053 in pvrcaparcod, and that is the column by which the
    // promoter case finds it.
    ExecutarComando(QStringLiteral("update pv set pvrcaparcod = 8053 where pvcod = :0"), semCategoria);
    // A 0 means that the filter is not used, so the first case lists both orders. Each filter is
    // then tried alone, with a code that matches one order. Promoter 8051 and department 8051 are
    // codes without any match and show that an unmatched code empties the list instead of being
    // ignored.
    const struct {
        int promotor, departamento, categoria;
        QList<int> esperados;
    } casos[] = {{0, 0, 0, {comCategoria, semCategoria}}, {8053, 0, 0, {semCategoria}}, {8051, 0, 0, {}},
                 {0, 8050, 0, {comCategoria}},             {0, 0, 8050, {comCategoria}},   {0, 8051, 0, {}}};
    for (const auto &c : casos) {
        FiltroConsultaPedido f = filtro();
        f.promotor = c.promotor;
        f.departamento = c.departamento;
        f.categoria = c.categoria;
        EXPECT_EQ(pedidos(f), c.esperados) << c.promotor << " " << c.departamento << " " << c.categoria;
        // the grouped lines follow the same path to the department
        const TFiltroSQL grupo = SQLAgrupadoProdutoConsultaPedido(f);
        // The order found has lines of 80520 and 80521, but just the first product belongs to
        // department 8050. One row means that the grouped query drops the other line as well, and
        // does not merely choose whole orders.
        if (c.departamento == 8050) { EXPECT_EQ(AbrirConsulta(grupo.sql, QVariant(grupo.valores))->quantidadeLinhas(), 1); }
    }
}

TEST_F(ConsultaPedidoTest, JanelasLevamOsFiltrosDigitados)
{
    TFormConsultaPV j;
    EXPECT_EQ(j.PageControl->tabText(0), QStringLiteral("Filtros"));
    j.cbMarcarTodos->setChecked(true);
    // One box ticks all seven statuses and clears them again. Clearing gives an empty list, which
    // the query takes as nothing selected.
    EXPECT_EQ(j.Filtro().status.size(), 7);
    j.cbMarcarTodos->setChecked(false);
    EXPECT_TRUE(j.Filtro().status.isEmpty());
    j.ChecksStatus[2]->setChecked(true);
    // The seller filter takes several codes split by commas, and the space after the comma does
    // not matter: "12, 15" becomes 12 and 15.
    j.EditRcaCod->setText(QStringLiteral("12, 15"));
    j.ComboFlagV->setCurrentIndex(2);
    // The amount is typed with a decimal comma and reaches the filter as 15.5. The first amount is
    // left blank and must stay unset in the filter; the query is what reads it as 0.
    j.Edit3->setText(QStringLiteral("15,5"));
    // The kind of person has to be chosen before the document is typed, because that choice
    // enables the field. The eleven digits then come out punctuated as 123.456.789-01.
    j.cbPfPj->setCurrentIndex(1);
    EXPECT_TRUE(j.MaskCnpjCpf->isEnabled());
    j.MaskCnpjCpf->setText(QStringLiteral("12345678901"));
    j.EditPromCod->setText(QStringLiteral("8053"));
    j.cbTOPNFCod->setCurrentIndex(0);
    const FiltroConsultaPedido f = j.Filtro();
    EXPECT_EQ(f.status, QStringList{QStringLiteral("AA")});
    EXPECT_EQ(f.rcas, (QList<int>{12, 15}));
    EXPECT_EQ(f.flagValor, 2);
    EXPECT_FALSE(f.valor1.has_value());
    EXPECT_EQ(f.valor2, Decimal::deTexto(u"15.5"));
    EXPECT_EQ(f.tipoPessoa, 1);
    EXPECT_EQ(f.cnpjCpf, QStringLiteral("123.456.789-01"));
    EXPECT_EQ(f.promotor, 8053);
    EXPECT_TRUE(f.tipoOperacao.isEmpty());
    // Going back to the first choice disables the field, and the document must leave the filter
    // with it, or a number typed earlier would go on narrowing the query.
    j.cbPfPj->setCurrentIndex(0);
    EXPECT_FALSE(j.MaskCnpjCpf->isEnabled());
    EXPECT_TRUE(j.Filtro().cnpjCpf.isEmpty());

    // the loading query: printing before any route is selected says there is nothing
    TFormConsultaPVCar c;
    EXPECT_EQ(c.ComboStaPed->currentText(), QStringLiteral("AA Aceito/Aprovado"));
    EXPECT_TRUE(c.CheckQData->isChecked());
    // The answer is queued before the click because the message opens inside the call, which would
    // otherwise wait for a user. The text is read afterwards from ultimoTexto().
    RespondedorDialogos::instancia().limpar();
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    c.ToolButton4Click();
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().contains(QStringLiteral("Nestas condições não há o que ser impresso.")));
    // nor anything to export
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    c.ToolButton5Click();
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().contains(QStringLiteral("Não há o que ser Exportado!")));
    c.EditCarCod->setText(QStringLiteral("77"));
    c.ComboSta->setCurrentIndex(4);
    // The load code is taken from the typed text, while the operation filter is the position
    // chosen in the combo, here 4.
    EXPECT_EQ(c.Filtro().carregamento, 77);
    EXPECT_EQ(c.Filtro().operacoes, 4);
}

TEST_F(ConsultaPedidoTest, ResultadoDetalhesAgrupadoERelatorios)
{
    // served 9 of 10 is short (red), 10 against 9 is not
    const int comObs = CriarPedidoComItens(kEmpresaCons, kClienteCons, QStringLiteral("AA"), {{80530, 10}, {80531, 9}});
    // Changes the served quantity of one line and, just below, both quantities of the other, so
    // that one order holds a line served short and a line served above what was ordered.
    ExecutarComando(QStringLiteral("update pvi set pviqtdeate = 9 where pvipvcod = :0 and pviprocod = 80530"), comObs);
    ExecutarComando(QStringLiteral("update pvi set pviqtde = 9, pviqtdeate = 10 where pvipvcod = :0 and pviprocod = 80531"), comObs);
    // Gives this order alone a note for the invoice, and sets pvfvcodrem to 77 and pvrcaparcod to
    // the second customer's code. The last two are the pair that finds the sales-force order
    // further down.
    ExecutarComando(QStringLiteral("update pv set pvobsnf = 'ENTREGAR CEDO', pvfvcodrem = '77', pvrcaparcod = :0 where pvcod = :1"), {kOutroClienteCons, comObs});
    const int orcamento = CriarPedidoComItens(kEmpresaCons, kOutroClienteCons, QStringLiteral("AP"), {{80530, 1}});
    const int comum = CriarPedidoComItens(kEmpresaCons, kOutroClienteCons, QStringLiteral("AA"), {{80530, 2}});
    for (int p : {comObs, orcamento, comum}) ExecutarComando(QStringLiteral("select f_pv_totais(:0)"), p);

    TFormConsultaPV j;
    j.ChecksStatus[0]->setChecked(true);   // AP
    j.ChecksStatus[2]->setChecked(true);   // AA
    j.EditProCod->setText(QStringLiteral("80530"));
    j.ComboBox1->setCurrentIndex(0);
    j.CheckBox1->setChecked(true);         // oldest first
    j.tbSelecionarClick();
    // All three orders hold product 80530 and have one of the two ticked statuses. Running the
    // selection also brings the result page to the front.
    ASSERT_EQ(j.DBGrid2->rowCount(), 3);
    EXPECT_EQ(j.PageControl->currentIndex(), 1);
    EXPECT_EQ(j.DBGrid2->horizontalHeaderItem(0)->text(), QStringLiteral("Codigo"));
    EXPECT_EQ(j.DBGrid2->horizontalHeaderItem(j.DBGrid2->columnCount() - 1)->text(), QStringLiteral("Motivo Exclusão"));
    // Finds an order's row by the code in column 0, since the sort decides where it stands. It
    // returns -1 for an order not listed, for which item() would give a null pointer, so callers
    // must ask for orders known to be in the grid.
    const auto linhaDe = [&](int pedido) {
        for (int l = 0; l < j.DBGrid2->rowCount(); ++l)
            if (j.DBGrid2->item(l, 0)->text().toInt() == pedido) return l;
        return -1;
    };
    // The order with the note and the sales-force number is green and the budget is red. The plain
    // approved order is checked separately, and just for not being red.
    const struct {
        int pedido;
        QColor cor;
    } cores[] = {{comObs, QColor(0x00, 0x80, 0x00)}, {orcamento, QColor(0xFF, 0x00, 0x00)}};
    for (const auto &c : cores) EXPECT_EQ(j.DBGrid2->item(linhaDe(c.pedido), 3)->foreground().color(), c.cor) << c.pedido;
    EXPECT_NE(j.DBGrid2->item(linhaDe(comum), 3)->foreground().color(), QColor(0xFF, 0x00, 0x00));

    // the current order's lines and notes; no hand-held schema: its tab stays empty
    j.DBGrid2->setCurrentCell(linhaDe(comObs), 0);
    EXPECT_EQ(j.MemoObsNF->toPlainText(), QStringLiteral("ENTREGAR CEDO"));
    EXPECT_TRUE(j.MemoObsPed->toPlainText().isEmpty());
    ASSERT_EQ(j.DBGrid3->rowCount(), 2);
    EXPECT_EQ(j.DBGridFVPed->rowCount(), 0);
    // The two lines may come in either order, so the colour is compared with the product of the
    // row. The check fails both when the short line is not red and when the other line is.
    for (int l = 0; l < 2; ++l) {
        const bool curto = j.DBGrid3->item(l, 1)->text() == QLatin1String("80530");
        EXPECT_EQ(j.DBGrid3->item(l, 2)->foreground().color() == QColor(0xFF, 0x00, 0x00), curto) << l;
    }

    // the sales-force order behind it, when the integration schema exists
    ExecutarTodos({QStringLiteral("create schema if not exists velto"),
                   QStringLiteral("create table velto.ped (ped_codigo integer, ped_numped integer, ped_rcacod integer, ped_obsretorno text)"),
                   QStringLiteral("create table velto.pedi (pedi_ped_codigo integer, pedi_ped_rcacod integer, pedi_staretorno text)"),
                   QStringLiteral("insert into velto.ped values (501, 77, %1, 'PEDIDO IMPORTADO')").arg(kOutroClienteCons),
                   QStringLiteral("insert into velto.pedi values (501, %1, 'OK'), (501, %1, 'OK'), (502, %1, 'OUTRO')").arg(kOutroClienteCons)});
    // The tables were created while comObs was already the current row, and selecting the current
    // cell again signals no change. Moving to another order and back makes the window load the
    // details anew.
    j.DBGrid2->setCurrentCell(linhaDe(comum), 0);
    j.DBGrid2->setCurrentCell(linhaDe(comObs), 0);
    // Order 77 of the same seller leads to ped_codigo 501. Two of the three item rows carry that
    // code; the row of 502 must stay out although its seller is the same.
    EXPECT_EQ(j.DBGridFVPed->rowCount(), 1);
    EXPECT_EQ(j.DBGridFVItens->rowCount(), 2);
    EXPECT_EQ(j.MemoFVRetorno->toPlainText(), QStringLiteral("PEDIDO IMPORTADO"));
    // The checks since the schema was created are EXPECT, which carry on after a failure, so this
    // line is still reached and the schema does not stay behind because of them.
    ExecutarComando(QStringLiteral("drop schema velto cascade"));

    // grouped by product: one row per product and packaging, red when served short
    ASSERT_EQ(j.DBGrid6->rowCount(), 1);
    EXPECT_EQ(j.DBGrid6->item(0, 0)->text(), QStringLiteral("80530"));
    // The three orders ask for 10 + 1 + 2 = 13 units and are served 9 + 1 + 2 = 12, so the row is
    // one short and red. Product 80531, served above its order, must not make up for it.
    EXPECT_EQ(DecimalCelulaConsulta(j.DBGrid6, 0, 6), Decimal(13));
    EXPECT_EQ(DecimalCelulaConsulta(j.DBGrid6, 0, 7), Decimal(12));
    EXPECT_EQ(j.DBGrid6->item(0, 0)->foreground().color(), QColor(0xFF, 0x00, 0x00));

    // the three reports: their names, their own parameter lists and the chosen format
    QList<std::tuple<QString, QList<QPair<QString, QString>>, int>> pedidos;
    // Replaces the report viewer with a function that records each request, so nothing is opened
    // and the parameters can be compared later.
    DefinirExibidorRelatorio([&](const TRelatorioJasper &r, int formato) { pedidos.append({r.Relatorio(), r.Parametros(), formato}); });
    j.cbCanalAtendimento->setCurrentIndex(1);
    j.Editpvpedcli->setText(QStringLiteral("PC-9"));
    j.RadioFormato->button(1)->setChecked(true);
    j.bbImprimirSinteticoClick();
    j.bbImprimirAnaliticoClick();
    // The grouped report has its own group of format buttons. Format 2 chosen here must not affect
    // the two reports before it, which were asked for with format 1.
    j.RadioFormatoAgrup->button(2)->setChecked(true);
    j.bbImprimirAgrupProClick();
    // Removes the recorder, which holds a reference to the local list, before the function can
    // end. It stands ahead of the assertion because a failed ASSERT returns at once and would
    // leave that reference dangling.
    DefinirExibidorRelatorio({});
    ASSERT_EQ(pedidos.size(), 3);
    // A missing name gives a marker text instead of an empty string, so the table below can tell a
    // parameter that was not sent from one sent without content.
    const auto valor = [](const QList<QPair<QString, QString>> &ps, const QString &nome) {
        for (const auto &p : ps)
            if (p.first == nome) return p.second;
        return QStringLiteral("<ausente>");
    };
    // The reports are expected in the order of the clicks. The same channel choice goes out as
    // "TL" to the first two and as "1" to the grouped one, which also receives no P_PROM at all,
    // so the parameter lists cannot simply be shared.
    const struct {
        const char *relatorio;
        int formato;
        const char *canal;
        const char *promotor;
    } esperados[] = {{"zb_consulta_pedido_sintetico", 1, "TL", "0"}, {"zb_consulta_pedido_analitico", 1, "TL", "0"},
                     {"zb_lista_pv_agrup_produto", 2, "1", "<ausente>"}};
    for (int i = 0; i < 3; ++i) {
        const auto &[nome, parametros, formato] = pedidos[i];
        EXPECT_EQ(nome, QString::fromLatin1(esperados[i].relatorio));
        EXPECT_EQ(formato, esperados[i].formato) << nome.toStdString();
        EXPECT_EQ(valor(parametros, QStringLiteral("P_CANAL")), QString::fromLatin1(esperados[i].canal)) << nome.toStdString();
        EXPECT_EQ(valor(parametros, QStringLiteral("P_PROM")), QString::fromLatin1(esperados[i].promotor)) << nome.toStdString();
        EXPECT_EQ(valor(parametros, QStringLiteral("P_PVSTA")), QStringLiteral("'AP','AA'"));
        EXPECT_EQ(valor(parametros, QStringLiteral("P_PRO")), QStringLiteral("80530"));
        EXPECT_EQ(valor(parametros, QStringLiteral("P_PEDCLI")), QStringLiteral("PC-9"));
        EXPECT_EQ(valor(parametros, QStringLiteral("P_EMP")), QString::number(kEmpresaCons));
        EXPECT_EQ(valor(parametros, QStringLiteral("P_TOPNF")), QStringLiteral("Todos"));
        EXPECT_EQ(valor(parametros, QStringLiteral("P_CNPJCPF")), QStringLiteral("0"));
    }
}

TEST_F(ConsultaPedidoTest, StatusDasEmbalagensNasTresListas)
{
    RegistrarRelatorioRotasPedido();
    PrepararRotasConsulta();
    constexpr int cliente = 8056;   // orders of this case only
    PrepararClientePedido(cliente);
    // The customer needs a locality, because the lists below are asked by locality and by route.
    // The northern one is used, and the customer filter keeps other orders there out of the
    // counts.
    ExecutarComando(QStringLiteral("update cli set cliloccod = 8050 where cliparcod = :0"), cliente);
    const int original = CriarPedidoComItens(kEmpresaCons, cliente, QStringLiteral("AA"), {{80540, 1}});
    const int convertido = CriarPedidoComItens(kEmpresaCons, cliente, QStringLiteral("AA"), {{80540, 2}});
    ExecutarComando(QStringLiteral("update pv set pv_sta_emb = 'C' where pvcod = :0"), convertido);
    // Choice 0 lists both orders, 1 leaves out the one marked 'C' in pv_sta_emb and 2 lists just
    // that one. The first order's column is not set by this test, so choice 1 has to accept what a
    // new order holds there.
    const struct {
        int escolha;
        QList<int> esperados;
    } casos[] = {{0, {original, convertido}}, {1, {original}}, {2, {convertido}}};
    for (const auto &c : casos) {
        FiltroConsultaPedido f = filtro();
        f.cliente = cliente;
        f.staEmbalagem = c.escolha;
        const TFiltroSQL lista = SQLConsultaPedidosLocalidade(f, 8050);
        auto q = AbrirConsulta(lista.sql, QVariant(lista.valores));
        QList<int> r;
        for (q->primeiro(); !q->eof(); q->proximo()) r << q->inteiro(QStringLiteral("pvcod"));
        std::sort(r.begin(), r.end());
        EXPECT_EQ(r, c.esperados) << c.escolha;
        // The same filter goes through the route query, whose order count must equal the length of
        // the list. Both orders lie on one route, hence the single row.
        const TFiltroSQL rotas = SQLConsultaRotas(f);
        q = AbrirConsulta(rotas.sql, QVariant(rotas.valores));
        ASSERT_EQ(q->quantidadeLinhas(), 1) << c.escolha;
        EXPECT_EQ(q->inteiro(QStringLiteral("qtde_pedidos")), c.esperados.size()) << c.escolha;
    }
    // the window's combo reaches the filter, and the listing's parameters carry it
    TFormConsultaPVCar janela;
    EXPECT_EQ(janela.ComboBoxStaEmb->currentText(), QStringLiteral("Todos"));
    janela.ComboBoxStaEmb->setCurrentIndex(2);
    const FiltroConsultaPedido f = janela.Filtro();
    EXPECT_EQ(f.staEmbalagem, 2);
    QStringList nomes, valores;
    // Follows the choice along the whole path: combo position 2, filter value 2, name and value
    // pairs, and 2 again in the filter rebuilt for the listing. A field left out on either side of
    // the pairs would be lost in print while the window still showed the right orders.
    ParametrosRotasPedido(f, nomes, valores);
    EXPECT_EQ(FiltroRotasPedido(ParametrosRAV(QStringLiteral("ConsRota.RAV"), nomes, valores)).staEmbalagem, 2);
}

// The text of a PDF file as pdftotext reads it.
QString TextoPDFRotas(const QString &arquivo)
{
    QProcess p;
    // The final "-" makes pdftotext write to standard output. With -layout the cells of a row stay
    // on one text line, which the searches by line depend on.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), arquivo, QStringLiteral("-")});
    // A program that cannot start, takes over 30 seconds or ends with an error gives a marker
    // text. The expectations then fail and print that text, instead of showing an unexplained
    // empty page.
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return QStringLiteral("<pdftotext failed: %1>").arg(QString::fromLocal8Bit(p.readAllStandardError()));
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST_F(ConsultaPedidoTest, ListagemPorRotaImpressaEmPDF)
{
    RegistrarRelatorioRotasPedido();
    PrepararRotasConsulta();
    const int a = CriarPedidoComItens(kEmpresaCons, kClienteCons, QStringLiteral("AA"), {{80510, 1}, {80511, 1}, {80512, 1}});
    const int b = CriarPedidoComItens(kEmpresaCons, kOutroClienteCons, QStringLiteral("AA"), {{80513, 2}});
    const int orcamento = CriarPedidoComItens(kEmpresaCons, kClienteCons, QStringLiteral("AP"), {{80513, 1}});
    for (int p : {a, b, orcamento}) ExecutarComando(QStringLiteral("select f_pv_totais(:0)"), p);
    // The budget gets the same date as the two approved orders, so counting the date in the
    // printed text shows how many orders were listed.
    ExecutarComando(QStringLiteral("update pv set pvdlanc = '2026-12-01 10:00' where pvcod in (:0, :1, :2)"), QVariantList{a, b, orcamento});
    // the line's packaging weighs 2.5 kg
    ExecutarTodos({QStringLiteral("insert into pro (procod, prodes) values (80513, 'PRODUTO B') on conflict do nothing"),
                   QStringLiteral("insert into uve (uveprocod, uvecod, uvepesob) values (80513, 805131, 2.5) "
                                  "on conflict (uveprocod, uvecod) do update set uvepesob = excluded.uvepesob")});
    ExecutarComando(QStringLiteral("update pvi set pviuvecod = 805131 where pvipvcod = :0"), b);
    // the filter goes to the report as pairs and comes back whole
    FiltroConsultaPedido f = filtro();
    // The nickname holds quotes and an equals sign, which the name and value pairs must carry
    // unchanged. The unset first amount is checked as well: it must come back unset and not as 0.
    f.apelido = QStringLiteral("x' or '1'='1");
    f.flagValor = 2;
    f.valor2 = Decimal::deTexto(u"15.5");
    QStringList nomes, valores;
    ParametrosRotasPedido(f, nomes, valores);
    const FiltroConsultaPedido volta = FiltroRotasPedido(ParametrosRAV(QStringLiteral("ConsRota.RAV"), nomes, valores));
    EXPECT_EQ(volta.empresa, kEmpresaCons);
    EXPECT_EQ(volta.status, f.status);
    EXPECT_EQ(volta.apelido, f.apelido);
    EXPECT_EQ(volta.flagValor, 2);
    EXPECT_FALSE(volta.valor1.has_value());
    EXPECT_EQ(volta.valor2, f.valor2);

    // a typed nickname that matches nobody prints nothing and says so
    RespondedorDialogos::instancia().limpar();
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    // A listing without rows gives a null document after its message, so a caller has to test the
    // result before printing.
    EXPECT_EQ(GerarRelatorioRAV(QStringLiteral("ConsRota.RAV"), nomes, valores), nullptr);
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().contains(QStringLiteral("Nestas condições não há o que ser impresso.")));

    // Both lists still hold the pairs of the filter that found nothing, so they are emptied before
    // the plain filter is written to them.
    nomes.clear();
    valores.clear();
    ParametrosRotasPedido(filtro(), nomes, valores);
    // The report is asked for here by a full path and above by its bare file name; both must reach
    // the same registered listing.
    auto doc = GerarRelatorioRAV(QStringLiteral("C:\\Zorvane\\RAV\\ConsRota.RAV"), nomes, valores);
    ASSERT_NE(doc, nullptr);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("rotas.pdf"));
    {
        // The writer lives in its own block because the PDF is completed when it is destroyed.
        // Reading the file inside the block could meet an unfinished document.
        QPdfWriter w(pdf);
        w.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10)));
        doc->print(&w);
    }
    const QString texto = TextoPDFRotas(pdf);
    // Returns the first line that contains the text, with runs of blanks reduced to one. When
    // there is none it returns an empty string, so a following contains() fails.
    const auto linhaCom = [&](const QString &inicio) {
        for (const QString &l : texto.split(QLatin1Char('\n')))
            if (l.contains(inicio)) return l.simplified();
        return QString();
    };
    for (const char *esperado : {"ROTA: ROTA NORTE-8050", "ROTA: ROTA SUL-8051", "LOCALIDADE: CENTRO-8050", "LOCALIDADE: PORTO-8051", "Razão Social",
                                 "Qtde.Itens", "Tip.Cob", "01/12/2026"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
    // The first route total is that of ROTA NORTE: three lines of one unit make an order of 30,00.
    // Counting that order once per line would print 90,00.
    EXPECT_TRUE(linhaCom(QStringLiteral("Total Rota:")).contains(QStringLiteral("30,00"))) << texto.toStdString();
    // the budget ('AP') is not listed; each order's served total once, whatever its lines
    EXPECT_EQ(texto.count(QStringLiteral("01/12/2026")), 2) << texto.toStdString();
    EXPECT_TRUE(linhaCom(QStringLiteral("Subtotal Localidade:")).contains(QStringLiteral("30,00"))) << texto.toStdString();
    EXPECT_EQ(texto.count(QStringLiteral("Subtotal Localidade:")), 2);
    EXPECT_EQ(texto.count(QStringLiteral("Total Rota:")), 2);
    // The row is looked up by order code followed by a blank, so that a longer number starting
    // with the same digits does not match. If PORTO was not printed at all, the text stays empty
    // and both checks below fail.
    const QString linhaB = linhaCom(QStringLiteral("PORTO")).isEmpty() ? QString() : linhaCom(QString::number(b) + QLatin1Char(' '));
    EXPECT_TRUE(linhaB.contains(QStringLiteral("20,00"))) << linhaB.toStdString();
    EXPECT_TRUE(linhaB.contains(QStringLiteral("5,00"))) << linhaB.toStdString();   // 2 units of 2.5 kg
}

} // namespace

namespace {
// One row behind each filter lookup of the order query.
void PrepararPesquisasConsulta()
{
    // The people come first, since the seller, supervisor, promoter and load rows name them by
    // code. Seller 8055 is stored with parsit 'I' and 8054 without it, which gives the seller
    // lookups one of each kind. The two products have one packaging each, so a packaging can be
    // tried against the wrong product.
    ExecutarTodos({QStringLiteral("insert into par (parcod, pardes) values (8054, 'RCA ATIVO'), (8056, 'MOTORISTA CONS'), (8057, 'SUPERVISOR CONS'), "
                                  "(8058, 'PROMOTOR CONS') on conflict (parcod) do nothing"),
                   QStringLiteral("insert into par (parcod, pardes, parsit) values (8055, 'RCA INATIVO', 'I') on conflict (parcod) do nothing"),
                   QStringLiteral("insert into rca (rcaparcod) values (8054), (8055) on conflict do nothing"),
                   QStringLiteral("insert into supervisor (supparcod) values (8057) on conflict do nothing"),
                   QStringLiteral("insert into prom (promparcod) values (8058) on conflict do nothing"),
                   QStringLiteral("insert into car (carcod, carempparcod, carnum, carparcod) values (8050, 8050, 31, 8056) on conflict do nothing"),
                   QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfsta) values (8059, 'VENDA CONS', 'G') on conflict do nothing"),
                   QStringLiteral("insert into cliente_grupo (cg_codigo, cg_descricao) values (8050, 'GRUPO CONS') on conflict do nothing"),
                   QStringLiteral("insert into area_venda (av_codigo, av_descricao) values (8050, 'AREA CONS') on conflict do nothing"),
                   QStringLiteral("insert into rota (rotacod, rotades) values (8060, 'ROTA PESQ') on conflict do nothing"),
                   QStringLiteral("insert into loc (loccod, locdes) values (8060, 'LOCAL PESQ') on conflict do nothing"),
                   QStringLiteral("insert into depp (deppcod, deppdes) values (8060, 'DEPTO PESQ') on conflict do nothing"),
                   QStringLiteral("insert into secp (secpcod, secpdes, secpdeppcod) values (8060, 'SECAO PESQ', 8060) on conflict do nothing"),
                   QStringLiteral("insert into cat (catcod, catsecpcod, catdes) values (8060, 8060, 'CATEG PESQ') on conflict do nothing"),
                   QStringLiteral("insert into pro (procod, prodes) values (80520, 'PRODUTO PESQ'), (80521, 'OUTRO PESQ') on conflict do nothing"),
                   QStringLiteral("insert into uve (uveprocod, uvecod, uvedes) values (80520, 805201, 'CX PESQ'), (80521, 805211, 'FD PESQ') "
                                  "on conflict do nothing")});
}
} // namespace

TEST_F(ConsultaPedidoTest, PesquisasDosFiltrosDescrevemEListam)
{
    PrepararPesquisasConsulta();
    using P = TCampoPesquisaConsultaPV;
    const TContextoPesquisaConsultaPV ativos;
    // The context changes what some lookups may find. With rcaAtivo false the alternative seller
    // lookup finds the inactive seller and no longer the active one, so the flag switches between
    // the groups and does not widen the search. A product in the context limits the packagings to
    // its own.
    TContextoPesquisaConsultaPV inativos;
    inativos.rcaAtivo = false;
    TContextoPesquisaConsultaPV doProduto;
    doProduto.produto = 80520;
    const struct {
        P campo;
        TContextoPesquisaConsultaPV contexto;
        int codigo;
        const char *descricao;   // "" when the code must not be found
    } casos[] = {
        {P::Cliente, ativos, kClienteCons, "CLIENTE 8051"},
        {P::Carregamento, ativos, 8050, "31 - MOTORISTA CONS"},
        {P::Rca, ativos, 8054, "RCA ATIVO"},
        {P::Rca, ativos, 8055, ""},
        {P::RcaAlternativo, inativos, 8055, "RCA INATIVO"},
        {P::RcaAlternativo, inativos, 8054, ""},
        {P::Operacao, ativos, 8059, "VENDA CONS - G"},
        {P::GrupoCliente, ativos, 8050, "GRUPO CONS"},
        {P::AreaVenda, ativos, 8050, "AREA CONS"},
        {P::Rota, ativos, 8060, "ROTA PESQ"},
        {P::Localidade, ativos, 8060, "LOCAL PESQ"},
        {P::Promotor, ativos, 8058, "PROMOTOR CONS"},
        {P::Supervisor, ativos, 8057, "SUPERVISOR CONS"},
        {P::Departamento, ativos, 8060, "DEPTO PESQ"},
        {P::Categoria, ativos, 8060, "CATEG PESQ"},
        {P::Produto, ativos, 80520, "PRODUTO PESQ"},
        {P::Embalagem, ativos, 805211, "FD PESQ"},
        {P::Embalagem, doProduto, 805201, "CX PESQ"},
        {P::Embalagem, doProduto, 805211, ""},   // another product's packaging
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.codigo);
        // The values are bound by position: the code, or the pattern for the list, comes first and
        // the extra values of the context follow. Description and list share the same extras, so
        // both are narrowed alike.
        const QVariantList extras = ParametrosPesquisaConsultaPedido(c.campo, c.contexto);
        QVariantList valores{c.codigo};
        valores << extras;
        auto descricao = AbrirConsulta(SQLPesquisaConsultaPedido(c.campo, slDescricao, c.contexto), QVariant(valores));
        const QString esperado = QString::fromUtf8(c.descricao);
        // No row counts as an empty description, which is how the table marks a code that must not
        // be found.
        EXPECT_EQ(descricao->eof() ? QString() : descricao->valor(0).toString(), esperado);
        // the list with the pattern of the first listing holds the code exactly when it is described
        QVariantList lista{QStringLiteral("%")};
        lista << extras;
        auto q = AbrirConsulta(SQLPesquisaConsultaPedido(c.campo, slLista, c.contexto), QVariant(lista));
        bool listado = false;
        for (q->primeiro(); !q->eof(); q->proximo()) listado = listado || q->valor(0).toInt() == c.codigo;
        // List and description must agree: a code that can be picked but not described, or the
        // reverse, fails here.
        EXPECT_EQ(listado, !esperado.isEmpty());
    }
}

TEST_F(ConsultaPedidoTest, JanelaDescreveCodigosEFechaComEsc)
{
    PrepararPesquisasConsulta();
    TFormConsultaPV j;
    // The window has to be shown for the focus and for the Esc check at the end, where isVisible()
    // could not otherwise tell a closed window from one never opened.
    j.show();
    // a typed code is described when the edit is left; the packaging follows the chosen product
    j.Editcli->setText(QString::number(kClienteCons));
    // Calls the lookup object, a child of the edit, directly instead of moving the focus. The
    // description lands in a second edit whose object name is that of the first plus "Des".
    ASSERT_TRUE(j.Editcli->findChild<TCriadorLookup *>()->Pesquisar(j.Editcli));
    EXPECT_EQ(j.findChild<QLineEdit *>(QStringLiteral("EditcliDes"))->text(), QStringLiteral("CLIENTE 8051"));
    j.EditProCod->setText(QStringLiteral("80520"));
    j.EditUveCod->setText(QStringLiteral("805201"));
    ASSERT_TRUE(j.EditUveCod->findChild<TCriadorLookup *>()->Pesquisar(j.EditUveCod));
    EXPECT_EQ(j.findChild<QLineEdit *>(QStringLiteral("EditUveCodDes"))->text(), QStringLiteral("CX PESQ"));
    j.EditProCod->setText(QStringLiteral("80521"));
    // Packaging 805201 belongs to the former product, so a new product code must empty the field.
    // Kept, the pair would describe lines that cannot exist.
    EXPECT_TRUE(j.EditUveCod->text().isEmpty());
    // Unticking the box makes the lookup search inactive sellers, so it has to come before the
    // search: 8055 is inactive and would not be found with the box ticked.
    j.cbSit->setChecked(false);
    j.EditRcaAltCod->setText(QStringLiteral("8055"));
    ASSERT_TRUE(j.EditRcaAltCod->findChild<TCriadorLookup *>()->Pesquisar(j.EditRcaAltCod));
    EXPECT_EQ(j.findChild<QLineEdit *>(QStringLiteral("EditRcaAltCodDes"))->text(), QStringLiteral("RCA INATIVO"));
    EXPECT_EQ(j.Filtro().rcaAlternativo, 8055);

    // Esc from a filter edit closes the window
    j.Editpvcod->setFocus();
    QTest::keyClick(j.Editpvcod, Qt::Key_Escape);
    EXPECT_FALSE(j.isVisible());
}

TEST_F(ConsultaPedidoTest, CarregamentoProdutoComEmbalagemOrdemEColunas)
{
    RegistrarRelatorioRotasPedido();
    PrepararRotasConsulta();
    PrepararPesquisasConsulta();
    // Product 80521 now has three packagings, of which 805213 has uvecom 'N'. That leaves 805211
    // and 805212 for sale, the case in which the user has to choose.
    ExecutarTodos({QStringLiteral("insert into uve (uveprocod, uvecod, uvedes, uvecom) values (80521, 805212, 'UN PESQ', 'S'), "
                                  "(80521, 805213, 'PC PESQ', 'N') on conflict do nothing"),
                   QStringLiteral("insert into par (parcod, pardes) values (8061, 'RCA A'), (8062, 'RCA B') on conflict (parcod) do nothing")});
    // the sellable packagings of each product: one, or two (the unsold one does not count)
    const struct {
        int produto;
        int quantidade;
        int primeira;
    } embalagens[] = {{80520, 1, 805201}, {80521, 2, 805211}, {80599, 0, 0}};
    // A product with one packaging gives 1 and its code, one with two gives 2 and the first of
    // them, 805211. For a code without packagings both numbers are 0, so the packaging may be used
    // only after the count is looked at.
    for (const auto &e : embalagens) {
        const EmbalagensVendaProduto r = ContarEmbalagensVendaProduto(e.produto, kEmpresaCons);
        EXPECT_EQ(r.quantidade, e.quantidade) << e.produto;
        EXPECT_EQ(r.embalagem, e.primeira) << e.produto;
    }

    // the product filter with a packaging narrows the order list to lines of that packaging
    const int a = CriarPedidoComItens(kEmpresaCons, kOutroClienteCons, QStringLiteral("AA"), {{80521, 1}});
    const int b = CriarPedidoComItens(kEmpresaCons, kOutroClienteCons, QStringLiteral("AA"), {{80521, 2}});
    // The two orders differ in packaging and in seller, so one pair of orders serves both the
    // packaging filter and the sort.
    ExecutarComando(QStringLiteral("update pvi set pviuvecod = 805211 where pvipvcod = :0"), a);
    ExecutarComando(QStringLiteral("update pvi set pviuvecod = 805212 where pvipvcod = :0"), b);
    ExecutarComando(QStringLiteral("update pv set pvrcaparcod = 8062, pvcarcod = null where pvcod = :0"), a);
    ExecutarComando(QStringLiteral("update pv set pvrcaparcod = 8061 where pvcod = :0"), b);
    // Keeps the rows as the query returns them, unlike pedidos(), because here the order of the
    // rows is what is tested.
    const auto lista = [](const FiltroConsultaPedido &f) {
        const TFiltroSQL sql = SQLConsultaPedidosLocalidade(f, 8051);
        auto q = AbrirConsulta(sql.sql, QVariant(sql.valores));
        QList<int> r;
        for (q->primeiro(); !q->eof(); q->proximo()) r << q->inteiro(QStringLiteral("pvcod"));
        return r;
    };
    // Packaging 805212 leaves b and 805211 leaves a. Sort choice 3 goes by seller: b has RCA A and
    // a has RCA B, so ascending gives b, a and descending a, b. Names and codes of the sellers
    // rise together, so these cases do not tell which of the two is compared.
    const struct {
        int produto, embalagem, ordem;
        bool crescente;
        QList<int> esperados;
    } casos[] = {{80521, 805212, 0, false, {b}}, {80521, 805211, 0, false, {a}}, {80521, 0, 3, true, {b, a}}, {80521, 0, 3, false, {a, b}},
                 {0, 0, 0, true, {a, b}}};
    for (const auto &c : casos) {
        FiltroConsultaPedido f = filtro();
        f.produto = c.produto;
        f.embalagem = c.embalagem;
        f.ordemCarregamento = c.ordem;
        f.crescente = c.crescente;
        EXPECT_EQ(lista(f), c.esperados) << c.produto << ' ' << c.embalagem << ' ' << c.ordem;
    }

    // the window: the product's one packaging is taken on leaving; the order list shows the
    // customer's code, document and operation; the filter carries the sort and the launch date
    TFormConsultaPVCar j;
    j.show();
    j.EditProCod->setText(QStringLiteral("80520"));
    ASSERT_TRUE(j.EditProCod->findChild<TCriadorLookup *>()->Pesquisar(j.EditProCod));
    // With a single packaging for sale the code and description are filled in without a dialog,
    // which is why no answer is queued here.
    j.BuscarProdutoEmbalagem();
    EXPECT_EQ(j.Edit2->text(), QStringLiteral("805201"));
    EXPECT_EQ(j.EditEmbDes->text(), QStringLiteral("CX PESQ"));
    // several sellable packagings: their list opens
    j.EditProCod->setText(QStringLiteral("80521"));
    EXPECT_TRUE(j.Edit2->text().isEmpty());
    ASSERT_TRUE(j.EditProCod->findChild<TCriadorLookup *>()->Pesquisar(j.EditProCod));
    RespondedorDialogos::instancia().limpar();
    // The choice is queued before the call because the list opens inside it. The one picked is not
    // the first packaging, so a result of 805212 cannot come from simply taking the first.
    RespondedorDialogos::instancia().responderCom(EscolherNaLista(QStringLiteral("UN"), 1));
    j.BuscarProdutoEmbalagem();
    // An answer still pending would mean that the list never opened.
    EXPECT_EQ(RespondedorDialogos::instancia().pendentes(), 0);
    EXPECT_EQ(j.Edit2->text(), QStringLiteral("805212"));
    EXPECT_EQ(j.EditEmbDes->text(), QStringLiteral("UN PESQ"));
    j.ComboBox1->setCurrentIndex(3);
    j.CheckBox1->setChecked(true);
    FiltroConsultaPedido f = j.Filtro();
    EXPECT_EQ(f.produto, 80521);
    EXPECT_EQ(f.embalagem, 805212);
    EXPECT_EQ(f.ordemCarregamento, 3);
    EXPECT_TRUE(f.crescente);
    EXPECT_EQ(f.tipoData, 3);
    QStringList nomes, valores;
    ParametrosRotasPedido(f, nomes, valores);
    // Packaging, sort and date type must also survive the trip through the pairs, or the printed
    // listing would differ from the grid on the screen.
    const FiltroConsultaPedido volta = FiltroRotasPedido(ParametrosRAV(QStringLiteral("ConsRota.RAV"), nomes, valores));
    EXPECT_EQ(volta.tipoData, 3);
    EXPECT_EQ(volta.ordemCarregamento, 3);
    EXPECT_EQ(volta.produto, 80521);
    EXPECT_EQ(volta.embalagem, 805212);
    j.Editcli->setText(QString::number(kOutroClienteCons));
    ASSERT_TRUE(j.Editcli->findChild<TCriadorLookup *>()->Pesquisar(j.Editcli));
    EXPECT_FALSE(j.EditCliDes->text().isEmpty());
    // Runs the query with the filters set above, and the next call then loads the orders of
    // locality 8051. Both orders are of this customer, but packaging 805212 leaves just b.
    j.ToolButton3Click();
    j.MostrarPedidos(8051);
    ASSERT_EQ(j.GradePedidos->rowCount(), 1);
    const QStringList titulos{QStringLiteral("Cod.Cli"), QStringLiteral("CNPJ/CPF"), QStringLiteral("OPNF")};
    const QStringList esperados{QString::number(kOutroClienteCons), QStringLiteral("12345678000199"), QString::number(kEmpresaCons)};
    // Columns are found by title, so the check holds if they are moved. An unknown title leaves -1
    // and stops the test before item() is asked for a column that does not exist. The operation
    // expected in OPNF has the same number as the company.
    for (int t = 0; t < titulos.size(); ++t) {
        int coluna = -1;
        for (int c = 0; c < j.GradePedidos->columnCount(); ++c)
            if (j.GradePedidos->horizontalHeaderItem(c)->text() == titulos[t]) coluna = c;
        ASSERT_GE(coluna, 0) << titulos[t].toStdString();
        EXPECT_EQ(j.GradePedidos->item(0, coluna)->text(), esperados[t]) << titulos[t].toStdString();
    }
    EXPECT_EQ(j.GradePedidos->item(0, 0)->text(), QString::number(b));
    // the route grid's title search: a partial text, without regard to case
    ASSERT_GE(j.GradeRotas->rowCount(), 1);
    EXPECT_EQ(LocalizarNaGradeConsulta(j.GradeRotas, 1, QStringLiteral("rota s")), LocalizarNaGradeConsulta(j.GradeRotas, 1, QStringLiteral("ROTA SUL")));
    // The comparison above would also hold if both searches failed with -1, so this line makes
    // sure that the partial text really finds a row.
    EXPECT_GE(LocalizarNaGradeConsulta(j.GradeRotas, 1, QStringLiteral("rota s")), 0);
    EXPECT_EQ(LocalizarNaGradeConsulta(j.GradeRotas, 1, QStringLiteral("xyz")), -1);
    // the further code filters are described too
    const struct {
        QLineEdit *edit;
        const char *codigo;
        const char *descricao;
    } descritos[] = {{j.EditCarCod, "8050", "31 - MOTORISTA CONS"}, {j.EditRcaCod, "8054", "RCA ATIVO"}, {j.EditOpnfCod, "8059", "VENDA CONS - G"}};
    for (const auto &d : descritos) {
        d.edit->setText(QString::fromLatin1(d.codigo));
        ASSERT_TRUE(d.edit->findChild<TCriadorLookup *>()->Pesquisar(d.edit)) << d.codigo;
        EXPECT_EQ(j.findChild<QLineEdit *>(d.edit->objectName() + QStringLiteral("Des"))->text(), QString::fromUtf8(d.descricao)) << d.codigo;
    }
    // "&Mais Filtros" shows and hides the further filters; Esc closes the window
    EXPECT_FALSE(j.PainelMaisFiltros->isVisible());
    j.BitBtn3->click();
    EXPECT_TRUE(j.PainelMaisFiltros->isVisible());
    j.BitBtn3->click();
    EXPECT_FALSE(j.PainelMaisFiltros->isVisible());
    // The key goes to the window itself here, while the other window's test sends it to an edit.
    QTest::keyClick(&j, Qt::Key_Escape);
    EXPECT_FALSE(j.isVisible());
}
