// The item line of the basket order window: the product with its search mode, price and
// discounts, the order's lines and the composition of the line's basket.
#include "desk/FormPVCB.h"

#include "desk/FormPVCBInterno.h"

#include "framework/core/Excecao.h"
#include "framework/crud/BarraStatus.h"
#include "framework/crud/EventosForm.h"
#include "framework/crud/PerguntaRegistroExistente.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/FormAguarde.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/HabilitacaoControles.h"
#include "framework/input/TratamentoTeclas.h"
#include "framework/output/FormImpressoras.h"
#include "framework/search/BuscarCodigoDigitado.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/search/RotinasCadastroPesquisa.h"
#include "framework/session/Sessao.h"
#include "framework/text/TextoParaValor.h"
#include "desk/FormPVCBBusca.h"
#include "desk/ImportacaoCesta.h"
#include "desk/ReservaCesta.h"
#include "sales/orders/ClientePedido.h"
#include "sales/orders/FormExt.h"
#include "sales/orders/GradeConsultaPedido.h"
#include "sales/orders/RegrasPrazoCredito.h"
#include "sales/orders/RelatorioPV.h"
#include "sales/invoicing/MontagemJanelaPedido.h"
#include "shell/DespachoRotinas.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Builds an empty grid with one column for each title. The grid belongs to pai, which deletes it.
// Cells can't be edited and a click selects the whole row, so the contents change only through
// code.
QTableWidget *gradeCB(const char *nome, const QStringList &titulos, QWidget *pai)
{
    auto *g = new QTableWidget(0, int(titulos.size()), pai);
    g->setObjectName(QString::fromLatin1(nome));
    g->setHorizontalHeaderLabels(titulos);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->verticalHeader()->hide();
    return g;
}

// Writes one row of text, stopping at the shorter of valores and the column count, so a list of
// the wrong length leaves blanks or is cut instead of going out of range. Row r must already
// exist, because setItem doesn't grow the table; that is why both callers set the row count first.
// The grid takes ownership of the new items.
void linhaGradeCB(QTableWidget *g, int r, const QStringList &valores)
{
    for (int c = 0; c < valores.size() && c < g->columnCount(); ++c) g->setItem(r, c, new QTableWidgetItem(valores[c]));
}

} // namespace

