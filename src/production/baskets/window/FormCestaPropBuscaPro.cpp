/*
 * Searches products for a proposal and shows them in a grid that takes its keys through an event
 * filter. A key goes from eventFilter to Teclar, which extends m_digitado, picks the column and
 * calls Pesquisar; that loads m_linhas, and mostrarLinhas copies them to the grid. Grid row r is
 * m_linhas[r], which Escolher relies on to find the chosen row. Text layout, alignment and search
 * mode all follow the column order of ColunasBuscaProposta.
 */
#include "production/baskets/window/FormCestaPropBuscaPro.h"

#include "framework/core/Aplicacao.h"
#include "framework/data/FormatoCampo.h"
#include "framework/search/PadraoPesquisa.h"

#include <QApplication>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Normal rows get an invalid QColor, which mostrarLinhas reads as leaving the cell in its default
// colours.
QColor CorFonte(CorBuscaProposta c, const QPalette &paleta)
{
    switch (c) {
    case CorBuscaProposta::SemEstoque: return QColor(0x80, 0x00, 0x00);   // maroon
    case CorBuscaProposta::Promocao: return QColor(0x00, 0x80, 0x00);     // green
    case CorBuscaProposta::Campanha: return QColor(0x00, 0x80, 0x80);     // teal
    case CorBuscaProposta::Brinde: return QColor(0x00, 0x00, 0xFF);       // blue
    case CorBuscaProposta::Flexivel: return paleta.color(QPalette::WindowText);
    case CorBuscaProposta::Normal: break;
    }
    return {};
}

// name() gives the colour as #rrggbb, so pure blue becomes #0000ff in the style sheet. The
// background is the same one mostrarLinhas gives to coloured rows, so legend and grid match.
QLabel *Legenda(const QString &texto, const QColor &cor, QWidget *pai)
{
    auto *l = new QLabel(texto, pai);
    l->setStyleSheet(QStringLiteral("QLabel { color: %1; background: #FFFFE1; padding: 2px; }").arg(cor.name()));
    return l;
}

} // namespace

TFormCestaPropBuscaPro::TFormCestaPropBuscaPro(const TCondicoesProposta &condicoes, QWidget *pai)
    : QDialog(pai, Qt::Window), m_condicoes(condicoes)
{
    setObjectName(QStringLiteral("FormCestaPropBuscaPro"));
    setWindowTitle(QStringLiteral("Busca Produto [v15.11.20.01]"));
    setModal(true);
    resize(900, 520);
    auto *l = new QVBoxLayout(this);
    const auto &colunas = ColunasBuscaProposta();
    DBGrid1 = new QTableWidget(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setColumnCount(int(colunas.size()));
    QStringList titulos;
    for (const auto &c : colunas) titulos << QString::fromUtf8(c.titulo);
    DBGrid1->setHorizontalHeaderLabels(titulos);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->horizontalHeader()->setSectionsClickable(true);
    // The filter sees keys before the grid does. Without it the view would use printable keys for
    // its own keyboard search.
    DBGrid1->installEventFilter(this);
    l->addWidget(DBGrid1, 1);
    auto *legendas = new QHBoxLayout;
    legendas->addWidget(Legenda(QStringLiteral("Brinde"), QColor(0x00, 0x00, 0xFF), this));
    legendas->addWidget(Legenda(QStringLiteral("Sem estoque"), QColor(0x80, 0x00, 0x00), this));
    legendas->addWidget(Legenda(QStringLiteral("%Desc Flexível"), palette().color(QPalette::WindowText), this));
    legendas->addWidget(Legenda(QStringLiteral("Promoção"), QColor(0x00, 0x80, 0x00), this));
    legendas->addWidget(Legenda(QStringLiteral("Campanha"), QColor(0x00, 0x80, 0x80), this));
    legendas->addStretch();
    l->addLayout(legendas);
    auto *status = new QHBoxLayout;
    PainelBusca = new QLabel(QStringLiteral("Busca por CÓDIGO:"), this);
    PainelBusca->setObjectName(QStringLiteral("PainelBusca"));
    PainelDigitado = new QLabel(this);
    PainelDigitado->setObjectName(QStringLiteral("PainelDigitado"));
    status->addWidget(PainelBusca);
    status->addWidget(PainelDigitado, 1);
    l->addLayout(status);

    connect(DBGrid1, &QTableWidget::cellDoubleClicked, this, [this] { Escolher(); });
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) {
        ExecutarTratandoExcecao([this, c] { ClicarTitulo(c); });
    });
    // Moves within one column are ignored, because entrarColuna clears the panel with the typed
    // text and going down the list would blank it. A column of -1, when no cell is current, is
    // ignored too.
    connect(DBGrid1, &QTableWidget::currentCellChanged, this, [this](int, int coluna, int, int anterior) {
        if (coluna != anterior && coluna >= 0) entrarColuna(coluna);
    });
    m_pisca = new QTimer(this);
    m_pisca->setInterval(300);
    connect(m_pisca, &QTimer::timeout, this, [this] { QApplication::alert(this); });
}

