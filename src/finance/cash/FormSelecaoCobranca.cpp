/*
 * Builds the common window of the collection prints and keeps the marks of its selection. A
 * derived window fills Filtro, calls DefinirColunas to bind the grid to Lista and then
 * AbrirSelecao to load the rows. Clicks and the Space key end in MarcarLinha or MarcarTodas, which
 * change the marks through Lista, while m_titulo remembers the state shown in the mark column's
 * title.
 */
#include "finance/cash/FormSelecaoCobranca.h"

#include "framework/core/Aplicacao.h"
#include "framework/data/FonteDados.h"
#include "framework/forms/Ajuda.h"
#include "framework/forms/FormAguarde.h"
#include "framework/grid/BuscaColuna.h"
#include "framework/grid/GradeDados.h"
#include "framework/grid/GridCustomizado.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

TFormSelecaoCobranca::TFormSelecaoCobranca(const QString &objeto, const QString &titulo, const QString &cabecalho, QWidget *pai) : TFormBase(pai)
{
    setObjectName(objeto);
    // Closing the window deletes it, so it has to be created with new and its pointer not used
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(titulo);
    Lista.CampoMarca = QStringLiteral("chk");
    auto *layout = new QVBoxLayout(corpo());
    layout->setContentsMargins(4, 4, 4, 4);
    Botoes = new QHBoxLayout;
    PanelTitulo = new QLabel(cabecalho, corpo());
    PanelTitulo->setObjectName(QStringLiteral("PanelTitulo"));
    tbSelecionar = new QPushButton(QStringLiteral("&Selecionar"), corpo());
    tbSelecionar->setObjectName(QStringLiteral("tbSelecionar"));
    tbImprimir = new QPushButton(QStringLiteral("&Imprimir"), corpo());
    tbImprimir->setObjectName(QStringLiteral("tbImprimir"));
    // There is nothing to print yet; AbrirSelecao decides again after each opening.
    tbImprimir->setEnabled(false);
    tbSair = new QPushButton(QStringLiteral("&Sair"), corpo());
    tbSair->setObjectName(QStringLiteral("tbSair"));
    tbAjuda = new QPushButton(QStringLiteral("A&juda"), corpo());
    tbAjuda->setObjectName(QStringLiteral("tbAjuda"));
    Botoes->addWidget(PanelTitulo, 1);
    for (QPushButton *b : {tbSelecionar, tbImprimir, tbAjuda, tbSair}) Botoes->addWidget(b);
    LigarBotaoAjuda(this);
    layout->addLayout(Botoes);
    Filtro = new QGridLayout;
    Filtro->setVerticalSpacing(2);
    layout->addLayout(Filtro);
    DBGrid1 = new QTableView(corpo());
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->verticalHeader()->hide();
    DBGrid1->verticalHeader()->setDefaultSectionSize(20);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(DBGrid1, 1);
    LabelQtde = new QLabel(corpo());
    LabelQtde->setObjectName(QStringLiteral("LabelQtde"));
    layout->addWidget(LabelQtde);
    connect(tbSair, &QPushButton::clicked, this, &QWidget::close);
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { MarcarLinha(); });
    // m_colunaMarca is read at the click and not when connecting, so the position DefinirColunas
    // finds later is the one that counts.
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) {
        if (coluna == m_colunaMarca) MarcarTodas();
        else BuscarNaColuna(DBGrid1, coluna, QStringLiteral("Busca de Documentos"), QStringLiteral("Documento não encontrado."));
    });
    resize(1200, 620);
}

// Must run before AbrirSelecao, because the hook set on Lista.Q here acts when the query opens. If
// no column is the mark field, m_colunaMarca keeps its earlier value, 0 at first.
void TFormSelecaoCobranca::DefinirColunas(const QList<TColunaGrade> &colunas, const QStringList &valores)
{
    VincularGrade(DBGrid1, new TFonteDados(&Lista.Q, this), colunas);
    for (int i = 0; i < colunas.size(); ++i)
        if (colunas[i].campo == Lista.CampoMarca) m_colunaMarca = i;
    // Space on the mark flips the row once; the mark cell never opens an editor
    TGridCustomizado::DaGrade(DBGrid1)->DefinirColunaMarcacao(m_colunaMarca, [this](int) { MarcarLinha(); }, [this] { MarcarTodas(); });
    // The list is captured by value because the hook runs after this call has returned. Only the
    // mark accepts changes; the other fields are made read-only each time.
    Lista.Q.aposAbrir = [this, valores](TDataSet &ds) {
        for (TCampo *c : ds.campos()) c->definirSomenteLeitura(c->nome() != Lista.CampoMarca);
        for (const QString &v : valores) ds.campo(v).definirFormatoExibicao(QStringLiteral("#,##0.00"));
    };
}

void TFormSelecaoCobranca::AbrirSelecao(const TFiltroSQL &sql, bool marcadas)
{
    Lista.Selecionar(sql.sql, sql.valores, TFiltroSQL{}, QString());
    // With marcadas false the rows keep the mark the SELECT gave them.
    if (marcadas) Lista.MarcarTodos(true);
    // The title must agree with the rows just loaded, since the next MarcarTodas flips from this
    // state.
    m_titulo = marcadas;
    if (TModeloDataSet *m = ModeloDaGrade(DBGrid1)) m->definirTituloColuna(m_colunaMarca, marcadas ? QStringLiteral("X") : QStringLiteral(" "));
    Lista.Q.primeiro();
    tbImprimir->setEnabled(!Lista.Q.vazio());
    LabelQtde->setText(QStringLiteral("Qtde: %1").arg(Lista.Q.quantidadeRegistros()));
}

void TFormSelecaoCobranca::MarcarLinha()
{
    if (!Lista.Q.ativo() || Lista.Q.vazio()) return;
    ExecutarTratandoExcecao([this] { Lista.MarcarDesmarcar(); });
}

void TFormSelecaoCobranca::MarcarTodas()
{
    if (!Lista.Q.ativo()) return;
    // The flip follows the title and not the rows: with "X" in the title and one row unmarked by
    // hand, the next click unmarks all of them.
    m_titulo = !m_titulo;
    // "Processando Dados" while every row takes the title's mark
    MostrarAguarde(agProcessando);
    ExecutarTratandoExcecao([this] { Lista.MarcarTodos(m_titulo); });
    FecharAguarde();
    if (TModeloDataSet *m = ModeloDaGrade(DBGrid1)) m->definirTituloColuna(m_colunaMarca, m_titulo ? QStringLiteral("X") : QStringLiteral(" "));
}

// The control is touched again after acao, so it must still exist by then. It ends enabled even if
// it was disabled before the call.
void TFormSelecaoCobranca::ComControleDesabilitado(QWidget *controle, const std::function<void()> &acao)
{
    controle->setEnabled(false);
    try {
        acao();
    } catch (...) {
        controle->setEnabled(true);
        // Rethrown so that the caller still learns of the failure.
        throw;
    }
    controle->setEnabled(true);
}