// Builds the two item tabs and adds them to PageControl1. The widgets are handed a parent from the
// same tab, so Qt frees them with the window and the member pointers own nothing.
void TFormPVCB::montarAbasItens()
{
    // "Itens do Pedido"
    auto *itens = new QWidget(PageControl1);
    auto *li = new QVBoxLayout(itens);
    auto *grupo = new QGroupBox(itens);
    grupo->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1 = grupo;
    auto *ge = new QGridLayout(grupo);
    EditProCod = EdicaoPedido("EditProCod", grupo, 110);
    bbPro = BotaoListaPedido("bbPro", grupo, QStringLiteral("Pro."));
    bbseta = BotaoListaPedido("bbseta", grupo, QStringLiteral("v"));
    EditProDes = EdicaoPedido("EditProDes", grupo, 0, true);
    EditUVECod = EdicaoPedido("EditUVECod", grupo, 60, true);
    // Stays hidden but carries state: it holds the packaging code of the product being entered.
    // buscarProduto fills it, and CarregarPreco and AdicionarLinha read the code back from here.
    EditUVECod->hide();
    EditEmbDes = EdicaoPedido("EditEmbDes", grupo, 0, true);
    EditUn = EdicaoPedido("EditUn", grupo, 40, true);
    EditMaster = EdicaoPedido("EditMaster", grupo, 50, true);
    EditAppSigla = EdicaoPedido("EditAppSigla", grupo, 40, true);
    EditVlProduto = EdicaoPedido("EditVlProduto", grupo, 90, true);
    EditPercDescAplicado = EdicaoPedido("EditPercDescAplicado", grupo, 70);
    EditVlVenda = EdicaoPedido("EditVlVenda", grupo, 90);
    EditVlUnit = EdicaoPedido("EditVlUnit", grupo, 90, true);
    EditEstoque = EdicaoPedido("EditEstoque", grupo, 80, true);
    EditQtde = EdicaoPedido("EditQtde", grupo, 80);
    EditPercDesc = EdicaoPedido("EditPercDesc", grupo, 60, true);
    EditPercAum = EdicaoPedido("EditPercAum", grupo, 60, true);
    bbOrigemPreco = BotaoListaPedido("bbOrigemPreco", grupo, QStringLiteral("?"));
    sbCesta = BotaoListaPedido("sbCesta", grupo, QStringLiteral("Incluir Cesta"));
    ge->addWidget(new QLabel(QStringLiteral("Produto"), grupo), 0, 0);
    ge->addWidget(EditProCod, 0, 1);
    ge->addWidget(bbPro, 0, 2);
    ge->addWidget(bbseta, 0, 3);
    ge->addWidget(EditProDes, 0, 4, 1, 5);
    // c counts grid columns, not pairs: a label and its field take two, so these four pairs fill
    // columns 0 to 7.
    int c = 0;
    for (const auto &[rotulo, w] : {std::pair<QString, QWidget *>{QStringLiteral("Embalagem"), EditEmbDes}, {QStringLiteral("Un"), EditUn},
                                    {QStringLiteral("Master"), EditMaster}, {QStringLiteral("Sigla"), EditAppSigla}}) {
        ge->addWidget(new QLabel(rotulo, grupo), 1, c++);
        ge->addWidget(w, 1, c++);
    }
    // The counter restarts for each row. The five pairs of this one reach column 9, which makes it
    // the widest row of the group.
    c = 0;
    for (const auto &[rotulo, w] : {std::pair<QString, QWidget *>{QStringLiteral("Vl.Produto"), EditVlProduto},
                                    {QStringLiteral("%Desc.Aplicado"), EditPercDescAplicado}, {QStringLiteral("Vl.Venda"), EditVlVenda},
                                    {QStringLiteral("Vl.Unit"), EditVlUnit}, {QStringLiteral("Estoque"), EditEstoque}}) {
        ge->addWidget(new QLabel(rotulo, grupo), 2, c++);
        ge->addWidget(w, 2, c++);
    }
    c = 0;
    for (const auto &[rotulo, w] : {std::pair<QString, QWidget *>{QStringLiteral("Quantidade"), EditQtde}, {QStringLiteral("%Desc"), EditPercDesc},
                                    {QStringLiteral("%Aum"), EditPercAum}}) {
        ge->addWidget(new QLabel(rotulo, grupo), 3, c++);
        ge->addWidget(w, 3, c++);
    }
    // c goes on from the three pairs above, so the two buttons land in columns 6 and 7 of the same
    // row.
    ge->addWidget(bbOrigemPreco, 3, c++);
    ge->addWidget(sbCesta, 3, c++);
    auto *flex = new QGroupBox(QStringLiteral("Flexível"), grupo);
    auto *lfx = new QHBoxLayout(flex);
    DBEdit20 = EdicaoPedido("DBEdit20", flex, 90);
    EditFlexSaldo = EdicaoPedido("EditFlexSaldo", flex, 90, true);
    EditFlexDisponivel = EdicaoPedido("EditFlexDisponivel", flex, 90, true);
    AdicionarRotulados(lfx, flex,
                       {{QStringLiteral("Flex.Pedido"), DBEdit20}, {QStringLiteral("Saldo"), EditFlexSaldo}, {QStringLiteral("Disponível"), EditFlexDisponivel}});
    // Spans ten columns to match the widest row, the one with five label and field pairs.
    ge->addWidget(flex, 4, 0, 1, 10);
    li->addWidget(grupo);
    DBGrid2 = gradeCB("DBGrid2",
                      {QStringLiteral("Código"), QStringLiteral("Produto"), QStringLiteral("Embalagem"), QStringLiteral("Un"), QStringLiteral("Qtde"),
                       QStringLiteral("Qtde.Atend"), QStringLiteral("Vl .Tab."), QStringLiteral("%Desc"), QStringLiteral("Vl.Desc"), QStringLiteral("Vl.Unit"),
                       QStringLiteral("Vl.Venda"), QStringLiteral("Vl.Total")},
                      itens);
    li->addWidget(new QLabel(QStringLiteral("Cestas Básicas"), itens));
    li->addWidget(DBGrid2, 1);
    PageControl1->addTab(itens, QStringLiteral("Itens do Pedido"));

    // "Itens da Cesta Básica"
    auto *cesta = new QWidget(PageControl1);
    auto *lc = new QVBoxLayout(cesta);
    GradeCesta = gradeCB("GradeCesta",
                         {QStringLiteral("Cód.Pro"), QStringLiteral("Produto"), QStringLiteral("Embalagem"), QStringLiteral("Un"), QStringLiteral("Qtde"),
                          QStringLiteral("%Desc"), QStringLiteral("Valor")},
                         cesta);
    // Has the same seven columns in the same order as GradeCesta, since mostrarComposicao fills
    // whichever of the two applies with the same row of values.
    GradeOpiMP = gradeCB("GradeOpiMP",
                         {QStringLiteral("Cód.Pro"), QStringLiteral("Produto"), QStringLiteral("Embalagem"), QStringLiteral("Un"), QStringLiteral("Qtde"),
                          QStringLiteral("%Desc"), QStringLiteral("Valor")},
                         cesta);
    // The two grids share the tab and one shows at a time; mostrarComposicao decides which, and
    // until it runs GradeCesta is the one in view.
    GradeOpiMP->hide();
    lc->addWidget(GradeCesta, 1);
    lc->addWidget(GradeOpiMP, 1);
    auto *rod = new QHBoxLayout;
    LabelNItens = new QLabel(QStringLiteral("Nº Itens: 0"), cesta);
    LabelNItens->setObjectName(QStringLiteral("LabelNItens"));
    LabelTotalCesta = new QLabel(QStringLiteral("Total Cesta: 0,00"), cesta);
    LabelTotalCesta->setObjectName(QStringLiteral("LabelTotalCesta"));
    rod->addWidget(LabelNItens);
    rod->addWidget(LabelTotalCesta);
    rod->addStretch();
    lc->addLayout(rod);
    PageControl1->addTab(cesta, QStringLiteral("Itens da Cesta Básica"));
}