void TFormCestaPropBuscaPro::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Started ahead of the first-show test, so a window shown again flashes again; Escolher stops
    // it.
    m_pisca->start();
    if (m_aberta) return;
    m_aberta = true;
    ExecutarTratandoExcecao([this] { Pesquisar(QStringLiteral("%")); });
    const int produto = IndiceColunaBuscaProposta(QStringLiteral("prodes"));
    DBGrid1->setFocus();
    if (DBGrid1->rowCount() > 0) DBGrid1->setCurrentCell(0, produto);
    // Called directly because an empty list has no current cell, so no signal would set the panel
    // and m_colunaTexto.
    entrarColuna(produto);
}

// The pattern is recorded before the query. If the query throws, padraoAtual() returns the pattern
// that was tried, while m_linhas and the grid keep the previous rows.
void TFormCestaPropBuscaPro::Pesquisar(const QString &padrao)
{
    m_padrao = padrao;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        m_linhas = BuscarProdutosProposta(m_condicoes, m_colunaPesquisada, padrao);
    } catch (...) {
        // Override cursors stack in Qt, so the one set above needs exactly one restore on each way
        // out; otherwise the wait cursor would stay after an error.
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
    mostrarLinhas();
}

void TFormCestaPropBuscaPro::mostrarLinhas()
{
    // Taken before the rows change, since removing them can lose the current cell. With no current
    // cell, -1 becomes column 0.
    const int coluna = qMax(0, colunaAtual());
    // Changing rows and the current cell would emit currentCellChanged, and entrarColuna would
    // then wipe the typed text in the middle of a search.
    DBGrid1->blockSignals(true);
    DBGrid1->setRowCount(int(m_linhas.size()));
    for (int r = 0; r < int(m_linhas.size()); ++r) {
        const TLinhaBuscaProposta &ln = m_linhas[size_t(r)];
        // The entries must stay in the order of ColunasBuscaProposta, because c indexes both lists
        // below. A row without temPreco shows blanks for the two prices and the discount, so a
        // missing price is not taken for zero.
        const QStringList textos = {QString::number(ln.procod),
                                    ln.prodes,
                                    ln.uvedes,
                                    QString::number(ln.proembmaster),
                                    FormatarNumero(QStringLiteral("#,##0"), ln.estdisp),
                                    ln.temPreco ? FormatarNumero(QStringLiteral("#,##0.00"), ln.vlven) : QString(),
                                    ln.temPreco ? FormatarNumero(QStringLiteral("#,##0.00"), ln.vlvenunit) : QString(),
                                    ln.temPreco ? FormatarNumero(QStringLiteral("#,##0.00"), ln.percdesc) : QString()};
        const CorBuscaProposta cor = CorLinhaBuscaProposta(ln);
        const QColor fonte = CorFonte(cor, palette());
        for (int c = 0; c < textos.size(); ++c) {
            auto *item = new QTableWidgetItem(textos[c]);
            const bool texto = ColunasBuscaProposta()[size_t(c)].texto;
            item->setTextAlignment(Qt::AlignVCenter | (texto ? Qt::AlignLeft : Qt::AlignRight));
            if (fonte.isValid()) {
                item->setForeground(fonte);
                item->setBackground(QColor(0xFF, 0xFF, 0xE1));   // clInfoBk
            }
            // The table takes ownership of the item and deletes the one it replaces, so repeated
            // searches do not leak.
            DBGrid1->setItem(r, c, item);
        }
    }
    if (!m_linhas.empty()) DBGrid1->setCurrentCell(0, coluna);
    DBGrid1->blockSignals(false);
}

int TFormCestaPropBuscaPro::colunaAtual() const { return DBGrid1->currentColumn(); }

