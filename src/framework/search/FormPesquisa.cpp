/*
 * Turns keys pressed on a result grid into repeated runs of one parameterised SELECT. A key goes
 * from eventFilter through digitar, which filters it by typing mode, to teclaDigitada, which edits
 * the text in the status bar and calls buscarImediatamente. That rewrites the SELECT if it was
 * last written for another column, and reabrirCom binds the pattern and reopens it. m_coluna keeps
 * the selected column across reopenings, while m_mantendoColuna makes the dialog ignore cursor
 * changes the grid reports meanwhile. Subclasses give a chosen row its meaning in duploClique.
 */
#include "framework/search/FormPesquisa.h"

#include "framework/crud/BarraStatus.h"
#include "framework/data/Campo.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/data/DataSet.h"
#include "framework/data/FonteDados.h"
#include "framework/search/GlobaisPesquisa.h"
#include "framework/grid/PintorGrade.h"
#include "framework/input/TratamentoTeclas.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Draws a row in the colour the dialog gives it, or as usual.
class TPintorLinhas : public QStyledItemDelegate {
public:
    TPintorLinhas(TFormPesquisa *form) : QStyledItemDelegate(form), m_form(form) {}
    void paint(QPainter *pintor, const QStyleOptionViewItem &opcao, const QModelIndex &indice) const override
    {
        // Asked again for each cell painted, so corLinha should stay cheap. No function and an
        // invalid colour both end in Qt's normal drawing.
        const QColor cor = m_form->corLinha ? m_form->corLinha(indice.row()) : QColor();
        if (!cor.isValid()) {
            QStyledItemDelegate::paint(pintor, opcao, indice);
            return;
        }
        QStyleOptionViewItem o = opcao;
        initStyleOption(&o, indice);
        PintarCelulaGrade(pintor, o, indice, cor);
    }

private:
    TFormPesquisa *m_form;
};
} // namespace

TFormPesquisa::TFormPesquisa(QWidget *pai, const QString &nome, const QString &titulo, QSize tamanho, int larguraTexto,
                             TDataSet *consultaCompartilhada, TFonteDados *fonteCompartilhada)
    : QDialog(pai)
{
    setObjectName(nome);
    setWindowTitle(titulo);
    resize(tamanho);
    // A shared query and its source come as a pair and stay owned by the caller; the dialog just
    // points at them.
    if (consultaCompartilhada) {
        QueryLoc = consultaCompartilhada;
        DsLoc = fonteCompartilhada;
    } else {
        m_propria = std::make_unique<TDataSet>();
        m_propria->nome = QStringLiteral("QueryLoc");
        m_fontePropria = std::make_unique<TFonteDados>(m_propria.get());
        QueryLoc = m_propria.get();
        DsLoc = m_fontePropria.get();
    }

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto *lp = new QVBoxLayout(Panel1);
    lp->setContentsMargins(0, 0, 0, 0);
    DBGridB = new QTableView(Panel1);
    DBGridB->setObjectName(QStringLiteral("DBGridB"));
    DBGridB->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridB->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGridB->verticalHeader()->hide();
    DBGridB->horizontalHeader()->setSectionsClickable(true);
    DBGridB->horizontalHeader()->setHighlightSections(false);
    DBGridB->setStyleSheet(QStringLiteral("QTableView { background-color: #FFFFE1; }"
                                          "QHeaderView::section { background-color: #0080C0; color: white; }"));
    DBGridB->setItemDelegate(new TPintorLinhas(this));
    lp->addWidget(DBGridB);
    layout->addWidget(Panel1, 1);
    StatusBar1 = new TBarraStatus(this, {125, larguraTexto, 50});
    StatusBar1->definirTextoPainel(0, QStringLiteral("Busca por CÓDIGO:"));
    layout->addWidget(StatusBar1);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(300);

    m_modelo = VincularGrade(DBGridB, DsLoc);
    // Connected after the grid is bound, because a Qt view gets a new selection model when its
    // model is set and a connection to the earlier one would be lost.
    connect(DBGridB->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &atual) { if (atual.isValid()) aoMudarCorrente(atual.column()); });
    connect(DBGridB->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { tituloClicado(c); });
    connect(DBGridB, &QAbstractItemView::doubleClicked, this, [this] { duploClique(); });
    DBGridB->installEventFilter(this);
}

// The grid is a child widget, deleted by the QWidget base after the members m_propria and
// m_fontePropria are gone, so it must be detached here.
TFormPesquisa::~TFormPesquisa()
{
    // the grid lets go of the data source before a query of the dialog goes
    if (DBGridB) DBGridB->setModel(nullptr);
}