QString TFormPVCB::ModoBusca() const { return bbPro->text(); }

// Moves the search mode round the ring Pro., Ref., C.B. and back to Pro.; a caption that is none
// of these also becomes Pro. The button's caption is the mode itself, with no separate variable,
// and buscarProduto compares the same literals, so a changed caption must change in both places.
void TFormPVCB::TrocarModoBusca()
{
    const QString m = bbPro->text();
    bbPro->setText(m == QLatin1String("Pro.") ? QStringLiteral("Ref.") : m == QLatin1String("Ref.") ? QStringLiteral("C.B.") : QStringLiteral("Pro."));
}

// Rebuilds the order grid from m_pedido, then the composition, which depends on the first line. To
// be called after a change to m_pedido.linhas, as the grids keep no link to the data.
void TFormPVCB::mostrarLinha()
{
    DBGrid2->setRowCount(int(m_pedido.linhas.size()));
    int r = 0;
    for (const TLinhaCesta &l : m_pedido.linhas) {
        // The description is read from pro by product code at each refresh, one query per line.
        const QString prodes = ValorTexto(SelecionarValor(QStringLiteral("select prodes from pro where procod=:0 "), l.produto));
        // the quantities as the grids of the orders show them
        const QString formatoQtde = m_config.usaQtdeFrac ? QStringLiteral("#,##0.00") : QStringLiteral("#,##0");
        // The discount percentage stays blank when the table price is not above zero, as there is
        // no base to take it from. The last column is quantity times sale price: 3 at 50,00 shows
        // 150,00.
        linhaGradeCB(DBGrid2, r++,
                     {QString::number(l.produto), prodes, l.embalagemDes, l.unidade, FormatarNumero(formatoQtde, l.quantidade),
                      FormatarNumero(formatoQtde, l.quantidadeAte), dinheiroCB(l.valorTabela),
                      l.valorTabela > Decimal() ? dinheiroCB(l.percentualDesconto()) : QString(), dinheiroCB(l.valorDesconto()),
                      dinheiroCB(l.valorUnitario()), dinheiroCB(l.valorVenda), dinheiroCB(l.quantidade * l.valorVenda)});
    }
    StatusBar1->definirTextoPainel(3, QStringLiteral("Qtde de Ítens: ") + QString::number(m_pedido.linhas.size()));
    mostrarComposicao();
}