void TFormCestaPropBuscaPro::entrarColuna(int coluna)
{
    const auto &colunas = ColunasBuscaProposta();
    if (coluna < 0 || coluna >= int(colunas.size())) return;
    PainelBusca->setText(QStringLiteral("Busca por ") + QString::fromUtf8(colunas[size_t(coluna)].titulo).toUpper() + QStringLiteral(":"));
    PainelDigitado->clear();
    // Reserves 14 pixels for each 8 pixels of column width: a column 100 wide gives 100 / 8 = 12,
    // so 168 pixels. A column narrower than 8 still counts as 1 and gets 14.
    PainelDigitado->setMinimumWidth(14 * qMax(1, DBGrid1->columnWidth(coluna) / 8));
    m_colunaTexto = colunas[size_t(coluna)].texto;
}

void TFormCestaPropBuscaPro::Teclar(QChar tecla)
{
    if (tecla == u'\r' || tecla == u'\n') {
        Escolher();
        return;
    }
    if (tecla == QChar(27)) {
        reject();
        return;
    }
    // With no current cell the key goes to prodes. The outer qMax keeps the index at 0 or above,
    // since it is used on the column table right after.
    const int coluna = qMax(0, colunaAtual() < 0 ? IndiceColunaBuscaProposta(QStringLiteral("prodes")) : colunaAtual());
    m_colunaTexto = ColunasBuscaProposta()[size_t(coluna)].texto;
    QChar t = tecla;
    // Works on the copy t, which comes back null when the key does not suit the column's mode;
    // such a key changes nothing.
    FiltrarTeclaPesquisa(t, m_colunaTexto ? ModoDigitacao::Texto : ModoDigitacao::Numerico, false);
    if (t.isNull()) return;
    // Backspace on an empty text removes nothing, yet the search still runs. A leading space is
    // dropped and other characters are stored in upper case: after "AB", the key c gives "ABC".
    if (t == u'\b') m_digitado.chop(1);
    else if (t == u' ' && m_digitado.isEmpty()) return;
    else m_digitado += t.toUpper();
    PainelDigitado->setText(m_digitado);
    if (coluna != m_colunaPesquisada) m_colunaPesquisada = coluna;
    // The column is stored first because Pesquisar passes m_colunaPesquisada to the query.
    Pesquisar(PadraoBuscaProposta(m_digitado, m_colunaTexto));
    DBGrid1->setCurrentCell(DBGrid1->rowCount() > 0 ? 0 : -1, coluna);
}

// Text typed earlier is kept and applied to the clicked column, so a click can narrow the list as
// well as reorder it.
void TFormCestaPropBuscaPro::ClicarTitulo(int coluna)
{
    if (coluna < 0 || coluna >= int(ColunasBuscaProposta().size())) return;
    m_colunaTexto = ColunasBuscaProposta()[size_t(coluna)].texto;
    m_colunaPesquisada = coluna;
    Pesquisar(PadraoBuscaProposta(m_digitado, m_colunaTexto));
    DBGrid1->setFocus();
    DBGrid1->setCurrentCell(DBGrid1->rowCount() > 0 ? 0 : -1, coluna);
    entrarColuna(coluna);
    // entrarColuna has just cleared the panel, but the search used m_digitado, so the text is put
    // back.
    PainelDigitado->setText(m_digitado);
}

void TFormCestaPropBuscaPro::Escolher()
{
    const int r = DBGrid1->currentRow();
    if (m_linhas.empty()) return;
    // Without a valid current row the first one is taken. The row is copied, so linhaEscolhida()
    // does not depend on m_linhas afterwards.
    m_escolhida = m_linhas[size_t(r >= 0 && r < int(m_linhas.size()) ? r : 0)];
    m_escolheu = true;
    m_pisca->stop();
    accept();
}

// Returning true consumes the key, so neither the grid nor the dialog acts on it a second time.
bool TFormCestaPropBuscaPro::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == DBGrid1 && evento->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(evento);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            Escolher();
            return true;
        }
        if (k->key() == Qt::Key_Escape) {
            reject();
            return true;
        }
        if (k->key() == Qt::Key_Backspace) {
            ExecutarTratandoExcecao([this] { Teclar(QChar(u'\b')); });
            return true;
        }
        const QString texto = k->text();
        // Arrow and function keys carry no printable text and fall through to the grid, which
        // keeps its normal navigation. The character is captured by value.
        if (texto.size() == 1 && texto[0].isPrint()) {
            ExecutarTratandoExcecao([this, t = texto[0]] { Teclar(t); });
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}
