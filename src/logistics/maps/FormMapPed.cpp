/*
 * Keeps two lists of orders, those still to be mapped and those already mapped, and acts on the
 * rows marked "X" in the first column. Showing the window resets the tab and the dates and loads
 * the first list; tbSelecionarClick refills the grid of the tab in front and runs again after a
 * completed print or return. Marks live only as cell text, so a refill replaces them. Printing
 * from the first tab maps the orders before the print manager opens, while the second tab goes
 * straight to it.
 */
#include "logistics/maps/FormMapPed.h"

#include "framework/core/Aplicacao.h"
#include "framework/core/Excecao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/AcessoServidor.h"
#include "framework/forms/AberturaJanelas.h"
#include "framework/forms/FormAguarde.h"
#include "framework/forms/Mensagem.h"
#include "framework/session/Sessao.h"
#include "framework/text/Formatos.h"
#include "sales/orders/FormInfoPedidoCorte.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QShowEvent>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Both grids, the value list in preencher and the search prompt share this column order. A column
// moved here must move in preencher as well, and kColunaPedidoMapPed must follow if the order
// number shifts. The first title is a blank because it doubles as the "nothing marked" state of
// the header.
const QStringList kTitulosMapPed{QStringLiteral(" "),       QStringLiteral("Dt.Lan"),      QStringLiteral("Pedido"),
                                 QStringLiteral("Vl.Total"), QStringLiteral("Pl.Pg"),       QStringLiteral("Cód.Cliente"),
                                 QStringLiteral("Cliente"),  QStringLiteral("Localidade"),  QStringLiteral("Rota"),
                                 QStringLiteral("Vendedor")};
constexpr int kColunaPedidoMapPed = 2;

} // namespace

TFormMapPed::TFormMapPed(QWidget *pai) : TFormBase(pai)
{
    FormMapPed = this;
    setObjectName(QStringLiteral("FormMapPed"));
    setWindowTitle(QStringLiteral("Separação por Pedido"));
    auto *v = new QVBoxLayout(corpo());
    v->addWidget(CriarBarraCadastro(this, {{"tbSelecionar", "Selecio&nar", "Seleciona Pedidos"},
                                           {"tbDevolver", "Devolver", "Devolver"},
                                           {"tbImprimir", "&Impr.Mapa", "Imprimir Mapa de Separação por Pedido"},
                                           BotaoSair}));
    tbSelecionar = BotaoBarra(this, QStringLiteral("tbSelecionar"));
    tbDevolver = BotaoBarra(this, QStringLiteral("tbDevolver"));
    tbImprimir = BotaoBarra(this, QStringLiteral("tbImprimir"));
    // returning mapped orders alters them; printing the map of unmapped orders maps them first,
    // and is refused in its handler without the alter right (a reprint needs no right)
    protegerAcao(tbDevolver, TDireito::Alterar);
    // Both buttons wait for a load: tbSelecionarClick enables them according to the number of rows
    // it finds.
    tbDevolver->setEnabled(false);
    tbImprimir->setEnabled(false);
    auto *titulo = new QLabel(QStringLiteral("SEPARAÇÃO POR PEDIDO [v21.07.12.01]"), corpo());
    titulo->setObjectName(QStringLiteral("PanelTitulo"));
    v->addWidget(titulo);

    PageControl1 = new QTabWidget(corpo());
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    DBGridMapPed = criarGrade(QStringLiteral("DBGridMapPed"));
    PageControl1->addTab(DBGridMapPed, QStringLiteral("Pedidos não Mapeados"));
    auto *mapeados = new QWidget(PageControl1);
    auto *mv = new QVBoxLayout(mapeados);
    auto *filtro = new QGroupBox(QStringLiteral("Filtro"), mapeados);
    auto *fh = new QHBoxLayout(filtro);
    auto *data = new QGroupBox(QStringLiteral("Data"), filtro);
    auto *dh = new QHBoxLayout(data);
    DTPVenc1 = new QDateEdit(data);
    DTPVenc1->setObjectName(QStringLiteral("DTPVenc1"));
    DTPVenc2 = new QDateEdit(data);
    DTPVenc2->setObjectName(QStringLiteral("DTPVenc2"));
    for (QDateEdit *d : {DTPVenc1, DTPVenc2}) {
        d->setDisplayFormat(FormatoData);
        d->setCalendarPopup(true);
        dh->addWidget(d);
    }
    fh->addWidget(data);
    CheckQData = new QCheckBox(QStringLiteral("Qualquer Data"), filtro);
    CheckQData->setObjectName(QStringLiteral("CheckQData"));
    fh->addWidget(CheckQData);
    fh->addStretch(1);
    mv->addWidget(filtro);
    DBGrid1 = criarGrade(QStringLiteral("DBGrid1"));
    mv->addWidget(DBGrid1, 1);
    PageControl1->addTab(mapeados, QStringLiteral("Pedidos Mapeados"));
    v->addWidget(PageControl1, 1);
    resize(1000, 560);

    connect(tbSelecionar, &QToolButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { tbSelecionarClick(); }); });
    // Connected without ExecutarTratandoExcecao because tbImprimirClick has its own handlers; the
    // other two buttons let their exceptions reach the wrapper.
    connect(tbImprimir, &QToolButton::clicked, this, [this] { tbImprimirClick(); });
    connect(tbDevolver, &QToolButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { tbDevolverClick(); }); });
    connect(BotaoBarra(this, QStringLiteral("tbSair")), &QToolButton::clicked, this, &QWidget::close);
}