// Shows what the first line's basket is made of, along with the item count and total. Only the
// first line of the order is looked at.
void TFormPVCB::mostrarComposicao()
{
    // an order imported from a production order shows the raw materials of that order
    QTableWidget *grade = m_pedido.producao > 0 ? GradeOpiMP : GradeCesta;
    GradeCesta->setVisible(grade == GradeCesta);
    GradeOpiMP->setVisible(grade == GradeOpiMP);
    // Both grids and both labels are reset before anything can return, so an order without a
    // basket, or one whose components fail to load, shows an empty list and zeros instead of the
    // previous basket.
    GradeCesta->setRowCount(0);
    GradeOpiMP->setRowCount(0);
    LabelNItens->setText(QStringLiteral("Nº Itens: 0"));
    LabelTotalCesta->setText(QStringLiteral("Total Cesta: 0,00"));
    // The empty test must come first, since front() on an empty list is undefined.
    if (m_pedido.linhas.empty() || !m_pedido.linhas.front().cesta()) return;
    std::vector<TComponenteCesta> itens;
    // A failure to load the components is not reported: the tab just keeps the empty state set
    // above.
    try {
        itens = ComponentesCesta(m_pedido, m_pedido.linhas.front().produto);
    } catch (const Excecao &) {
        return;
    }
    grade->setRowCount(int(itens.size()));
    Decimal total;
    int r = 0;
    for (const TComponenteCesta &c : itens) {
        linhaGradeCB(grade, r++,
                     {QString::number(c.produto), c.descricao, c.embalagemDes, c.unidade, c.fator.paraTextoBR(2), doisCB(c.percentualDesconto),
                      dinheiroCB(c.valorVenda)});
        // The total is for one basket and does not use the line's quantity. Components of 2 at
        // 10,00 and 0,50 at 8,00 give 20,00 + 4,00 = 24,00.
        total += c.fator * c.valorVenda;
    }
    LabelNItens->setText(QStringLiteral("Nº Itens: ") + FormatarNumero(QStringLiteral("0"), Decimal(int(itens.size()))));
    LabelTotalCesta->setText(QStringLiteral("Total Cesta: ") + dinheiroCB(total));
}

// ---- the item line

bool TFormPVCB::SairProduto() { return buscarProduto(false); }

// Brings the order's first line back into the entry fields by the same route as a typed product.
// Setting EditUVECod as well makes buscarProduto look up that exact packaging, and as both codes
// then match the line, the user is asked whether to change or delete it. Returns false with no
// line or outside editing.
bool TFormPVCB::RetomarLinha()
{
    if (!editando() || m_pedido.linhas.empty()) return false;
    EditProCod->setText(QString::number(m_pedido.linhas.front().produto));
    EditUVECod->setText(QString::number(m_pedido.linhas.front().embalagem));
    return SairProduto();
}

