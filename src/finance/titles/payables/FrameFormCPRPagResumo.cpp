/*
 * Lays out a filter row, a result grid beside a bar chart and a footer line, and fills them from a
 * single call of ResumirTitulos. The constructor creates the widgets and wires the buttons and
 * code lookups; the summary itself is not queried until Selecionar runs. Selecionar turns the
 * widgets into a filter, receives the whole result as one value and spreads it over grid, chart
 * and footer. The side given at construction goes into each filter, so an instance stays on
 * payables or receivables.
 */
#include "finance/titles/payables/FrameFormCPRPagResumo.h"

#include "finance/titles/registers/LookupsFinanceiros.h"
#include "framework/search/EscolhaSimples.h"

#include "finance/titles/payables/ResumoContasPagar.h"
#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/output/FonteModelo.h"
#include "framework/output/FormExportaArq.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QToolButton>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QValueAxis>
#include <QVBoxLayout>

TFrameFormCPRPagResumo::TFrameFormCPRPagResumo(QWidget *pai, bool receber) : QWidget(pai), m_receber(receber)
{
    setObjectName(QStringLiteral("FrameFormCPRPagResumo1"));
    auto *layout = new QVBoxLayout(this);
    auto *filtro = new QGroupBox(QStringLiteral("Filtro"), this);
    auto *lf = new QHBoxLayout(filtro);
    // Today is the database server's date, not the workstation's. Both date fields start on it, so
    // the first period offered is a single day.
    const QDate hoje = SelecionarValor(QStringLiteral("select current_date")).toDate();
    const auto data = [&](const char *nome) {
        auto *d = new QDateEdit(hoje, filtro);
        d->setObjectName(QString::fromLatin1(nome));
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
        return d;
    };
    const auto edit = [&](const char *nome, bool leitura) {
        auto *e = new QLineEdit(filtro);
        e->setObjectName(QString::fromLatin1(nome));
        e->setReadOnly(leitura);
        return e;
    };
    DtiResI = data("DtiResI");
    DtiResF = data("DtiResF");
    EditResParCod = edit("EditResParCod", false);
    EditResParDes = edit("EditResParDes", true);
    EditResParDesFan = edit("EditResParDesFan", true);
    const auto lista = [filtro](const char *nome) {
        auto *b = new QToolButton(filtro);
        b->setObjectName(QString::fromLatin1(nome));
        b->setText(QStringLiteral("..."));
        return b;
    };
    bbResPar = lista("bbResPar");
    bbResCob = lista("bbResCob");
    EditResCobCod = edit("EditResCobCod", false);
    EditResCobDes = edit("EditResCobDes", true);
    ComboResAgrupar = new QComboBox(filtro);
    ComboResAgrupar->setObjectName(QStringLiteral("ComboResAgrupar"));
    // The order of these entries is a contract: Selecionar sends the current index as the grouping
    // and ResumirTitulos picks the key columns by it (0 charge type, 1 day, 2 month, 3 year). An
    // entry inserted or moved here needs the same change there.
    ComboResAgrupar->addItems({QStringLiteral("Tipo de Cobrança"), QStringLiteral("Dia a Dia"), QStringLiteral("Mês a Mês"), QStringLiteral("Ano a Ano")});
    bbResSel = new QPushButton(QStringLiteral("&Selecionar"), filtro);
    bbResSel->setObjectName(QStringLiteral("bbResSel"));
    lf->addWidget(new QLabel(QStringLiteral("Data"), filtro));
    lf->addWidget(DtiResI);
    lf->addWidget(DtiResF);
    lf->addWidget(new QLabel(QStringLiteral("Parceiro"), filtro));
    lf->addWidget(EditResParCod);
    lf->addWidget(bbResPar);
    lf->addWidget(EditResParDes, 1);
    lf->addWidget(EditResParDesFan, 1);
    lf->addWidget(new QLabel(QStringLiteral("Cobrança"), filtro));
    lf->addWidget(EditResCobCod);
    lf->addWidget(bbResCob);
    lf->addWidget(EditResCobDes, 1);
    lf->addWidget(new QLabel(QStringLiteral("Agrupar"), filtro));
    lf->addWidget(ComboResAgrupar);
    lf->addWidget(bbResSel);
    layout->addWidget(filtro);

    auto *resultado = new QHBoxLayout;
    // The grid starts without columns because their number depends on the grouping; Selecionar
    // sets it on each run.
    DBGrid2 = new QTableWidget(0, 0, this);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid2->verticalHeader()->hide();
    DBChart1 = new QChartView(this);
    DBChart1->setObjectName(QStringLiteral("DBChart1"));
    DBChart1->chart()->setTitle(QStringLiteral("Total do Resumo"));
    resultado->addWidget(DBGrid2, 3);
    resultado->addWidget(DBChart1, 2);
    layout->addLayout(resultado, 1);
    auto *rodape = new QHBoxLayout;
    Label30 = new QLabel(this);
    Label30->setObjectName(QStringLiteral("Label30"));
    BitBtn5 = new QPushButton(QStringLiteral("Exportar"), this);
    BitBtn5->setObjectName(QStringLiteral("BitBtn5"));
    rodape->addWidget(Label30, 1);
    rodape->addWidget(BitBtn5);
    layout->addLayout(rodape);

    connect(bbResSel, &QPushButton::clicked, this, &TFrameFormCPRPagResumo::Selecionar);
    connect(BitBtn5, &QPushButton::clicked, this, [this] {
        // The grid's model is the source of the export, so it works on the rows of the last
        // selection. Filters edited since then have no effect until Selecionar runs again.
        TFonteModelo fonte(DBGrid2->model());
        ExportarDados(fonte, NomeBaseExportacao(QStringLiteral("Resumo de títulos")));
    });
    // partner (name and trade name) and charge type with their lists (button or a space)
    VincularLookupCodigo(EditResParCod, bbResPar, QStringLiteral("select pardes, parfan from par where parcod = :0"),
                         QStringLiteral("select parcod as \"Código\", pardes as \"Razão\", parfan as \"Fantasia\", parcnpjcpf as \"CNPJCPF\" from par"
                                        " where pardes like :0 order by pardes"),
                         {EditResParDes, EditResParDesFan});
    const TLookupFinanceiro cobranca = LookupFinanTipoCobranca();
    VincularLookupCodigo(EditResCobCod, bbResCob, cobranca.sqlDescricao, cobranca.sqlLista, {EditResCobDes});
}

