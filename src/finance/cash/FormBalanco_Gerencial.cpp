/*
 * Builds a tabbed management balance in which a tab pairs its grids with total labels and a chart.
 * The constructor lays out the tabs up front and records their widgets in m_abas, but figures are
 * loaded only when a tab becomes current. AtualizarAba then opens the datasets of that tab in
 * DMBG, sums a column into the label and redraws the chart from the same or a related dataset. The
 * two receivable tabs share their datasets, as do the two payable tabs, so changing tabs has to
 * load again. On the cash tab the current row of QueryCaixa decides which statement is shown.
 */
#include "finance/cash/FormBalanco_Gerencial.h"

#include "finance/cash/ControlesFiltro.h"
#include "finance/cash/PinturaExtrato.h"
#include "framework/core/Aplicacao.h"
#include "framework/core/Decimal.h"
#include "framework/data/Campo.h"
#include "framework/data/FonteDados.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/grid/ModeloDataSet.h"

#include <QBarSet>
#include <QBarCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHorizontalBarSeries>
#include <QLabel>
#include <QPieSeries>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Values are positions: AtualizarAba uses them to index m_abas and the constructor to pick the
// opening tab, so they must follow the order of the aba(...) calls. A tab inserted in only one of
// the two places would load another tab's data.
enum AbaBG { abVendas, abCaixas, abReceber, abReceberOutras, abInadimplencia, abEstoque, abPagar, abPagarOutras };

// Sums by moving the dataset's own cursor, so the row the user had selected is lost and the first
// one becomes current. A closed dataset is not walked and gives the initial total, which is why
// callers open it first.
Decimal SomaBG(TDataSet &ds, const QString &campo)
{
    Decimal total;
    if (!ds.ativo()) return total;
    for (ds.primeiro(); !ds.eof(); ds.proximo()) total += ds.campo(campo).decimal();
    ds.primeiro();
    return total;
}

// A pie (or, for the sales, horizontal bars) of the dataset's label and value columns.
void DesenharGraficoBG(QChartView *vista, TDataSet &ds, const QString &rotulo, const QString &valor, bool barras)
{
    QChart *grafico = vista->chart();
    grafico->removeAllSeries();
    for (QAbstractAxis *eixo : grafico->axes()) grafico->removeAxis(eixo);
    // Checked after the clearing above, so a closed dataset leaves an empty chart and not the
    // previous figures.
    if (!ds.ativo()) return;
    if (barras) {
        // One bar set holds the whole dataset, a value per row. Bars and categories are matched by
        // position, so value and label have to be appended in the same pass.
        auto *serie = new QHorizontalBarSeries;
        auto *conjunto = new QBarSet(QString());
        QStringList rotulos;
        for (ds.primeiro(); !ds.eof(); ds.proximo()) {
            *conjunto << ds.campo(valor).decimal().paraDouble();
            rotulos << ds.campo(rotulo).texto().trimmed();
        }
        serie->append(conjunto);
        grafico->addSeries(serie);
        auto *eixo = new QBarCategoryAxis;
        eixo->append(rotulos);
        // The axis can be attached to the series only once both belong to the chart, hence
        // addSeries and addAxis before attachAxis.
        grafico->addAxis(eixo, Qt::AlignLeft);
        serie->attachAxis(eixo);
    } else {
        auto *serie = new QPieSeries;
        for (ds.primeiro(); !ds.eof(); ds.proximo()) {
            const double v = ds.campo(valor).decimal().paraDouble();
            // Zero and negative rows get no slice, so the pie can disagree with the total label.
            // Balances of 300, 100 and -100 total 300, yet the pie shows 300 and 100, that is 75%
            // and 25%.
            if (v > 0) serie->append(ds.campo(rotulo).texto().trimmed(), v);
        }
        grafico->addSeries(serie);
    }
    ds.primeiro();
}

} // namespace