// Finds the product and packaging, deals with a line that already has them, and loads the price.
// Returns true only when the price was loaded and entry can go on; a missing header field, a
// cancelled search, a deleted line or a declined change gives false. With lista set, the typed
// code is dropped and the search window opens directly.
bool TFormPVCB::buscarProduto(bool lista)
{
    if (m_emLookup || !editando()) return false;
    // toInt gives 0 for empty or non-numeric text, so this one test covers those as well as zero.
    // The representative and the client are required first because the search and the price both
    // depend on them.
    if (DBEdit1->text().toInt() <= 0) {
        MostrarMensagem(QStringLiteral("Informe o R.C.A. deste pedido"), tmAdvertencia);
        EditProCod->clear();
        DBEdit1->setFocus();
        return false;
    }
    if (DBEdit4->text().toInt() <= 0) {
        MostrarMensagem(QStringLiteral("Informe o cliente deste pedido"), tmAdvertencia);
        EditProCod->clear();
        DBEdit4->setFocus();
        return false;
    }
    // Clearing the code leaves digitado empty, which skips both lookups below and leads to the
    // search window. Without lista, an empty code only clears the descriptions and opens nothing,
    // so the user can pass through the field.
    if (lista) EditProCod->clear();
    else if (EditProCod->text().trimmed().isEmpty()) {
        limparDescricoes(EditProCod);
        return false;
    }
    // Comes before the lookups because they take the representative, client, plan and billing from
    // m_pedido and not from the fields on screen.
    lerCabecalho();
    const QString digitado = EditProCod->text().trimmed();
    bool escolhido = false;
    // This path reads the typed text as a product code whatever the search mode. If the pair isn't
    // found, the lookup by mode is not tried and the search window opens.
    if (!digitado.isEmpty() && EditUVECod->text().toInt() > 0) {
        // the packaging already known (taken from a list, or the line taken back)
        auto q = AbrirConsulta(QStringLiteral("select prodes,uvedes,uveun,proembmaster from pro join uve on uveprocod = procod where uvecod=:0 and procod=:1"),
                               {EditUVECod->text().toInt(), digitado.toInt()});
        if (!q->vazia()) {
            EditProDes->setText(q->texto(QStringLiteral("prodes")));
            EditEmbDes->setText(q->texto(QStringLiteral("uvedes")));
            EditUn->setText(q->texto(QStringLiteral("uveun")));
            EditMaster->setText(QString::number(q->inteiro(QStringLiteral("proembmaster"))));
            escolhido = true;
        }
    } else if (!digitado.isEmpty()) {
        const QString modo = bbPro->text();
        // the marks in the order they appear: the barcode of the count, the company, the typed
        // text, the representative twice
        const QString criterio = modo == QLatin1String("Ref.")   ? QStringLiteral("proref = Cast(:2 as VarChar(254)) ")
                                 : modo == QLatin1String("C.B.") ? QStringLiteral("uvecodbar = Cast(:2 as VarChar(254)) ")
                                                                 : QStringLiteral("procod = cast(:2 as integer) ");
        // Outside C.B. this condition is true for any typed text and serves only to keep mark :0
        // in the statement, so the five values stay lined up with their marks. In C.B. it limits
        // the count to packagings with that barcode: a product with three saleable packagings
        // counts 1 by its barcode but 3 by its code.
        const QString codBar = modo == QLatin1String("C.B.") ? QStringLiteral("u.uvecodbar = Cast(:0 as VarChar(254)) and ") : QStringLiteral("cast(:0 as text) is not null and ");
        // The product must have a packaging for sale and be for sale in the current company. A
        // representative with no rows in rcapro may sell any product; one with rows there is held
        // to the products listed. A product outside these rules gives no row, which leads to the
        // search window.
        auto q = AbrirConsulta(QStringLiteral("select prodes, uvecod, uvedes, (select cast(count(u.uvecod) as integer) from uve as u where u.uveprocod = procod and ") + codBar
                                   + QStringLiteral("u.uvedispven = 'S') as qtde, procod, proembmaster, uveun from pro "
                                                    "join uve on uveprocod = procod and uvedispven = 'S' "
                                                    "join est on estprocod = uveprocod and estempparcod = :1 and estdispven = 'S' "
                                                    "where ")
                                   + criterio
                                   + QStringLiteral(" and (not exists (select 1 from rcapro where rcaprorcaparcod = :3) or exists "
                                                    "(select 1 from rcapro where rcaprorcaparcod = :4 and rcaproprocod = procod)) limit 1"),
                               {digitado, EmpresaAtual, digitado, m_pedido.rca, m_pedido.rca});
        if (!q->vazia()) {
            EditProDes->setText(q->texto(QStringLiteral("prodes")));
            // Only a single packaging can be taken without asking. With two or more, the row
            // returned by limit 1 is an arbitrary one of them, so just the description is kept and
            // the search window opens for the choice.
            if (q->inteiro(QStringLiteral("qtde")) == 1) {
                // Replaces what was typed, perhaps a reference or barcode, with the product code,
                // since the later steps read this field as a number.
                EditProCod->setText(QString::number(q->inteiro(QStringLiteral("procod"))));
                EditUVECod->setText(QString::number(q->inteiro(QStringLiteral("uvecod"))));
                EditEmbDes->setText(q->texto(QStringLiteral("uvedes")));
                EditMaster->setText(QString::number(q->inteiro(QStringLiteral("proembmaster"))));
                EditUn->setText(q->texto(QStringLiteral("uveun")));
                escolhido = true;
            }
        }
    }
    if (!escolhido) {
        try {
            // exec() blocks until the window closes, and busca lives only inside this try block,
            // so the choice is copied into the fields here.
            TFormPVCBBuscaPro busca({EmpresaAtual, m_pedido.cliente, m_pedido.rca, m_pedido.plano, m_pedido.cobranca}, this);
            busca.exec();
            if (!busca.Escolhido) {
                limparEntrada();
                EditProCod->setFocus();
                return false;
            }
            EditProCod->setText(QString::number(busca.Escolha.procod));
            EditProDes->setText(busca.Escolha.prodes);
            EditUVECod->setText(QString::number(busca.Escolha.uvecod));
            EditEmbDes->setText(busca.Escolha.uvedes);
            EditUn->setText(busca.Escolha.uveun);
            EditMaster->setText(QString::number(busca.Escolha.proembmaster));
        } catch (const Excecao &e) {
            MostrarMensagem(e.mensagem(), tmAdvertencia);
            limparEntrada();
            return false;
        }
    }
    // the existing line: change, delete or cancel
    if (!m_pedido.linhas.empty() && m_pedido.linhas.front().produto == EditProCod->text().toInt()
        && m_pedido.linhas.front().embalagem == EditUVECod->text().toInt()) {
        // Reached only when product and packaging both match the first line; the same product in
        // another packaging goes straight on to the price. An answer other than mrAlterar or
        // mrExcluir cancels the entry and leaves the line as it was.
        const QString r = PerguntarRegistroExistente();
        // A copy, so its quantity and weight don't depend on the line staying in the order.
        const TLinhaCesta l = m_pedido.linhas.front();
        if (r == QLatin1String("mrAlterar")) {
            // Only the quantity comes back from the line. preencherEntrada keeps it because it is
            // not empty, while the prices are loaded again by CarregarPreco below.
            EditQtde->setText(l.quantidade.paraTextoBR(m_config.usaQtdeFrac ? 2 : 0, false));
        } else if (r == QLatin1String("mrExcluir")) {
            // Takes the deleted line's weight off the running total, both sides rounded to four
            // decimals: quantity 3 with a gross weight of 12,5 removes 37,5.
            m_pesoTotal = m_pesoTotal.arredondado(4) - (l.quantidade * l.pesoBruto).arredondado(4);
            StatusBar1->definirTextoPainel(2, QStringLiteral("PESO TOTAL: ") + m_pesoTotal.paraTextoBR(4));
            RemoverLinhaCesta(m_pedido);
            limparEntrada();
            mostrarLinha();
            mostrarTotais();
            atualizarBotoes();
            return false;
        } else {
            limparEntrada();
            return false;
        }
    }
    CarregarPreco();
    return true;
}