void TFrameFormCPRPagResumo::Selecionar()
{
    // The query runs before the grid is touched, so an Excecao thrown by it leaves the previous
    // rows, chart and footer on screen under the warning.
    try {
        TFiltroResumoTitulos f;
        f.receber = m_receber;
        f.de = DtiResI->date();
        f.ate = DtiResF->date();
        // toInt turns an empty or non-numeric code into 0, while "12 " gives 12. The company is
        // not set here, so the summary covers all of them.
        f.parceiro = EditResParCod->text().trimmed().toInt();
        f.cobranca = EditResCobCod->text().trimmed().toInt();
        f.agrupamento = ComboResAgrupar->currentIndex();
        const TResumoContasPagar r = ResumirTitulos(f);
        // The order matters: clear() also drops the old header texts, labels are taken only for
        // columns that exist, and setItem needs its row and column to be there already.
        DBGrid2->clear();
        DBGrid2->setColumnCount(int(r.colunas.size()));
        DBGrid2->setHorizontalHeaderLabels(r.colunas);
        DBGrid2->setRowCount(int(r.linhas.size()));
        for (int l = 0; l < r.linhas.size(); ++l) {
            const auto &linha = r.linhas[l];
            // c runs on through both loops, so the amounts land right after the keys, in the order
            // of r.colunas. Grouped by month, the keys take columns 0 and 1, the open amount 2 and
            // the paid amount 3.
            int c = 0;
            for (const QString &chave : linha.chaves) DBGrid2->setItem(l, c++, new QTableWidgetItem(chave));
            for (const Decimal &v : {linha.aberto, linha.pago}) {
                auto *item = new QTableWidgetItem(v.paraTextoBR(2));
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                DBGrid2->setItem(l, c++, item);
            }
        }
        MostrarGrafico(r);
        Label30->setText(RodapeResumoContasPagar(r));
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}

// Rebuilds series and axes from nothing on each selection, so no bar or category of the previous
// result stays behind.
void TFrameFormCPRPagResumo::MostrarGrafico(const TResumoContasPagar &r)
{
    QChart *grafico = DBChart1->chart();
    grafico->removeAllSeries();
    // removeAllSeries deletes the series it removes, but removeAxis hands the axis back to the
    // caller, hence the explicit delete.
    for (QAbstractAxis *eixo : grafico->axes()) {
        grafico->removeAxis(eixo);
        delete eixo;
    }
    auto *serie = new QBarSeries;
    QStringList categorias;
    double maior = 0;
    auto *conjunto = new QBarSet(QStringLiteral("Total"));
    for (const auto &[classe, total] : r.grafico) {
        categorias << classe;
        const double v = total.paraTexto(2).toDouble();   // a chart's bar only
        *conjunto << v;
        maior = qMax(maior, v);
    }
    // one colour per bar: the open and the paid totals side by side never share a colour
    conjunto->setColor(QColor(0x33, 0x66, 0xCC));
    conjunto->setSelectedColor(QColor(0x33, 0x99, 0x33));
    // A bar set has one normal and one selected colour, so marking every second bar as selected is
    // what gives it the other colour: bar 0 stays blue, bar 1 turns green.
    for (int i = 1; i < conjunto->count(); i += 2) conjunto->selectBar(i);
    serie->append(conjunto);
    // The series must belong to the chart before attachAxis is called on it, and each axis must be
    // added before it is attached.
    grafico->addSeries(serie);
    auto *eixoX = new QBarCategoryAxis;
    eixoX->append(categorias);
    grafico->addAxis(eixoX, Qt::AlignBottom);
    serie->attachAxis(eixoX);
    auto *eixoY = new QValueAxis;
    // With totals of 1500.00 and 2300.50 the axis runs from 0 to 2300.5. With no totals, or only
    // zeros, it runs from 0 to 1 so that the range keeps a height.
    eixoY->setRange(0, maior > 0 ? maior : 1);
    grafico->addAxis(eixoY, Qt::AlignLeft);
    serie->attachAxis(eixoY);
}
