/*
 * Builds the widgets the pricing windows share and hands them back through public members or
 * reference parameters. In the simulation panel a click on a base price runs the callback
 * AoMudarBase and leaves the grid alone; the grid changes when the window calls Simular, which
 * reads the radio buttons, asks SimularPreco for the rows and rewrites headings and cells. Both
 * panels are explicitly hidden, so showing the window doesn't show them: the window has to do it.
 * The widgets belong to their Qt parents.
 */
#include "pricing/formation/PaineisPrecificacao.h"

#include "framework/core/Aplicacao.h"
#include "pricing/formation/FrameFormPrecoFiltros.h"
#include "pricing/formation/SimulacaoPreco.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// These titles stand in the order in which Simular fills the first five cells of a row; with the
// eight payment columns they make up the grid's 13.
QStringList titulosFixosSimulacao()
{
    return {QStringLiteral("Embalagem"), QStringLiteral("Mult"), QStringLiteral("Preço Base"), QStringLiteral("Preço Unit"), QStringLiteral("Markup")};
}
} // namespace

TPainelSimulacaoPreco::TPainelSimulacaoPreco(QWidget *pai) : QGroupBox(QStringLiteral("Simulação"), pai)
{
    setObjectName(QStringLiteral("gbSimulacao"));
    auto *vs = new QVBoxLayout(this);
    auto *rg = new QGroupBox(this);
    rg->setObjectName(QStringLiteral("rgPrecoBase"));
    auto *hr = new QHBoxLayout(rg);
    rbPrecoAtual = new QRadioButton(QStringLiteral("Preço Atual"), rg);
    rbPrecoFuturo = new QRadioButton(QStringLiteral("Preço Futuro"), rg);
    rbPrecoIdeal = new QRadioButton(QStringLiteral("Preço Ideal"), rg);
    rbPrecoAtual->setChecked(true);
    for (QRadioButton *r : {rbPrecoAtual, rbPrecoFuturo, rbPrecoIdeal}) {
        hr->addWidget(r);
        // The callback is tested and read at the click, so it can be set after construction, and
        // an empty one is skipped instead of throwing bad_function_call.
        connect(r, &QRadioButton::clicked, this, [this] {
            if (AoMudarBase) ExecutarTratandoExcecao(AoMudarBase);
        });
    }
    DBGridSim = new QTableWidget(0, 13, this);
    DBGridSim->setObjectName(QStringLiteral("DBGridSim"));
    DBGridSim->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // before the first calculation the payment columns are "Preço 1" to "Preço 8"
    QStringList titulos = titulosFixosSimulacao();
    for (int n = 1; n <= 8; ++n) titulos << QStringLiteral("Preço %1").arg(n);
    DBGridSim->setHorizontalHeaderLabels(titulos);
    vs->addWidget(rg);
    vs->addWidget(DBGridSim);
    hide();
}

void TPainelSimulacaoPreco::Limpar() { DBGridSim->setRowCount(0); }

void TPainelSimulacaoPreco::Simular(int livro, int produto, const Decimal &atual, const Decimal &futuro, const Decimal &ideal)
{
    // The current price is also the fallback when neither of the other two buttons is checked.
    const Decimal base = rbPrecoFuturo->isChecked() ? futuro : rbPrecoIdeal->isChecked() ? ideal : atual;
    const auto sim = SimularPreco(livro, produto, base);
    // the payment columns take the titles of the calculation's first row: empty for a column
    // without a plan of kind "P" (or when no packaging is sold)
    QStringList titulos = titulosFixosSimulacao();
    // An empty result has no sim[0] to read; eight empty titles still go in, so that those of the
    // last calculation don't stay.
    for (int n = 0; n < 8; ++n) titulos << (sim.empty() ? QString() : sim[0].coldes[size_t(n)]);
    DBGridSim->setHorizontalHeaderLabels(titulos);
    DBGridSim->setRowCount(int(sim.size()));
    for (int i = 0; i < int(sim.size()); ++i) {
        const TLinhaSimulacao &s = sim[size_t(i)];
        QStringList t{s.uvedes, s.uvemult.paraTextoBR(2), s.preco.paraTextoBR(4), s.precounit.paraTextoBR(4), s.markup.paraTextoBR(2)};
        // A plan without a price leaves its cell blank, which keeps it apart from a price of zero.
        for (int n = 0; n < 8; ++n) t << (s.precos[size_t(n)] ? s.precos[size_t(n)]->paraTextoBR(4) : QString());
        // setItem takes ownership and deletes the cell's former item, so repeated simulations
        // don't pile up items.
        for (int k = 0; k < t.size(); ++k) DBGridSim->setItem(i, k, new QTableWidgetItem(t[k]));
    }
}

void CriarPaginaFiltros(QTabWidget *paginas, TFrameFormPrecoFiltros *&frame, QCheckBox *&apenasMarcados)
{
    auto *tabFiltros = new QWidget(paginas);
    tabFiltros->setObjectName(QStringLiteral("TabFiltros"));
    auto *vf = new QVBoxLayout(tabFiltros);
    frame = new TFrameFormPrecoFiltros(tabFiltros);
    apenasMarcados = new QCheckBox(QStringLiteral("Apenas produtos marcados no livro"), tabFiltros);
    apenasMarcados->setObjectName(QStringLiteral("cbPrecodisp"));
    vf->addWidget(frame);
    vf->addWidget(apenasMarcados);
    // The stretch takes the spare height and keeps the frame and the check box at the top.
    vf->addStretch();
    paginas->addTab(tabFiltros, QStringLiteral("Filtros"));
}

QWidget *CriarPainelProgresso(QWidget *pai, QLabel *&rotulo, QProgressBar *&barra)
{
    auto *painel = new QWidget(pai);
    painel->setObjectName(QStringLiteral("PanelProgress"));
    auto *hpr = new QHBoxLayout(painel);
    rotulo = new QLabel(painel);
    rotulo->setObjectName(QStringLiteral("lbPro"));
    barra = new QProgressBar(painel);
    barra->setObjectName(QStringLiteral("ProgressBar1"));
    hpr->addWidget(rotulo, 1);
    hpr->addWidget(barra, 1);
    painel->hide();
    return painel;
}
