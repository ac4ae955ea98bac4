/*
 * Shows the cash flow of the current month by day and of the current year by month, each on its
 * own tab. Every tab pairs a narrow description grid with a wide value grid over the same dataset,
 * so their rows line up. On each opening, a hook records the kind of every row in a list that the
 * painters consult by row number to choose colours. One date read at construction feeds the
 * titles, the highlighted column and both queries. Selecionar reloads the two datasets, and
 * Exportar sends out the one whose tab is in front.
 */
#include "finance/cash/FormFluxoCaixa.h"

#include "finance/cash/ControlesFiltro.h"
#include "finance/cash/FluxoCaixa.h"
#include "framework/core/Aplicacao.h"
#include "framework/data/Campo.h"
#include "framework/data/FonteDados.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/output/FonteDataSet.h"
#include "framework/output/FormExportaArq.h"
#include "framework/text/NomeMes.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Paints a flow grid's cells by the row's kind; the column of today (or of this month) of a
// value grid in sky blue.
class TPintorFluxoCaixa : public QStyledItemDelegate {
public:
    TPintorFluxoCaixa(const QStringList &tipos, int colunaHoje, bool mensalDescricao, QObject *pai)
        : QStyledItemDelegate(pai), m_tipos(tipos), m_hoje(colunaHoje), m_mensalDescricao(mensalDescricao) {}

protected:
    // Colours follow the kind of the row first and the column second. A row number beyond the
    // recorded kinds yields an empty text and falls through to the plain style instead of failing.
    void initStyleOption(QStyleOptionViewItem *opcao, const QModelIndex &indice) const override
    {
        QStyledItemDelegate::initStyleOption(opcao, indice);
        QString tipo = m_tipos.value(indice.row());
        // In the monthly description grid this kind borrows the green of TOTAL_ENTRADA; the value
        // grid beside it keeps the red.
        if (m_mensalDescricao && tipo == QLatin1String("TOTAL_SAIDA")) tipo = QStringLiteral("TOTAL_ENTRADA");
        QColor fundo = opcao->palette.color(QPalette::ToolTipBase), fonte = Qt::black;
        bool negrito = false;
        if (tipo == QLatin1String("SALDO_INICIAL") || tipo == QLatin1String("SALDO_ACUMULADO")) {
            fundo = Qt::darkGreen;
            fonte = Qt::white;
            negrito = true;
        } else if (tipo == QLatin1String("TOTAL_ENTRADA") || tipo == QLatin1String("SALDO_OPERACIONAL")) {
            fundo = QColor(0xBB, 0xEE, 0xBB);
        } else if (tipo == QLatin1String("TOTAL_SAIDA") || tipo == QLatin1String("TOTAL_INADIMPLENTE") ||
                   tipo == QLatin1String("ACUMULADO_INADIMPLENTE")) {
            fundo = QColor(0xFF, 0xBB, 0xBB);
            negrito = tipo == QLatin1String("ACUMULADO_INADIMPLENTE");
        } else if (indice.column() == m_hoje) {
            fundo = QColor(0xA6, 0xCA, 0xF0);
        }
        opcao->backgroundBrush = fundo;
        opcao->palette.setColor(QPalette::Text, fonte);
        opcao->font.setBold(negrito);
        opcao->displayAlignment = indice.data().canConvert<double>() && indice.column() > 0 ? Qt::AlignRight | Qt::AlignVCenter
                                                                                              : Qt::AlignLeft | Qt::AlignVCenter;
    }

private:
    // This is a reference to the form's own list, so kinds refilled by a later selection are seen
    // without building a new painter. The list passed in must outlive the painter; a temporary
    // would leave it dangling.
    const QStringList &m_tipos;
    int m_hoje;
    bool m_mensalDescricao;
};