void TFormPesquisa::definirColunas(const QList<TColunaGrade> &colunas)
{
    // New columns can move the grid's current cell; the flag keeps aoMudarCorrente from taking
    // that for a move by the user.
    m_mantendoColuna = true;
    m_modelo->definirColunas(colunas);
    m_mantendoColuna = false;
}

int TFormPesquisa::quantidadeColunas() const { return m_modelo->columnCount(); }

// Columns out of range are ignored. With no row to select, the column is still recorded and
// entered, so typing can search from an empty result.
void TFormPesquisa::selecionarColuna(int coluna)
{
    if (coluna < 0 || coluna >= quantidadeColunas()) return;
    const bool outra = coluna != m_coluna;
    m_coluna = coluna;
    // A closed query, or one with a negative position, counts as row 0.
    const int linha = std::max(0, QueryLoc->ativo() ? QueryLoc->posicao() : 0);
    const QModelIndex alvo = m_modelo->index(linha, coluna);
    m_mantendoColuna = true;
    if (alvo.isValid()) DBGridB->selectionModel()->setCurrentIndex(alvo, QItemSelectionModel::ClearAndSelect);
    m_mantendoColuna = false;
    // Entering a column clears the typed text, so this must not run when the same column is
    // selected again after a reopening.
    if (outra) colunaEntrou(coluna);
}

TCampo *TFormPesquisa::campoColuna(int coluna) const { return m_modelo->campoDaColuna(coluna); }

QString TFormPesquisa::tituloColuna(int coluna) const
{
    return m_modelo->headerData(coluna, Qt::Horizontal, Qt::DisplayRole).toString();
}

QString TFormPesquisa::textoDigitado() const { return StatusBar1->textoPainel(1); }

void TFormPesquisa::definirDestaque(const TDestaqueLinha &destaque)
{
    m_destaque = destaque;
    m_destaqueAtivo = true;
    // The function reads m_destaque at each call, so a later definirDestaque takes effect at the
    // next painting.
    corLinha = [this](int linha) -> QColor {
        if (!QueryLoc->ativo()) return {};
        TCampo *c = QueryLoc->localizarCampo(m_destaque.campo);
        if (!c || linha < 0 || linha >= QueryLoc->quantidadeRegistros()) return {};
        const QString texto = c->textoDeEdicao(QueryLoc->valorNaPosicao(linha, *c));
        if (!m_destaque.valores.isEmpty()) {
            // The first equal value wins. With values A and B but one colour, B has index 1 and no
            // colour, so its rows are drawn as usual.
            const qsizetype i = m_destaque.valores.indexOf(texto);
            return i >= 0 && i < m_destaque.cores.size() ? m_destaque.cores[i] : QColor();
        }
        return texto == m_destaque.valor ? m_destaque.cor : QColor();
    };
}

void TFormPesquisa::aoMudarCorrente(int coluna)
{
    // Moving up or down within a column ends here, which keeps the typed text while the user walks
    // through the rows.
    if (m_mantendoColuna || coluna == m_coluna) return;
    m_coluna = coluna;
    colunaEntrou(coluna);
}

void TFormPesquisa::atualizarBarraColuna(int coluna)
{
    StatusBar1->definirTextoPainelInteiro(0, QStringLiteral("Busca por ") + tituloColuna(coluna).toUpper() + u':');
    StatusBar1->definirTextoPainel(1, QString());
    if (TCampo *c = campoColuna(coluna)) {
        // The panel grows with the field: a display width of 10 gives 140 pixels.
        StatusBar1->definirLarguraPainel(1, c->larguraExibicao() * 14);
        m_modo = ModoDigitacaoColuna(c->tipo(), m_modo);
    }
}

void TFormPesquisa::colunaEntrou(int coluna) { atualizarBarraColuna(coluna); }

void TFormPesquisa::digitar(QChar tecla)
{
    FiltrarTeclaPesquisa(tecla, m_modo, letrasNoNumerico());
    // The filter may turn the key into a null character, which then goes no further.
    if (!tecla.isNull()) teclaDigitada(tecla);
}

