/*
 * Fills and reads the visit grid, with or without a leading mark column, and supplies its totals
 * panel, marking, context menu and error wrapper. Loading writes the formatted cells, hides the
 * visit code and customer type in item data, and hands back one totals record per row. Later
 * lookups take the code and type from that item data instead of the visible text. They infer the
 * mark column from the column count, so a grid must have been loaded here before its rows are
 * queried.
 */
#include "commercial/visits/GradeVisitas.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/forms/FormBase.h"
#include "sales/orders/GradeConsultaPedido.h"

#include <QAction>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableWidget>
#include <iterator>

namespace {

struct ColunaVisita {
    const char *campo;
    const char *titulo;
};

// Defines both the order of the grid's columns and their titles. Values are fetched by field name,
// so the order of the fields in the SELECT does not matter.
const ColunaVisita kColunasVisita[] = {
    {"visitas_cod", "Código"},
    {"visitas_data_agendamento", "Dt. Agendamento"},
    {"visitas_nat", "Natureza"},
    {"tipo", "Tipo"},
    {"cliparcod", "Cliente"},
    {"razao", "Razão"},
    {"tipocli", "Ativo/Prospect"},
    {"vt", "Acumulado de compras"},
    {"cli_cabecas_gado", "QtdeAnimais"},
    {"cliducomp", "Data Ult. Compra"},
    {"qtdev", "Qtde Visitas"},
    {"dtultvisita", "Dt. últ. Visita"},
    {"ramo", "Ramo de Atividade"},
    {"diasatraso", "Dias de Atraso"},
    {"mundes", "Município"},
    {"munufsigla", "UF"},
    {"locdes", "Localidade"},
    {"visitas_dlan", "Dt. Lançamento"},
    {"vendedorlancou", "Vendedor - Lançou"},
    {"visitas_cod_pedido", "Pedido"},
    {"pvvt", "Valor do Pedido"},
    {"pvsta", "Status do Pedido"},
    {"visitas_data_realizacao", "Dt. Realização"},
    {"vendedorrealizou", "Vendedor - realizou"},
};

// Item data roles set on the first data cell of each row, which is column 1 when there is a mark
// column and column 0 otherwise.
constexpr int kPapelVisita = Qt::UserRole + 1;
constexpr int kPapelTipoCli = Qt::UserRole + 2;

// Object name and caption of each total. The order matters: MostrarTotaisVisitas pairs these edits
// with the calculated texts by position.
const char *const kTotais[][2] = {{"EditVSelecionadas", "Visitas Selecionadas"}, {"EditVPendentes", "Visitas Pendentes"},
                                  {"EditVRealizadas", "Visitas realizadas"},     {"EditCSelecionados", "Clientes Selecionados"},
                                  {"EditCProspects", "Prospects"},               {"EditCCompraram", "Clientes que compraram"},
                                  {"EditPedidos", "Pedidos de venda"},           {"EditVPedidos", "Valor dos Pedidos"}};

// Date-times are shown to the minute, for example 05/03/2024 14:30; other values follow the order
// grid's formatting.
QString TextoCelulaVisita(const QVariant &v)
{
    if (v.metaType().id() == QMetaType::QDateTime) return v.toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm"));
    return TextoCelulaConsulta(v);
}

} // namespace