// The description grid beside the value grid: Right moves to the value grid, Left is ignored.
class TSetasFluxoCaixa : public QObject {
public:
    // The description grid becomes the parent, so the filter is deleted along with it and the
    // caller need not keep the pointer.
    TSetasFluxoCaixa(QTableView *descricao, QTableView *valores) : QObject(descricao), m_valores(valores) { descricao->installEventFilter(this); }

protected:
    // Returning true swallows the key and false lets the grid handle it as usual, so Up, Down and
    // the other keys still work.
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (evento->type() != QEvent::KeyPress) return false;
        auto *tecla = static_cast<QKeyEvent *>(evento);
        if (tecla->key() == Qt::Key_Left) return true;
        if (tecla->key() != Qt::Key_Right) return false;
        auto *descricao = static_cast<QTableView *>(objeto);
        const QModelIndex atual = m_valores->currentIndex();
        // Each arrival goes one column beyond the value grid's current one and stops at the last.
        // In the daily grid, column 4 (day 5) leads to column 5 (day 6), and column 30 stays at
        // 30. With no current cell the entry is at column 0.
        const int coluna = std::min(atual.isValid() ? atual.column() + 1 : 0, m_valores->model() ? m_valores->model()->columnCount() - 1 : 0);
        // The row comes from the description grid, so the user stays on the same line of the flow;
        // with no current row there, -1 becomes 0.
        if (m_valores->model()) m_valores->setCurrentIndex(m_valores->model()->index(std::max(descricao->currentIndex().row(), 0), coluna));
        m_valores->setFocus();
        return true;
    }

private:
    QTableView *m_valores;
};

} // namespace