bool TFormPesquisa::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == DBGridB && evento->type() == QEvent::KeyPress) {
        const QChar t = CaractereDaTecla(static_cast<QKeyEvent *>(evento));
        // Keys without a character, and Tab, keep their usual effect in the grid. The others are
        // consumed below, so the table's own keyboard search does not act on them too.
        if (t.isNull() || t == QChar(Tecla::Tab)) return QDialog::eventFilter(objeto, evento);
        digitar(t);
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

// True makes teclaDigitada search again. Backspace on "A" leaves an empty text and returns true,
// so the query is run once more; on an already empty text it returns false and no query is run.
bool TFormPesquisa::editarTexto(QChar tecla)
{
    QString t = textoDigitado();
    if (tecla == u'\b') {
        if (t.isEmpty()) return false;
        t.chop(1);
    } else if (tecla == u' ' && t.isEmpty()) {
        return false;
    } else if (tecla != u'\r' && tecla != QChar(27)) {
        t += tecla.toUpper();
    } else {
        return false;
    }
    StatusBar1->definirTextoPainel(1, t);
    return true;
}

void TFormPesquisa::reescreverPara(int coluna, bool descendente)
{
    TCampo *c = campoColuna(coluna);
    if (!c) return;
    // The new SELECT is derived from the current one, so each rewrite starts from the result of
    // the one before.
    const QString sql = QueryLoc->sql();
    QueryLoc->fechar();
    QueryLoc->definirSQL(SQLBuscaNaColuna(sql, c->nome(), descendente));
    definirColunaReescrita(coluna);
}

void TFormPesquisa::reabrirCom(const QString &padrao)
{
    const int coluna = m_coluna;
    m_mantendoColuna = true;
    try {
        // The guard lives inside the try block, so controls are enabled again while
        // m_mantendoColuna is still set and cursor changes caused by that are ignored.
        TControlesDesabilitados desabilitados(*QueryLoc);
        QueryLoc->fechar();
        if (QueryLoc->quantidadeParametros() > 0) QueryLoc->definirParametro(0, padrao);
        AbrirTabela(*QueryLoc);
    } catch (...) {
        // Without this reset a failed opening would leave the dialog deaf to later column changes.
        m_mantendoColuna = false;
        throw;
    }
    m_mantendoColuna = false;
    // The column equals m_coluna, so just the grid's cell is set again and the typed text
    // survives.
    selecionarColuna(coluna);
}

void TFormPesquisa::buscarImediatamente()
{
    const int coluna = m_coluna;
    TCampo *c = campoColuna(coluna);
    if (!c) return;
    if (coluna != colunaReescrita()) {
        // The direction carries over: the new column sorts descending if the present SELECT does
        // so first, or if PesquisaDescendente is set.
        reescreverPara(coluna, PrimeiraOrdemDescendente(QueryLoc->sql()) || PesquisaDescendente);
        m_modo = ModoDigitacaoColuna(c->tipo(), m_modo);
        UltimaColunaPesquisa = coluna;
    }
    // The column's type and name both enter into the pattern, so the same typed text can give
    // different patterns in different columns.
    reabrirCom(PadraoPesquisa(textoDigitado(), ColunaTexto(c->tipo()), c->nome()));
}

void TFormPesquisa::ordenarPorColuna(int coluna)
{
    TCampo *c = campoColuna(coluna);
    if (!c) return;
    m_mantendoColuna = true;
    try {
        OrdenarPesquisaPorColuna(*QueryLoc, coluna, c->nome(), tituloColuna(coluna), c->larguraExibicao(), StatusBar1);
    } catch (...) {
        m_mantendoColuna = false;
        throw;
    }
    m_mantendoColuna = false;
    // Recording the column here lets the next typed key search it without another rewrite. If the
    // sort throws, this is not reached and the earlier record stands.
    definirColunaReescrita(coluna);
    m_modo = ModoDigitacaoColuna(c->tipo(), m_modo);
    // Coming from another column, this enters the new one and empties the typed text; a second
    // click on the same title keeps it.
    selecionarColuna(coluna);
}

void TFormPesquisa::teclaDigitada(QChar tecla)
{
    // Enter and double click share one virtual method, so a subclass that changes duploClique
    // changes Enter as well unless it catches the key first.
    if (tecla == u'\r') duploClique();
    else if (tecla == QChar(27)) desistir();
    else if (editarTexto(tecla)) buscarImediatamente();
}

void TFormPesquisa::tituloClicado(int coluna)
{
    ordenarPorColuna(coluna);
    DBGridB->setFocus(Qt::OtherFocusReason);
}

void TFormPesquisa::desistir()
{
    // Closed before reject, so the query is already shut when done runs. A subclass whose query
    // must stay open has to override this method.
    QueryLoc->fechar();
    reject();
}
