#include "framework/grid/GridCustomizado.h"

#include "framework/grid/NavegacaoGrade.h"
#include "framework/grid/BuscaColuna.h"
#include "framework/data/Campo.h"
#include "framework/data/DataSet.h"
#include "framework/grid/GradeDados.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/input/RotinaTecla.h"
#include "framework/core/SinaisConectados.h"

#include <QHeaderView>
#include <QInputDialog>
#include <QMouseEvent>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTableWidget>

namespace {
const QString Marca = QStringLiteral("X");

// A mark the user may flip, shown as a check box.
bool MarcaEmCaixa(const QModelIndex &indice)
{
    return indice.isValid() && (indice.flags() & Qt::ItemIsUserCheckable) && (indice.flags() & Qt::ItemIsEnabled)
           && indice.data(Qt::CheckStateRole).isValid();
}

// The mark cell flips, it is never typed into: no editor, whatever the grid's edit triggers.
// It is drawn by the grid's own delegate (a window's row colours reach the mark too). A mark
// shown as a check box flips with a click anywhere on its cell, not only on the small box,
// through the helper's routine (clicarNaCaixa), as Space flips it.
class TDelegadoCelulaMarcacao : public QStyledItemDelegate {
public:
    TDelegadoCelulaMarcacao(QTableView *grade, std::function<void(int)> clicarNaCaixa)
        : QStyledItemDelegate(grade), m_grade(grade), m_clicarNaCaixa(std::move(clicarNaCaixa))
    {
    }
    QWidget *createEditor(QWidget *, const QStyleOptionViewItem &, const QModelIndex &) const override { return nullptr; }
    void paint(QPainter *p, const QStyleOptionViewItem &opcao, const QModelIndex &indice) const override
    {
        QAbstractItemDelegate *geral = m_grade->itemDelegate();
        if (geral && geral != this) geral->paint(p, opcao, indice);
        else QStyledItemDelegate::paint(p, opcao, indice);
    }
    bool editorEvent(QEvent *evento, QAbstractItemModel *modelo, const QStyleOptionViewItem &opcao, const QModelIndex &indice) override
    {
        const bool mouse = evento->type() == QEvent::MouseButtonPress || evento->type() == QEvent::MouseButtonRelease
                           || evento->type() == QEvent::MouseButtonDblClick;
        if (!mouse || !MarcaEmCaixa(indice)) return QStyledItemDelegate::editorEvent(evento, modelo, opcao, indice);
        const auto *clique = static_cast<QMouseEvent *>(evento);
        if (clique->button() != Qt::LeftButton || !opcao.rect.contains(clique->position().toPoint())) return false;
        // the press and the double click are taken (the click before a double click flipped it)
        if (evento->type() == QEvent::MouseButtonRelease && m_clicarNaCaixa) m_clicarNaCaixa(indice.row());
        return true;
    }

private:
    QTableView *m_grade;
    std::function<void(int)> m_clicarNaCaixa;
};

// The grid's current cell before a flip is current again after it: a window that shows its rows
// anew after a mark leaves the user on the row and column he marked, so Down and Space go on
// from there.
class TCelulaMantida {
public:
    explicit TCelulaMantida(QTableView *grade)
        : m_grade(grade), m_linha(grade->currentIndex().row()), m_coluna(grade->currentIndex().column())
    {
    }
    ~TCelulaMantida()
    {
        if (!m_grade || m_linha < 0 || m_coluna < 0) return;
        const QAbstractItemModel *m = m_grade->model();
        if (!m || m_linha >= m->rowCount() || m_coluna >= m->columnCount()) return;
        const QModelIndex i = m->index(m_linha, m_coluna);
        if (m_grade->currentIndex() != i) m_grade->setCurrentIndex(i);
    }
    TCelulaMantida(const TCelulaMantida &) = delete;
    TCelulaMantida &operator=(const TCelulaMantida &) = delete;

private:
    QPointer<QTableView> m_grade;
    int m_linha, m_coluna;
};
} // namespace

TGridCustomizado *TGridCustomizado::DaGrade(QTableView *grade)
{
    if (!grade) return nullptr;
    for (QObject *o : grade->children())
        if (auto *g = qobject_cast<TGridCustomizado *>(o)) return g;
    return new TGridCustomizado(grade);
}

