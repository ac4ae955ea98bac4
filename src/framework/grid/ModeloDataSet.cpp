/*
 * Presents a dataset as a Qt table and keeps the grid's current row and the dataset's position in
 * step. The model reads through the data source: columns come from an explicit list or, while that
 * is empty, from the dataset's visible fields, and an edit first moves the dataset to the edited
 * row. TVinculoGrade carries row changes both ways and applies the column widths. VincularGrade
 * joins the pieces, and the model must be set on the grid before the link is made.
 */
#include "framework/grid/ModeloDataSet.h"

#include "framework/core/Aplicacao.h"
#include "framework/data/Campo.h"
#include "framework/data/CamposModelo.h"
#include "framework/core/Excecao.h"
#include "framework/data/FonteDados.h"
#include "framework/grid/EditorCelula.h"
#include "framework/input/ComportamentoEntrada.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>

TModeloDataSet::TModeloDataSet(TFonteDados *fonte, QObject *pai) : QAbstractTableModel(pai), m_fonte(fonte)
{
    connect(fonte, &TFonteDados::estruturaMudou, this, [this] {
        beginResetModel();
        endResetModel();
        emit colunasMudaram();
    });
    connect(fonte, &TFonteDados::linhaMudou, this, [this](int linha) {
        if (linha >= 0 && linha < rowCount()) emit dataChanged(index(linha, 0), index(linha, columnCount() - 1));
    });
    // A change that names a field repaints the whole current row. One without a field is left to
    // TVinculoGrade, which moves the grid to the dataset's row.
    connect(fonte, &TFonteDados::dadosMudaram, this, [this](TCampo *campo) {
        TDataSet *ds = m_fonte ? m_fonte->dataSet() : nullptr;
        if (campo && ds && ds->posicao() >= 0 && ds->posicao() < rowCount())
            emit dataChanged(index(ds->posicao(), 0), index(ds->posicao(), columnCount() - 1));
    });
}

// An empty list returns the grid to the dataset's visible fields.
void TModeloDataSet::definirColunas(const QList<TColunaGrade> &colunas)
{
    beginResetModel();
    m_colunas = colunas;
    endResetModel();
    emit colunasMudaram();
}

void TModeloDataSet::adicionarColuna(const TColunaGrade &coluna)
{
    const int n = int(m_colunas.size());
    beginInsertColumns({}, n, n);
    m_colunas << coluna;
    endInsertColumns();
    emit colunasMudaram();
}

void TModeloDataSet::definirLarguraColuna(int coluna, int largura)
{
    fixarColunas();
    if (coluna < 0 || coluna >= m_colunas.size()) return;
    m_colunas[coluna].largura = largura;
    emit colunasMudaram();
}

// Turns the automatic columns into an explicit list, so that a change to one column has an entry
// to be stored in. Titles, widths and alignments are stored as resolved at that moment and no
// longer follow the fields. Without a dataset the list stays empty, and the range checks of the
// callers then end the call.
void TModeloDataSet::fixarColunas()
{
    if (m_colunas.isEmpty()) m_colunas = colunas();
}

void TModeloDataSet::definirTituloColuna(int coluna, const QString &titulo)
{
    fixarColunas();
    if (coluna < 0 || coluna >= m_colunas.size()) return;
    // an emptied title stays blank: an empty one would show the field's name
    m_colunas[coluna].titulo = titulo.isEmpty() ? QStringLiteral(" ") : titulo;
    emit headerDataChanged(Qt::Horizontal, coluna, coluna);
}

void TModeloDataSet::definirColunaSomenteLeitura(int coluna, bool somenteLeitura, const QColor &cor)
{
    fixarColunas();
    if (coluna < 0 || coluna >= m_colunas.size()) return;
    m_colunas[coluna].somenteLeitura = somenteLeitura;
    if (cor.isValid()) m_cores[coluna] = cor;
    else m_cores.remove(coluna);
    // With no rows there is no valid index to announce.
    if (rowCount() > 0) emit dataChanged(index(0, coluna), index(rowCount() - 1, coluna));
}

// Fills in only what the column leaves open. A width of zero or less becomes 7 pixels per
// character of the field's display width: 20 characters give 140, and a column whose field is not
// found gets 70.
TColunaGrade TModeloDataSet::resolver(const TColunaGrade &c) const
{
    TColunaGrade r = c;
    TDataSet *ds = m_fonte ? m_fonte->dataSet() : nullptr;
    TCampo *f = ds ? ds->localizarCampo(c.campo) : nullptr;
    // a grid shown before its dataset opens already reads the labels its fields were given
    TCampo *declarado = f ? f : ds ? ds->campoDeclarado(c.campo) : nullptr;
    if (r.titulo.isEmpty()) r.titulo = declarado ? declarado->rotulo() : c.campo;
    if (r.largura <= 0) r.largura = 7 * (f ? f->larguraExibicao() : 10);
    if (!r.alinhamento) r.alinhamento = f ? f->alinhamento() : (Qt::AlignLeft | Qt::AlignVCenter);
    return r;
}