TFormFluxoCaixa::TFormFluxoCaixa(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormFluxoCaixa"));
    setWindowTitle(QStringLiteral("Fluxo de Caixa"));
    setAttribute(Qt::WA_DeleteOnClose);
    QDiaria.nome = QStringLiteral("QDiaria");
    QMensal.nome = QStringLiteral("QMensal");
    // Read once and kept for the life of the window. A window left open past midnight keeps the
    // titles, highlight and queries of the day it was opened, all still consistent with each
    // other.
    m_hoje = SelecionarValor(QStringLiteral("select current_date")).toDate();
    auto *layout = new QVBoxLayout(corpo());
    layout->setContentsMargins(4, 4, 4, 4);
    auto *topo = new QHBoxLayout;
    topo->addWidget(new QLabel(QStringLiteral("FLUXO DE CAIXA [v14.09.10.01]"), corpo()), 1);
    bbSel = new QPushButton(QStringLiteral("&Selecionar"), corpo());
    bbSel->setObjectName(QStringLiteral("bbSel"));
    tbExportar = new QPushButton(QStringLiteral("&Exportar"), corpo());
    tbExportar->setObjectName(QStringLiteral("tbExportar"));
    bbSair = new QPushButton(QStringLiteral("&Sair"), corpo());
    bbSair->setObjectName(QStringLiteral("bbSair"));
    for (QPushButton *b : {bbSel, tbExportar, bbSair}) topo->addWidget(b);
    layout->addLayout(topo);
    Abas = new QTabWidget(corpo());
    Abas->setObjectName(QStringLiteral("Abas"));
    // The two grid pointers are taken by reference, so the helper sets the form's members
    // directly, and the tab's suffix keeps the object names distinct.
    const auto pagina = [this](QTableView *&descricao, QTableView *&valores, const QString &nome) {
        auto *w = new QWidget(Abas);
        auto *h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(0);
        descricao = GradeLeitura(QStringLiteral("DBGridDescricao") + nome, w);
        descricao->setMaximumWidth(300);
        valores = GradeLeitura(QStringLiteral("DBGrid") + nome, w);
        h->addWidget(descricao);
        h->addWidget(valores, 1);
        new TSetasFluxoCaixa(descricao, valores);
        return w;
    };
    Abas->addTab(pagina(DBGridDescricaoDias, DBGridDias, QStringLiteral("Dias")),
                 QStringLiteral("Diário - Mês de ") + NomeMesMinusculo(m_hoje.month()) + QStringLiteral(" de ") + QString::number(m_hoje.year()));
    Abas->addTab(pagina(DBGridDescricaoMeses, DBGridMeses, QStringLiteral("Meses")), QStringLiteral("Mensal - Ano de ") + QString::number(m_hoje.year()));
    layout->addWidget(Abas, 1);

    // the kind of each row, read once per selection for the painters
    const auto formatar = [](QStringList &tipos) {
        return [&tipos](TDataSet &ds) {
            for (TCampo *c : ds.campos())
                if (c->nome().startsWith(QLatin1String("vl_"))) c->definirFormatoExibicao(QStringLiteral("#,##0.00"));
            // The list is emptied first because the hook runs on every opening; otherwise the old
            // kinds would stay in front and shift the colours. Kinds are added in row order, since
            // the painters look them up by row number.
            tipos.clear();
            for (ds.primeiro(); !ds.eof(); ds.proximo()) tipos << ds.campo(QStringLiteral("tipo")).texto().trimmed();
            // Reading the kinds leaves the cursor past the end, so it returns to the first row.
            ds.primeiro();
        };
    };
    // Both hooks must be set before the Selecionar at the end of the constructor, or the first
    // opening would leave the kinds empty and the rows without their colours.
    QDiaria.aposAbrir = formatar(m_tiposDiaria);
    QMensal.aposAbrir = formatar(m_tiposMensal);
    QList<TColunaGrade> dias, meses;
    // There are always 31 columns, whatever the length of the month. Day 5 reads field vl_05,
    // zero-padded to two digits, and on the 5th its title is "5 (hoje)".
    for (int d = 1; d <= 31; ++d)
        dias << TColunaGrade{QStringLiteral("vl_%1").arg(d, 2, 10, QLatin1Char('0')),
                             d == m_hoje.day() ? QStringLiteral("%1 (hoje)").arg(d) : QString::number(d), 90};
    for (int m = 1; m <= 12; ++m) {
        const QString nome = NomeMesMinusculo(m);
        // The month name arrives in lower case and only its first letter is raised, so "março"
        // becomes "Março", or "Março(hoje)" in March.
        QString titulo = nome.left(1).toUpper() + nome.mid(1);
        if (m == m_hoje.month()) titulo += QStringLiteral("(hoje)");
        meses << TColunaGrade{QStringLiteral("vl_%1").arg(m, 2, 10, QLatin1Char('0')), titulo, 100};
    }
    // Each grid gets its own data source even when two share a dataset. Automatic editing is off
    // because these grids only display.
    const auto vincular = [this](QTableView *grade, TDataSet *ds, const QList<TColunaGrade> &colunas) {
        auto *f = new TFonteDados(ds, this);
        f->definirAutoEdicao(false);
        VincularGrade(grade, f, colunas);
    };
    vincular(DBGridDescricaoDias, &QDiaria, {{QStringLiteral("descricao"), QStringLiteral("."), 260}});
    vincular(DBGridDias, &QDiaria, dias);
    vincular(DBGridDescricaoMeses, &QMensal, {{QStringLiteral("descricao"), QStringLiteral("."), 260}});
    vincular(DBGridMeses, &QMensal, meses);
    DBGridDescricaoDias->setItemDelegate(new TPintorFluxoCaixa(m_tiposDiaria, -1, false, this));
    // Columns count from 0 and days from 1: on the 14th, column 13 is highlighted. The monthly
    // grid does the same, with March at column 2.
    DBGridDias->setItemDelegate(new TPintorFluxoCaixa(m_tiposDiaria, m_hoje.day() - 1, false, this));
    DBGridDescricaoMeses->setItemDelegate(new TPintorFluxoCaixa(m_tiposMensal, -1, true, this));
    DBGridMeses->setItemDelegate(new TPintorFluxoCaixa(m_tiposMensal, m_hoje.month() - 1, false, this));

    connect(bbSel, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Selecionar(); }); });
    connect(tbExportar, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Exportar(); }); });
    connect(bbSair, &QPushButton::clicked, this, &QWidget::close);
    resize(1300, 640);
    Selecionar();
}

// Both datasets are reopened, also the one on the hidden tab, so switching tabs or exporting needs
// no further query here.
void TFormFluxoCaixa::Selecionar()
{
    AbrirComFiltro(QDiaria, TFluxoCaixa::SQLDiario(m_hoje));
    AbrirComFiltro(QMensal, TFluxoCaixa::SQLMensal(m_hoje));
}

void TFormFluxoCaixa::Exportar()
{
    // Index 0 is the daily tab because it is added first in the constructor; changing the order of
    // the tabs would swap the exported data and its file name.
    const bool diario = Abas->currentIndex() == 0;
    TFonteDataSet fonte(diario ? QDiaria : QMensal);
    ExportarDados(fonte, NomeBaseExportacao(diario ? QStringLiteral("Fluxo de Caixa Diário") : QStringLiteral("Fluxo de Caixa Mensal")));
}