TFormMapPed::~TFormMapPed()
{
    // The global is cleared only while it still points here, so destroying an older window does
    // not wipe the pointer to a newer one.
    if (FormMapPed == this) FormMapPed = nullptr;
}

// The window is only the first parent: adding the grid to the tab or layout moves it there. The
// slots capture the grid itself, so one pair of handlers serves both lists.
QTableWidget *TFormMapPed::criarGrade(const QString &nome)
{
    auto *g = new QTableWidget(0, kTitulosMapPed.size(), this);
    g->setObjectName(nome);
    g->setHorizontalHeaderLabels(kTitulosMapPed);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->verticalHeader()->hide();
    g->setColumnWidth(0, 24);
    connect(g, &QTableWidget::cellDoubleClicked, this, [this, g](int linha, int) { AlternarMarca(g, linha); });
    connect(g->horizontalHeader(), &QHeaderView::sectionClicked, this, [this, g](int coluna) {
        if (coluna == 0)
            AlternarMarcaTodos(g);
        else
            LocalizarNaColuna(g, coluna);
    });
    return g;
}

// A restore after minimising arrives as a spontaneous event and returns early, which keeps the
// user's tab, dates and marks. The tab is reset before the load because tbSelecionarClick reads it
// to choose the list, and today's date comes from the server rather than the workstation's clock.
void TFormMapPed::showEvent(QShowEvent *evento)
{
    TFormBase::showEvent(evento);
    if (evento->spontaneous()) return;
    PageControl1->setCurrentIndex(0);
    const QDate hoje = DataHoraServidor().date();
    DTPVenc1->setDate(hoje);
    DTPVenc2->setDate(hoje);
    ExecutarTratandoExcecao([this] { tbSelecionarClick(); });
}

void TFormMapPed::preencher(QTableWidget *grade, const QList<TLinhaMapPed> &linhas)
{
    grade->setRowCount(0);
    // A refill starts with the header unmarked. If an "X" stayed there, the next click on it would
    // write blanks over the new rows instead of marking them.
    grade->horizontalHeaderItem(0)->setText(QStringLiteral(" "));
    grade->setRowCount(int(linhas.size()));
    for (int i = 0; i < linhas.size(); ++i) {
        const TLinhaMapPed &l = linhas[i];
        const QStringList valores{l.check,
                                  l.pvdtlan.toString(FormatoData),
                                  QString::number(l.pvcod),
                                  FormatarNumero(QStringLiteral("#,##0.00"), l.pvvltotalate),
                                  l.plpgdes,
                                  QString::number(l.clicod),
                                  l.clides,
                                  l.locdes,
                                  l.rotades,
                                  l.vendes};
        for (int c = 0; c < valores.size(); ++c) grade->setItem(i, c, new QTableWidgetItem(valores[c]));
    }
}

void TFormMapPed::tbSelecionarClick()
{
    // For a company that does not map by order both lists are emptied and both actions disabled,
    // so no row from an earlier load can be acted on.
    if (!MapeamentoPorPedido(EmpresaAtual)) {
        preencher(DBGridMapPed, {});
        preencher(DBGrid1, {});
        tbImprimir->setEnabled(false);
        tbDevolver->setEnabled(false);
        return;
    }
    if (PageControl1->currentIndex() == 0) {
        // The date filter belongs to the mapped list, so none is passed here. This branch sets
        // only the print button and leaves tbDevolver as it was.
        preencher(DBGridMapPed, ListarPedidosMapPed(EmpresaAtual, false));
        tbImprimir->setEnabled(DBGridMapPed->rowCount() > 0);
    } else {
        preencher(DBGrid1, ListarPedidosMapPed(EmpresaAtual, true, CheckQData->isChecked(), DTPVenc1->date(), DTPVenc2->date()));
        tbImprimir->setEnabled(DBGrid1->rowCount() > 0);
        tbDevolver->setEnabled(DBGrid1->rowCount() > 0);
    }
}

void TFormMapPed::AlternarMarca(QTableWidget *grade, int linha)
{
    if (grade->rowCount() == 0 || linha < 0 || linha >= grade->rowCount()) return;
    QTableWidgetItem *item = grade->item(linha, 0);
    // Anything other than exactly "X" counts as unmarked, so the first toggle writes "X" and the
    // second a blank. PedidosMarcados makes the same comparison.
    item->setText(item->text() == QLatin1String("X") ? QStringLiteral(" ") : QStringLiteral("X"));
}