// Order matters here: the tabs come first, then the painters that look grids up by name, then the
// tab-change connection, and last the choice of the opening tab, which triggers the first load.
// The window deletes itself on close, so a pointer to it must not be used afterwards.
TFormBalanco_Gerencial::TFormBalanco_Gerencial(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormBalanco_Gerencial"));
    setWindowTitle(QStringLiteral("Balanço Gerencial"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(corpo());
    layout->setContentsMargins(4, 4, 4, 4);
    auto *topo = new QHBoxLayout;
    topo->addWidget(new QLabel(QStringLiteral("BALANÇO GERENCIAL"), corpo()), 1);
    lbData = new QLabel(corpo());
    lbData->setObjectName(QStringLiteral("lbData"));
    // The date is asked of the database, so it does not depend on the workstation's clock.
    lbData->setText(QStringLiteral("  Data: ") + SelecionarValor(QStringLiteral("select current_date")).toDate().toString(QStringLiteral("dd/MM/yyyy")));
    topo->addWidget(lbData);
    bbSair = new QPushButton(QStringLiteral("&Sair"), corpo());
    bbSair->setObjectName(QStringLiteral("bbSair"));
    topo->addWidget(bbSair);
    layout->addLayout(topo);
    PageControl1 = new QTabWidget(corpo());
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    layout->addWidget(PageControl1, 1);

    // Each grid gets a source of its own, even where two tabs show the same dataset. The window
    // owns the sources.
    const auto fonte = [this](TDataSet *ds) {
        auto *f = new TFonteDados(ds, this);
        f->definirAutoEdicao(false);
        return f;
    };
    const QList<TColunaGrade> resumo{{QStringLiteral("tccod"), QStringLiteral("ID")},
                                     {QStringLiteral("tcdes"), QStringLiteral("Cobrança"), 180},
                                     {QStringLiteral("tctdoc"), QStringLiteral("Tipo")},
                                     {QStringLiteral("valor"), QStringLiteral("Valor")},
                                     {QStringLiteral("part"), QStringLiteral("%Part")}};
    // Columns of the document lists. Only the partner headings and the field behind "Tipo" differ
    // by side: doctipo for receivables, fortforcod for payables.
    const auto detalhe = [](bool pagar, const QString &tipo) {
        return QList<TColunaGrade>{{QStringLiteral("parcod"), pagar ? QStringLiteral("ID.Parceiro") : QStringLiteral("ID.Cliente")},
                                   {QStringLiteral("pardes"), pagar ? QStringLiteral("Parceiro") : QStringLiteral("Cliente"), 180},
                                   {tipo, QStringLiteral("Tipo")},
                                   {QStringLiteral("tctdoc"), QStringLiteral("Cob")},
                                   {QStringLiteral("docsta"), QStringLiteral("Sta")},
                                   {QStringLiteral("docdlan"), QStringLiteral("Emissão")},
                                   {QStringLiteral("atraso"), QStringLiteral("Atraso")},
                                   {QStringLiteral("docnum"), QStringLiteral("Documento")},
                                   {QStringLiteral("docbancod"), QStringLiteral("Banco")},
                                   {QStringLiteral("docag"), QStringLiteral("Agência")},
                                   {QStringLiteral("doccc"), QStringLiteral("C.Corr")},
                                   {QStringLiteral("docv"), QStringLiteral("Valor")},
                                   {QStringLiteral("juros"), QStringLiteral("Juros")}};
    };
    struct TGradeBG {
        const char *nome, *titulo;
        TDataSet *ds;
        QList<TColunaGrade> colunas;
    };
    // Builds one tab and appends it to m_abas and to PageControl1 in the same call, which keeps
    // both indexes equal. The number of panels given here limits the index that AtualizarAba may
    // pass to its total lambda.
    const auto aba = [&](const QString &titulo, const QList<TGradeBG> &grades, const char *grafico, int paineis) {
        auto *w = new QWidget(PageControl1);
        auto *h = new QHBoxLayout(w);
        auto *esquerda = new QVBoxLayout;
        TAbaBG a;
        for (const TGradeBG &g : grades) {
            auto *grupo = new QGroupBox(QString::fromUtf8(g.titulo), w);
            auto *grade = GradeLeitura(QString::fromLatin1(g.nome), grupo, true);
            VincularGrade(grade, fonte(g.ds), g.colunas);
            (new QVBoxLayout(grupo))->addWidget(grade);
            esquerda->addWidget(grupo, 1);
            a.grades << grade;
            // string_view compares the characters, where == on two const char pointers would
            // compare addresses. AtualizarExtrato uses GrupoExtrato without a null check, so one
            // grid must keep this name.
            if (std::string_view(g.nome) == "DBGrid8") GrupoExtrato = grupo;
        }
        auto *totais = new QHBoxLayout;
        for (int i = 0; i < paineis; ++i) {
            auto *l = new QLabel(QStringLiteral("Total: 0,00"), w);
            // The tab is not added yet, so count() is its future index: the stock tab, sixth in
            // order, names its labels PanelTotal5_0 and PanelTotal5_1.
            l->setObjectName(QStringLiteral("PanelTotal%1_%2").arg(PageControl1->count()).arg(i));
            totais->addWidget(l);
            a.totais << l;
        }
        esquerda->addLayout(totais);
        h->addLayout(esquerda, 3);
        a.grafico = new QChartView(w);
        a.grafico->chart()->setTitle(QString::fromUtf8(grafico));
        h->addWidget(a.grafico, 2);
        m_abas << a;
        PageControl1->addTab(w, titulo);
    };
    aba(QStringLiteral("Vendas Acumuladas"),
        {{"DBGrid15", "Vendas", &DMBG.QueryVen,
          {{QStringLiteral("rca"), QStringLiteral("Vendedor"), 180}, {QStringLiteral("atendido"), QStringLiteral("Atendido")},
           {QStringLiteral("faturado"), QStringLiteral("Faturado")}, {QStringLiteral("custo"), QStringLiteral("Custo")},
           {QStringLiteral("bonificado"), QStringLiteral("Bonificado")}, {QStringLiteral("cancelado"), QStringLiteral("Cancelado")},
           {QStringLiteral("devolvido"), QStringLiteral("Devolvido")}, {QStringLiteral("corte"), QStringLiteral("Corte")}}}},
        "Vendas Acumuladas por Vendedor", 1);
    aba(QStringLiteral("Caixas/Bancos"),
        {{"DBGrid1", "Caixas/Bancos", &DMBG.QueryCaixa,
          {{QStringLiteral("cxcod"), QStringLiteral("ID")}, {QStringLiteral("cxdes"), QStringLiteral("Caixa"), 200}, {QStringLiteral("saldo"), QStringLiteral("Saldo")}}},
         {"DBGrid8", "Extrato de Caixa/Bancos", &DMBG.QueryExtrato,
          {{QStringLiteral("cxmvcod"), QStringLiteral("ID")}, {QStringLiteral("documento"), QStringLiteral("Doc/Cheque")},
           {QStringLiteral("doc_notafiscal"), QStringLiteral("N.Fiscal")}, {QStringLiteral("conta_descricao"), QStringLiteral("Conta"), 160},
           {QStringLiteral("pardes"), QStringLiteral("Parceiro"), 160}, {QStringLiteral("cxmvv"), QStringLiteral("Valor")}}}},
        "Caixa", 1);
    aba(QStringLiteral("C.Receber"), {{"DBGrid2", "C.Receber", &DMBG.QueryCR, resumo}, {"DBGrid9", "C.Receber - Detalhe", &DMBG.QueryCR_Det, detalhe(false, QStringLiteral("doctipo"))}},
        "C.Receber por Tipo de Cobrança", 1);
    // Bound to the same QueryCR and QueryCR_Det as the tab before; what tells them apart is the
    // code AtualizarAba passes to AbrirDocumentos.
    aba(QStringLiteral("C.Receber - Outras"),
        {{"DBGrid3", "C.Receber - Outras", &DMBG.QueryCR, resumo}, {"DBGrid12", "C.Receber - Outras - Detalhe", &DMBG.QueryCR_Det, detalhe(false, QStringLiteral("doctipo"))}},
        "C.Receber - Outras por Tipo de Cobrança", 1);
    aba(QStringLiteral("Inadimplência"),
        {{"DBGrid13", "Inadimplência por Tipo de Cobrança", &DMBG.QueryInad, resumo},
         {"DBGrid14", "Inadimplência - Detalhe", &DMBG.QueryInad_Det, detalhe(false, QStringLiteral("doctipo"))}},
        "Inadimplência", 1);
    aba(QStringLiteral("Estoque"),
        {{"DBGrid6", "Estoque por Departamento", &DMBG.QueryEst_Dep,
          {{QStringLiteral("deppcod"), QStringLiteral("ID")}, {QStringLiteral("deppdes"), QStringLiteral("Departamento"), 180},
           {QStringLiteral("custo"), QStringLiteral("Custo")}, {QStringLiteral("part"), QStringLiteral("%Part")}}},
         {"DBGrid7", "Estoque por Fornecedor", &DMBG.QueryEst_Forn,
          {{QStringLiteral("parcod"), QStringLiteral("ID")}, {QStringLiteral("pardes"), QStringLiteral("Fornecedor"), 180},
           {QStringLiteral("custo"), QStringLiteral("Custo")}, {QStringLiteral("part"), QStringLiteral("%Part")}}}},
        "Estoque", 2);
    aba(QStringLiteral("C.Pagar - Fornecedor"),
        {{"DBGrid4", "C.Pagar por Tipo de Cobrança", &DMBG.QueryCP, resumo}, {"DBGrid10", "C.Pagar - Detalhe", &DMBG.QueryCP_Det, detalhe(true, QStringLiteral("fortforcod"))}},
        "C.Pagar por Tipo de Cobrança", 1);
    aba(QStringLiteral("C.Pagar - Outras"),
        {{"DBGrid5", "C.Pagar - Outras", &DMBG.QueryCP, resumo}, {"DBGrid11", "C.Pagar - Outras - Detalhe", &DMBG.QueryCP_Det, detalhe(true, QStringLiteral("fortforcod"))}},
        "C.Pagar - Outras por Tipo de Cobrança", 1);

    // negative balances and movements in red; overdue documents by how late they are
    const auto valorNaLinha = [](const char *campo) {
        // The name is copied into the returned closure, which outlives this call. The field is
        // looked up on each use, and a dataset without it simply paints in black.
        return [nome = QString::fromLatin1(campo)](const TDataSet &ds, int linha) {
            const TCampo *c = ds.localizarCampo(nome);
            return c ? CorValorBalanco(ds.valorNaPosicao(linha, *c)) : QColor(Qt::black);
        };
    };
    const auto pintar = [this](const char *grade, TDataSet &ds, TPintorPorLinha::TCorLinha cor) {
        // setItemDelegate does not take ownership, so the grid is made the painter's parent and
        // frees it. A name that matches no grid is skipped silently, so a renamed grid would lose
        // its colours without an error.
        if (auto *g = findChild<QTableView *>(QString::fromLatin1(grade))) g->setItemDelegate(new TPintorPorLinha(ds, std::move(cor), g));
    };
    pintar("DBGrid1", DMBG.QueryCaixa, valorNaLinha("saldo"));
    pintar("DBGrid8", DMBG.QueryExtrato, valorNaLinha("cxmvv"));
    pintar("DBGrid14", DMBG.QueryInad_Det, [](const TDataSet &ds, int linha) {
        const TCampo *c = ds.localizarCampo(QStringLiteral("atraso"));
        return c ? CorAtrasoBalanco(ds.valorNaPosicao(linha, *c).toInt()) : QColor(Qt::black);
    });
    // Hooked to the dataset and not to the grid, so the statement follows the current cash box
    // however the cursor got there.
    DMBG.QueryCaixa.aposRolar = [this](TDataSet &) { AtualizarExtrato(); };
    // Connected only after the tabs exist, because QTabWidget already emits currentChanged when
    // its first tab is added and would load the sales at once. The signal is also silent when the
    // index stays the same: opening on abVendas, already current by then, would load nothing.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int a) { ExecutarTratandoExcecao([this, a] { AtualizarAba(a); }); });
    connect(bbSair, &QPushButton::clicked, this, &QWidget::close);
    resize(1300, 680);
    // opens on "C.Pagar - Outras"
    PageControl1->setCurrentIndex(abPagarOutras);
}

// Brings the statement in line with the current row of QueryCaixa. The title takes the date and
// opening balance from that row, and with no cash box the statement is closed so that no movements
// of an earlier one remain.
void TFormBalanco_Gerencial::AtualizarExtrato()
{
    TDataSet &cx = DMBG.QueryCaixa;
    if (!cx.ativo() || cx.vazio()) {
        DMBG.QueryExtrato.fechar();
        return;
    }
    GrupoExtrato->setTitle(QStringLiteral("Extrato do Caixa ") + cx.campo(QStringLiteral("cxdes")).texto().trimmed() + QStringLiteral(" Saldo em ") +
                           cx.campo(QStringLiteral("mxf_dfech")).valor().toDate().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(": ") +
                           cx.campo(QStringLiteral("saldo_anterior")).decimal().paraTextoBR(2));
    DMBG.AbrirExtrato(cx.campo(QStringLiteral("cxcod")).inteiro());
}

void TFormBalanco_Gerencial::AtualizarAba(int aba)
{
    // Qt reports -1 when no tab is current.
    if (aba < 0 || aba >= m_abas.size()) return;
    TAbaBG &a = m_abas[aba];
    // i must be below the panel count given to aba: 0 on every tab, and 1 on the stock tab alone.
    const auto total = [&a](int i, const Decimal &v) {
        a.totais.value(i)->setText(QStringLiteral("Total: ") + v.paraTextoBR(2));
    };
    switch (aba) {
    case abVendas:
        DMBG.AbrirVendas();
        // Total and bars both use atendido; the other sales columns appear in the grid only.
        total(0, SomaBG(DMBG.QueryVen, QStringLiteral("atendido")));
        DesenharGraficoBG(a.grafico, DMBG.QueryVen, QStringLiteral("rca"), QStringLiteral("atendido"), true);
        break;
    case abCaixas: {
        DMBG.AbrirCaixas();
        const Decimal t = SomaBG(DMBG.QueryCaixa, QStringLiteral("saldo"));
        total(0, t);
        // Black is set explicitly because the label survives reloads and would otherwise stay red
        // after a negative total.
        a.totais.first()->setStyleSheet(t < Decimal(0) ? QStringLiteral("color: red") : QStringLiteral("color: black"));
        // Runs after the sum, which leaves the first cash box current. The chart below walks the
        // dataset again but also ends on the first row, so statement and selection still agree.
        AtualizarExtrato();
        DesenharGraficoBG(a.grafico, DMBG.QueryCaixa, QStringLiteral("cxdes"), QStringLiteral("saldo"), false);
        break;
    }
    case abReceber:
    case abReceberOutras:
        DMBG.AbrirDocumentos(aba == abReceber ? QStringLiteral("CRC") : QStringLiteral("CRO"));
        total(0, SomaBG(DMBG.QueryCR, QStringLiteral("valor")));
        // Slices are made per row and not merged by label, so two charge types with the same
        // tctdoc give two slices with equal captions.
        DesenharGraficoBG(a.grafico, DMBG.QueryCR, QStringLiteral("tctdoc"), QStringLiteral("valor"), false);
        break;
    case abInadimplencia:
        DMBG.AbrirInadimplencia();
        total(0, SomaBG(DMBG.QueryInad, QStringLiteral("valor")));
        // The chart has its own dataset, labelled by atraso, while the total comes from the
        // summary by charge type.
        DesenharGraficoBG(a.grafico, DMBG.QueryInad_Grafico, QStringLiteral("atraso"), QStringLiteral("valor"), false);
        break;
    case abEstoque:
        DMBG.AbrirEstoque();
        total(0, SomaBG(DMBG.QueryEst_Dep, QStringLiteral("custo")));
        total(1, SomaBG(DMBG.QueryEst_Forn, QStringLiteral("custo")));
        // Only the departments are charted, by their share; the suppliers appear just in their
        // grid and the second total.
        DesenharGraficoBG(a.grafico, DMBG.QueryEst_Dep, QStringLiteral("deppdes"), QStringLiteral("part"), false);
        break;
    case abPagar:
    case abPagarOutras:
        DMBG.AbrirDocumentos(aba == abPagar ? QStringLiteral("CPF") : QStringLiteral("CPO"));
        total(0, SomaBG(DMBG.QueryCP, QStringLiteral("valor")));
        DesenharGraficoBG(a.grafico, DMBG.QueryCP, QStringLiteral("tctdoc"), QStringLiteral("valor"), false);
        break;
    default:
        break;
    }
}

// Returns the label's whole text, prefix included, or an empty string for an unknown tab or panel.
// A tab not yet loaded still answers "Total: 0,00".
QString TFormBalanco_Gerencial::TotalAba(int aba, int painel) const
{
    return aba >= 0 && aba < m_abas.size() && painel < m_abas[aba].totais.size() ? m_abas[aba].totais[painel]->text() : QString();
}

QChartView *TFormBalanco_Gerencial::GraficoAba(int aba) const { return aba >= 0 && aba < m_abas.size() ? m_abas[aba].grafico : nullptr; }

// Counts what was drawn, not the rows of the dataset. Rows of 300, 0 and -100 give 1 in a pie,
// which drops the last two, but 3 in the bars. A tab not yet loaded has no series and gives 0.
int TFormBalanco_Gerencial::PontosGraficoAba(int aba) const
{
    const QChartView *vista = GraficoAba(aba);
    if (!vista || vista->chart()->series().isEmpty()) return 0;
    QAbstractSeries *serie = vista->chart()->series().first();
    if (auto *pizza = qobject_cast<QPieSeries *>(serie)) return int(pizza->count());
    // The first set is enough, since DesenharGraficoBG puts all rows in a single one.
    if (auto *barras = qobject_cast<QHorizontalBarSeries *>(serie)) return barras->barSets().isEmpty() ? 0 : int(barras->barSets().first()->count());
    return 0;
}