// Returns the number of rows loaded. The query is opened before the grid is touched, so if opening
// it throws, the old rows remain, though linhas has already been emptied.
int CarregarGradeVisitas(QTableWidget *grade, const TFiltroSQL &sql, bool colunaMarca, QList<TLinhaTotalVisita> &linhas)
{
    linhas.clear();
    auto q = AbrirConsulta(sql.sql, QVariant(sql.valores));
    const int desloca = colunaMarca ? 1 : 0;
    // Holds back the grid's own signals during the fill, including those for the current cell set
    // at the end, so listeners do not react to half-built rows.
    const QSignalBlocker bloqueio(grade);
    grade->setEnabled(false);
    // Also discards the header items, so a header "X" left by MarcarTodasLinhas does not survive a
    // reload.
    grade->clear();
    grade->setRowCount(0);
    grade->setColumnCount(int(std::size(kColunasVisita)) + desloca);
    QStringList titulos;
    if (colunaMarca) titulos << QString();
    for (const auto &c : kColunasVisita) titulos << QString::fromUtf8(c.titulo);
    grade->setHorizontalHeaderLabels(titulos);
    for (q->primeiro(); !q->eof(); q->proximo()) {
        const int l = grade->rowCount();
        grade->insertRow(l);
        if (colunaMarca) grade->setItem(l, 0, new QTableWidgetItem(QString()));
        for (int c = 0; c < int(std::size(kColunasVisita)); ++c) {
            const QVariant v = q->valor(QString::fromLatin1(kColunasVisita[c].campo));
            auto *item = new QTableWidgetItem(TextoCelulaVisita(v));
            if (v.metaType() == QMetaType::fromType<Decimal>()) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grade->setItem(l, c + desloca, item);
        }
        QTableWidgetItem *primeiro = grade->item(l, desloca);
        primeiro->setData(kPapelVisita, q->inteiro(QStringLiteral("visitas_cod")));
        // Trimmed because the type is later compared exactly with "Ativo" when the menu is built;
        // trailing blanks would make it differ.
        primeiro->setData(kPapelTipoCli, q->texto(QStringLiteral("tipocli")).trimmed());
        TLinhaTotalVisita t;
        t.cliente = q->inteiro(QStringLiteral("cliparcod"));
        // A visit counts as performed once it has a realization date.
        t.realizada = !q->nulo(QStringLiteral("visitas_data_realizacao"));
        t.prospect = q->texto(QStringLiteral("tipocli")).trimmed() == QLatin1String("Prospect");
        t.pedido = q->inteiro(QStringLiteral("visitas_cod_pedido"));
        t.statusPedido = q->texto(QStringLiteral("pvsta")).trimmed();
        t.valorPedido = q->decimal(QStringLiteral("pvvt"));
        linhas << t;
    }
    if (grade->rowCount() > 0) grade->setCurrentCell(0, desloca);
    grade->setEnabled(true);
    return grade->rowCount();
}

// Gives 0 for a row outside the grid or without an item, so callers can treat any value below 1 as
// no visit.
int VisitaDaLinha(const QTableWidget *grade, int linha)
{
    if (linha < 0 || linha >= grade->rowCount()) return 0;
    // The table defines 24 columns, so a grid with 25 has the mark column and its data starts at
    // column 1; with 24 it starts at 0.
    const int desloca = grade->columnCount() > int(std::size(kColunasVisita)) ? 1 : 0;
    const QTableWidgetItem *i = grade->item(linha, desloca);
    return i ? i->data(kPapelVisita).toInt() : 0;
}

QString TipoClienteDaLinha(const QTableWidget *grade, int linha)
{
    if (linha < 0 || linha >= grade->rowCount()) return {};
    const int desloca = grade->columnCount() > int(std::size(kColunasVisita)) ? 1 : 0;
    const QTableWidgetItem *i = grade->item(linha, desloca);
    return i ? i->data(kPapelTipoCli).toString() : QString();
}

QWidget *CriarPainelTotaisVisitas(QWidget *pai, QList<QLineEdit *> &edits)
{
    auto *painel = new QWidget(pai);
    painel->setObjectName(QStringLiteral("PanelTotais"));
    auto *g = new QGridLayout(painel);
    edits.clear();
    for (int i = 0; i < int(std::size(kTotais)); ++i) {
        auto *e = new QLineEdit(painel);
        e->setObjectName(QString::fromLatin1(kTotais[i][0]));
        e->setReadOnly(true);
        e->setAlignment(Qt::AlignRight);
        // Four totals per band, each caption above its edit. For i = 5 the caption goes to row 2
        // and the edit to row 3, both in column 1.
        g->addWidget(new QLabel(QString::fromUtf8(kTotais[i][1]), painel), (i / 4) * 2, i % 4);
        g->addWidget(e, (i / 4) * 2 + 1, i % 4);
        edits << e;
    }
    return painel;
}