// The header decides the new mark, not the rows. With a blank header and rows "X", blank, "X", one
// click marks all three and the next clears all three. Toggling a single row does not change the
// header.
void TFormMapPed::AlternarMarcaTodos(QTableWidget *grade)
{
    MostrarAguarde(agProcessando);
    QTableWidgetItem *titulo = grade->horizontalHeaderItem(0);
    const QString marca = titulo->text() == QLatin1String("X") ? QStringLiteral(" ") : QStringLiteral("X");
    titulo->setText(marca);
    for (int i = 0; i < grade->rowCount(); ++i) grade->item(i, 0)->setText(marca);
    if (grade->rowCount() > 0) grade->setCurrentCell(0, 1);
    FecharAguarde();
}

// Looks from the first row down at the text as displayed, matching its beginning without regard to
// case: "12" finds order 1204 but not 312. Amounts and dates must therefore be typed as the grid
// formats them. Cancel leaves the selection alone, while an empty answer that is confirmed matches
// the first row, since every text starts with an empty one.
void TFormMapPed::LocalizarNaColuna(QTableWidget *grade, int coluna)
{
    bool ok = false;
    const QString titulo = kTitulosMapPed.value(coluna);
    const QString valor = QInputDialog::getText(this, QStringLiteral("Busca de Documentos"), QStringLiteral("Informe (o/a) ") + titulo + QLatin1Char('.'),
                                                QLineEdit::Normal, QString(), &ok);
    if (!ok) return;
    for (int i = 0; i < grade->rowCount(); ++i)
        if (grade->item(i, coluna)->text().startsWith(valor, Qt::CaseInsensitive)) {
            grade->setCurrentCell(i, coluna);
            return;
        }
    MostrarMensagem(QStringLiteral("Documento não encontrado."), tmInformacao);
}

QList<int> TFormMapPed::PedidosMarcados(QTableWidget *grade) const
{
    QList<int> pedidos;
    // The order number is converted back from the cell's text, so that column has to stay an
    // unformatted number.
    for (int i = 0; i < grade->rowCount(); ++i)
        if (grade->item(i, 0)->text() == QLatin1String("X")) pedidos << grade->item(i, kColunaPedidoMapPed)->text().toInt();
    return pedidos;
}

void TFormMapPed::tbImprimirClick()
{
    if (PageControl1->currentIndex() == 0 && !exigirDireito(TDireito::Alterar)) return;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja emitir o mapa de separação do(s) pedido(s) selecionado(s)?"), tmConfirmacao) != mrYes)
        return;
    try {
        const bool naoMapeados = PageControl1->currentIndex() == 0;
        const QList<int> pedidos = PedidosMarcados(naoMapeados ? DBGridMapPed : DBGrid1);
        // Thrown rather than shown directly, so an empty selection ends in the handler below as a
        // warning and skips the refill.
        if (pedidos.isEmpty()) throw Excecao(QStringLiteral("Selecione o(s) Pedido(s)."));
        if (naoMapeados) {
            // Declining here returns before anything is mapped, and without a refill, so the marks
            // are still there for another try.
            if (!TFormInfoPedidoCorte::ConfirmarCortes(pedidos, this)) return;
            // The result separates altered from refused orders, and only the altered ones are
            // printed. With three altered and two refused, the message counts 3 and adds the
            // refusal text, and the map is opened for those three. If every order is refused, the
            // count is 0 and the print manager does not open.
            const TResultadoMapPed r = MapearPedidosSeparacao(EmpresaAtual, pedidos);
            QString texto = QStringLiteral("Número de pedidos mapeados: ") + QString::number(r.alterados.size());
            if (!r.recusados.isEmpty()) texto += QStringLiteral("\r\n") + TextoPedidosRecusados(r.recusados);
            MostrarMensagem(texto, tmInformacao);
            if (!r.alterados.isEmpty()) AbrirGerenciadorImpressao(QStringLiteral("MAPA_SEP_PED"), ParametroMapaPedidos(r.alterados));
        } else {
            MostrarMensagem(QStringLiteral("Número de pedidos impressos: ") + QString::number(pedidos.size()), tmInformacao);
            AbrirGerenciadorImpressao(QStringLiteral("MAPA_SEP_PED"), ParametroMapaPedidos(pedidos));
        }
        // Refilling takes the marks away, so a second click does not repeat the same selection.
        tbSelecionarClick();
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    } catch (const std::exception &e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

// Works on the marks of DBGrid1 whichever tab is in front. The right and the confirmation come
// before the marks are read, so an empty selection is reported after the question; that exception
// goes to the wrapper set in the constructor.
void TFormMapPed::tbDevolverClick()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja devolver os pedidos selecionados para o STATUS anterior?"), tmConfirmacao) != mrYes)
        return;
    const QList<int> pedidos = PedidosMarcados(DBGrid1);
    if (pedidos.isEmpty()) throw Excecao(QStringLiteral("Selecione o(s) Pedido(s)."));
    const TResultadoMapPed r = DevolverPedidosSeparacao(EmpresaAtual, pedidos);
    // Refusals do not end the operation: they are listed, and the list is then reloaded to show
    // the state after the return.
    if (!r.recusados.isEmpty()) MostrarMensagem(TextoPedidosRecusados(r.recusados), tmAdvertencia);
    tbSelecionarClick();
}