// Prices the product and packaging now in the fields, under the conditions in m_pedido. Both codes
// must be filled and the header already read, as buscarProduto does before calling it.
void TFormPVCB::CarregarPreco()
{
    const TPrecoCesta p = PrecoProdutoCesta(EmpresaAtual, m_pedido.rca, m_pedido.cliente, m_pedido.plano, m_pedido.cobranca, EditProCod->text().toInt(),
                                            EditUVECod->text().toInt());
    preencherEntrada(p);
}

// Spreads the price over the fields and keeps in members the values that have no field of their
// own. SairVlVenda and SairPercDescAplicado use the divisor later, and AdicionarLinha passes on
// the multiplier, costs and weight, so these members must belong to the product on screen.
void TFormPVCB::preencherEntrada(const TPrecoCesta &p)
{
    EditAppSigla->setText(p.sigla);
    EditVlProduto->setText(doisCB(p.valorTabela));
    EditVlVenda->setText(doisCB(p.valorVenda));
    // Discount as a share of the table price: 200,00 sold at 180,00 gives 10,00, and sold at
    // 220,00 gives -10,00, an increase. With no table price it shows 0,00 instead of dividing by
    // zero.
    EditPercDescAplicado->setText(p.valorTabela > Decimal() ? doisCB((p.valorTabela - p.valorVenda) * Decimal(100) / p.valorTabela) : QStringLiteral("0,00"));
    // Fills in 1 only when the field is empty, so the quantity of a line being changed survives.
    if (EditQtde->text().trimmed().isEmpty()) EditQtde->setText(QStringLiteral("1"));
    EditEstoque->setText(p.estoque.paraTextoBR(2, false));
    EditPercDesc->setText(doisCB(p.percDesc));
    EditPercAum->setText(doisCB(p.percAum));
    m_divisorEntrada = p.divisor;
    m_multEntrada = p.multiplicador;
    m_custoCompraEntrada = p.custoCompra;
    m_custoRealEntrada = p.custoReal;
    m_pesoEntrada = p.pesoBruto;
    m_mensagemPreco = p.mensagem;
    // The packaging and unit found by the search take precedence; those of the price only fill a
    // gap.
    if (EditEmbDes->text().isEmpty()) EditEmbDes->setText(p.embalagemDes);
    if (EditUn->text().isEmpty()) EditUn->setText(p.unidade);
    // Price of one unit inside the packaging: 24,00 with a divisor of 12 gives 2,00. A divisor
    // that is not positive leaves the sale price as it is.
    EditVlUnit->setText(doisCB(p.divisor > Decimal() ? p.valorVenda / p.divisor : p.valorVenda));
    EditVlVenda->setFocus();
}