void MostrarTotaisVisitas(const QList<QLineEdit *> &edits, const TTotaisVisitas &t)
{
    const QStringList textos = TextosTotaisVisitas(t);
    // Stops at the shorter of the two lists, so an edit without a matching text keeps what it had.
    for (int i = 0; i < edits.size() && i < textos.size(); ++i) edits[i]->setText(textos[i]);
}

void AlternarMarcaLinha(QTableWidget *grade, int linha)
{
    if (linha < 0 || linha >= grade->rowCount()) return;
    QTableWidgetItem *i = grade->item(linha, 0);
    if (!i) grade->setItem(linha, 0, i = new QTableWidgetItem);
    i->setText(i->text() == QLatin1String("X") ? QString() : QStringLiteral("X"));
}

// The header cell's own "X" decides the direction, not the rows. With some rows marked by hand and
// a blank header, the first click marks all of them and the second clears them all.
void MarcarTodasLinhas(QTableWidget *grade)
{
    QTableWidgetItem *titulo = grade->horizontalHeaderItem(0);
    if (!titulo) grade->setHorizontalHeaderItem(0, titulo = new QTableWidgetItem);
    const QString marca = titulo->text() == QLatin1String("X") ? QString() : QStringLiteral("X");
    for (int l = 0; l < grade->rowCount(); ++l) {
        QTableWidgetItem *i = grade->item(l, 0);
        if (!i) grade->setItem(l, 0, i = new QTableWidgetItem);
        i->setText(marca);
    }
    titulo->setText(marca);
}

QList<int> LinhasMarcadas(const QTableWidget *grade)
{
    QList<int> r;
    for (int l = 0; l < grade->rowCount(); ++l)
        if (grade->item(l, 0) && grade->item(l, 0)->text() == QLatin1String("X")) r << l;
    return r;
}

// The connection belongs to dono, so it ends when dono is destroyed and the captured pointer is
// not used afterwards.
void LigarMenuVisitas(QTableWidget *grade, QWidget *dono, std::function<void(int visita)> visualizar)
{
    grade->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(grade, &QWidget::customContextMenuRequested, dono, [grade, dono, visualizar](const QPoint &p) {
        // The menu acts on the current row, not on the point clicked. An empty grid has current
        // row -1, which gives visit 0 and no menu.
        const int visita = VisitaDaLinha(grade, grade->currentRow());
        if (visita < 1) return;
        QMenu menu(dono);
        menu.setObjectName(QStringLiteral("PopupMenu1"));
        menu.setToolTipsVisible(true);
        QAction *ver = menu.addAction(QStringLiteral("Visualizar"));
        ver->setObjectName(QStringLiteral("Visualizar1"));
        QAction *lista = menu.addAction(TipoClienteDaLinha(grade, grade->currentRow()) == QLatin1String("Ativo") ? QStringLiteral("Lista Marrom")
                                                                                                                 : QStringLiteral("Expurgar"));
        lista->setObjectName(QStringLiteral("ListaMarrom1"));
        lista->setEnabled(false);
        lista->setToolTip(QStringLiteral("Rotina não disponível nesta versão."));
        // exec returns null when the menu is dismissed, and the disabled entry cannot be chosen,
        // so visualizar runs only for "Visualizar".
        if (menu.exec(grade->viewport()->mapToGlobal(p)) == ver) visualizar(visita);
    });
}

// Returns false after showing the error, so the caller can go on to restore its controls. Only
// exceptions derived from std::exception are caught; others pass through to the caller.
bool ExecutarMostrandoErro(const std::function<void()> &trabalho)
{
    try {
        trabalho();
        return true;
    } catch (const std::exception &e) {
        TFormBase::MostrarExcecao(nullptr, e);
        return false;
    }
}