QList<TColunaGrade> TModeloDataSet::colunas() const
{
    QList<TColunaGrade> r;
    if (!m_colunas.isEmpty()) {
        for (const TColunaGrade &c : m_colunas) r << resolver(c);
        return r;
    }
    TDataSet *ds = m_fonte ? m_fonte->dataSet() : nullptr;
    if (!ds) return r;
    for (TCampo *f : ds->campos())
        if (f->visivel()) {
            TColunaGrade c;
            c.campo = f->nome();
            r << resolver(c);
        }
    return r;
}

TCampo *TModeloDataSet::campoDaColuna(int coluna) const
{
    TDataSet *ds = m_fonte ? m_fonte->dataSet() : nullptr;
    if (!ds) return nullptr;
    if (!m_colunas.isEmpty()) return coluna >= 0 && coluna < m_colunas.size() ? ds->localizarCampo(m_colunas[coluna].campo) : nullptr;
    int k = 0;
    // Hidden fields do not advance k, so the numbering matches columnCount. With fields A
    // (visible), B (hidden) and C (visible), column 1 is C.
    for (TCampo *f : ds->campos())
        if (f->visivel() && k++ == coluna) return f;
    return nullptr;
}

int TModeloDataSet::rowCount(const QModelIndex &pai) const
{
    // A table has no child rows, so a valid parent gives 0.
    if (pai.isValid() || !m_fonte || !m_fonte->dataSet()) return 0;
    return m_fonte->dataSet()->quantidadeRegistros();
}

int TModeloDataSet::columnCount(const QModelIndex &pai) const
{
    if (pai.isValid()) return 0;
    if (!m_colunas.isEmpty()) return int(m_colunas.size());
    TDataSet *ds = m_fonte ? m_fonte->dataSet() : nullptr;
    if (!ds) return 0;
    int n = 0;
    for (TCampo *f : ds->campos())
        if (f->visivel()) ++n;
    return n;
}

QVariant TModeloDataSet::data(const QModelIndex &indice, int papel) const
{
    TCampo *c = campoDaColuna(indice.column());
    if (!c || !indice.isValid()) return {};
    // No null test is needed here: campoDaColuna returns a field only when both the source and its
    // dataset exist.
    TDataSet *ds = m_fonte->dataSet();
    switch (papel) {
    case Qt::DisplayRole: return c->formatar(ds->valorNaPosicao(indice.row(), *c));
    case Qt::EditRole: return c->textoDeEdicao(ds->valorNaPosicao(indice.row(), *c));
    case Qt::TextAlignmentRole: {
        const Qt::Alignment a = m_colunas.isEmpty() ? c->alinhamento() : resolver(m_colunas[indice.column()]).alinhamento;
        return QVariant::fromValue(a);
    }
    case Qt::BackgroundRole: {
        // A column without a colour yields an invalid QColor, and the empty answer leaves the view
        // its normal background.
        const QColor cor = m_cores.value(indice.column());
        return cor.isValid() ? QVariant(cor) : QVariant();
    }
    default: return {};
    }
}

QVariant TModeloDataSet::headerData(int secao, Qt::Orientation orientacao, int papel) const
{
    if (orientacao != Qt::Horizontal) return QAbstractTableModel::headerData(secao, orientacao, papel);
    // the field data of the column (CamposModelo.h)
    if (papel == PapelNomeCampo || papel == PapelLarguraCampo || papel == PapelTipoCampo) {
        TCampo *c = campoDaColuna(secao);
        if (!c) return {};
        if (papel == PapelNomeCampo) return c->nome();
        if (papel == PapelLarguraCampo) return c->larguraExibicao();
        return int(c->tipo());
    }
    if (papel != Qt::DisplayRole) return QAbstractTableModel::headerData(secao, orientacao, papel);
    const QList<TColunaGrade> cs = colunas();
    return secao >= 0 && secao < cs.size() ? QVariant(cs[secao].titulo) : QVariant();
}

Qt::ItemFlags TModeloDataSet::flags(const QModelIndex &indice) const
{
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    TCampo *c = campoDaColuna(indice.column());
    const bool colunaLivre = m_colunas.isEmpty() || !m_colunas[indice.column()].somenteLeitura;
    // The field is tested first because it also proves that the source exists. Every condition
    // must hold: an editable source, a field neither read-only nor calculated, and a column not
    // locked by itself.
    if (c && m_fonte->podeEditar() && !c->somenteLeitura() && !c->calculado() && colunaLivre) f |= Qt::ItemIsEditable;
    return f;
}