// Recalculates the discount and the unit price from the sale price; SairPercDescAplicado does the
// reverse. With a table price of 80,00, a sale price of 60,00 gives 25,00 percent. The first test
// also protects the division by tab, so nothing happens without a product or a positive table
// price.
void TFormPVCB::SairVlVenda()
{
    if (EditProCod->text().toInt() <= 0 || numeroCB(EditVlProduto) <= Decimal()) return;
    // An emptied price counts as zero, which shows as a 100,00 percent discount.
    if (EditVlVenda->text().trimmed().isEmpty()) EditVlVenda->setText(QStringLiteral("0"));
    const Decimal tab = numeroCB(EditVlProduto), ven = numeroCB(EditVlVenda);
    EditPercDescAplicado->setText(doisCB((tab - ven) * Decimal(100) / tab));
    EditVlUnit->setText(doisCB(m_divisorEntrada > Decimal() ? ven / m_divisorEntrada : ven));
}

// Recalculates the sale price and the unit price from the discount: 12,50 percent off 80,00 gives
// 70,00, and with a divisor of 10 a unit price of 7,00. A negative percentage raises the price
// above the table.
void TFormPVCB::SairPercDescAplicado()
{
    if (EditProCod->text().toInt() <= 0 || numeroCB(EditVlProduto) <= Decimal()) return;
    // An emptied discount counts as zero, so the sale price goes back to the table price.
    if (EditPercDescAplicado->text().trimmed().isEmpty()) EditPercDescAplicado->setText(QStringLiteral("0"));
    const Decimal ven = numeroCB(EditVlProduto) * (Decimal(1) - numeroCB(EditPercDescAplicado) / Decimal(100));
    EditVlVenda->setText(doisCB(ven));
    // Divides ven itself and not the two-decimal text just written, so that formatting doesn't
    // carry into the unit price.
    EditVlUnit->setText(doisCB(m_divisorEntrada > Decimal() ? ven / m_divisorEntrada : ven));
}