void TGridCustomizado::semEditorNaMarcacao()
{
    if (m_colunaMarcacao < 0) return;
    Grid->setItemDelegateForColumn(m_colunaMarcacao, new TDelegadoCelulaMarcacao(Grid, [this](int linha) {
        // the press made the cell current; the routine flips the current row
        const QModelIndex atual = Grid->currentIndex();
        if (atual.isValid() && atual.row() == linha) MarcarDesmarcar();
    }));
}

void TGridCustomizado::DefinirColunaMarcacao(int coluna, std::function<void(int)> marcarLinha, std::function<void()> marcarTodos)
{
    MarcacaoAtiva = true;
    m_colunaMarcacao = coluna;
    CampoMarcacao = nullptr;
    m_marcarLinha = std::move(marcarLinha);
    m_marcarTodos = std::move(marcarTodos);
    semEditorNaMarcacao();
}

TGridCustomizado::TGridCustomizado(QTableView *grade) : QObject(grade), Grid(grade)
{
    setObjectName(QStringLiteral("GridCustomizado"));
    // a QTableWidget listens to its own doubleClicked: a handler of the window is on its cell signals
    auto *tabela = qobject_cast<QTableWidget *>(grade);
    const bool duploProprio = tabela ? SinalConectado(tabela, SIGNAL(cellDoubleClicked(int, int)))
                                           || SinalConectado(tabela, SIGNAL(itemDoubleClicked(QTableWidgetItem *)))
                                     : SinalConectado(grade, SIGNAL(doubleClicked(QModelIndex)));
    if (!duploProprio) connect(grade, &QAbstractItemView::doubleClicked, this, [this] { TratarDuploClique(); });
    if (!SinalConectado(grade->horizontalHeader(), SIGNAL(sectionClicked(int))))
        connect(grade->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { TratarCliqueTitulo(c); });
    if (!RotinaTeclaInstalada(grade)) DeclararRotinaGradeDoFramework(InstalarRotinaTecla(grade, [this](QChar &t) { TratarTecla(t); }));
    grade->viewport()->installEventFilter(this);
}

bool TGridCustomizado::eventFilter(QObject *objeto, QEvent *evento)
{
    // a double click on a check box's cell: its first click flipped it already
    if ((evento->type() == QEvent::MouseButtonPress || evento->type() == QEvent::MouseButtonDblClick) && objeto == Grid->viewport()) {
        const auto *clique = static_cast<QMouseEvent *>(evento);
        const QModelIndex i = Grid->indexAt(clique->position().toPoint());
        m_duploNaCaixa = evento->type() == QEvent::MouseButtonDblClick && MarcacaoAtiva && i.isValid() && i.column() == m_colunaMarcacao
                         && MarcaEmCaixa(i);
    }
    if (evento->type() == QEvent::MouseButtonPress && MarcacaoAtiva && objeto == Grid->viewport()) {
        const auto *clique = static_cast<QMouseEvent *>(evento);
        const QModelIndex i = Grid->indexAt(clique->position().toPoint());
        if (clique->button() == Qt::LeftButton && i.isValid() && i.column() == m_colunaMarcacao && Grid->currentIndex() != i
            && (i.flags() & Qt::ItemIsEnabled))
            Grid->setCurrentIndex(i);
    }
    return QObject::eventFilter(objeto, evento);
}

void TGridCustomizado::DefinirColunaMarcacao(int coluna)
{
    MarcacaoAtiva = true;
    m_colunaMarcacao = coluna;
    CampoMarcacao = CampoDaColunaGrade(Grid, coluna);
    m_marcarLinha = nullptr;
    m_marcarTodos = nullptr;
    // a blank title (an empty one would show the field's label)
    if (TModeloDataSet *m = ModeloDaGrade(Grid)) m->definirTituloColuna(coluna, QStringLiteral(" "));
    semEditorNaMarcacao();
}

bool TGridCustomizado::marcacaoLivre() const
{
    if (!MarcacaoAtiva) return false;
    if (m_marcarLinha) return true;
    return CampoMarcacao && !CampoMarcacao->somenteLeitura();
}

void TGridCustomizado::notificar()
{
    if (OnTotalizar) OnTotalizar(TCatalogoCampo(Totais));
}

void TGridCustomizado::MarcarDesmarcar()
{
    const TCelulaMantida celula(Grid);
    if (MarcacaoAtiva && m_marcarLinha) {
        const QModelIndex atual = Grid->currentIndex();
        if (atual.isValid()) m_marcarLinha(atual.row());
        return;
    }
    TDataSet *ds = DataSetDaGrade(Grid);
    if (!marcacaoLivre() || !ds || !ds->ativo() || ds->vazio()) return;
    ds->editar();
    const bool marcado = CampoMarcacao->texto() != Marca;
    CampoMarcacao->definirTexto(marcado ? Marca : QString());
    if (marcado) Totais.SomarRegistro();
    else Totais.SubtrairRegistro();
    ds->gravar();
    notificar();
}