bool TModeloDataSet::setData(const QModelIndex &indice, const QVariant &valor, int papel)
{
    if (papel != Qt::EditRole) return false;
    TCampo *c = campoDaColuna(indice.column());
    if (!c) return false;
    TDataSet *ds = m_fonte->dataSet();
    try {
        // The order matters: the dataset must stand on the edited row before it enters edit mode,
        // or the value would go into another record. A refused move or edit returns false with
        // nothing written.
        if (indice.row() != ds->posicao() && !ds->irParaPosicao(indice.row())) return false;
        if (!m_fonte->prepararEdicao()) return false;
        // Text goes through the field's text conversion; values of other types are handed over as
        // they are.
        if (valor.metaType().id() == QMetaType::QString) c->definirTexto(valor.toString());
        else c->definirValor(valor);
        return true;
    } catch (const Abortar &) {
        return false;
    } catch (const std::exception &e) {
        TratarExcecaoAplicacao(e);
        return false;
    }
}

namespace {

// Keeps the grid's current row and the dataset's current row together.
class TVinculoGrade : public QObject {
public:
    TVinculoGrade(QTableView *grade, TModeloDataSet *modelo) : QObject(grade), m_grade(grade), m_modelo(modelo)
    {
        // setModel gives the view a new selection model, so this connection holds only for the
        // model set at this moment.
        connect(grade->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this](const QModelIndex &atual) { daGradeParaDados(atual); });
        connect(modelo, &QAbstractItemModel::modelReset, this, [this] { larguras(); dosDadosParaGrade(); });
        connect(modelo, &TModeloDataSet::colunasMudaram, this, [this] { larguras(); });
        connect(modelo->fonte(), &TFonteDados::dadosMudaram, this, [this](TCampo *c) {
            if (!c) dosDadosParaGrade();
        });
        larguras();
        dosDadosParaGrade();
    }

private:
    // Runs after each reset or column change and sets every column, so a width the user dragged by
    // hand is replaced by the model's.
    void larguras()
    {
        const QList<TColunaGrade> cs = m_modelo->colunas();
        for (int i = 0; i < cs.size(); ++i) m_grade->setColumnWidth(i, cs[i].largura);
    }
    void daGradeParaDados(const QModelIndex &atual)
    {
        TDataSet *ds = m_modelo->fonte() ? m_modelo->fonte()->dataSet() : nullptr;
        // The flag stops the echo: dosDadosParaGrade changes the current row itself, which would
        // call back here in the middle of the synchronisation.
        if (m_sincronizando || !ds || !ds->ativo() || !atual.isValid() || atual.row() == ds->posicao()) return;
        try {
            ds->irParaPosicao(atual.row());
        } catch (const Abortar &) {
        } catch (const std::exception &e) {
            TratarExcecaoAplicacao(e);
        }
        dosDadosParaGrade(); // a refused move puts the grid back on the dataset's row
    }
    void dosDadosParaGrade()
    {
        TDataSet *ds = m_modelo->fonte() ? m_modelo->fonte()->dataSet() : nullptr;
        if (!ds || ds->posicao() < 0) return;
        // The user's column is kept when the row changes; a grid with no current cell has column
        // -1 and starts at 0.
        const int coluna = std::max(0, m_grade->currentIndex().column());
        const QModelIndex alvo = m_modelo->index(ds->posicao(), coluna);
        if (!alvo.isValid() || m_grade->currentIndex() == alvo) return;
        m_sincronizando = true;
        m_grade->selectionModel()->setCurrentIndex(alvo, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        m_sincronizando = false;
    }
    QTableView *m_grade;
    TModeloDataSet *m_modelo;
    bool m_sincronizando = false;
};

} // namespace

// The grid is the parent of both the model and the link, so they are destroyed with it. The
// columns are set before setModel, so the view meets the final layout at once.
TModeloDataSet *VincularGrade(QTableView *grade, TFonteDados *fonte, const QList<TColunaGrade> &colunas)
{
    auto *modelo = new TModeloDataSet(fonte, grade);
    modelo->definirColunas(colunas);
    grade->setModel(modelo);
    new TVinculoGrade(grade, modelo);
    UsarEditorCelula(grade);   // cells open with their text selected; numeric fields take numbers
    // Enter, Tab and Shift+Tab go to the next editable column (NavegacaoGrade.h)
    InstalarComportamentoEntrada();
    return modelo;
}

// Only widens: a column of 70 under a title needing 95 becomes 95, while one of 140 stays. The
// first widening also fixes automatic columns into an explicit list.
void AlargarColunasAosTitulos(QTableView *grade, TModeloDataSet *modelo)
{
    if (!grade || !modelo) return;
    const QList<TColunaGrade> cs = modelo->colunas();
    for (int c = 0; c < cs.size(); ++c) {
        const int titulo = grade->horizontalHeader()->sectionSizeHint(c);
        if (cs[c].largura < titulo) modelo->definirLarguraColuna(c, titulo);
    }
}