// Collects the entry, hands it to AdicionarLinhaCesta and refreshes the window. Returns false when
// the entry is refused; the fields then keep what was typed, because they are cleared only after
// success.
bool TFormPVCB::AdicionarLinha()
{
    TEntradaLinhaCesta e;
    e.produto = EditProCod->text().toInt();
    e.embalagem = EditUVECod->text().toInt();
    e.embalagemDes = EditEmbDes->text();
    e.unidade = EditUn->text();
    e.sigla = EditAppSigla->text();
    // Prices, percentages, stock and quantity go as the text on screen, while the multiplier,
    // costs and weight come from the members set by preencherEntrada.
    e.valorProduto = EditVlProduto->text();
    e.percentualAplicado = EditPercDescAplicado->text();
    e.valorVenda = EditVlVenda->text();
    e.estoque = EditEstoque->text();
    e.quantidade = EditQtde->text();
    e.percentualDesconto = EditPercDesc->text();
    e.percentualAumento = EditPercAum->text();
    e.multiplicador = m_multEntrada;
    e.custoCompra = m_custoCompraEntrada;
    e.custoReal = m_custoRealEntrada;
    e.pesoBruto = m_pesoEntrada;
    try {
        // Must be taken before the call below, which changes the order's line. It is zero for an
        // order that has no line yet.
        const Decimal anterior = m_pedido.linhas.empty() ? Decimal() : m_pedido.linhas.front().quantidade * m_pedido.linhas.front().pesoBruto;
        AdicionarLinhaCesta(m_pedido, e, m_config, statusOperacao());
        // Swaps the old line's weight for the new one's: a total of 25 with a line of 2 x 12,5
        // changed to 3 x 12,5 becomes 25 - 25 + 37,5 = 37,5. If the call above throws, this is
        // skipped and the total stays unchanged.
        m_pesoTotal = m_pesoTotal - anterior + m_pedido.linhas.front().quantidade * m_pesoEntrada;
    } catch (const ErroPedidoCesta &x) {
        // The error may carry the object name of the field at fault. Focus goes there when a
        // widget of that name exists; otherwise only the message appears.
        if (!x.campo().isEmpty())
            if (auto *w = findChild<QWidget *>(x.campo())) w->setFocus();
        MostrarMensagem(x.mensagem(), tmAdvertencia);
        return false;
    }
    StatusBar1->definirTextoPainel(2, QStringLiteral("PESO TOTAL: ") + m_pesoTotal.paraTextoBR(4));
    limparEntrada();
    mostrarLinha();
    mostrarTotais();
    atualizarBotoes();
    // Puts the cursor back on the product code, ready for the next entry.
    EditProCod->setFocus();
    return true;
}