void TGridCustomizado::TratarTecla(QChar &tecla)
{
    const int coluna = m_colunaMarcacao >= 0 ? m_colunaMarcacao : 0;
    const bool naMarca = ColunaSelecionada(Grid) == coluna || Grid->selectionBehavior() == QAbstractItemView::SelectRows;
    if (tecla == u' ' && MarcacaoAtiva && naMarca) {
        tecla = QChar();
        MarcarDesmarcar();
    }
}

void TGridCustomizado::TratarDuploClique()
{
    if (m_duploNaCaixa) {
        m_duploNaCaixa = false;
        return;
    }
    if (marcacaoLivre()) MarcarDesmarcar();
}

void TGridCustomizado::marcarTodos(int coluna)
{
    TDataSet *ds = DataSetDaGrade(Grid);
    TModeloDataSet *m = ModeloDaGrade(Grid);
    if (!ds || !m || !ds->ativo()) return;
    const qint64 marcador = ds->marcador();
    const QString titulo = m->headerData(coluna, Qt::Horizontal, Qt::DisplayRole).toString() == Marca ? QStringLiteral(" ") : Marca;
    {
        TControlesDesabilitados desabilitados(*ds);
        Totais.Zerar();
        m->definirTituloColuna(coluna, titulo);
        for (ds->primeiro(); !ds->eof(); ds->proximo()) {
            if (titulo == Marca) Totais.SomarRegistro();
            ds->editar();
            CampoMarcacao->definirTexto(titulo);
            ds->gravar();
        }
        ds->irParaMarcador(marcador);
    }
    notificar();
}

void TGridCustomizado::TratarCliqueTitulo(int coluna)
{
    if (MarcacaoAtiva && m_marcarLinha && coluna == m_colunaMarcacao) {
        const TCelulaMantida celula(Grid);
        if (m_marcarTodos) {
            m_marcarTodos();
            return;
        }
        // every row marked, or every row unmarked when all were marked
        QAbstractItemModel *m = Grid->model();
        if (!m || m->rowCount() == 0) return;
        bool marcar = false;
        for (int l = 0; l < m->rowCount() && !marcar; ++l) marcar = m->index(l, coluna).data().toString().trimmed() != Marca;
        for (int l = 0; l < m->rowCount(); ++l)
            if ((m->index(l, coluna).data().toString().trimmed() == Marca) != marcar) m_marcarLinha(l);
        return;
    }
    if (MarcacaoAtiva && CampoMarcacao && CampoDaColunaGrade(Grid, coluna) == CampoMarcacao) {
        const TCelulaMantida celula(Grid);
        if (!CampoMarcacao->somenteLeitura()) marcarTodos(coluna);
        return;
    }
    BuscarNaColuna(Grid, coluna);
}

void TGridCustomizado::AtribuirValorColuna()
{
    const int coluna = ColunaSelecionada(Grid);
    TCampo *c = CampoDaColunaGrade(Grid, coluna);
    TDataSet *ds = DataSetDaGrade(Grid);
    TModeloDataSet *m = ModeloDaGrade(Grid);
    if (!c || !ds || !m || !ds->ativo() || c->somenteLeitura()) return;
    const QList<TColunaGrade> cs = m->colunas();
    if (coluna < cs.size() && cs[coluna].somenteLeitura) return;
    bool ok = false;
    const QString texto = QInputDialog::getText(Grid->window(), QStringLiteral("Mesmo valor"),
                                                QStringLiteral("Atribuir para ") + c->rotulo() + QStringLiteral(" o Valor: "),
                                                QLineEdit::Normal, QString(), &ok);
    if (!ok) return;
    const qint64 marcador = ds->marcador();
    TControlesDesabilitados desabilitados(*ds);
    try {
        for (ds->primeiro(); !ds->eof(); ds->proximo()) {
            ds->editar();
            c->definirTexto(texto);
            ds->gravar();
        }
    } catch (...) {
        // a value the field refuses stops the run on that row, which is left as it was
        if (ds->editando()) ds->cancelar();
        throw;
    }
    ds->irParaMarcador(marcador);
}

void TGridCustomizado::ZerarTotais()
{
    Totais.Zerar();
    notificar();
}
